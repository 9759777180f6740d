package com.quorvane.game;

import java.util.ArrayList;
import java.util.List;

/** Stands in for the phone's activity: it records the calls that it gets. */
final class GameActivity {
    static final List<String> calls = new ArrayList<>();
    /** The one query that answers true. */
    static String trueQuery = "";

    static native void RewardClickBanner(int code);
    static native void RewardVideo(int gems);

    static boolean IsLoadedBanner() { return answer("IsLoadedBanner"); }
    static boolean IsShowBanner() { return answer("IsShowBanner"); }
    static boolean IsVideoRequest() { return answer("IsVideoRequest"); }

    static void loadBannerTop() { calls.add("loadBannerTop"); }
    static void loadBannerBot() { calls.add("loadBannerBot"); }
    static void hideTopAd() { calls.add("hideTopAd"); }
    static void hideBotAd() { calls.add("hideBotAd"); }
    static void showTopAd() { calls.add("showTopAd"); }
    static void showBotAd() { calls.add("showBotAd"); }
    static void ShowFullscreenAd() { calls.add("ShowFullscreenAd"); }
    static void launchMarket() { calls.add("launchMarket"); }
    static void OpenYoutube() { calls.add("OpenYoutube"); }
    static void ShowRewardVideo() { calls.add("ShowRewardVideo"); }

    static boolean broken() { throw new IllegalStateException(); }

    private static boolean answer(String query) {
        calls.add(query);
        return query.equals(trueQuery);
    }
}
