/*
 * Shows a value by two bars, bar_ for the present percentage and lost_ for what it was before a
 * drop. After a drop lost_ waits, then slides down to meet bar_.
 */
#include "battle/hud/gauge.h"

#include "battle/hud/battle_units.h"
#include "engine/actions.h"
#include "engine/sprite.h"

namespace qv {
namespace {

constexpr float kTrailDelay = 0.5f;
constexpr float kSlideSeconds = 0.3f;

ProgressBar* makeBar(std::string_view picture, Side side) {
    return ProgressBar::create(pictures::file(picture), ProgressBar::Kind::Horizontal,
                               {side == Side::Hero ? 1.0f : 0.0f, 0});
}

}  // namespace

Gauge::Gauge(const Look& look, Side side) : bar_(makeBar(look.picture, side)), lost_(makeBar("LostBar.png", side)) {
    const Vec2 scale = units(look.scale.x, look.scale.y);
    addChild(Sprite::create("EmptyBar.png"))->setScale(scale);
    addChild(lost_)->setScale(units(look.scale.x, look.lostScaleY));
    addChild(bar_)->setScale(scale);
    setAtOnce(look.startPercent);
}

void Gauge::setWithTrail(float percent) {
    bar_->setPercentage(percent);
    if (lostPercentage() <= percentage()) return;
    // From 80 to 60, bar_ jumps while lost_ waits 0.5 s at 80 and then slides for 0.3 s. A further
    // drop cancels that and starts the wait again from where lost_ stands. The closing call reads
    // bar_ anew, in case it changed during the slide.
    lost_->stopAllActions();
    lost_->runAction(
        act::sequence({act::delay(kTrailDelay), act::progressFromTo(kSlideSeconds, lostPercentage(), percentage()),
                       act::call([this] { lost_->setPercentage(percentage()); })}));
}

void Gauge::setAtOnce(float percent) {
    bar_->setPercentage(percent);
    lost_->setPercentage(percent);
}

void Gauge::refill() {
    bar_->runAction(act::progressFromTo(kSlideSeconds, 0, 100));
    lost_->setPercentage(100);
}

}  // namespace qv
