/*
 * Works out prices, ki, power and the order of skills from two tables, one found by mode and one
 * by skill name. The functions keep no state and change none of the caller's rows: upgraded()
 * returns a changed copy, which is left to the caller to store. The ki check before an upgrade and
 * the ki cost after it both come from kiNeeded(), so the two cannot drift apart. A returned skill
 * pointer leads into the list that was passed in and lasts only as long as that list is unchanged.
 */
#include "screens/skills/skill_rules.h"

#include <fmt/core.h>

#include <array>

#include "data/numbers.h"

namespace qv {
namespace {

constexpr int kHonorsPerGem = 10;

using ByStar = std::array<int, kMaxSkillStar>;

// What one upgrade adds. The two arrays are indexed by the stars held before it, so entry 0
// belongs to the first upgrade.
struct Growth {
    int power;
    ByStar price;
    ByStar ki;
};

// By mode, from 1.
constexpr Growth kGrowth[] = {
    {10, {50, 100, 150, 200, 250}, {50, 50, 100, 150, 200}},
    {20, {200, 250, 300, 350, 400}, {100, 100, 150, 200, 250}},
    {30, {100, 200, 300, 400, 500}, {150, 150, 200, 250, 300}},
    {2, {100, 200, 300, 400, 500}, {}},
    {5, {100, 150, 200, 250, 300}, {}},
    {10, {200, 200, 300, 400, 500}, {}},
    {12, {300, 400, 500, 600, 700}, {}},
    {15, {400, 500, 600, 700, 800}, {}},
    {18, {500, 600, 700, 800, 1000}, {}},
};

struct Prerequisite {
    std::string_view form;
    std::string_view previous;
};

// A hero pack opens forms out of turn. Those that are not listed can then be raised in any order.
constexpr Prerequisite kPrerequisites[] = {
    {"DrovikOzt2", "DrovikOzt1"}, {"DrovikOzt3", "DrovikOzt2"}, {"DrovikOzt4", "DrovikOzt3"},
    {"DrovikOzt5", "DrovikOzt4"}, {"DrovikGs2", "DrovikGs1"},   {"DrovikGs3", "DrovikGs2"},
};

// A mode outside the table or a star past the last entry adds 0. Mode 1 with 2 stars adds 150 to
// the price; with 5 stars it adds nothing.
int step(int mode, ByStar Growth::*column, int star) {
    const Growth* growth = rowNumbered(kGrowth, mode);
    const int* amount = growth ? rowAt(growth->*column, star) : nullptr;
    return amount ? *amount : 0;
}

// Null both when the form has no rule and when the list lacks the earlier form. unfinishedForm()
// then lets the raise go ahead, while isOnSale() answers no.
const DataSkill* previousForm(const std::vector<DataSkill>& skills, const DataSkill& skill) {
    const Prerequisite* rule = findRow(kPrerequisites, &Prerequisite::form, skill.SkillName);
    return rule ? findRow(skills, &DataSkill::SkillName, rule->previous) : nullptr;
}

bool isFinished(const DataSkill& skill) {
    return skill.SkillStar >= kMaxSkillStar;
}

}  // namespace

int SetMoneyUpgrade(int mode, int star) {
    return step(mode, &Growth::price, star);
}

int SetPowerUpgrade(int mode) {
    const Growth* growth = rowNumbered(kGrowth, mode);
    return growth ? growth->power : 0;
}

int SetNewManaCost(int mode, int star) {
    return step(mode, &Growth::ki, star);
}

bool canBeUpgraded(const DataSkill& skill) {
    return !skill.isLocked() && !isFinished(skill);
}

// The division drops the remainder: a cost of 55 honors is 5 gems.
int upgradePrice(const DataSkill& skill, Currency currency) {
    return currency == Currency::Gems ? skill.UpgradeCost / kHonorsPerGem : skill.UpgradeCost;
}

// Does not check for the last star itself: at 5 stars the price and ki steps are 0, but power and
// stars would still grow.
DataSkill upgraded(DataSkill skill, Currency paidWith) {
    // For mode 1 without stars and a cost of 55, paying 5 gems counts as 50 and makes the next
    // price 100; paying honors makes it 105.
    const int worth = upgradePrice(skill, paidWith) * (paidWith == Currency::Gems ? kHonorsPerGem : 1);
    // The sum is made in 64 bits so that it cannot overflow before it is capped.
    skill.UpgradeCost = cappedInt(std::int64_t{worth} + SetMoneyUpgrade(skill.Mode, skill.SkillStar));
    skill.ManaCost = kiNeeded(skill);
    const int power = cappedInt(std::int64_t{wholePart(skill.PowerAdd)} + SetPowerUpgrade(skill.Mode));
    skill.PowerAdd = static_cast<float>(power);
    if (skill.Mode == kKiRecoveryMode) skill.Dest = fmt::format("Recover {}% Ki Per Second", power);
    // These descriptions contain the power and must be written anew with it. Attacks keep theirs,
    // since their row prints PowerAdd itself.
    if (skill.Mode >= kFirstFormMode) skill.Dest = describeSkill(skill.Mode, power);
    // Must come last, as the price and ki steps above are looked up by the old star count.
    ++skill.SkillStar;
    return skill;
}

int kiNeeded(const DataSkill& skill) {
    return cappedInt(std::int64_t{skill.ManaCost} + SetNewManaCost(skill.Mode, skill.SkillStar));
}

int CheckEnoughKi(const DataSkill& skill, const DataHero& hero) {
    // From the whole part of the ki, so that a fraction of a point short is short by one.
    const int need = kiNeeded(skill);
    // With 120 needed and 99.5 held, the answer is 120 - 99 = 21.
    return static_cast<float>(need) > hero.Ki ? cappedInt(std::int64_t{need} - wholePart(hero.Ki)) : 0;
}

const DataSkill* unfinishedForm(const std::vector<DataSkill>& skills, const DataSkill& skill) {
    const DataSkill* previous = previousForm(skills, skill);
    return previous && !isFinished(*previous) ? previous : nullptr;
}

bool isOnSale(const std::vector<DataSkill>& skills, const DataSkill& skill) {
    const DataSkill* previous = previousForm(skills, skill);
    return skill.isLocked() && skill.Mode >= kFirstBoughtFormMode && previous && isFinished(*previous);
}

const DataSkill* skillEarnedBy(const std::vector<DataSkill>& skills, const DataSkill& skill) {
    // The first form follows the ki recovery in the table, but it is the story that opens it. No mode follows the last
    // that has growth.
    if (!isFinished(skill) || skill.Mode == kKiRecoveryMode || skill.Mode >= std::ssize(kGrowth)) return nullptr;
    // Follows the mode, not the table of prerequisites. A finished mode 8 leads to mode 9, which
    // goes on sale because it is not below kFirstBoughtFormMode.
    const DataSkill* next = findRow(skills, &DataSkill::Mode, skill.Mode + 1);
    return next && next->isLocked() ? next : nullptr;
}

}  // namespace qv
