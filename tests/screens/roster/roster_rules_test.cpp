/*
 * Checks how the roster screens show a hero as the story advances, which star a stat plan leaves
 * on a hero, and when a warning about missing ki appears. The heroes, skills and maps are built in
 * memory, so the rules run without a save.
 */
#include <limits>

#include <fmt/core.h>
#include <gtest/gtest.h>

#include "data/heroes.h"
#include "screens/roster/hero_offers.h"
#include "screens/roster/stat_plan.h"

namespace qv {
namespace {

TEST(Roster, AHeroIsSoldAndThenShownAsTheStoryGoesOn) {
    Roster roster{.heroes = {*firstRunHero("Gohan")}};
    struct Case {
        int lastOpenMap;
        bool gated;
        const char* portrait;
        const char* icon;
    };
    // The maps beyond the last open one are missing, as after a failed read.
    for (const Case& expected :
         {Case{2, true, "UnknowAvt.png", "UnknowIcon.png"}, Case{3, false, "UnknowAvt.png", "UnknowIcon.png"},
          Case{12, false, "GohanAvt.png", "UnknowIcon.png"}, Case{13, false, "GohanAvt.png", "GohanIcon.png"}}) {
        SCOPED_TRACE(expected.lastOpenMap);
        // The highest index becomes lastOpenMap. The cases ascend, so the list grows and keeps its
        // earlier rows.
        roster.maps.resize(expected.lastOpenMap + 1);
        EXPECT_EQ(roster.CheckLockHero("Gohan"), expected.gated);
        EXPECT_EQ(roster.SetAvatar("Gohan"), expected.portrait);
        EXPECT_EQ(roster.SetIcon("Gohan"), expected.icon);
    }
}

TEST(StatPlan, TheStarFollowsTheNewOverAll) {
    StatPlan plan(1);
    ASSERT_TRUE(plan.raise(Stat::Ki, 1));
    // The point of Ki counts before the star is chosen: a stored 399 gives star 2 where 398 gives
    // 1, and a stored 98 leaves the old 3.
    for (const auto& [overAll, star] :
         {std::pair{98.f, 3}, {99.f, 1}, {398.f, 1}, {399.f, 2}, {1799.f, 4}, {2999.f, 5}})
        EXPECT_EQ(plan.appliedTo({.HeroStar = 3, .OverAll = overAll}).HeroStar, star) << overAll;
}

TEST(StatPlan, OnlyTheFirstOpenAttackThatIsShortOfKiIsReported) {
    const DataHero hero{.Ki = 130};
    std::vector<DataSkill> skills{{.SkillName = "A", .Unlock = kNo, .ManaCost = 130},
                                  {.SkillName = "B", .Unlock = kYes, .ManaCost = 200},
                                  {.SkillName = "C", .Unlock = kYes, .ManaCost = 300},
                                  {.SkillName = "D", .Unlock = kNo, .ManaCost = 400}};
    // A costs exactly the 130 Ki at hand, and B and C are still locked. D is open and 270 short,
    // yet brings no warning.
    EXPECT_FALSE(kiWarning(hero, skills));
    EXPECT_FALSE(kiWarning(hero, {}));
    skills[1].Unlock = skills[2].Unlock = kNo;
    EXPECT_EQ(kiWarning(hero, skills), "You Need More 70 Ki To Use Skill B");
    // Ki beyond float range, as a damaged save holds it.
    const float infinite = std::numeric_limits<float>::infinity();
    EXPECT_FALSE(kiWarning({.Ki = infinite}, skills));
    // The shortfall itself is capped at 2000000000, so A's cost of 130 does not show in it.
    EXPECT_EQ(kiWarning({.Ki = -infinite}, skills), "You Need More 2000000000 Ki To Use Skill A");
}

TEST(StatPlan, AKiWarningNamesWhatIsShortInWholePointsRoundedUp) {
    const std::vector<DataSkill> skills{{.SkillName = "Ki Blast", .Unlock = kNo, .ManaCost = 80}};
    // A Ki of 78.5 is 1.5 short of 80 and reads 2; rounding down would name too little.
    for (const auto& [ki, shortfall] : {std::pair{79.9f, 1}, {79.f, 1}, {78.5f, 2}, {10.f, 70}, {0.25f, 80}})
        EXPECT_EQ(kiWarning({.Ki = ki}, skills), fmt::format("You Need More {} Ki To Use Skill Ki Blast", shortfall))
            << ki;
    EXPECT_FALSE(kiWarning({.Ki = 80}, skills));
}

}  // namespace
}  // namespace qv
