// The two players that are no human finger: the keyboard and the automatic fighter.
#include "battle/fight/game_layer.h"
#include "battle/tutorial/tut_layer.h"
#include "desktop/battle_keys.h"
#include "playtest/auto_fighter.h"
#include "support/battle_test.h"

namespace qv {
namespace {

// Plays a battle through BattleKeys alone. Works for any battle type that BattleTest can open.
template <class Battle>
class KeyboardTest : public BattleTest<Battle> {
protected:
    // The keys are polled before each frame, so time in these tests has to pass through wait(); a
    // plain advance() would leave held keys unread. Part of a frame counts as a whole one.
    void wait(double seconds) {
        for (int steps = 0; steps < seconds * kStepsPerSecond; ++steps) {
            keys.update();
            this->step();
        }
    }
    // Presses and releases one key, then lets a few frames pass so that the next press is seen as
    // a new one.
    void type(SDL_Scancode key, double heldSeconds = 0.05) {
        keys.keyDown(key);
        wait(heldSeconds);
        keys.keyUp(key);
        wait(0.05);
    }

    BattleKeys keys;
};

class FightByKeys : public KeyboardTest<GameLayer> {
protected:
    FightByKeys() {
        // Rows and choices have to be in place before openBattle(), as the fighters are built from
        // them.
        sql("UPDATE DataSkill SET Unlock = 'No'");
        saved::lastHero.set("Gohan");
        saved::lastMap.set(20);
        saved::gameMode.set(GameMode::Story);
        openBattle();
        // Keeps the enemy from acting, so what happens to the hero comes from the keys.
        battle->aiPaused = true;
        wait(2.1);
    }
};

TEST_F(FightByKeys, ADirectionKeyThatStaysDownWalksOnAfterALaneChange) {
    // D is not released until after the lane change, and the hero must still be moving right when
    // that is done.
    keys.keyDown(SDL_SCANCODE_D);
    wait(0.3);
    type(SDL_SCANCODE_UP);
    wait(0.5);
    EXPECT_EQ(hero()->y(), units(kUpperLane).y);
    EXPECT_GT(hero()->motion().velocity.x, 0);
    keys.keyUp(SDL_SCANCODE_D);
    wait(0.3);
    EXPECT_EQ(hero()->state(), ActionState::Idle);

    // A short press with a second one right after it makes the hero run instead of walk.
    type(SDL_SCANCODE_LEFT);
    keys.keyDown(SDL_SCANCODE_LEFT);
    wait(0.05);
    EXPECT_EQ(hero()->state(), ActionState::Run);
}

TEST_F(FightByKeys, PausesChargesTransformsAndWinsAStruggle) {
    type(SDL_SCANCODE_P);
    EXPECT_TRUE(director().isPaused());
    tap(unitsFromCentre(0, -50));
    EXPECT_TRUE(shows("BgHelpCombo.png"));
    // One key press leaves the pause and closes the help page opened from it.
    type(SDL_SCANCODE_P);
    EXPECT_FALSE(director().isPaused() || shows("BgHelpCombo.png"));

    // Holding the charge key for four seconds comes first, because a transformation takes a full
    // bar.
    type(SDL_SCANCODE_L, 4);
    type(SDL_SCANCODE_T);
    wait(3);
    EXPECT_EQ(hero()->profile(), "GohanOzt3");

    type(SDL_SCANCODE_L, 2.5);
    battle->setMpPercentage(Side::Enemy, 100);
    type(SDL_SCANCODE_I);
    type(SDL_SCANCODE_3);
    ASSERT_TRUE(battle->isSpecialActive());
    // Strikes the key again and again until the struggle ends: 0.08 seconds down and 0.05 up each
    // time.
    while (battle->isSpecialActive())
        type(SDL_SCANCODE_SPACE, 0.08);
    EXPECT_LT(boss()->health().hpPercent, 100);
    EXPECT_EQ(hero()->health().hpPercent, 100);
}

using TutorialByKeys = KeyboardTest<TutLayer>;

TEST_F(TutorialByKeys, EveryLessonHasItsKey) {
    saved::gameMode.set(GameMode::Tutorial);
    openBattle();
    // One key for each lesson, in the order in which the tutorial asks for them, so a key cannot
    // be moved without failing the lesson.
    for (const SDL_Scancode key :
         {SDL_SCANCODE_A, SDL_SCANCODE_W, SDL_SCANCODE_J, SDL_SCANCODE_K, SDL_SCANCODE_SPACE, SDL_SCANCODE_J,
          SDL_SCANCODE_J, SDL_SCANCODE_K, SDL_SCANCODE_K, SDL_SCANCODE_L, SDL_SCANCODE_I, SDL_SCANCODE_1}) {
        wait(4);
        type(key, 0.5);
    }
    EXPECT_NEAR(until([&] { return battle->battleState() == BattleState::Over; }), 7, 0.1);
}

using AutoFighterTest = BattleTest<BattleStage>;

TEST_F(AutoFighterTest, WinsWithAStrongHeroAndGetsThroughTheTutorial) {
    saved::lastHero.set("Broly");
    saved::lastMap.set(10);
    saved::lastLegend.set("Frieza");
    for (const GameMode mode : {GameMode::Story, GameMode::Arena, GameMode::Legend, GameMode::Tutorial}) {
        saved::gameMode.set(mode);
        // Cleared for each mode, so that a win in the last battle cannot pass for one in this
        // battle.
        saved::winGame.set(false);
        openBattle();
        AutoFighter player;
        for (int steps = 0; battle->battleState() != BattleState::Over; ++steps) {
            // Ends a battle that gets nowhere after 150 seconds of game time.
            ASSERT_LT(steps, 150 * kStepsPerSecond);
            player.play(*battle);
            step();
        }
        // The result is read only some seconds after the battle is over. The tutorial must leave
        // it false, as it has no win to record.
        advance(6.1);
        EXPECT_EQ(saved::winGame.get(), mode != GameMode::Tutorial) << static_cast<int>(mode);
    }
}

}  // namespace
}  // namespace qv
