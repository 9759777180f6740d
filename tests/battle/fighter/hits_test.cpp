/*
 * Checks how a fighter is hurt, falls, gets up or dies, and what each blow costs. Most tests
 * strike the enemy directly with hurtWithDamage or knockoutWithDamage and step the clock until it
 * reaches a state. HeroProbe sets health values that blows alone would reach slowly.
 */
#include "sparring.h"
#include "support/hero_probe.h"

namespace qv {
namespace {

using HitsTest = SparringTest;
using enum ActionState;

TEST_F(HitsTest, FallsFromTheUpperLaneToTheGroundAndGetsUp) {
    enemy->flyStand();
    stepUntil(enemy, Idle);
    enemy->knockoutWithDamage(80, {0.84f, 0});
    stepUntil(enemy, None);
    EXPECT_EQ(enemy->y(), kGroundY);
    EXPECT_GT(enemy->x(), 900);
    // Thrown to the right but still facing left, towards the hero.
    EXPECT_EQ(enemy->facing(), -1);
    EXPECT_TRUE(enemy->shadow()->isVisible());

    // A second knock-out while the enemy is still down restarts its time on the ground but costs
    // nothing, so the health at the end lacks 80 and not 160.
    enemy->knockoutWithDamage(80, {1, 0});
    EXPECT_NEAR(stepUntil(enemy, GetUp), 1, 0.02);
    EXPECT_NEAR(stepUntil(enemy, Idle), 0.46, 0.04);
    EXPECT_EQ(enemy->health().hitPoints, kEnemyHealth - 80);
}

TEST_F(HitsTest, WaitsForItsOwnerToRaiseIt) {
    enemy->holdDown(true);
    // While it is held down the fighter stays in GetUp for any time; only the recover action run
    // from outside brings it back to Idle.
    enemy->knockoutWithDamage(1, {1, 0});
    advance(4);
    EXPECT_EQ(enemy->state(), GetUp);
    enemy->runAction(HeroProbe::actions(*enemy).recoverAction);
    stepUntil(enemy, Idle);
}

TEST_F(HitsTest, OnlyTheThirdSkillCanBeInterrupted) {
    // The light hit is ignored during all three charges. The knock-out counts only against
    // luyenKame12, so 10 is lost there and never 15.
    for (const auto& [skill, falls] :
         {std::pair{&Hero::luyenKame, false}, {&Hero::luyenKame2, false}, {&Hero::luyenKame12, true}}) {
        newRound();
        (enemy->*skill)();
        enemy->hurtWithDamage(5, 0, {1, 0});
        enemy->knockoutWithDamage(10, {1, 0});
        EXPECT_EQ(enemy->health().hitPoints, kEnemyHealth - (falls ? 10 : 0));
    }
}

TEST_F(HitsTest, AKnockOutWhileHurtStandsAndCostsItsDamageOnce) {
    enemy->hurtWithDamage(10, 0, {1, 0});
    // With a tolerance below the next damage, the second hit becomes a knock-out. Its 10 must be
    // taken once, giving 20 in all and not 30.
    HeroProbe::health(*enemy).hurtTolerance = 5;
    enemy->hurtWithDamage(10, 0, {1, 0});
    EXPECT_EQ(enemy->state(), KnockedOut);
    EXPECT_EQ(enemy->health().hitPoints, kEnemyHealth - 20);

    newRound();
    enemy->hurtWithDamage(kEnemyHealth, 0, {1, 0});
    enemy->hurtWithDamage(10, 0, {1, 0});
    EXPECT_EQ(enemy->state(), KnockedOut);
    // A hit on a falling fighter still counts and takes the health below 0, but neither restarts
    // the fall nor repeats the cry.
    EXPECT_EQ(enemy->health().hitPoints, -10);
    EXPECT_THAT(sounds, testing::Contains("Frieza_Die.wav").Times(1));
}

TEST_F(HitsTest, AFighterWithoutHealthAlwaysGoesDownAndStaysDown) {
    // Ways to run out of health: by a hit, by a combo hit, and while defending or walking with no
    // blow at all, where the fighter must notice it by itself.
    const std::function<void()> kLastBlows[] = {
        [this] {
            enemy->hurtWithDamage(kEnemyHealth, 0, {1, 0});
        },
        [this] {
            enemy->hurtComboWithDamage(kEnemyHealth, Hero::Lift::High, {0.1f, 0});
        },
        [this] { enemy->defendAttack(), HeroProbe::health(*enemy).hitPoints = 0; },
        [this] {
            enemy->walkWithDirection({-1, 0}), HeroProbe::health(*enemy).hitPoints = 0;
        },
        [this] { HeroProbe::health(*enemy).hitPoints = 1, hero->attack({}); },
    };
    for (const auto& lastBlow : kLastBlows) {
        newRound();
        lastBlow();
        stepUntil(enemy, KnockedOut);
        EXPECT_GT(enemy->motion().velocity.x, 0);
        // Combos asked for after the fall must not raise the fighter again.
        enemy->comboSP3();
        enemy->comboSP4();
        advance(5);
        EXPECT_EQ(enemy->state(), Dead);
        EXPECT_EQ(enemy->health().hitPoints, 0);
        EXPECT_TRUE(enemy->isVisible());
        EXPECT_EQ(ring->deaths, 1);
    }
}

TEST_F(HitsTest, AKnockOutEndsAComboAndItsAfterImage) {
    hero->comboSP3();
    advance(0.5);
    ASSERT_TRUE(hero->flags().isCombo);
    // Makes sure that the combo has already changed the look, as the check after the knock-out
    // would otherwise prove nothing.
    ASSERT_LT(hero->opacity(), 255);
    hero->knockoutWithDamage(1, {1, 0});
    EXPECT_FALSE(hero->flags().isCombo);
    expectNormalLook(hero);
    EXPECT_NEAR(stepUntil(enemy, Idle), 3.77, 0.05);
    // The combo had struck once when it was broken off, and none of its later blows may follow.
    EXPECT_EQ(ring->swings, 1);
}

}  // namespace
}  // namespace qv
