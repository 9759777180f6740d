#include "data/wallet.h"

#include <algorithm>
#include <climits>
#include <cstdint>

#include "data/saved.h"

namespace qv {
namespace {

struct Purse {
    Setting<int> stored;
    int firstRun;
};

// By currency.
constexpr Purse kPurses[] = {
    {{"kUserGems"}, 150}, {{"kUserHonors"}, 500}, {{"kUserPoints"}, 10}, {{"kUserTeamKey"}, 1}, {{"kUserRaid"}, 3},
};

const Setting<int>& stored(Currency currency) {
    return kPurses[static_cast<int>(currency)].stored;
}

}  // namespace

int Wallet::balance(Currency currency) {
    return stored(currency).get();
}

bool Wallet::add(Currency currency, int amount) {
    const int before = balance(currency);
    const std::int64_t sum = std::int64_t{before} + amount;
    if (settings::setInt(stored(currency).key, static_cast<int>(std::clamp<std::int64_t>(sum, INT_MIN, INT_MAX))))
        return true;
    // Back to what the file holds.
    settings::setInt(stored(currency).key, before);
    return false;
}

bool Wallet::spend(Currency currency, int price) {
    return price >= 0 && canAfford(currency, price) && add(currency, -price);
}

void Wallet::reset() {
    for (const Purse& purse : kPurses)
        purse.stored.set(purse.firstRun);
}

}  // namespace qv
