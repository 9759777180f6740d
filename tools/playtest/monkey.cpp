/*
 * Plays at random with two fingers for a given time. Before each step of the game, each finger
 * either counts down its current rest or touch, sliding if it drags, or switches to the other
 * state. Every random number comes from the rig, so the order of the draws shapes the whole run.
 */
#include <array>

#include "playtest/commands.h"
#include "playtest/inspect.h"

namespace qv::playtest {
namespace {

// One finger of a player who has no plan: it rests, comes down, perhaps slides, and lifts.
class RandomFinger {
public:
    RandomFinger(Rig& rig, int id, int longestRest) : rig_(rig), id_(id), longestRest_(longestRest) {}

    void step() {
        if (down_ && slide_ != Vec2{}) director().fingerMoved(id_, place_ += slide_);
        // The counter starts at 0, so the first step already touches. A count of 1 also switches
        // at once.
        if (--stepsLeft_ > 0) return;
        down_ ? lift() : touch();
    }

    void lift() {
        // The exchange sends fingerUp only for a finger that is down, so lifting a resting one
        // merely draws a new rest.
        if (std::exchange(down_, false)) director().fingerUp(id_, place_);
        stepsLeft_ = rig_.randomInt(1, longestRest_);
    }

private:
    void touch() {
        // Of ten kinds, 1 to 6 aim at a target, 7 and 8 tap anywhere, and 9 and 10 drag from
        // anywhere. Drags and kind 1 may last up to 60 steps, the others up to 8.
        const int kind = rig_.randomInt(1, 10);
        const bool drags = kind > 8;
        place_ = kind <= 6 ? somethingToTouch() : anywhere();
        slide_ = drags ? Vec2{between(-12, 12), between(-12, 12)} : Vec2{};
        stepsLeft_ = rig_.randomInt(1, drags || kind == 1 ? 60 : 8);
        down_ = true;
        director().fingerDown(id_, place_);
    }

    // A shown button, or a control that listens for touches itself.
    Vec2 somethingToTouch() {
        std::vector<Node*> targets = shownNodes();
        std::erase_if(targets, [](Node* node) {
            const auto* item = dynamic_cast<MenuItem*>(node);
            return item ? !isLive(*item) : node->touchMode() == TouchMode::Off;
        });
        if (targets.empty()) return anywhere();
        const Rect box = targets[rig_.randomInt(0, static_cast<int>(targets.size()) - 1)]->screenBox();
        // Up to 30% of the box's size off its middle each way, so the point stays inside the box.
        return box.middle() + Vec2{box.width() * between(-30, 30) / 100, box.height() * between(-30, 30) / 100};
    }

    Vec2 anywhere() { return rig_.toScreen({between(-667, 667), between(-384, 384)}); }
    float between(int low, int high) { return static_cast<float>(rig_.randomInt(low, high)); }

    Rig& rig_;
    int id_;
    int longestRest_;
    int stepsLeft_ = 0;
    Vec2 place_;
    Vec2 slide_;
    bool down_ = false;
};

}  // namespace

void monkey(Rig& rig, double seconds) {
    std::array fingers{RandomFinger(rig, -2, 20), RandomFinger(rig, -3, 120)};
    for (long steps = std::lround(seconds * kStepsPerSecond); steps > 0; --steps) {
        // The last step lifts both fingers, so none stays down when the script goes on.
        for (RandomFinger& finger : fingers)
            steps > 1 ? finger.step() : finger.lift();
        rig.step();
    }
}

}  // namespace qv::playtest
