/*
 * Turns a finger's place in a box round the pad into one of eight directions, shows its picture
 * and tells the delegate. A touch and its moves report changes of direction, while update repeats
 * the present one for as long as isHeld is set. Once isSpecial is set, update drops the hold and
 * new places are refused, but the end of the touch is still reported.
 */
#include "battle/hud/action_dpad.h"

#include <fmt/core.h>

#include <array>
#include <cmath>

#include "common/layout.h"

namespace qv {
namespace {

// From the middle to an edge of the touch box, in design units.
constexpr float kReach = 160;

// In the order of ActionDPadDirection, whose values index the pictures made from these.
constexpr std::array kSuffixes{"_center", "_up",       "_upright", "_right", "_downright",
                               "_down",   "_downleft", "_left",    "_upleft"};

std::array<std::string, kSuffixes.size()> picturesOf(std::string_view prefix) {
    std::array<std::string, kSuffixes.size()> pictures;
    for (std::size_t direction = 0; direction < kSuffixes.size(); ++direction)
        pictures[direction] = fmt::format("{}{}.png", prefix, kSuffixes[direction]);
    return pictures;
}

}  // namespace

ActionDPadDirection directionOf(Vec2 offset) {
    using enum ActionDPadDirection;
    // The absolute angle folds the lower half onto the upper, and the sign of y tells them apart:
    // (100, -100) gives 45 degrees and so DownRight. The exact middle gives 0 degrees and counts
    // as Right, not Centre.
    const float degreesFromRight = std::abs(std::atan2(offset.y, offset.x)) * 57.29578f;
    const bool above = offset.y > 0;
    if (degreesFromRight <= 22.5f) return Right;
    if (degreesFromRight < 67.5f) return above ? UpRight : DownRight;
    if (degreesFromRight <= 112.5f) return above ? Up : Down;
    if (degreesFromRight < 157.5f) return above ? UpLeft : DownLeft;
    return Left;
}

ActionDPad::ActionDPad(std::string_view prefix) : pictures_(picturesOf(prefix)) {
    showDirection(ActionDPadDirection::Centre);
    setTouchMode(TouchMode::Swallow);
    scheduleUpdate();
}

void ActionDPad::update(float) {
    if (isSpecial) isHeld = false;
    if (isHeld) delegate->actionDPadIsHoldingDirection(this, direction_);
}

bool ActionDPad::onTouchBegan(const Touch& touch) {
    if (!accepts(touch.location)) return false;
    updateDirectionForTouchLocation(touch.location);
    isHeld = true;
    return true;
}

void ActionDPad::onTouchMoved(const Touch& touch) {
    // Outside the box the last direction stays, and the hold goes on.
    if (accepts(touch.location)) updateDirectionForTouchLocation(touch.location);
}

void ActionDPad::onTouchEnded(const Touch&) {
    isHeld = false;
    showDirection(ActionDPadDirection::Centre);
    delegate->actionDPadTouchEnded(this);
}

bool ActionDPad::accepts(Vec2 location) const {
    const Vec2 reach = layout::scaled(kReach);
    return !isSpecial && std::abs(location.x - x()) < reach.x && std::abs(location.y - y()) < reach.y;
}

void ActionDPad::updateDirectionForTouchLocation(Vec2 location) {
    const ActionDPadDirection previous = direction_;
    showDirection(directionOf(location - position()));
    // onTouchBegan sets isHeld only after this call, so a new touch is reported even when it finds
    // the direction unchanged.
    if (!isHeld || direction_ != previous) delegate->actionDPadDidChangeDirection(this, direction_);
}

void ActionDPad::showDirection(ActionDPadDirection direction) {
    direction_ = direction;
    setFrame(pictures_[static_cast<std::size_t>(direction)]);
}

}  // namespace qv
