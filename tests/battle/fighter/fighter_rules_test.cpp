/*
 * Checks the arithmetic of damage and stats on plain values, with no stage or clock. An enemy's
 * stats grow from one rating, and the damage of its attacks follows from those stats.
 */
#include "battle/fighter/fighter_rules.h"

#include <gtest/gtest.h>

namespace qv {
namespace {

// A run attack of 80 against 79 deals 80 - 39.5 = 40.5, but against 80 it deals nothing, as it
// must first beat the whole defence. Other blows lose all of it and never fall below 0.
TEST(FighterRules, ABlowLosesTheDefenceAndARunAttackOnlyHalfOfIt) {
    using enum ActionState;
    const HeroDamage damage{.attackDamage = 100, .attackDamageCombo = 60, .runAttackDamage = 80};
    const struct {
        ActionState state;
        float defence;
        float dealt;
    } cases[] = {
        {Attack1, 30, 70}, {Attack5, 100, 0},   {Attack3, 130, 0},  {ComboSP3Hit, 30, 30},
        {ComboSP1, 70, 0}, {RunAttack, 30, 65}, {RunAttack, 80, 0}, {RunAttack, 79, 40.5f},
    };
    for (const auto& test : cases)
        EXPECT_FLOAT_EQ(blowDamage(test.state, damage, test.defence), test.dealt)
            << static_cast<int>(test.state) << " against " << test.defence;
}

// Only the power takes the enemy factor: health is 2700 here and also with a factor of 1. The
// damages are shares of the power, such as 390 / 4 = 97.5.
TEST(FighterRules, AnEnemyTakesEverythingFromItsRating) {
    const HeroStats stats = enemyStats(300, kEnemyPower);
    EXPECT_FLOAT_EQ(stats.power, 390);
    EXPECT_FLOAT_EQ(stats.defence, 42);
    EXPECT_FLOAT_EQ(stats.heath, 2700);
    EXPECT_FLOAT_EQ(stats.ki, 300);
    EXPECT_FLOAT_EQ(stats.bootKi, 15);
    EXPECT_EQ(stats.skills[2].name, "Ki Cannon");
    EXPECT_TRUE(stats.skills[2].unlocked);

    const HeroDamage damage = damageOf(stats);
    EXPECT_FLOAT_EQ(damage.attackDamage, 97.5f);
    EXPECT_FLOAT_EQ(damage.kame12AttackDamage, 1560);
    EXPECT_FLOAT_EQ(damage.kameNhoAttackDamage, 109.2f);
}

TEST(FighterRules, LaterEnemiesHitHarderAndAnUnknownLegendIsTheStrongest) {
    EXPECT_DOUBLE_EQ(storyEnemyPower(14), 1);
    EXPECT_DOUBLE_EQ(storyEnemyPower(15), kEnemyPower);
    EXPECT_FLOAT_EQ(legendOverAll("Frieza"), 300);
    EXPECT_FLOAT_EQ(legendOverAll("BrolyOzt3"), 3500);
    EXPECT_FLOAT_EQ(legendOverAll("GokuOzt3"), 6000);
}

TEST(FighterRules, ScalingGrowsTheStatsAndPricesTheSkillsByTheNewKi) {
    HeroStats stats = enemyStats(300, 1);
    scaleStats(stats, 2);
    EXPECT_FLOAT_EQ(stats.power, 600);
    EXPECT_FLOAT_EQ(stats.heath, 5400);
    // The ki has grown from 300 to 600, and the three skills cost a third, a half and two thirds
    // of that.
    EXPECT_FLOAT_EQ(stats.skills[0].manaCost, 200);
    EXPECT_FLOAT_EQ(stats.skills[1].manaCost, 300);
    EXPECT_FLOAT_EQ(stats.skills[2].manaCost, 400);
    EXPECT_FLOAT_EQ(stats.bootKi, 15);
}

}  // namespace
}  // namespace qv
