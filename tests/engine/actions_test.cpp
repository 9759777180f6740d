/*
 * Checks when actions start, how they spend time and what stopping, pausing or removing their node
 * does to them. Most actions append a letter to a shared string, so its content shows which steps
 * ran and in what order. Time moves only through step and advance, at sixty steps a second, so 0.1
 * seconds is six steps.
 */
#include "engine/actions.h"

#include <algorithm>

#include "engine/sprite.h"
#include "support/engine_test.h"

namespace qv {
namespace {

using namespace act;

class Actions : public EngineTest {
protected:
    ActionPtr note(char letter) {
        return call([this, letter] { notes += letter; });
    }

    Node* node = stage(Node::create());
    std::string notes;
};

TEST_F(Actions, BeginWithTheNextStepAndGoInTheOrderStarted) {
    Node* other = stage(Node::create());
    // An action started from within a step waits for the next one, so 'd' comes a step after the
    // others.
    other->runAction(sequence({note('a'), call([&] { node->runAction(note('d')); })}));
    node->runAction(note('b'));
    other->runAction(note('c'));
    EXPECT_EQ(notes, "");
    EXPECT_EQ(other->runningActionCount(), 2);
    step();
    EXPECT_EQ(notes, "abc");
    EXPECT_EQ(other->runningActionCount(), 0);
    step();
    EXPECT_EQ(notes, "abcd");
}

TEST_F(Actions, WaitForTheirNodeToBeInTheRunningScene) {
    const Ref<Node> late = Node::create();
    late->setVisible(false);
    late->runAction(note('a'));
    step(3);
    EXPECT_EQ(notes, "");
    stage(late.get());
    step();
    EXPECT_EQ(notes, "a");
}

TEST_F(Actions, MoveFromWhereTheyBeginAndEndExactlyOnTime) {
    const Vec2 far{2500000.25f, 0.1f};
    // The move takes its start when the delay ends, so it runs from x 2499000. Half of its 12
    // steps lead to about 2499500, whatever setX did in between, and 'b' follows on step 18.
    node->runAction(sequence({delay(0.1f), spawn({note('a'), moveTo(0.2f, far)}), note('b')}));
    node->setPosition(2499000, 7);
    step(6);
    EXPECT_EQ(notes, "a");
    node->setX(0);  // A move does not take this in.
    step(6);
    EXPECT_NEAR(node->x(), 2499500, 0.5);
    step(5);
    EXPECT_EQ(notes, "a");
    step();
    EXPECT_EQ(notes, "ab");
    EXPECT_EQ(node->position(), far);
}

TEST_F(Actions, CarryLeftOverTimeRoundAnEndlessLoop) {
    // Three steps last 50 milliseconds, which makes 50 rounds of one millisecond. A loop that
    // takes no time would never use up a step, so it gets one round in each.
    node->runAction(repeatForever(sequence({delay(0.001f), note('a')})));
    node->runAction(repeatForever(note('b')));
    step(3);
    EXPECT_EQ(std::ranges::count(notes, 'a'), 50);
    EXPECT_EQ(std::ranges::count(notes, 'b'), 3);
}

TEST_F(Actions, ACallbackThatStopsItsOwnNodeLetsOnlyTheInstantStepsAfterItRun) {
    // The first step overshoots the 0.01 second delay. After the stop, 'a' still runs because it
    // takes no time, but the next delay ends the sequence although time is left over. 'y' is
    // stopped before its turn, and 'n' begins a step later.
    const ActionPtr restart = call([&] {
        node->stopAllActions();
        node->runAction(note('n'));
    });
    node->runAction(sequence({sequence({delay(0.01f), restart}), note('a'), delay(0.001f), note('x')}));
    node->runAction(note('y'));
    step(10);
    EXPECT_EQ(notes, "an");
}

TEST_F(Actions, OneDescriptionRunsAgainFromItsStartAndInSeveralPlaces) {
    const ActionPtr shared = after(0.1f, [&] { notes += 'a'; });
    node->runAction(shared);
    node->runAction(sequence({shared, shared}));
    step(4);
    // Running the same description again on a node restarts it, so the count stays at 2. The runs
    // inside the sequence keep their own progress: they end on steps 6 and 12, the restarted one
    // on step 10.
    node->runAction(shared);
    EXPECT_EQ(node->runningActionCount(), 2);
    step(2);
    EXPECT_EQ(notes, "a");
    step(4);
    EXPECT_EQ(notes, "aa");
    node->stopAction(node->runAction(shared));
    step(20);
    EXPECT_EQ(notes, "aaa");
}

TEST_F(Actions, APauseHoldsActionsButNeitherChildrenNorTimers) {
    node->addChild(Node::create())->runAction(after(0.1f, [&] { notes += 'c'; }));
    // The delay has used one step when the pause takes hold. After the timer fires on step 30, 'b'
    // runs on step 31 and 'd' on step 32, the delay's third step.
    node->runAction(sequence({call([&] { node->pause(); }), note('a'), delay(0.05f), note('d')}));
    node->runAction(note('b'));
    node->scheduleOnce(0.5f, [&] { node->resume(); });
    step(30);
    EXPECT_EQ(notes, "ac");
    EXPECT_EQ(node->runningActionCount(), 2);
    step(2);
    EXPECT_EQ(notes, "acbd");
}

TEST_F(Actions, ABlinkRestoresVisibilityWhenStopped) {
    node->runAction(sequence({blink(2, 10)}));
    step(2);
    ASSERT_FALSE(node->isVisible());
    node->stopAllActions();
    EXPECT_TRUE(node->isVisible());
}

TEST_F(Actions, ANodeCanBeRemovedFromInsideItsOwnCallback) {
    const WeakRef<Node> watched = node;
    node->scheduleOnce(0.1f, [&] { notes += 'x'; });
    // The callback drops the node from its parent, yet hide() still runs on it, so the node has to
    // live until its actions are done for this step.
    node->runAction(sequence({call([&] { node->parent()->removeAllChildren(); }), hide(), delay(0.01f), note('y')}));
    step(10);
    EXPECT_EQ(notes, "");
    EXPECT_EQ(watched, nullptr);
}

struct WatchedSprite : Sprite {
    void setSpriteFrame(const SpriteFrame* frame) override {
        shown += frame->name;
        // Stopping from inside the change of frame must keep later entries from showing, even
        // those due in the same step.
        if (frame->name == "stop") stopAllActions();
    }
    std::string shown;
};

TEST_F(Actions, AnAnimationShowsEachEntryOnceHoweverLongTheStep) {
    const SpriteFrame a{"a"}, b{"b"}, stop{"stop"};
    // The delays run from none, where the whole animation falls into one step, to 0.17 seconds,
    // where an entry lasts about ten. The two rounds then take 1.02 seconds, within the two
    // advanced.
    for (const float delayPerFrame : {0.f, 0.001f, 1.f / 60, 0.17f}) {
        auto* sprite = stage(make<WatchedSprite>());
        sprite->runAction(repeat(animate({{&a, &a, &b}, delayPerFrame}), 2));
        advance(2);
        sprite->runAction(animate({{&b, &stop, &a}, delayPerFrame}));
        advance(1);
        EXPECT_EQ(sprite->shown, "aabaabbstop") << delayPerFrame;
    }
}

}  // namespace
}  // namespace qv
