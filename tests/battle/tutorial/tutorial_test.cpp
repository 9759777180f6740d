// No way of using the controls may strand a new player.
#include "battle/tutorial/tut_layer.h"
#include "engine/random.h"
#include "support/battle_test.h"

namespace qv {
namespace {

using Lesson = TutLayer::Lesson;

// Plays the tutorial as a player would, by finger. Tests call begin() first, since the other
// helpers read the open battle, and may call it again for a fresh run.
class TutorialTest : public BattleTest<TutLayer> {
protected:
    void begin() {
        // The mode is stored before the battle opens, and expectDeparture() checks that leaving
        // has not changed it.
        saved::gameMode.set(GameMode::Tutorial);
        openBattle();
    }

    bool isRunning() const { return battle && battle->battleState() != BattleState::Over; }

    // Does what the hand shows, after `waitSteps`, with a finger that stays for `heldSteps`.
    void follow(int waitSteps, int heldSteps) {
        // Waiting for a lesson alone would not end once the fight is over, so the end of the
        // battle stops the wait too.
        until([&] { return !isRunning() || battle->lesson() != Lesson::None; });
        step(waitSteps);
        // The battle can end during the wait, and then there is no lesson to obey.
        if (!isRunning()) return;
        const Vec2 pad = hud()->pad()->position();
        switch (battle->lesson()) {
            // These two lessons want a push on the pad, so the finger lands 100 to the left of its
            // centre or 100 above it; the others want a touch where the hand points.
            case Lesson::Move: director().fingerDown(0, pad + Vec2{-100, 0}); break;
            case Lesson::Fly: director().fingerDown(0, pad + Vec2{0, 100}); break;
            default: director().fingerDown(0, hud()->hand()->position()); break;
        }
        step(heldSteps);
        up();
    }

    void followUpTo(Lesson lesson) {
        for (int tries = 0; tries < 100; ++tries) {
            until([&] { return battle->lesson() != Lesson::None; });
            // Leaves the wanted lesson on show and not yet followed, so that the caller decides
            // how it is answered.
            if (battle->lesson() == lesson) break;
            follow(30, 30);
        }
        ASSERT_EQ(battle->lesson(), lesson);
    }

    void expectDeparture() {
        ASSERT_FALSE(isRunning());
        advance(1.1);
        EXPECT_TRUE(audio::currentMusic().empty() || audio::currentMusic() == "BgSound.mp3");
        EXPECT_EQ(saved::gameMode.get(), GameMode::Tutorial);
    }
};

TEST_F(TutorialTest, EndsHoweverSlowOrHastyThePlayerIs) {
    for (const int waitSteps : {0, 5, 14, 600}) {
        for (const int heldSteps : {0, 2, 25, 400}) {
            begin();
            for (int tries = 0; tries < 3000 && isRunning(); ++tries)
                follow(waitSteps, heldSteps);
            ASSERT_FALSE(isRunning()) << waitSteps << " " << heldSteps << " in " << static_cast<int>(battle->lesson());
            expectDeparture();
        }
    }
}

TEST_F(TutorialTest, EndsAfterAnyMashing) {
    for (int seed = 0; seed < 12; ++seed) {
        seedRandom(seed);
        begin();
        for (int tries = 0; tries < 500 && isRunning(); ++tries) {
            // The lower half of the screen has all the controls, and no way out.
            for (int mash = randomInt(0, 150); mash > 0; --mash) {
                // Fingers 1 and 2 leave finger 0 to follow(). Lifting the finger before it goes
                // down again keeps one finger from being down twice.
                const int finger = randomInt(1, 2);
                director().fingerUp(finger, {});
                director().fingerDown(finger, {randomFloat(0, 1334), randomFloat(0, 384)});
                step(randomInt(0, 4));
            }
            up(1);
            up(2);
            follow(20, randomInt(0, 30));
        }
        ASSERT_FALSE(isRunning()) << "seed " << seed << " in " << static_cast<int>(battle->lesson());
    }
}

TEST_F(TutorialTest, AFingerOnThePadBeforeTheFightDoesNotPassTheFirstLesson) {
    begin();
    until([&] { return battle->lesson() == Lesson::Move; });
    ASSERT_NE(battle->battleState(), BattleState::Fighting);
    // This finger goes down before the fight and is lifted in it. Such a push must not count; the
    // fresh one further down must.
    downOnPad({-1, 0});
    until([&] { return battle->battleState() == BattleState::Fighting; });
    step(30);
    up();
    advance(2);
    EXPECT_EQ(battle->lesson(), Lesson::Move);

    downOnPad({-1, 0});
    up();
    advance(2);
    EXPECT_EQ(battle->lesson(), Lesson::Fly);
}

TEST_F(TutorialTest, AGuardDroppedTooEarlyRepeatsItsLesson) {
    begin();
    followUpTo(Lesson::Defend);
    // Two steps are too short for a guard, so the blow costs health and the lesson comes back with
    // the battle paused.
    follow(60, 2);
    advance(3);
    EXPECT_LT(hero()->health().hpPercent, 100);
    EXPECT_EQ(battle->lesson(), Lesson::Defend);
    EXPECT_TRUE(shows("HandTut.png") && battle->isPaused());
}

TEST_F(TutorialTest, SkipAndBackLeaveFromEveryLesson) {
    // Counts through the enum's values, so it covers the lessons that are declared from Move to
    // Skill.
    for (int lesson = static_cast<int>(Lesson::Move); lesson <= static_cast<int>(Lesson::Skill); ++lesson) {
        for (const bool bySkip : {true, false}) {
            SCOPED_TRACE(lesson);
            begin();
            followUpTo(static_cast<Lesson>(lesson));
            advance(1);
            bySkip ? tap(unitsFromBottomCentre(212, 200)) : director().keyReleased(Key::Back);
            step();
            expectDeparture();
        }
    }
}

}  // namespace
}  // namespace qv
