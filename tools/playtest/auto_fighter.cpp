/*
 * Plays a battle with one simulated finger, choosing each touch from the state of the battle at
 * that moment. `play` counts down the steps of the current touch, lifts it, asks `followLesson` or
 * `fight` for the next Gesture and puts the finger down there. Only `touch_` and `stepsLeft_`
 * carry over from one step to the next.
 */
#include "auto_fighter.h"

#include <cmath>

#include "battle/hud/battle_units.h"
#include "battle/tutorial/tut_layer.h"

namespace qv {
namespace {

constexpr int kFinger = 90;
constexpr float kStrikingDistance = 60;
constexpr int kBlowsBeforeCombo = 3;

struct Gesture {
    Vec2 place;
    int steps;
};

Gesture onPad(const HudLayer& hud, Vec2 direction, int steps) {
    return {hud.padTouch(direction), steps};
}

std::optional<Gesture> followLesson(const TutLayer& tutorial) {
    constexpr int kHeldSteps = 30;
    const HudLayer& hud = *tutorial.hud();
    switch (tutorial.lesson()) {
        case TutLayer::Lesson::None: return std::nullopt;
        case TutLayer::Lesson::Move: return onPad(hud, {1, 0}, kHeldSteps);
        case TutLayer::Lesson::Fly: return onPad(hud, {0, 1}, kHeldSteps);
        default: return Gesture{hud.hand()->position(), kHeldSteps};
    }
}

std::optional<Gesture> fight(const BattleStage& battle) {
    if (battle.battleState() != BattleState::Fighting || battle.areControlsLocked()) return std::nullopt;
    const HudLayer& hud = *battle.hud();
    const Hero& hero = *battle.hero();
    const Vec2 way = battle.boss()->motion().groundPosition - hero.motion().groundPosition;
    const float ahead = way.x * hero.facing();
    // Gets into the boss's lane before closing in: more than half the gap between lanes counts as
    // being in the other one.
    if (std::abs(way.y) > units(kUpperLane - kGroundLane).y / 2) return onPad(hud, {0, std::copysign(1.0f, way.y)}, 1);
    if (ahead < 0 || ahead > units(kStrikingDistance).x) return onPad(hud, {std::copysign(1.0f, way.x), 0}, 4);
    if (!canBeHurt(battle.boss()->state())) return std::nullopt;
    const ActionButton* combo = hud.button(HudButtonTag::Combo);
    const bool finishes = hero.chain().chainCombo == kBlowsBeforeCombo && combo->isVisible();
    return Gesture{(finishes ? combo : hud.button(HudButtonTag::Fight))->position(), 1};
}

}  // namespace

AutoFighter::~AutoFighter() {
    lift();
}

void AutoFighter::play(const BattleStage& battle) {
    // A touch of 4 steps is held through three calls, and the fourth replaces it. After a call
    // without a gesture the count stays at or below 0, so the next call looks again.
    if (--stepsLeft_ > 0) return;
    const auto* tutorial = dynamic_cast<const TutLayer*>(&battle);
    // A lesson may end with the lift, and the hand points elsewhere after it.
    if (tutorial && touch_) return lift();
    lift();
    const auto gesture = tutorial ? followLesson(*tutorial) : fight(battle);
    if (!gesture) return;
    touch_ = gesture->place;
    stepsLeft_ = gesture->steps;
    director().fingerDown(kFinger, *touch_);
}

// Does nothing without a touch, so it can be called at any time, as the destructor does.
void AutoFighter::lift() {
    if (touch_) director().fingerUp(kFinger, *touch_);
    touch_.reset();
}

}  // namespace qv
