// What a player can spend. Every change is applied to the stored balance, because an advert reward may arrive while a
// screen is open.
#pragma once

namespace qv {

enum class Currency { Gems, Honors, Points, TeamKeys, RaidTickets };

class Wallet {
public:
    static int balance(Currency currency);
    static bool canAfford(Currency currency, int price) { return balance(currency) >= price; }
    // A balance stops at the limits of an int.
    static void add(Currency currency, int amount);
    // Takes nothing and returns false when the balance is short.
    [[nodiscard]] static bool spend(Currency currency, int price);
    // Sets every balance to that of a new player.
    static void reset();
};

}  // namespace qv
