// What a fight pays, and the odds of its drops. A drop range N makes the best drop one chance in N + 1.
#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "data/items.h"
#include "data/wallet.h"

namespace qv {

struct Reward {
    int honors = 0;
    int points = 0;

    friend bool operator==(Reward, Reward) = default;
};

// After a won fight of one against one.

enum class Drop { Nothing, Item, TeamKey, RaidTicket, Gems };
inline constexpr int kGemsDropped = 5;
Drop rollDrop(int range);

// The story.

Reward storyReward(bool won, int stars, const DataMap& map, float heroOverAll);
// That of the first chapter for a chapter that is none.
int storyDropRange(int chapter);

// The arena.

// `ladder` is every opponent drawn so far, and `place` the ID of the one fought.
Reward arenaReward(bool won, const DataArenaMap& opponent, int place, const std::vector<DataArenaMap>& ladder,
                   float heroOverAll);
int arenaDropRange(int stars);
// What comes out of the box with that picture.
DataItem RollArenaRandomItem(std::string_view box);

// The legends.

inline constexpr int kLegendItemStar = 7;

struct LegendPrize {
    std::string_view legend;
    const char* picture;
    int level;  // Multiplies the honors, and is the drop range.
    ItemKind item;
};

// The first legend's for an unknown name.
const LegendPrize& legendPrize(std::string_view legend);
Reward legendReward(bool won, int stars, int level);

// Team battles.

struct TeamTier {
    const char* picture;
    int base;
    int dropRange;
    int honors;
};

struct TeamStakes {
    int honors = 0;  // Of a drop of honors.
    int amount = 0;  // Of a drop of points or gems.
    int dropRange = 0;
};

enum class TeamDrop { Shard, Points, Gems, Honors, Nothing };

const TeamTier& teamTier(int mapId);
int teamLossHonors(int mapId);
TeamStakes teamStakes(int mapId, int stars);
// The kind of drop that a team map's ItemTypeDrop1 or ItemTypeDrop2 names.
TeamDrop TypeDrop(std::string_view name);
bool rollTeamDrop(TeamDrop drop, int range);
// For a win that dropped no currency.
int rollConsolationGems();

}  // namespace qv
