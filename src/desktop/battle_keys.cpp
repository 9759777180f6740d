#include "desktop/battle_keys.h"

#include <algorithm>
#include <optional>

#include "battle/scene/game_scene.h"
#include "battle/stage/battle_stage.h"
#include "common/layout.h"
#include "engine/director.h"

namespace qv {
namespace {

// Far from the numbers of the mouse and of real fingers.
constexpr int kPadFinger = -1000;
constexpr int kFingersPerKey = 2;
constexpr float kPadDeflection = 100;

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

// The first of them that is on the screen is touched.
std::vector<const Node*> buttonsOf(SDL_Scancode key, const HudLayer& hud) {
    switch (key) {
        case SDL_SCANCODE_J: return {hud.fightBt};
        case SDL_SCANCODE_K: return {hud.comboBt, hud.kameNhoBt};
        case SDL_SCANCODE_L: return {hud.luyenKiBt};
        case SDL_SCANCODE_I: return {hud.skillMenuBt};
        case SDL_SCANCODE_1: return {hud.skillBt[0]};
        case SDL_SCANCODE_2: return {hud.skillBt[1]};
        case SDL_SCANCODE_3: return {hud.skillBt[2]};
        case SDL_SCANCODE_T: return {hud.transBt.rbegin(), hud.transBt.rend()};
        case SDL_SCANCODE_SPACE: return {hud.counterBt, hud.defendBt};
        default: return {};
    }
}

// Of the battle's own pictures, all that are on the screen are touched: one finger alone is too slow for a struggle.
bool touchesPicture(SDL_Scancode key, std::string_view picture) {
    if (key == SDL_SCANCODE_P) return picture == "btnpause.png" || picture == "BgHelpCombo.png";
    return key == SDL_SCANCODE_SPACE && picture.starts_with("nhayKame");
}

bool isOnScreen(const Node* node) {
    const Size screen = director().visibleSize();
    return node->isVisible() && Rect{0, 0, screen.width, screen.height}.contains(node->position());
}

std::vector<Vec2> touchesOf(SDL_Scancode key, const BattleStage& battle) {
    const auto buttons = buttonsOf(key, *battle.hud());
    if (const auto button = std::ranges::find_if(buttons, isOnScreen); button != buttons.end())
        return {(*button)->position()};
    std::vector<Vec2> touches;
    for (const Node* child : battle.children()) {
        const auto* sprite = dynamic_cast<const Sprite*>(child);
        if (sprite && isOnScreen(sprite) && touchesPicture(key, sprite->pictureName()))
            touches.push_back(sprite->position());
    }
    return touches;
}

}  // namespace

void BattleKeys::keyDown(SDL_Scancode key) {
    keyUp(key);
    if (directionOf(key)) {
        directionKeys_.push_back(key);
        update();
    } else if (const BattleStage* battle = runningBattle()) {
        int finger = kPadFinger - key * kFingersPerKey;
        for (const Vec2 touch : touchesOf(key, *battle)) {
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
    const ActionDPad* pad = battle ? battle->hud()->dPad : nullptr;
    if (directionKeys_.empty() || !pad || !isOnScreen(pad) || pad->isSpecial) {
        if (padTouch_) director().fingerUp(kPadFinger, *padTouch_);
        padTouch_.reset();
        return;
    }
    const Vec2 touch = pad->position() + layout::scaled(*directionOf(directionKeys_.back()) * kPadDeflection);
    if (!padTouch_)
        director().fingerDown(kPadFinger, touch);
    else if (touch != padTouch_)
        director().fingerMoved(kPadFinger, touch);
    padTouch_ = touch;
}

}  // namespace qv
