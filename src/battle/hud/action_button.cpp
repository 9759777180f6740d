/*
 * Runs a battle button frame by frame: update counts down the pause between presses, lets the rule
 * in typeBt set isEnable, and then reports a hold to the delegate. The touch handlers read the
 * flags that update left behind and report the press, the moves and the release. A delegate must
 * be set before the first touch, as no call checks for one.
 */
#include "battle/hud/action_button.h"

#include <fmt/core.h>

#include "battle/hud/battle_units.h"
#include "engine/actions.h"

namespace qv {
namespace {

constexpr float kRingScale = 0.42f;
constexpr float kSecondsBetweenPresses = 0.25f;
constexpr float kDrainPerFrame = 2;

}  // namespace

ActionButton::ActionButton(std::string_view picture, std::string_view ringPicture, float radius)
    : Sprite(pictures::frame(picture)),
      ring(ProgressBar::create(pictures::frame(ringPicture), ProgressBar::Kind::Radial, {0, 0})),
      overlay(Sprite::createWithFrame("CoolDownBt.png")),
      radius_(radius) {
    ring->setScale(units(kRingScale));
    overlay->setScale(units(kRingScale));
    overlay->setVisible(false);
    setTouchMode(TouchMode::Swallow);
    scheduleUpdate();
    effectButton();
}

void ActionButton::effectButton() {
    overlay->runAction(act::repeatForever(act::sequence({act::fadeOut(0.5f), act::fadeIn(0.3f)})));
    // Fading takes 0.8 s and scaling 0.6 s, so the two loops meet again every 2.4 s. They go on
    // while the overlay is hidden; setUsable only shows or hides it.
    overlay->runAction(
        act::repeatForever(act::sequence({act::scaleTo(0.3f, units(0.45f)), act::scaleTo(0.3f, units(0.4f))})));
}

void ActionButton::placeWithRing(Vec2 place) {
    setPosition(place);
    ring->setPosition(place);
    overlay->setPosition(place);
}

void ActionButton::update(float seconds) {
    if (isSpecial) return;
    isCooldown_ = timeCooldown_ > 0;
    if (isCooldown_) timeCooldown_ -= seconds;
    followRingRule(seconds);
    if (isHeld) delegate->actionButtonIsHeld(this);
}

void ActionButton::followRingRule(float seconds) {
    switch (typeBt) {
        case RingType::TimedCooldown:
            setUsable(btCooldown <= 0);
            if (isEnable) break;
            ring->setPercentage(ring->percentage() + seconds * 100 / timeBt);
            btCooldown -= seconds;
            break;
        case RingType::Draining:
            // A hold skips the gate below as well, so isEnable keeps its value. Otherwise the ring
            // loses 2 per frame, whatever the frame's length: from 100 it is below 1 after 50
            // frames.
            if (isHeld) break;
            ring->setPercentage(ring->percentage() - kDrainPerFrame);
            [[fallthrough]];
        case RingType::Gate: setUsable(ring->percentage() < 1); break;
        case RingType::Countdown: countDown(seconds); break;
        case RingType::None: break;
    }
}

void ActionButton::countDown(float seconds) {
    isEnable = btCooldown <= 0;
    if (!isEnable) btCooldown -= seconds;
    if (readyMarker) readyMarker->setVisible(isEnable);
    if (!countdownLabel) return;
    countdownLabel->setVisible(!isEnable);
    // Rounded to the nearest second: 2.6 shows 3, and below 0.5 the label shows 0 while the button
    // is still disabled.
    if (!isEnable) countdownLabel->setText(fmt::format("{:.0f}", btCooldown));
}

void ActionButton::setUsable(bool usable) {
    isEnable = usable;
    overlay->setVisible(usable);
}

bool ActionButton::onTouchBegan(const Touch& touch) {
    if (distance(touch.location, position()) > radius_ || isCooldown_ || !isEnable || isSpecial) return false;
    isHeld = true;
    // Set here as well as in update, so that a second touch before the next frame is refused.
    isCooldown_ = true;
    timeCooldown_ = kSecondsBetweenPresses;
    delegate->actionButtonWasPressed(this);
    return true;
}

void ActionButton::onTouchMoved(const Touch&) {
    isHeld = true;
    if (!isSpecial) delegate->actionButtonIsHeld(this);
}

void ActionButton::onTouchEnded(const Touch&) {
    isHeld = false;
    delegate->actionButtonWasReleased(this);
}

}  // namespace qv
