#include "screens/results/outcome.h"

#include <functional>
#include <utility>

#include "common/chapters.h"
#include "common/fight_end.h"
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
};

Stakes storyStakes(bool won, int stars, float heroOverAll) {
    const auto maps = Connection()->GetDataMap();
    const DataMap* found = findRow(maps, &DataMap::ID, saved::lastMap.get());
    const DataMap map = found ? *found : DataMap{};
    return {.reward = storyReward(won, stars, map, heroOverAll),
            .dropRange = storyDropRange(chapterOf(saved::lastSaga.get())),
            .droppedItem = [map] { return makeItem(map.ItemTypeDrop, dropStar(map)); },
            .storyMap = map.ID};
}

Stakes arenaStakes(bool won, int stars, float heroOverAll) {
    const auto ladder = Connection()->GetDataArenaMap();
    const int place = saved::lastArenaMap.get();
    const DataArenaMap* found = findRow(ladder, &DataArenaMap::ID, place);
    const DataArenaMap opponent = found ? *found : DataArenaMap{};
    return {.reward = arenaReward(won, opponent, place, ladder, heroOverAll),
            .dropRange = arenaDropRange(stars),
            .droppedItem = [box = opponent.ItemsDrop] { return RollArenaRandomItem(box); },
            .opensDraw = won && !ladder.empty() && ladder.back().ID == place};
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

// Spends and pays in one settings write, after the rows are stored. Returns the balances in between, or nothing when
// the write did not reach the file, which leaves every balance as it is stored. A price that is no longer there is
// not taken: the result is the better half.
std::optional<Balances> pay(std::optional<Currency> price, const std::function<void()>& credit, bool won, int stars) {
    settings::Batch together;
    if (price && !Wallet::spend(*price, 1)) logError("A result was stored without its price");
    const Balances before = balances();
    credit();
    saved::winStar.set(stars);
    saved::winGame.set(won);
    if (together.commit()) return before;
    return std::nullopt;
}

// A result whose pay could not be written is taken back whole, if its rows can be: else it stays without its pay.
// Returns whether it was taken back.
bool takeBack(const std::string& rows, std::string_view what) {
    if (Connection()->undo(rows)) {
        logError("The pay of {} could not be stored, so neither was its result", what);
        return true;
    }
    logError("The pay of {} could not be stored; its result is kept without it", what);
    return false;
}

DuelOutcome settle(GameMode mode, bool won, int stars, std::optional<Currency> price) {
    const std::string heroName = saved::lastHero.get();
    const auto heroes = Connection()->GetDataHero();
    const DataHero* hero = findRow(heroes, &DataHero::HeroName, heroName);
    const float overAll = hero ? hero->OverAll : DataHero{}.OverAll;
    const Stakes stakes = mode == GameMode::Story   ? storyStakes(won, stars, overAll)
                          : mode == GameMode::Arena ? arenaStakes(won, stars, overAll)
                                                    : legendStakes(won, stars);

    DuelOutcome outcome{.won = won, .stars = stars, .before = balances(), .reward = stakes.reward};
    if (won) outcome.drop = rollDrop(stakes.dropRange);
    if (outcome.drop == Drop::Item) outcome.item = stakes.droppedItem();
    // A hero or a map without a row has no progress to keep; one that has a row must keep it.
    const Connection db;
    const std::optional<std::string> rows = db->transactRecorded([&](Database&) {
        if (hero && !progress::countFight(heroName, won)) return false;
        if (won && stakes.storyMap != 0 && !progress::winStoryMap(stakes.storyMap, stars)) return false;
        if (outcome.drop != Drop::Item) return true;
        const std::optional<DataItem> item = storeItem(outcome.item);
        if (item) outcome.item = *item;
        return item.has_value();
    });
    outcome.stored = rows.has_value();
    if (!outcome.stored) {
        logError("The result of the fight of {} was not stored, and nothing was paid", heroName);
        outcome.reward = {};
        outcome.drop = Drop::Nothing;
        return outcome;
    }
    const std::optional<Balances> before = pay(
        price,
        [&] {
            Wallet::add(Currency::Honors, outcome.reward.honors);
            Wallet::add(Currency::Points, outcome.reward.points);
            if (const auto currency = droppedCurrency(outcome.drop)) Wallet::add(currency->first, currency->second);
            if (stakes.opensDraw) saved::newEnemy.set(true);
        },
        won, stars);
    outcome.paid = before.has_value();
    if (outcome.paid) {
        outcome.before = *before;
        return outcome;
    }
    outcome.before = balances();
    outcome.reward = {};
    outcome.stored = !takeBack(*rows, fmt::format("the fight of {}", heroName));
    // A dropped item is among the rows.
    if (!outcome.stored || outcome.drop != Drop::Item) outcome.drop = Drop::Nothing;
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
    const auto maps = Connection()->GetDataMapTeam();
    const DataMapTeam* found = findRow(maps, &DataMapTeam::ID, mapId);
    const DataMapTeam map = found ? *found : DataMapTeam{};

    TeamOutcome outcome{.won = won, .stars = stars, .before = balances()};
    std::vector<std::string> shards;
    if (!won) {
        outcome.credits.push_back({Currency::Honors, teamLossHonors(mapId), "HonorShop1.png"});
    } else {
        const TeamStakes stakes = teamStakes(mapId, stars);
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
    }

    const Connection db;
    const std::optional<std::string> rows =
        !won ? std::optional<std::string>("") : db->transactRecorded([&](Database&) {
            if (found && !progress::winTeamMap(mapId, stars)) return false;
            // A shard that has no column or no row is not given, as it is not shown.
            for (const std::string& shard : shards)
                if (progress::addShard(shard)) outcome.shards.push_back(shard);
            return true;
        });
    outcome.stored = rows.has_value();
    if (outcome.stored) {
        const std::optional<Balances> before = pay(
            Currency::TeamKeys,
            [&] {
                for (const TeamOutcome::Credit& credit : outcome.credits)
                    Wallet::add(credit.currency, credit.amount);
            },
            won, stars);
        outcome.paid = before.has_value();
        outcome.before = before.value_or(balances());
        if (!outcome.paid) outcome.stored = !takeBack(*rows, fmt::format("team map {}", mapId));
    } else {
        logError("The result of team map {} was not stored, and nothing was paid", mapId);
    }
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
