/*
 * Builds the avatar, the bars and the number as separate children, and moves or animates each with
 * an action of its own. Two bars share one frame: the front one shows the present health, while
 * the other drains later and so leaves the loss in view. The caller supplies both the health and
 * its percentage.
 */
#include "team/fighter/health_display.h"

#include "common/stat_texts.h"
#include "common/widgets.h"
#include "team/fighter/combatant.h"

namespace qv {
namespace {

constexpr Vec2 kAvatarScale{0.6f, 0.6f};
constexpr Vec2 kBarScale{0.55f, 1.1f};
constexpr Vec2 kLabelScale{0.7f, 0.65f};
constexpr float kDrainSeconds = 0.3f;
constexpr float kTrailDelay = 0.5f;

}  // namespace

// Members are initialised in the order of their declaration in the class, which adds the trail
// before the bar that covers it.
HealthDisplay::HealthDisplay(std::string_view avatar, float hp)
    : barFrame_(addSprite(*this, "EmptyBar.png", {.scale = kBarScale})),
      lostHpBar_(addBar("LostBar.png")),
      hpBar_(addBar("HpBar.png")),
      avatar_(addSprite(*this, avatar, {.scale = kAvatarScale})),
      hpLabel_(addLabel(*this, font::kGreen, wholeNumber(hp), {.scale = kLabelScale})) {}

ProgressBar* HealthDisplay::addBar(std::string_view picture) {
    ProgressBar* bar = addChild(ProgressBar::create(pictures::file(picture), ProgressBar::Kind::Horizontal, {0, 0}));
    scaleBy(bar, kBarScale);
    bar->setPercentage(100);
    return bar;
}

void HealthDisplay::place(const Places& places) {
    placeAt(avatar_, places.icon);
    for (Node* piece : std::initializer_list<Node*>{barFrame_, lostHpBar_, hpBar_})
        placeAt(piece, places.bar);
    placeAt(hpLabel_, places.label);
}

void HealthDisplay::IconHeroMove(const Places& places, int slot) {
    const float seconds = slot < 2 ? 0.8f : 1.1f;
    avatar_->runAction(moveToPlace(seconds, places.icon));
    for (Node* piece : std::initializer_list<Node*>{barFrame_, lostHpBar_, hpBar_})
        piece->runAction(moveToPlace(seconds, places.bar));
    hpLabel_->runAction(moveToPlace(seconds, places.label));
}

// With a delay of 1 second the bar runs from second 1 to 1.3 and the trail from 1.5 to 1.8. The
// starting percentages are read when this is called, not when the delay is over.
void HealthDisplay::RunEffectHp(float hp, float percent, float delay) {
    hpLabel_->runAction(act::sequence({act::after(delay, [this, hp] { hpLabel_->setText(wholeNumber(hp)); }),
                                       scaleToDesign(0.1f, {1.2f, 1.15f}), scaleToDesign(0.1f, kLabelScale)}));
    hpBar_->runAction(
        act::sequence({act::delay(delay), act::progressFromTo(kDrainSeconds, lostHpBar_->percentage(), percent)}));
    lostHpBar_->runAction(
        act::sequence({act::delay(delay + kTrailDelay), act::progressFromTo(kDrainSeconds, percentage(), percent)}));
}

void HealthDisplay::HideIcon(float stepSeconds) {
    // One beat takes two steps, down to 0.8 and back. After three beats the bars and the number
    // vanish at once, and only the avatar fades.
    const ActionPtr beat =
        act::sequence({scaleToDesign(stepSeconds, {0.8f, 0.8f}), scaleToDesign(stepSeconds, kAvatarScale)});
    const auto hideBars = [this] { setShown({barFrame_, hpBar_, lostHpBar_, hpLabel_}, false); };
    avatar_->runAction(
        act::sequence({act::repeat(beat, 3), act::call(hideBars), act::fadeOut(stepSeconds), act::hide()}));
}

}  // namespace qv
