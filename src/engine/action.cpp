/*
 * Runs actions step by step. ActionPlayer owns the clone that is playing, TimedAction turns
 * elapsed time into progress, and Animate turns progress into frames.
 */
#include "engine/action.h"

#include <algorithm>

#include "engine/log.h"
#include "engine/sprite.h"

namespace qv {

void ActionPlayer::start(const Action& description, Node& target) {
    action_ = description.clone();
    playing_ = true;
    action_->startWithTarget(target);
}

std::optional<double> ActionPlayer::advance(double seconds, const bool& stopped) {
    const std::optional<double> leftOver = action_->advance(seconds, stopped);
    if (leftOver) stop();
    return leftOver;
}

void ActionPlayer::stop() {
    // The flag falls first, so a stop() from within the action's own stop() does nothing. The
    // clone is kept, since it may be in the middle of advance().
    if (std::exchange(playing_, false)) action_->stop();
}

std::optional<double> TimedAction::advance(double seconds, const bool& stopped) {
    stopped_ = &stopped;
    elapsed_ += seconds;
    // 0.2f is slightly more than 0.2, yet twelve steps of 1/60 s end it thanks to the tolerance.
    // The time left over is then held at 0, not below.
    const bool ends = elapsed_ + kTimeTolerance >= duration_;
    update(ends ? 1 : elapsed_ / duration_);
    if (!ends || (stopped && !isInstant())) return std::nullopt;
    return std::max(0.0, elapsed_ - std::max(0.0, duration_));
}

Animate::Animate(Animation animation)
    : TimedAction(static_cast<double>(animation.delayPerFrame) * static_cast<double>(animation.frames.size())),
      animation_(std::make_shared<const Animation>(std::move(animation))) {}

void Animate::startWithTarget(Node& target) {
    TimedAction::startWithTarget(target);
    sprite_ = dynamic_cast<Sprite*>(&target);
    if (check(sprite_ != nullptr, "a frame animation runs on a sprite")) originalFrame_ = sprite_->spriteFrame();
}

void Animate::stop() {
    if (sprite_ && animation_->restoreOriginalFrame) sprite_->setSpriteFrame(originalFrame_);
}

void Animate::update(double progress) {
    if (!sprite_) return;
    const int count = static_cast<int>(animation_->frames.size());
    // With 4 frames, progress 0.5 makes index 2 due, and 1 is held to index 3. The loop also shows
    // frames that a long step would have skipped.
    const int lastDue = std::min(count - 1, static_cast<int>(progress * count + 1e-4));
    while (nextFrame_ <= lastDue && !wasStopped())
        sprite_->setSpriteFrame(animation_->frames[nextFrame_++]);
}

}  // namespace qv
