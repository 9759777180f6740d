// What a player can spend. Every change is applied to the stored balance, because an advert reward may arrive while a
// screen is open.
#pragma once

namespace qv {

enum class Currency { Gems, Honors, Points, TeamKeys, RaidTickets };

class Wallet {
public:
    static int balance(Currency currency);
    static bool canAfford(Currency currency, int price) { return balance(currency) >= price; }
    // A balance stops at the limits of an int. False if the file could not be written: the balance then stays as the
    // file holds it, so that none is shown that is not stored. Inside a settings::Batch the batch's owner sees to that.
    static bool add(Currency currency, int amount);
    // Takes nothing and returns false for a negative price, when the balance is short, or when the new balance could
    // not be written.
    [[nodiscard]] static bool spend(Currency currency, int price);
    // Sets every balance to that of a new player.
    static void reset();
    // The settings key that holds the balance, an int.
    static const char* key(Currency currency);
};

}  // namespace qv
