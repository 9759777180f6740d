/*
 * Checks the rules for upgrading skills and for the ki they need. A skill is passed to upgraded,
 * which returns the raised copy, and that copy is the base of the next upgrade. Other tests ask
 * which skill a finished one opens and how much ki a hero lacks, including with values at the
 * limits of int and float.
 */
#include "screens/skills/skill_rules.h"

#include <gtest/gtest.h>

#include <climits>

#include "data/numbers.h"

namespace qv {
namespace {

// The first mode, the last that costs ki, the ki recovery, the first form and the last mode.
TEST(SkillRules, FiveUpgradesAddUpTheStepsOfTheirMode) {
    struct Case {
        int mode;
        int power;
        int price;
        int ki;
        const char* text;
    };
    // In mode 1 the power grows by 10 a step, from 100 to 150. The price grows by rising steps:
    // the first adds 50, and all five add 750, which ends at 850.
    constexpr Case kCases[] = {
        {1, 150, 850, 550, "Unchanged"},
        {3, 250, 1600, 1050, "Unchanged"},
        {4, 110, 1600, 0, "Recover 110% Ki Per Second"},
        {5, 125, 1100, 0, "Add 125% OverAll Stats"},
        {9, 190, 3700, 0, "Add 190% OverAll Stats"},
    };
    for (const Case& expected : kCases) {
        SCOPED_TRACE(expected.mode);
        DataSkill skill{.PowerAdd = 100,
                        .Dest = "Unchanged",
                        .UpgradeCost = 100,
                        .Unlock = kNo,
                        .Mode = expected.mode,
                        .ManaCost = 0};
        while (canBeUpgraded(skill))
            skill = upgraded(skill, Currency::Honors);
        EXPECT_EQ(skill.PowerAdd, static_cast<float>(expected.power));
        EXPECT_EQ(skill.UpgradeCost, expected.price);
        EXPECT_EQ(skill.ManaCost, expected.ki);
        EXPECT_EQ(skill.Dest, expected.text);
    }
}

TEST(SkillRules, TheNextPriceBuildsOnWhatWasPaid) {
    const DataSkill skill{.UpgradeCost = 125};
    // The first step adds 50 to the stored price when paid in honors and 45 when paid in gems.
    EXPECT_EQ(upgraded(skill, Currency::Honors).UpgradeCost, 175);
    EXPECT_EQ(upgraded(skill, Currency::Gems).UpgradeCost, 170);
}

TEST(SkillRules, AFinishedKiRecoveryDoesNotOpenTheFirstForm) {
    std::vector<DataSkill> skills;
    for (int mode = 1; mode <= 7; ++mode)
        skills.push_back({.SkillStar = kMaxSkillStar, .Mode = mode});
    // Mode 4 opens nothing although mode 5 is in the list. Mode 7 opens nothing because the list
    // ends there.
    for (const DataSkill& skill : skills)
        EXPECT_EQ(skillEarnedBy(skills, skill) != nullptr, skill.Mode != 4 && skill.Mode != 7) << skill.Mode;
}

// What the hero lacks counts from the whole part of its ki, so that the two add up to the cost that the message states.
TEST(SkillRules, TheKiCheckLacksWhatTheWholePartOfTheKiFallsShort) {
    const struct {
        float ki;
        int lacking;
    } cases[] = {{129.9f, 1}, {128.5f, 2}, {130, 0}, {1e10f, 0}, {-1e10f, 2000000130}};
    const DataSkill skill{.Unlock = kNo, .Mode = 1, .ManaCost = 80};
    // The cases below are worked out for this need, 50 above the stored ManaCost of 80, so the
    // test stops if it differs.
    ASSERT_EQ(kiNeeded(skill), 130);
    // A ki of 128.5 counts as 128 and lacks 2. At -1e10 the whole part stops at -2000000000, so
    // the lack of 2000000130 still fits an int.
    for (const auto& expected : cases) {
        SCOPED_TRACE(expected.ki);
        const int lacking = CheckEnoughKi(skill, {.Ki = expected.ki});
        EXPECT_EQ(lacking, expected.lacking);
        if (lacking >= 1) {
            EXPECT_EQ(lacking + wholePart(expected.ki), kiNeeded(skill));
        }
    }
}

// What an edited or damaged save can hold: the upgrade stops at the limits of an int, and no mode has a neighbour
// beyond them.
TEST(SkillRules, StoredExtremesStayWithinAnInt) {
    const struct {
        float power;
        int cost;
        int mode;
        float upgradedPower;
        int upgradedCost;
        int upgradedKi;
    } cases[] = {
        {1e10f, INT_MAX, 1, 2e9f + 10, INT_MAX, INT_MAX},
        {-1e10f, INT_MIN, 1, -2e9f + 10, INT_MIN + 50, INT_MIN + 50},
        {2147483647.0f, INT_MAX, INT_MAX, 2e9f, INT_MAX, INT_MAX},
        {-2147483648.0f, INT_MIN, INT_MIN, -2e9f, INT_MIN, INT_MIN},
    };
    for (const auto& expected : cases) {
        SCOPED_TRACE(expected.mode);
        const DataSkill skill{.PowerAdd = expected.power,
                              .UpgradeCost = expected.cost,
                              .Unlock = kNo,
                              .Mode = expected.mode,
                              .ManaCost = expected.cost};
        const DataSkill raised = upgraded(skill, Currency::Honors);
        EXPECT_EQ(raised.PowerAdd, expected.upgradedPower);
        EXPECT_EQ(raised.UpgradeCost, expected.upgradedCost);
        EXPECT_EQ(raised.ManaCost, expected.upgradedKi);

        DataSkill finished = skill;
        finished.SkillStar = kMaxSkillStar;
        // INT_MAX + 1 would overflow and could wrap to INT_MIN, so a skill of that mode waits
        // there to be found by mistake.
        const std::vector<DataSkill> skills{finished, {.Mode = INT_MIN}};
        EXPECT_EQ(skillEarnedBy(skills, finished), nullptr);
    }
}

}  // namespace
}  // namespace qv
