/*
 * Keeps the balances in the settings store; kPurses, whose rows must follow the numbers of
 * Currency, gives each its key and first-run amount.
 */
#include "data/wallet.h"

#include <cstdint>

#include "data/numbers.h"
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
    // One that cannot be written is not kept in memory either.
    settings::Batch write;
    // Summed in 64 bits, so that a large balance plus amount cannot overflow int before cappedInt
    // gets it.
    settings::setInt(stored(currency).key, cappedInt(std::int64_t{balance(currency)} + amount));
    return write.commit();
}

bool Wallet::spend(Currency currency, int price) {
    // A negative price is refused first, as negating it would add money; a price of 40 at 150
    // leaves 110.
    return price >= 0 && canAfford(currency, price) && add(currency, -price);
}

const char* Wallet::key(Currency currency) {
    return stored(currency).key;
}

void Wallet::reset() {
    for (const Purse& purse : kPurses)
        purse.stored.set(purse.firstRun);
}

}  // namespace qv
