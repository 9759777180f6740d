#include "data/wallet.h"

#include <climits>

#include "data/admob_helper.h"
#include "support/save_test.h"

namespace qv {
namespace {

using Money = SaveTest;

TEST_F(Money, OnlyWhatIsThereCanBeSpentAndNothingOverflows) {
    EXPECT_FALSE(Wallet::spend(Currency::Gems, 151));
    EXPECT_TRUE(Wallet::spend(Currency::Gems, 150));
    EXPECT_EQ(settings::getInt("kUserGems"), 0);
    RewardVideo(INT_MAX);
    RewardVideo(1);
    EXPECT_EQ(Wallet::balance(Currency::Gems), INT_MAX);
}

TEST_F(Money, EveryBannerClickCountsAndThreeCodesPay) {
    for (const int code : {1, 3, 50, 7})
        RewardClickBanner(code);
    EXPECT_EQ(Wallet::balance(Currency::Gems), 151);
    EXPECT_EQ(Wallet::balance(Currency::Points), 13);
    EXPECT_EQ(Wallet::balance(Currency::Honors), 550);
    EXPECT_EQ(saved::clickAdv.get(), 4);
}

}  // namespace
}  // namespace qv
