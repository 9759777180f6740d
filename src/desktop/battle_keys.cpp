/*
 * Turns keys into fingers that the director is told of. Direction keys are kept in the order they
 * were pressed, and update() makes a single finger hold the pad for them. Other known keys put
 * down fingers of their own, which fingersOfKey_ remembers so that keyUp() can lift the same ones.
 */
#include "desktop/battle_keys.h"

#include <optional>

#include "battle/scene/game_scene.h"
#include "battle/stage/battle_stage.h"
#include "engine/director.h"

namespace qv {
namespace {

// Far from the numbers of the mouse and of real fingers.
constexpr int kPadFinger = -1000;
constexpr int kFingersPerKey = 2;

std::optional<Vec2> directionOf(SDL_Scancode key) {
    switch (key) {
        case SDL_SCANCODE_LEFT:
        case SDL_SCANCODE_A: return Vec2{-1, 0};
        case SDL_SCANCODE_RIGHT:
        case SDL_SCANCODE_D: return Vec2{1, 0};
        case SDL_SCANCODE_UP:
        case SDL_SCANCODE_W: return Vec2{0, 1};
        case SDL_SCANCODE_DOWN:
        case SDL_SCANCODE_S: return Vec2{0, -1};
        default: return std::nullopt;
    }
}

std::optional<Control> controlOf(SDL_Scancode key) {
    switch (key) {
        case SDL_SCANCODE_J: return Control::Fight;
        case SDL_SCANCODE_K: return Control::Shot;
        case SDL_SCANCODE_L: return Control::KiCharge;
        case SDL_SCANCODE_I: return Control::SkillMenu;
        case SDL_SCANCODE_1: return Control::Skill1;
        case SDL_SCANCODE_2: return Control::Skill2;
        case SDL_SCANCODE_3: return Control::Skill3;
        case SDL_SCANCODE_T: return Control::Transform;
        case SDL_SCANCODE_SPACE: return Control::Guard;
        case SDL_SCANCODE_P: return Control::Pause;
        default: return std::nullopt;
    }
}

}  // namespace

void BattleKeys::keyDown(SDL_Scancode key) {
    // Lifts what an earlier press left, so a key stands in the list once and its finger numbers
    // are not put down twice.
    keyUp(key);
    const BattleStage* battle = runningBattle();
    if (directionOf(key)) {
        directionKeys_.push_back(key);
        update();
    } else if (const auto control = controlOf(key); control && battle) {
        // Each key has two numbers of its own. J has scancode 13, so it starts from -1026 and uses
        // -1027 and -1028; K uses -1029 and -1030. A third touch for J would take K's first
        // number.
        int finger = kPadFinger - key * kFingersPerKey;
        for (const Vec2 touch : battle->hud()->touchesFor(*control)) {
            fingersOfKey_[key].push_back(--finger);
            director().fingerDown(finger, touch);
        }
    }
}

void BattleKeys::keyUp(SDL_Scancode key) {
    if (std::erase(directionKeys_, key) > 0) update();
    for (const int finger : fingersOfKey_[key])
        director().fingerUp(finger, {});
    fingersOfKey_.erase(key);
}

void BattleKeys::update() {
    const BattleStage* battle = runningBattle();
    const HudLayer* hud = battle ? battle->hud() : nullptr;
    if (directionKeys_.empty() || !hud || !hud->isPadFree()) {
        if (padTouch_) director().fingerUp(kPadFinger, *padTouch_);
        padTouch_.reset();
        return;
    }
    // The list holds only keys that directionOf() knows, so there is a value to take.
    const Vec2 touch = hud->padTouch(*directionOf(directionKeys_.back()));
    // No padTouch_ means that the finger is up. It has to go down before it can move, and an
    // unchanged touch sends nothing.
    if (!padTouch_)
        director().fingerDown(kPadFinger, touch);
    else if (touch != padTouch_)
        director().fingerMoved(kPadFinger, touch);
    padTouch_ = touch;
}

}  // namespace qv
