#include "screens/results/outcome.h"

#include <functional>
#include <utility>

#include "common/chapters.h"
#include "common/fight_end.h"
#include "data/both_files.h"
#include "data/database.h"
#include "data/progress.h"
#include "engine/log.h"

namespace qv {
namespace {

std::optional<DuelOutcome> keptDuel;
std::optional<TeamOutcome> keptTeam;

// What a fight of one against one is worth, as its mode reckons it before anything is stored.
struct Stakes {
    Reward reward;
    int dropRange = 0;
    std::function<DataItem()> droppedItem;  // Makes the mode's own drop, when the roll gives an item.
    int storyMap = 0;                       // The story map whose progress a win keeps; 0 for none.
    bool opensDraw = false;                 // Beating the newest arena opponent lets the arena draw the next.
    DataArenaMap opponent;                  // The arena's opponent.
};

// Nothing where the maps cannot be read: a map that is not found is no map that cannot be read.
std::optional<Stakes> storyStakes(Database& db, bool won, int stars, float heroOverAll) {
    const Rows<DataMap> maps = db.GetDataMap();
    if (!maps) return std::nullopt;
    const DataMap* found = findRow(*maps, &DataMap::ID, saved::lastMap.get());
    const DataMap map = found ? *found : DataMap{};
    return Stakes{.reward = storyReward(won, stars, map, heroOverAll),
                  .dropRange = storyDropRange(chapterOf(saved::lastSaga.get())),
                  .droppedItem = [map] { return makeItem(map.ItemTypeDrop, dropStar(map)); },
                  .storyMap = map.ID};
}

// Nothing where the ladder cannot be read.
std::optional<Stakes> arenaStakes(Database& db, bool won, int stars, float heroOverAll) {
    const Rows<DataArenaMap> ladder = db.GetDataArenaMap();
    if (!ladder) return std::nullopt;
    const int place = saved::lastArenaMap.get();
    const DataArenaMap* found = findRow(*ladder, &DataArenaMap::ID, place);
    const DataArenaMap opponent = found ? *found : DataArenaMap{};
    return Stakes{.reward = arenaReward(won, opponent, place, *ladder, heroOverAll),
                  .dropRange = arenaDropRange(stars),
                  .droppedItem = [box = opponent.ItemsDrop] { return RollArenaRandomItem(box); },
                  .opensDraw = won && !ladder->empty() && ladder->back().ID == place,
                  .opponent = opponent};
}

Stakes legendStakes(bool won, int stars) {
    const LegendPrize& prize = legendPrize(saved::lastLegend.get());
    return {.reward = legendReward(won, stars, prize.level),
            .dropRange = prize.level,
            .droppedItem = [kind = prize.item] { return makeItem(kind, kLegendItemStar); }};
}

// The drop's currency and amount, if it is one.
std::optional<std::pair<Currency, int>> droppedCurrency(Drop drop) {
    switch (drop) {
        case Drop::TeamKey: return std::pair{Currency::TeamKeys, 1};
        case Drop::RaidTicket: return std::pair{Currency::RaidTickets, 1};
        case Drop::Gems: return std::pair{Currency::Gems, kGemsDropped};
        case Drop::Item:
        case Drop::Nothing: break;
    }
    return std::nullopt;
}

// What became of a result's rows and of its pay.
struct Settled {
    bool stored = false;
    bool paid = false;
    Balances before{};
};

// Stores a result, for every kind of fight, as a change of both files: its rows first, then its pay and its price in
// one settings write. A pay that cannot follow takes the rows back whole if it can, else they stay without it. Rows
// that were not stored are paid nothing and cost nothing. A price that is no longer there is not taken: the result is
// the better half.
Settled storeResult(const std::function<bool(Database&)>& rows, std::string_view what, std::optional<Currency> price,
                    const std::function<void()>& credit, bool won, int stars) {
    Balances before = balances();
    const BothStored stored = storeBoth(Half::rows(rows), Half::keys([&] {
                                            if (price && !Wallet::spend(*price, 1))
                                                logError("A result was stored without its price");
                                            before = balances();
                                            credit();
                                            saved::winStar.set(stars);
                                            saved::winGame.set(won);
                                            return true;
                                        }));
    switch (stored) {
        case BothStored::Settled: return {.stored = true, .paid = true, .before = before};
        case BothStored::Nothing: logError("The result of {} was not stored, and nothing was paid", what); break;
        case BothStored::GainNotDurable:
        case BothStored::CostNotStored:
            logError("The pay of {} could not follow its result, which is kept without it", what);
            return {.stored = true, .before = balances()};
    }
    return {.before = balances()};
}

DuelOutcome settle(GameMode mode, bool won, int stars, std::optional<Currency> price) {
    const std::string heroName = saved::lastHero.get();
    DuelOutcome outcome{.won = won, .stars = stars};
    Stakes stakes;
    // What the result is worth is read inside its transaction, so that a read that fails stores none of it.
    const auto rows = [&](Database& db) {
        const Rows<DataHero> heroes = db.GetDataHero();
        if (!heroes) return false;
        const DataHero* hero = findRow(*heroes, &DataHero::HeroName, heroName);
        const float overAll = hero ? hero->OverAll : DataHero{}.OverAll;
        std::optional<Stakes> read = mode == GameMode::Story   ? storyStakes(db, won, stars, overAll)
                                     : mode == GameMode::Arena ? arenaStakes(db, won, stars, overAll)
                                                               : legendStakes(won, stars);
        if (!read) return false;
        stakes = std::move(*read);
        outcome.opponent = stakes.opponent;
        outcome.reward = stakes.reward;
        if (won) outcome.drop = rollDrop(stakes.dropRange);
        if (outcome.drop == Drop::Item) outcome.item = stakes.droppedItem();
        // A hero or a map without a row has no progress to keep; one that has a row must keep it.
        if (hero && !progress::countFight(heroName, won)) return false;
        if (won && stakes.storyMap != 0 && !progress::winStoryMap(stakes.storyMap, stars)) return false;
        if (outcome.drop != Drop::Item) return true;
        const std::optional<DataItem> item = storeItem(outcome.item);
        if (item) outcome.item = *item;
        return item.has_value();
    };
    const Settled settled = storeResult(
        rows, fmt::format("the fight of {}", heroName), price,
        [&] {
            Wallet::add(Currency::Honors, outcome.reward.honors);
            Wallet::add(Currency::Points, outcome.reward.points);
            if (const auto currency = droppedCurrency(outcome.drop)) Wallet::add(currency->first, currency->second);
            if (stakes.opensDraw) saved::newEnemy.set(true);
        },
        won, stars);
    outcome.stored = settled.stored;
    outcome.paid = settled.paid;
    outcome.before = settled.before;
    if (!outcome.paid) outcome.reward = {};
    // A dropped item is among the rows.
    if (!outcome.stored || (!outcome.paid && outcome.drop != Drop::Item)) outcome.drop = Drop::Nothing;
    return outcome;
}

}  // namespace

Balances balances() {
    Balances all{};
    for (int currency = 0; currency < std::ssize(all); ++currency)
        all[currency] = Wallet::balance(static_cast<Currency>(currency));
    return all;
}

void settleDuel(GameMode mode, bool won, int stars) {
    keptDuel = settle(mode, won, stars, std::nullopt);
}

bool settleRaid() {
    if (!Wallet::canAfford(Currency::RaidTickets, 1)) return false;
    keptDuel = settle(GameMode::Story, true, 3, Currency::RaidTickets);
    return true;
}

void settleTeamBattle(bool won, int stars) {
    const int mapId = saved::lastTeamMap.get();
    TeamOutcome outcome{.won = won, .stars = stars};
    if (!won) outcome.credits.push_back({Currency::Honors, teamLossHonors(mapId), "HonorShop1.png"});
    // The drops are read inside the transaction, as a duel's stakes are.
    const auto rows = [&](Database& db) {
        if (!won) return true;
        const Rows<DataMapTeam> maps = db.GetDataMapTeam();
        if (!maps) return false;
        const DataMapTeam* found = findRow(*maps, &DataMapTeam::ID, mapId);
        const DataMapTeam map = found ? *found : DataMapTeam{};
        const TeamStakes stakes = teamStakes(mapId, stars);
        std::vector<std::string> shards;
        for (const std::string& name : {map.ItemTypeDrop1, map.ItemTypeDrop2}) {
            const TeamDrop drop = TypeDrop(name);
            if (!rollTeamDrop(drop, stakes.dropRange)) continue;
            const std::string picture = name + ".png";
            switch (drop) {
                case TeamDrop::Points: outcome.credits.push_back({Currency::Points, stakes.amount, picture}); break;
                case TeamDrop::Gems: outcome.credits.push_back({Currency::Gems, stakes.amount, picture}); break;
                case TeamDrop::Honors: outcome.credits.push_back({Currency::Honors, stakes.honors, picture}); break;
                case TeamDrop::Shard: shards.push_back(name); break;
                case TeamDrop::Nothing: break;
            }
        }
        if (outcome.credits.empty()) outcome.credits.push_back({Currency::Gems, rollConsolationGems(), "GemShop1.png"});
        if (found && !progress::winTeamMap(mapId, stars)) return false;
        // A shard that has no column or no row is not given, as it is not shown.
        for (const std::string& shard : shards)
            if (progress::addShard(shard)) outcome.shards.push_back(shard);
        return true;
    };
    const Settled settled = storeResult(
        rows, fmt::format("team map {}", mapId), Currency::TeamKeys,
        [&] {
            for (const TeamOutcome::Credit& credit : outcome.credits)
                Wallet::add(credit.currency, credit.amount);
        },
        won, stars);
    outcome.stored = settled.stored;
    outcome.paid = settled.paid;
    outcome.before = settled.before;
    if (!outcome.paid) outcome.credits.clear();
    if (!outcome.stored) outcome.shards.clear();
    keptTeam = outcome;
}

DuelOutcome takeDuelOutcome(GameMode mode) {
    if (!keptDuel) settleDuel(mode, saved::winGame.get(), saved::winStar.get());
    return *std::exchange(keptDuel, std::nullopt);
}

TeamOutcome takeTeamOutcome() {
    if (!keptTeam) settleTeamBattle(saved::winGame.get(), saved::winStar.get());
    return *std::exchange(keptTeam, std::nullopt);
}

}  // namespace qv
