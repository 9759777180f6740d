// The game's only way to the platform's activity, which shows the adverts and opens the store and the video channel,
// and the two rewards that the activity hands back. A method that the activity lacks does nothing and answers false.
#pragma once

#include "engine/java_bridge.h"

namespace qv {

class AdmobHelper {
public:
    static bool IsAdLoaded() { return ask("IsLoadedBanner"); }
    static bool IsAdShowing() { return ask("IsShowBanner"); }
    // Whether a rewarded video is ready.
    static bool IsVideoRequest() { return ask("IsVideoRequest"); }

    static void loadBannerTop() { tell("loadBannerTop"); }
    static void loadBannerBot() { tell("loadBannerBot"); }
    static void hideBannerTopAd() { tell("hideTopAd"); }
    static void hideBannerBotAd() { tell("hideBotAd"); }
    static void showBannerTopAd() { tell("showTopAd"); }
    static void showBannerBotAd() { tell("showBotAd"); }
    static void showFullscreenAd() { tell("ShowFullscreenAd"); }
    static void showRateApp() { tell("launchMarket"); }
    static void OpenYouTube() { tell("OpenYoutube"); }
    // The reward arrives later, through RewardVideo().
    static void ShowRewardVideo() { tell("ShowRewardVideo"); }

private:
    static bool ask(const char* method) { return callActivity(method, "()Z"); }
    static void tell(const char* method) { callActivity(method, "()V"); }
};

// Both run on the engine's thread. The code is also the amount: 1 gem, 3 points or 50 honors.
void RewardClickBanner(int code);
void RewardVideo(int gems);
// One more banner click or video of the day, however many a damaged save holds.
void countAdvertClick();

}  // namespace qv
