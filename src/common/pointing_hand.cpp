/*
 * Drives one sprite in either of two ways fixed at construction: by opacity actions for Fade, by
 * visibility for Appear. slide() builds on pointAt(), and both directions of a fade go through
 * fade(), so that the later one replaces the earlier.
 */
#include "common/pointing_hand.h"

#include <utility>

namespace qv {
namespace {

constexpr float kFadeOutSeconds = 0.2f;

}  // namespace

PointingHand::PointingHand(Node& parent, const Options& options)
    : motion_(options.motion), sprite_(parent.addChild(Sprite::create(kPicture), options.z)) {
    sprite_->setPosition(options.at);
    sprite_->setScale(options.scale);
    if (motion_ == Motion::Fade)
        sprite_->setOpacity(0);
    else
        sprite_->setVisible(false);
}

void PointingHand::pointAt(Vec2 at, float seconds) {
    // A slide still running would carry the hand away from `at` again. A fading hand keeps its
    // actions, since its pulse is started only once.
    if (motion_ == Motion::Appear) sprite_->stopAllActions();
    sprite_->setPosition(at);
    if (motion_ == Motion::Appear) {
        sprite_->setVisible(true);
        return;
    }
    fade(act::fadeTo(seconds, 255));
    // exchange() returns the old flag, so only the first call starts the pulse; a second one would
    // fight the first over the scale.
    if (!std::exchange(pulses_, true)) sprite_->runAction(pulse(1.3f, 1.5f));
}

void PointingHand::slide(Vec2 from, Vec2 way) {
    pointAt(from);
    // The hand already stands at `from`, so the first second of the first round passes without
    // movement.
    sprite_->runAction(act::repeatForever(act::sequence({act::moveTo(1, from), act::moveTo(1, from + way)})));
}

void PointingHand::hide() {
    if (motion_ == Motion::Fade)
        fade(act::fadeTo(kFadeOutSeconds, 0));
    else
        sprite_->setVisible(false);
}

void PointingHand::fade(ActionPtr action) {
    sprite_->stopAction(fade_);
    fade_ = sprite_->runAction(std::move(action));
}

}  // namespace qv
