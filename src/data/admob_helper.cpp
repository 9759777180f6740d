#include "data/admob_helper.h"

#include "data/saved.h"
#include "data/wallet.h"
#include "engine/log.h"

namespace qv {

void RewardClickBanner(int code) {
    const int clicks = saved::clickAdv.get();
    {
        const settings::Batch together;
        if (code == 1) Wallet::add(Currency::Gems, code);
        if (code == 3) Wallet::add(Currency::Points, code);
        if (code == 50) Wallet::add(Currency::Honors, code);
        saved::clickAdv.set(clicks + 1);
    }
    AdmobHelper::hideBannerBotAd();
    AdmobHelper::hideBannerTopAd();
    logDebug("countClick ================================= {}", clicks);
}

void RewardVideo(int gems) {
    Wallet::add(Currency::Gems, gems);
}

}  // namespace qv
