/*
 * Pays out advert rewards in the wallet and counts banner clicks in the save.
 */
#include "data/admob_helper.h"

#include "data/numbers.h"
#include "data/saved.h"
#include "data/wallet.h"
#include "engine/log.h"

namespace qv {

void RewardClickBanner(int code) {
    const int clicks = saved::clickAdv.get();
    const auto rewarded = code == 1 ? Currency::Gems : code == 3 ? Currency::Points : Currency::Honors;
    // Any other code pays 0, yet the click is still counted.
    const int amount = code == 1 || code == 3 || code == 50 ? code : 0;
    // Opened before both writes, so that the reward and the count are committed together.
    settings::Batch together;
    Wallet::add(rewarded, amount);
    countAdvertClick();
    (void)together.commit();  // A reward that cannot be stored is not shown either.
    AdmobHelper::hideBannerBotAd();
    AdmobHelper::hideBannerTopAd();
    // `clicks` was read before the count: going from 4 to 5 logs 4.
    logDebug("countClick ================================= {}", clicks);
}

void countAdvertClick() {
    // Added in 64 bits, since the largest int plus 1 would overflow; cappedInt() brings the sum
    // back into range.
    saved::clickAdv.set(cappedInt(std::int64_t{saved::clickAdv.get()} + 1));
}

void RewardVideo(int gems) {
    Wallet::add(Currency::Gems, gems);
}

}  // namespace qv
