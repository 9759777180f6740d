/*
 * Checks the order in which scenes enter, update, leave and are freed, and how the step clock
 * turns frame times into steps. Each Diary layer writes its events into a string owned by the
 * test. It does so even from its destructor, so the director has to be shut down while that string
 * still exists.
 */
#include "engine/actions.h"
#include "engine/step_clock.h"
#include "support/engine_test.h"

namespace qv {
namespace {

using Scenes = EngineTest;

struct Diary : Layer {
    Diary(std::string name, std::string& entries) : name(std::move(name)), entries(entries) {
        scheduleUpdate();
        setKeysEnabled(true);
    }
    ~Diary() override { write("freed"); }
    void onEnter() override { Layer::onEnter(), write("enter"); }
    void onEnterTransitionDidFinish() override { write("entered"); }
    void onExit() override { write("exit"), Layer::onExit(); }
    void update(float) override { write("update"); }
    void onKeyReleased(Key) override { write("key"), director().pushScene(sceneWith<Diary>("c", entries)); }
    void write(const char* what) { entries += name + ':' + what + ' '; }

    std::string name;
    std::string& entries;
};

TEST_F(Scenes, APushedSceneTakesOverAtTheEndOfTheStepAndTheOldOneIsFreed) {
    std::string entries;
    run(sceneWith<Diary>("a", entries));
    director().runningScene()->runAction(act::call([&] { director().pushScene(sceneWith<Diary>("b", entries)); }));
    step();
    // The scene that asked for the change still gets its update in that step, and it is freed only
    // after the new one has entered.
    EXPECT_EQ(std::exchange(entries, ""), "a:enter a:entered a:update a:exit b:enter b:entered a:freed ");

    director().keyReleased(Key::Back);
    // A change of scene is already waiting, so this second key reaches neither scene.
    director().keyReleased(Key::Back);
    step();
    director().shutDown();
    EXPECT_EQ(entries, "b:key b:exit c:enter c:entered b:freed c:exit c:freed ");
    EXPECT_EQ(Node::liveCount(), 0);
}

TEST_F(Scenes, TimeStandsWhilePausedOrInTheBackgroundAndComingBackUndoesNoPause) {
    std::string entries;
    run(sceneWith<Diary>("a", entries));
    entries.clear();
    director().pause();
    director().stopAnimation();
    step();
    director().startAnimation();
    step();
    // The animation runs again, but the pause made before it stopped still holds.
    EXPECT_EQ(entries, "");
    director().resume();
    step();
    EXPECT_EQ(entries, "a:update ");
    director().shutDown();
}

TEST(StepClockTest, GivesSixtyStepsASecondAtAnyRateAndDropsAStall) {
    for (const int rate : {30, 60, 75, 144}) {
        StepClock clock;
        int steps = 0;
        for (int frame = 0; frame < rate * 10; ++frame) {
            // Frames come 2 milliseconds early and late in turn, which cancels out over the even
            // number of frames: ten seconds make 600 steps. At 60 frames a second this jitter must
            // not cause a frame with no step or with two.
            const int due = clock.stepsDue(1.0 / rate + (frame % 2 ? 0.002 : -0.002));
            if (rate == 60) {
                ASSERT_EQ(due, 1);
            }
            steps += due;
        }
        EXPECT_EQ(steps, 600) << rate;
        EXPECT_EQ(clock.stepsDue(30), StepClock::kMostSteps);
        // What a stall owes beyond the most steps is dropped, not carried into the next frame.
        EXPECT_EQ(clock.stepsDue(0), 0);
    }
}

}  // namespace
}  // namespace qv
