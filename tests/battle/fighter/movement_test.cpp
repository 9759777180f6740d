/*
 * Gives the fixture's hero one movement order at a time, lets frames run and compares its
 * position, facing, picture and shadow with the expected values. Each test starts from the
 * fixture's fresh round, with the hero at x 500 and the enemy at 600. An order alone moves nothing
 * on the ring: the hero is placed by the ring's update, so time has to pass before a position is
 * read.
 */
#include "sparring.h"

namespace qv {
namespace {

using MovementTest = SparringTest;
using enum ActionState;

TEST_F(MovementTest, WalksAndRunsFacingItsWay) {
    hero->moveWithDirection({-1, 0});
    advance(0.5);
    EXPECT_NEAR(hero->x(), 500 - 250, 0.1);
    EXPECT_EQ(hero->facing(), -1);

    hero->runWithDirection({1, 0});
    advance(1);
    EXPECT_NEAR(hero->x(), 250 + 750, 0.1);
    EXPECT_EQ(hero->facing(), 1);
    EXPECT_EQ(hero->shadow()->position(), hero->position());
    EXPECT_EQ(ring->swings, 0) << "the run loop has a hit frame";

    // A move order given during the guard must not shift the hero, so x stays at the 1000 that the
    // run reached.
    hero->defendAttack();
    hero->moveWithDirection({1, 0});
    advance(0.5);
    EXPECT_NEAR(hero->x(), 1000, 0.1);
}

TEST_F(MovementTest, TheEntryRunEndsOnItsTarget) {
    hero->enterFromWithDuration(hero->position(), {100, kGroundY}, 1);
    EXPECT_NEAR(stepUntil(hero, Idle), 1, 0.02);
    // Five more frames would show a run that drifts on after the state has turned idle.
    step(5);
    EXPECT_EQ(hero->position(), (Vec2{100, kGroundY}));
    EXPECT_EQ(hero->facing(), -1);
}

TEST_F(MovementTest, ChangesLaneAndHoversWithoutAShadow) {
    hero->downStand();
    EXPECT_EQ(hero->state(), Idle);

    hero->flyStand();
    EXPECT_NEAR(stepUntil(hero, Idle), 0.4, 0.02);
    step();
    EXPECT_EQ(hero->position(), (Vec2{500, 400}));
    EXPECT_EQ(hero->pictureName(), "verud_bay_01.png");
    EXPECT_FALSE(hero->shadow()->isVisible());
    expectNormalLook(hero);

    hero->downStand();
    advance(0.5);
    EXPECT_EQ(hero->y(), kGroundY);
    EXPECT_EQ(hero->pictureName(), "verud_idle_00.png");
    EXPECT_TRUE(hero->shadow()->isVisible());
}

TEST_F(MovementTest, KeepsItsFacingOnceItsOpponentIsGone) {
    // This opponent is never admitted to the ring, so nothing keeps it alive and the hero's link
    // to it is null after a step.
    hero->setOpponent(Hero::initWithHeroType(true, HeroClass::Class1, GameMode::Story));
    hero->checkHuongKame();
    EXPECT_EQ(hero->skillKame2()->huongKame, -1);
    step();
    ASSERT_EQ(hero->opponent(), nullptr);
    hero->hurtWithDamage(1, 0, {});
    EXPECT_EQ(hero->facing(), -1);
}

TEST_F(MovementTest, FightersDoNotOutliveTheirScene) {
    const WeakRef<Hero> watched[] = {hero, enemy};
    hero->comboSP3();
    advance(0.3);
    run(Scene::create());
    step();
    for (const auto& fighter : watched)
        EXPECT_EQ(fighter.get(), nullptr);
}

}  // namespace
}  // namespace qv
