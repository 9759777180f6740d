package com.quorvane.game;

import java.util.List;

/** Arguments: libquorvane, the probe library, a writable directory. The main thread is the engine's. */
final class BridgeTest {
    private static native void launch(String directory);
    private static native void step();
    /** Calls all thirteen operations; bits 0 to 2 are the answers of the three queries. */
    private static native int callEverything(boolean onNativeThread);
    private static native boolean ask(String method);
    private static native int setting(String key);

    private static void expect(Object expected, Object actual, String what) {
        if (!expected.equals(actual)) throw new AssertionError(what + ": expected " + expected + ", got " + actual);
    }

    private static void everyOperationReachesItsMethod() {
        List<String> methods = List.of("IsLoadedBanner", "IsShowBanner", "IsVideoRequest", "loadBannerTop",
                "loadBannerBot", "hideTopAd", "hideBotAd", "showTopAd", "showBotAd", "ShowFullscreenAd",
                "launchMarket", "OpenYoutube", "ShowRewardVideo");
        for (int query = 0; query < 3; ++query) {
            GameActivity.calls.clear();
            GameActivity.trueQuery = methods.get(query);
            expect(1 << query, callEverything(query == 1), "answers");
            expect(methods, GameActivity.calls, "calls");
        }
    }

    private static void aMissingOrThrowingMethodAnswersFalse() {
        expect(false, ask("missing"), "a missing method");
        expect(false, ask("broken"), "a method that throws");
        expect(true, ask(GameActivity.trueQuery), "the next call");
    }

    private static List<Integer> balances() {
        return List.of(setting("kUserGems"), setting("kUserPoints"), setting("kUserClickAdv"));
    }

    private static void rewardsWaitForTheEnginesThread() throws InterruptedException {
        GameActivity.calls.clear();
        Thread adverts = new Thread(() -> {
            GameActivity.RewardVideo(20);
            GameActivity.RewardClickBanner(3);
        });
        adverts.start();
        adverts.join();
        expect(List.of(150, 10, 0), balances(), "before the step");
        step();
        expect(List.of(170, 13, 1), balances(), "after the step");
        expect(List.of("hideBotAd", "hideTopAd"), GameActivity.calls, "banners");
    }

    public static void main(String[] arguments) throws InterruptedException {
        System.load(arguments[0]);
        System.load(arguments[1]);
        launch(arguments[2]);
        everyOperationReachesItsMethod();
        aMissingOrThrowingMethodAnswersFalse();
        rewardsWaitForTheEnginesThread();
    }
}
