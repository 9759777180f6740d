/*
 * Puts a bottom banner and a pulsing invitation label on a screen under separate conditions: the
 * banner is loaded and shown if none is showing and the guide does not hold it back, while the
 * label depends on whether an advert is loaded.
 */
#include "common/advert_block.h"

#include "common/widgets.h"
#include "data/admob_helper.h"
#include "data/saved.h"

namespace qv {
namespace {

constexpr int kMaxDailyClicks = 40;

Label* addGiftLabel(Node& screen) {
    constexpr Vec2 kRestingScale{0.5f, 0.5f};
    Label* label =
        addLabel(screen, font::kCombo, "Click Advertise To Get Free Gift!", {{400, -295}, kRestingScale, 1000});
    // The caller gets the label even when this flag leaves it hidden.
    label->setVisible(saved::loadAdv.get());
    label->runAction(
        act::repeatForever(act::sequence({scaleToDesign(0.3f, {0.51f, 0.65f}), scaleToDesign(0.2f, kRestingScale)})));
    return label;
}

}  // namespace

Label* addAdvertBlock(Node& screen, const AdvertOptions& options) {
    // Exactly 40 clicks still pass; 41 do not.
    if (!saved::showAd.get() || options.clicks.value_or(saved::clickAdv.get()) > kMaxDailyClicks) return nullptr;
    const bool guideInTheWay = options.waitsForGuide && saved::guideStep.get() != GuideStep::Finished;
    if (!AdmobHelper::IsAdShowing() && !guideInTheWay) {
        AdmobHelper::loadBannerBot();
        AdmobHelper::showBannerBotAd();
    }
    return AdmobHelper::IsAdLoaded() ? addGiftLabel(screen) : nullptr;
}

void hideBottomBanner() {
    if (AdmobHelper::IsAdShowing()) AdmobHelper::hideBannerBotAd();
}

}  // namespace qv
