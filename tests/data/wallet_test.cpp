/*
 * Checks what rewards and spending leave of the gems, points and honors. The tests call the reward
 * functions, then read the outcome through Wallet, the saved click counter or the raw settings
 * key, which show the same stored state. The expected sums build on a starting balance of 150
 * gems, 10 points and 500 honors.
 */
#include "data/wallet.h"

#include <gmock/gmock.h>

#include <climits>
#include <string>
#include <vector>

#include "data/admob_helper.h"
#include "support/save_test.h"

namespace qv {
namespace {

using Money = SaveTest;

// Stands in for the activity, and remembers each call with its signature.
class Activity : public JavaBridge {
public:
    // The bridge points at this very object, so the destructor has to clear it and copying is
    // ruled out.
    Activity() { setJavaBridge(this); }
    ~Activity() override { setJavaBridge(nullptr); }
    Activity(const Activity&) = delete;
    Activity& operator=(const Activity&) = delete;

    bool callStatic(const char* method, const char* signature) override {
        calls.push_back(std::string(method) + signature);
        return false;
    }

    std::vector<std::string> calls;
};

TEST_F(Money, OnlyWhatIsThereCanBeSpentAndNothingOverflows) {
    EXPECT_FALSE(Wallet::spend(Currency::Gems, 151));
    EXPECT_TRUE(Wallet::spend(Currency::Gems, 150));
    EXPECT_EQ(settings::getInt("kUserGems"), 0);
    // The balance is 0 here, so the first reward just reaches INT_MAX and the second must stay
    // there instead of wrapping round.
    RewardVideo(INT_MAX);
    RewardVideo(1);
    EXPECT_EQ(Wallet::balance(Currency::Gems), INT_MAX);
}

TEST_F(Money, EveryBannerClickCountsAndThreeCodesPay) {
    // Gems go from 150 to 151, points from 10 to 13, honors from 500 to 550; code 7 pays nothing
    // but is still the fourth click counted.
    for (const int code : {1, 3, 50, 7})
        RewardClickBanner(code);
    EXPECT_EQ(Wallet::balance(Currency::Gems), 151);
    EXPECT_EQ(Wallet::balance(Currency::Points), 13);
    EXPECT_EQ(Wallet::balance(Currency::Honors), 550);
    EXPECT_EQ(saved::clickAdv.get(), 4);
}

TEST_F(Money, TheBannerClicksOfADamagedSaveStopAtTheLimitOfAnInt) {
    saved::clickAdv.set(INT_MAX);
    RewardClickBanner(1);
    EXPECT_EQ(saved::clickAdv.get(), INT_MAX);
    EXPECT_EQ(Wallet::balance(Currency::Gems), 151);
}

TEST_F(Money, AnyBannerClickHidesBothBannersAndAVideoOnlyPays) {
    Activity activity;
    saved::clickAdv.set(5);
    RewardClickBanner(7);
    EXPECT_THAT((std::vector{Wallet::balance(Currency::Gems), Wallet::balance(Currency::Points),
                             Wallet::balance(Currency::Honors), saved::clickAdv.get()}),
                testing::ElementsAre(150, 10, 500, 6));
    EXPECT_THAT(activity.calls, testing::ElementsAre("hideBotAd()V", "hideTopAd()V"));

    activity.calls.clear();
    // A negative amount is taken off: 150 + 20 - 5 = 165.
    RewardVideo(20);
    RewardVideo(-5);
    EXPECT_EQ(Wallet::balance(Currency::Gems), 165);
    EXPECT_EQ(saved::clickAdv.get(), 6);
    EXPECT_TRUE(activity.calls.empty());
}

}  // namespace
}  // namespace qv
