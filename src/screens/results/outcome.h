// What a settled fight stored and paid, kept for the result screen that shows it (common/fight_end.h settles).
#pragma once

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "data/saved.h"
#include "screens/results/rewards.h"

namespace qv {

// Every balance, by currency.
using Balances = std::array<int, 5>;
Balances balances();

struct DuelOutcome {
    bool won = false;
    int stars = 0;
    bool stored = false;  // False when the save could not take it: then nothing was paid or spent.
    bool paid = false;    // False when the pay and the price could not be stored: then the result alone may be.
    Balances before{};    // After the price, before the pay: what the counters show until they pulse.
    Reward reward;
    Drop drop = Drop::Nothing;
    DataItem item;          // Of an item drop, as stored.
    DataArenaMap opponent;  // Of an arena fight, as it was read for the result.
};

struct TeamOutcome {
    struct Credit {
        Currency currency;
        int amount;
        std::string picture;
    };

    bool won = false;
    int stars = 0;
    bool stored = false;
    bool paid = false;
    Balances before{};
    std::vector<Credit> credits;      // At most two.
    std::vector<std::string> shards;  // At most two, by name.
};

// The outcome of the fight settled last, once. A screen opened when none was settled (nothing in the game does that)
// settles the outcome of "kWinGame" and "kWinStar" itself.
DuelOutcome takeDuelOutcome(GameMode mode);
TeamOutcome takeTeamOutcome();

}  // namespace qv
