// Every name that the game can form for a fighter must exist.
#include "battle/fighter/beam_table.h"
#include "battle/fighter/hero.h"
#include "engine/files.h"
#include "support/hero_probe.h"
#include "support/save_test.h"

namespace qv {
namespace {

using FighterAssetsTest = SaveTest;

// A run of numbered pictures for one word of the frame name, with both ends included.
struct FrameRun {
    std::string_view word;
    int first;
    int last;
};

// The frames that each fighter's sheet must hold. Numbering begins at 0 for some words and at 1
// for others, so both ends are written out.
constexpr FrameRun kSheetFrames[] = {
    {"idle", 0, 1},     {"walk", 1, 2},     {"run", 0, 1},     {"bay", 1, 2},       {"jump", 0, 0},
    {"nhay", 0, 0},     {"dochuong", 0, 0}, {"hurt", 0, 1},    {"knockdown", 1, 3}, {"getup", 1, 3},
    {"luyenluc", 0, 0}, {"kame", 1, 5},     {"tongluc", 1, 6}, {"damngang", 1, 4},  {"damlen", 1, 4},
    {"damxuong", 1, 2}, {"dangang", 1, 6},  {"dalen", 1, 2},   {"daxuong", 1, 2},
};

// Doesn't stop the test, so one run lists all the files that are absent.
void expectFile(const std::string& name) {
    EXPECT_TRUE(files::assetExists(name)) << name;
}

TEST_F(FighterAssetsTest, EveryFighterHasItsFramesVoiceAndPortrait) {
    for (const FighterAssets& fighter : allFighterAssets()) {
        // The cache also knows the frames of other sheets, so the fighter's own is read.
        const std::string sheet = files::readAsset(fighter.sheet).value_or("");
        for (const FrameRun& run : kSheetFrames) {
            for (int number = run.first; number <= run.last; ++number) {
                const std::string frame = fighterFrameName(fighter.framePrefix, run.word, number);
                // The brackets make the search match a whole element of the sheet's text, not a
                // part of a longer name. A sheet that can't be read counts as empty and fails at
                // its first frame.
                ASSERT_NE(sheet.find(">" + frame + "<"), std::string::npos) << frame << " in " << fighter.sheet;
            }
        }
        // Goes through the voices by number, which needs LuyenLuc to stay the last of them. A
        // voice added after it would not be looked for.
        for (int voice = 0; voice <= static_cast<int>(Voice::LuyenLuc); ++voice)
            expectFile(voiceFile(fighter.soundName, static_cast<Voice>(voice)));
        expectFile(std::string(fighter.id) + "Avatar.png");
        // The lookup must answer with the fighter's own entry; an answer that belongs to another
        // fighter shows by its id.
        EXPECT_EQ(HeroKameStyle(fighter.id).id, fighter.id);
        // Its animations, auras and waves: a missing frame fails the test.
        make<Hero>(Contender{.heroId = std::string(fighter.id)}, true, HeroClass::Class1);
    }
}

TEST_F(FighterAssetsTest, EveryFirstRunRowNamesWhatExists) {
    const Connection db;
    for (const DataHero& hero : rowsOf(db->GetDataHero())) {
        // Asks for all six forms, also those a hero doesn't have. Such a form gives the hero's own
        // id, which must be found as well.
        for (int form = 0; form <= static_cast<int>(HeroClass::Class6); ++form)
            EXPECT_TRUE(findFighterAssets(formIdOf(hero.HeroName, static_cast<HeroClass>(form)))) << hero.HeroName;
        expectFile(hero.HeroName + "Icon.png");
        expectFile(hero.HeroName + "Avt.png");
    }
    // The name of a rematch row need not be a fighter, so those rows are passed over. The team
    // maps below have no such exception.
    for (const DataMap& map : rowsOf(db->GetDataMap()))
        EXPECT_TRUE(map.isRematch() || findFighterAssets(map.MapName)) << map.MapName;
    for (const DataMapTeam& map : rowsOf(db->GetDataMapTeam()))
        EXPECT_TRUE(findFighterAssets(map.MapName)) << map.MapName;
    for (const DataSkill& skill : rowsOf(db->GetDataSkill()))
        expectFile(skill.Image);
}

TEST_F(FighterAssetsTest, EveryActionIsMadeWithTheFighter) {
    const HeroActions& made = HeroProbe::actions(*make<Hero>(Contender{.heroId = "Goku"}, false, HeroClass::Class1));
    // The assertion below compares the size of this list with that of the struct, so an action
    // added to HeroActions stops the build until it is listed here. That works only while the
    // struct holds nothing but actions.
    const ActionPtr* const all[] = {&made.idleAction,        &made.flyAction,
                                    &made.walkAction,        &made.runAction,
                                    &made.defendAction,      &made.jumpFallAction,
                                    &made.jumpLandAction,    &made.hurtAction,
                                    &made.hurtCbAction,      &made.knockedOutAction,
                                    &made.recoverAction,     &made.dieAction,
                                    &made.luyenLucAction,    &made.luyenSp,
                                    &made.kameLuyenAction,   &made.kameLuyenAction12,
                                    &made.kameLuyenAction2,  &made.kameLuyenActionNho,
                                    &made.kameAttackAction,  &made.kameAttackAction12,
                                    &made.kameAttackAction2, &made.kameAttackActionNho,
                                    &made.runAttackAction,   &made.damNgangAction,
                                    &made.damLenAction,      &made.damXuongAction,
                                    &made.daNgangAction,     &made.daLenAction,
                                    &made.daXuongAction,     &made.combat1Action,
                                    &made.combat1aAction,    &made.combat2Action,
                                    &made.combat3Action,     &made.combat5Action,
                                    &made.combat6Action,     &made.combat7Action,
                                    &made.combat8Action,     &made.combat9Action,
                                    &made.attackAction};
    static_assert(std::size(all) * sizeof(ActionPtr) == sizeof(HeroActions), "an action is left out");
    // The number in a failure message is the place in the list above, counted from 0 and read row
    // by row.
    for (std::size_t index = 0; index < std::size(all); ++index)
        EXPECT_NE(*all[index], nullptr) << "action " << index;
}

// Verud has no fifth form and Frieza no third, so both keep their own name. A caller can therefore
// ask for any class and still get the id of a fighter.
TEST(FighterForms, AHeroWithoutTheFormStaysItself) {
    EXPECT_EQ(formIdOf("Vegeta", HeroClass::Class6), "VegetaOzt5");
    EXPECT_EQ(formIdOf("MajinBuu", HeroClass::Class2), "EvilBuu");
    EXPECT_EQ(formIdOf("Verud", HeroClass::Class5), "Verud");
    EXPECT_EQ(formIdOf("Frieza", HeroClass::Class3), "Frieza");
}

}  // namespace
}  // namespace qv
