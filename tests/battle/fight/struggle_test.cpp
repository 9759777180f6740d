// The struggle alone, on a screen twice as wide as the design, so that a battle unit across is 5 points.
#include "battle/fight/struggle.h"

#include "battle/hud/battle_units.h"
#include "engine/pictures.h"
#include "support/engine_test.h"

namespace qv {
namespace {

class StruggleTest : public EngineTest {
protected:
    StruggleTest() : EngineTest({2668, 768}) {}

    // The heads meet in the middle of the stage, the player's from the left.
    void meet() {
        beam.setKamePosSpecial(unitsFromCentre(-200, 0), 1, 1);
        beam.addAnswer(1);
        struggle.begin(Side::Hero);
    }

    // With the enemy's power at `powerRatio` times the player's.
    void tapOnce(float powerRatio) { struggle.tapVSKameSpecial(unitsFromCentre(200, -120), powerRatio); }

    template <class T>
    T* onScreen() const {
        for (const Ref<Node>& child : screen->children())
            if (auto* found = dynamic_cast<T*>(child.get())) return found;
        ADD_FAILURE() << "not on the screen";
        return nullptr;
    }
    std::string countdown() const { return onScreen<Label>()->text(); }
    float bar() const { return onScreen<ProgressBar>()->percentage(); }

    // Before the pieces below are made.
    bool sheetsAdded = [] {
        for (const char* sheet : {"kame.plist", "AllButton.plist"})
            pictures::addSheet(sheet);
        return true;
    }();
    Node* screen = stage(Node::create());
    Node* field = stage(Node::create());
    SpecialBeam beam{*field};
    Struggle struggle{*screen, *field, beam};
};

TEST_F(StruggleTest, TheBarCountsAPercentForEveryFivePointsOfTheStage) {
    ASSERT_FLOAT_EQ(units(1).x, 5);
    meet();
    tapOnce(5.2f);  // One battle unit towards the enemy.
    EXPECT_FALSE(struggle.update(1 / 60.0f));
    EXPECT_FLOAT_EQ(bar(), 51);
    EXPECT_FALSE(struggle.update(1 / 60.0f));  // The enemy has pushed it back.
    EXPECT_FLOAT_EQ(bar(), 50);
}

TEST_F(StruggleTest, ABarEndLeavesTheClockRunningIntoTheNextStruggle) {
    meet();
    EXPECT_FALSE(struggle.update(0.4f));
    tapOnce(-1000);
    EXPECT_EQ(struggle.update(0.4f), Side::Hero);
    EXPECT_EQ(countdown(), "10");

    meet();
    EXPECT_FALSE(struggle.update(0.25f));
    EXPECT_EQ(countdown(), "9");
}

TEST_F(StruggleTest, TheCountdownStartsAfreshAfterItHasDecided) {
    meet();
    for (int second = 9; second >= 1; --second) {
        EXPECT_FALSE(struggle.update(1));
        EXPECT_EQ(countdown(), std::to_string(second));
    }
    // Back to the meeting point, against the enemy's nine pushes: at half the bar the player, whose head faces
    // right, still needs a percent more.
    tapOnce(6.2f - 9);
    EXPECT_EQ(struggle.update(1), Side::Enemy);
    EXPECT_EQ(countdown(), "10");

    meet();
    EXPECT_FALSE(struggle.update(0.9f));
    EXPECT_EQ(countdown(), "10");
}

}  // namespace
}  // namespace qv
