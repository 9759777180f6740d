/*
 * Stores what fights and the arena change in a save. The functions for heroes, maps and shards
 * each run in one transact call, and return false from it when the row they need is not found.
 * restartArena changes the database and then the settings, so it cannot be part of a larger
 * transaction or batch.
 */
#include "data/progress.h"

#include <fmt/core.h>

#include <array>
#include <iterator>
#include <vector>

#include "data/both_files.h"
#include "data/database.h"
#include "data/saved.h"
#include "engine/settings.h"

namespace qv::progress {
namespace {

// The shards' names are also the columns of DataShard.
constexpr std::array<std::string_view, 4> kShards{"Shard1", "Shard2", "Shard3", "Shard4"};
constexpr std::string_view kFirstBoss = "Frieza";
constexpr std::array<std::string_view, 4> kFirstForms{"DrovikOzt1", "FinalFormI", "Super Buu", "DrovikGs1"};

// Raises the best stars of the map in `table` and opens the one after it. `next` is then that one, or null after the
// last map.
template <class Map>
bool raiseStarsAndOpenNext(Database& db, std::string_view table, const std::vector<Map>& maps, int mapId, int stars,
                           const Map*& next) {
    const Map* map = findRow(maps, &Map::ID, mapId);
    if (!map) return false;
    // The next map is the neighbour in the list, so gaps between IDs do no harm.
    next = map == &maps.back() ? nullptr : std::next(map);
    // Only a better result is written: 2 stars leave a stored 3 as it is. The next map is opened
    // either way, if it is still locked.
    return db.Execute(fmt::format("UPDATE {} SET MapStar = ?1 WHERE ID = ?2 AND MapStar < ?1", table),
                      {stars, mapId}) &&
           (!next || !next->isLocked() ||
            db.Execute(fmt::format("UPDATE {} SET MapUnlock = ? WHERE ID = ?", table), {kNo, next->ID}));
}

bool openFirstForms(Database& db) {
    // Matches by name alone, so the first form opens for all heroes who have it, not just the one
    // who fought.
    const auto [first, second, third, fourth] = kFirstForms;
    return db.Execute("UPDATE DataSkill SET Unlock = ? WHERE Unlock = ? AND SkillName IN (?, ?, ?, ?)",
                      {kNo, kYes, first, second, third, fourth});
}

}  // namespace

bool countFight(std::string_view hero, bool won) {
    return transact([&](Database& db) {
        const Rows<DataHero> heroes = db.GetDataHero();
        const DataHero* row = heroes ? findRow(*heroes, &DataHero::HeroName, hero) : nullptr;
        // MIN holds the counter at the largest int instead of letting it pass beyond.
        return row && db.Execute(won ? "UPDATE DataHero SET Win = MIN(Win + 1, 2147483647) WHERE ID = ?"
                                     : "UPDATE DataHero SET Lose = MIN(Lose + 1, 2147483647) WHERE ID = ?",
                                 {row->ID});
    });
}

bool winStoryMap(int mapId, int stars) {
    return transact([&](Database& db) {
        const DataMap* next = nullptr;
        const Rows<DataMap> maps = db.GetDataMap();
        return maps && raiseStarsAndOpenNext(db, "DataMap", *maps, mapId, stars, next) &&
               (!next || next->MapName != kFirstBoss || openFirstForms(db));
    });
}

bool winTeamMap(int mapId, int stars) {
    return transact([&](Database& db) {
        const DataMapTeam* next = nullptr;
        const Rows<DataMapTeam> maps = db.GetDataMapTeam();
        return maps && raiseStarsAndOpenNext(db, "DataMapTeam", *maps, mapId, stars, next);
    });
}

bool addShard(std::string_view shard) {
    // A column name cannot be bound as a parameter and goes into the SQL text, so only a name
    // found in kShards gets there.
    const auto column = std::ranges::find(kShards, shard);
    return column != kShards.end() && transact([&](Database& db) {
               const Rows<int> counts = db.GetDataShard();
               return counts && !counts->empty() &&
                      db.Execute(fmt::format("UPDATE DataShard SET {0} = MIN({0} + 1, 2147483647)", *column));
           });
}

bool restartArena() {
    // Each of the two must reach its file at once.
    if (!outsideOpenWrites()) return false;
    // The settings are touched only once the reset is known to be durable; otherwise newEnemy
    // would be set beside the old table.
    if (transactWritten([](Database&) { return resetArenaTable(); }) != disk::Written::Durably) return false;
    settings::Batch ask;
    saved::newEnemy.set(true);
    return ask.commit();
}

}  // namespace qv::progress
