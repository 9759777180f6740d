// The skills and forms of a new save. The shop and the fighters find rows by position, so the order is part of the
// game.
#include <fmt/core.h>

#include <array>

#include "data/database.h"
#include "data/skills.h"

namespace qv {
namespace {

// Of the three attacks.
using KiCosts = std::array<int, 3>;
// Indexed by mode - 1, so modes 1, 2 and 3 cost 90, 600 and 1200 ki.
constexpr KiCosts kUsualCosts{90, 600, 1200};
// Verud's alone: the first attack is 10 cheaper.
constexpr KiCosts kCheapBlast{80, 600, 1200};
// The second and third attacks are 20 cheaper each. Gohan, Vegeta and VegetaGod have these.
constexpr KiCosts kCheapSpecials{90, 580, 1180};

using FormNames = std::array<const char*, 5>;
// Stored as SkillName, and openFirstForms finds the first form by this exact text. All five names
// are given, but only Vegeta and Goku have powers for the last two.
constexpr FormNames kDrovikForms{"DrovikOzt1", "DrovikOzt2", "DrovikOzt3", "DrovikOzt4", "DrovikOzt5"};
// The two places left out are null pointers. They are never read as long as a hero with these
// names has no more than three form powers.
constexpr FormNames kFinalForms{"FinalFormI", "FinalFormII", "FinalFormIII"};
constexpr FormNames kBuuForms{"Super Buu", "Ultra Buu", "Extreme Buu"};

// By mode.
constexpr int kUpgradeCosts[] = {100, 500, 1500, 100, 200, 600, 1400, 4000, 5000};

// What one hero's skill rows are built from. Modes 1 to 3 are the attacks, 4 is ki recovery and 5
// to 9 are the forms; formNames and formPowers share an index.
struct HeroSkills {
    const char* hero;
    // Start of the attack pictures' names. Heroes may share one: Trunk and VegetaGod use Vegeta's,
    // and four heroes use "Unknow".
    const char* iconStem;
    KiCosts kiCosts;
    FormNames formNames;
    // The zeros may only stand at the end, because CreateDataSkill counts the positive powers and
    // takes that many from the front. {110, 0, 200} would store a second form of power 0 and lose
    // the third.
    std::array<int, 5> formPowers;  // 0 for a form that the hero does not have.
    struct {
        const char* name;
        int power;
    } skills[kKiRecoveryMode];
};

// clang-format off
constexpr HeroSkills kHeroSkills[] = {
    {"Verud", "Verud", kCheapBlast, kDrovikForms, {110, 140, 200},
     {{"Ki Blast", 110}, {"Death Ball", 150}, {"Demon Wave", 250}, {"Boot Ki", 10}}},
    {"Gohan", "Gohan", kCheapSpecials, kDrovikForms, {115, 145, 210},
     {{"Masenko", 115}, {"Spirit Ball", 155}, {"Kamehameha", 255}, {"Kaio Ken", 12}}},
    {"Vegeta", "Vegeta", kCheapSpecials, kDrovikForms, {116, 150, 210, 300, 400},
     {{"BigBang Attack", 120}, {"Big Boom", 160}, {"Final Flash", 260}, {"Kaio Ken", 16}}},
    {"Goku", "Goku", kUsualCosts, kDrovikForms, {117, 160, 215, 300, 400},
     {{"Kamehameha", 125}, {"Spirit Boom", 165}, {"Super Kameha", 265}, {"Kaio Ken", 17}}},
    {"Gotenks", "Gotenks", kUsualCosts, kDrovikForms, {118, 160, 215},
     {{"Kiai Cannon", 120}, {"Big Boom", 160}, {"Galick Gun", 260}, {"Kaio Ken", 18}}},
    {"Broly", "Broly", kUsualCosts, kDrovikForms, {119, 165, 220},
     {{"BigBang Attack", 125}, {"Gigantic Boom", 170}, {"Gigantic Cannon", 265}, {"Boot Ki", 19}}},
    {"Gogeta", "Gogeta", kUsualCosts, kDrovikForms, {120, 170, 220},
     {{"BigBang Kameha", 130}, {"Super Boom", 175}, {"Ultra Kameha", 265}, {"Kaio Ken", 20}}},
    {"Vegito", "Vegito", kUsualCosts, kDrovikForms, {125, 170, 225},
     {{"Kamehameha", 130}, {"Spirit Ball", 175}, {"Final Flash", 270}, {"Kaio Ken", 21}}},
    {"Frieza", "Unknow", kUsualCosts, kFinalForms, {111, 145, 205},
     {{"Ki Blast", 110}, {"Death Ball", 150}, {"Super Nova", 255}, {"Ki Boot", 11}}},
    {"Cell", "Unknow", kUsualCosts, kFinalForms, {114, 155, 210},
     {{"Kamehameha", 115}, {"Spirit Boom", 160}, {"Super Kameha", 260}, {"Ki Boot", 13}}},
    {"MajinBuu", "Unknow", kUsualCosts, kFinalForms, {115, 160, 215},
     {{"Energy Blast", 115}, {"Ka Boom", 165}, {"Choco Beam", 265}, {"Boot Ki", 14}}},
    {"KidBuu", "Unknow", kUsualCosts, kBuuForms, {116, 165, 220},
     {{"Energy Blast", 120}, {"Ka Buum", 170}, {"Super Beam", 265}, {"Boot Ki", 16}}},
    {"Xicor", "Xicor", kUsualCosts, kDrovikForms, {116, 160, 220},
     {{"Blast Energy", 125}, {"Ball Of Death", 170}, {"Demon Wave", 270}, {"Boot Ki", 16}}},
    {"Trunk", "Vegeta", kUsualCosts, kDrovikForms, {116, 165, 220},
     {{"Buster Cannon", 125}, {"Heat Dome", 170}, {"BurningAttack", 270}, {"Boot Ki", 16}}},
    {"VegetaGod", "Vegeta", kCheapSpecials, kDrovikForms, {116, 165, 255},
     {{"BigBang Attack", 125}, {"Big Boom", 170}, {"Final Flash", 270}, {"Kaio Ken", 16}}},
    {"GokuGod", "Goku", kUsualCosts, kDrovikForms, {117, 170, 260},
     {{"Kamehameha", 125}, {"Spirit Boom", 165}, {"Super Kameha", 265}, {"Kaio Ken", 17}}},
};
// clang-format on

DataSkill firstRunSkill(const HeroSkills& row, int mode) {
    // The mode has to be 1 to 9 to stay within the costs. Unlock is reversed as for the maps: kNo,
    // on the first attack and ki recovery, means open.
    DataSkill skill{.UpgradeCost = kUpgradeCosts[mode - 1],
                    .Unlock = mode == 1 || mode == kKiRecoveryMode ? kNo : kYes,
                    .HeroUsed = row.hero,
                    .Mode = mode,
                    .ManaCost = 0};
    int power = 0;
    if (mode >= kFirstFormMode) {
        // Goku's mode 7 gives form 2: "DrovikOzt3", power 215 and TransForm3.png, for an upgrade
        // cost of 1400.
        const int form = mode - kFirstFormMode;
        skill.SkillName = row.formNames[form];
        power = row.formPowers[form];
        skill.Image = fmt::format("TransForm{}.png", form + 1);
    } else {
        const bool isAttack = mode < kKiRecoveryMode;
        skill.SkillName = row.skills[mode - 1].name;
        power = row.skills[mode - 1].power;
        // Trunk's mode 2 gives VegetaSkill2.png and 600 ki. Ki recovery has one picture for all
        // heroes and keeps the ManaCost of 0.
        skill.Image = isAttack ? fmt::format("{}Skill{}.png", row.iconStem, mode) : "KaiOken.png";
        if (isAttack) skill.ManaCost = row.kiCosts[mode - 1];
    }
    skill.PowerAdd = static_cast<float>(power);
    skill.Dest = describeSkill(mode, power);
    return skill;
}

}  // namespace

// Inserts hero by hero and mode by mode, and stops at the first failure.
bool Database::CreateDataSkill() {
    if (!createTable("DataSkill")) return false;
    for (const HeroSkills& row : kHeroSkills) {
        const auto forms = std::ranges::count_if(row.formPowers, [](int power) { return power > 0; });
        // Three forms end the loop at mode 7 and five at mode 9, so the sixteen heroes get 14 * 7
        // + 2 * 9 = 116 rows.
        for (int mode = 1; mode < kFirstFormMode + forms; ++mode)
            if (!InsertDataSkill(firstRunSkill(row, mode))) return false;
    }
    return true;
}

}  // namespace qv
