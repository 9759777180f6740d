/*
 * Works out what a fight pays and rolls what it drops, from the tables below and the arguments
 * alone. The pay functions give the same result for the same input; the roll functions draw from
 * randomInt(), whose two bounds are both included. Nothing is stored or credited here.
 */
#include "screens/results/rewards.h"

#include "common/arena_prize.h"
#include "common/chapters.h"
#include "engine/random.h"

namespace qv {
namespace {

// Indexed by chapter. A chapter added without a value here would get range 0, with which
// rollDrop() can give neither an item nor gems.
constexpr int kStoryDropRanges[kChapters.size()] = {2, 3, 4, 5, 7, 10, 12, 15};

struct Box {
    std::string_view picture;
    int lowestStar;
    int highestStar;
};

constexpr Box kBoxes[] = {{"RandomItem1.png", 1, 2}, {"RandomItem2.png", 3, 4}, {"RandomItem3.png", 4, 6}};

constexpr LegendPrize kLegendPrizes[] = {
    {"Frieza", "nen1.png", 2, ItemKind::Glove},      {"Cell", "nen4.png", 3, ItemKind::Earring},
    {"MajinBuu", "nen5.png", 4, ItemKind::KiMeter},  {"KidBuu", "nen3.png", 5, ItemKind::Boot},
    {"BrolyOzt3", "nen6.png", 5, ItemKind::Scouter}, {"GokuOzt3", "nen2.png", 6, ItemKind::Armor},
};

constexpr TeamTier TeamRewardTierTable[] = {
    {"nen1.png", 1, 5, 100}, {"nen4.png", 2, 6, 150},  {"nen5.png", 3, 7, 200},  {"nen3.png", 4, 8, 250},
    {"nen6.png", 5, 9, 300}, {"nen2.png", 6, 10, 450}, {"nen1.png", 7, 11, 400}, {"nen4.png", 8, 12, 450},
};
constexpr int kMapsPerTier = 8;
constexpr int kLastTeamMap = 64;

}  // namespace

// Each roll is made only if those before it missed, so the order matters. With range 2 an item
// comes up 1 time in 3, and a key in 1 of 6 of the remaining cases, which is 1 in 9 overall.
Drop rollDrop(int range) {
    if (randomInt(0, range) == 1) return Drop::Item;
    if (randomInt(0, range + 3) == 1) return Drop::TeamKey;
    if (randomInt(0, range + 3) == 1) return Drop::RaidTicket;
    if (randomInt(0, range + 5) == 7) return Drop::Gems;
    return Drop::Nothing;
}

Reward storyReward(bool won, int stars, const DataMap& map, float heroOverAll) {
    if (!won) return {.honors = map.MoneyDrop / 4};
    // The wide type keeps the product from overflowing before the division. A MoneyDrop of 100
    // with 2 stars pays 200 / 3 = 66; a star count outside 1 to 3 pays no honors but still earns
    // the points.
    const long long thirds = stars >= 1 && stars <= 3 ? stars : 0;
    return {static_cast<int>(thirds * map.MoneyDrop / 3), storyPoints(heroOverAll, map.MapOverAll)};
}

int storyDropRange(int chapter) {
    return kStoryDropRanges[chapter >= 0 && chapter < std::ssize(kStoryDropRanges) ? chapter : 0];
}

Reward arenaReward(bool won, const DataArenaMap& opponent, int place, const std::vector<DataArenaMap>& ladder,
                   float heroOverAll) {
    const int honors = arenaHonors(opponent, ladder);
    if (!won) return {.honors = honors / 4};
    // A lead of exactly 300 already counts. It replaces only the points; the honors stay whole.
    const bool outclassed = heroOverAll - static_cast<float>(opponent.MapsOverAll) >= 300;
    return {honors, outclassed ? 5 : arenaPoints(place)};
}

int arenaDropRange(int stars) {
    switch (stars) {
        case 1: return 5;
        case 2: return 3;
        case 3: return 2;
        default: return 0;
    }
}

DataItem RollArenaRandomItem(std::string_view box) {
    const Box* known = findRow(kBoxes, &Box::picture, box);
    // Both ends can come up, so "RandomItem2.png" gives 3 or 4 stars; an unknown box gives 1.
    const int star = known ? randomInt(known->lowestStar, known->highestStar) : 1;
    return makeItem(kItemTypes[randomInt(0, kItemTypes.size() - 1)].kind, star);
}

const LegendPrize& legendPrize(std::string_view legend) {
    const LegendPrize* prize = findRow(kLegendPrizes, &LegendPrize::legend, legend);
    return prize ? *prize : kLegendPrizes[0];
}

Reward legendReward(bool won, int stars, int level) {
    // At level 4 a loss pays 80 honors and no points, a win with three stars 400 honors and 15
    // points.
    if (!won) return {.honors = 20 * level};
    switch (stars) {
        case 1: return {30 * level, 5};
        case 2: return {70 * level, 10};
        case 3: return {100 * level, 15};
        default: return {0, 5};
    }
}

// A tier begins with the boss of the one before, and the last tier also has its own.
const TeamTier& teamTier(int mapId) {
    if (mapId < 0 || mapId > kLastTeamMap) return TeamRewardTierTable[0];
    // Maps 0 to 7 give row 0 and map 8 gives row 1. Map 64 would give row 8, past the end of the
    // table, so it is counted as 63 and lands in row 7.
    return TeamRewardTierTable[std::min(mapId, kLastTeamMap - 1) / kMapsPerTier];
}

int teamLossHonors(int mapId) {
    // The first map has a fixed amount; a quarter of its tier would be 25.
    return mapId == 0 ? 20 : teamTier(mapId).honors / 4;
}

// More stars raise the pay and narrow the range. Map 10 (honors 150, base 2, range 6) gives 50, 8
// and 6 for one star, and 150, 16 and 4 for three.
TeamStakes teamStakes(int mapId, int stars) {
    const TeamTier& tier = teamTier(mapId);
    switch (stars) {
        case 1: return {tier.honors / 3, 4 * tier.base, tier.dropRange};
        case 2: return {tier.honors / 2, 6 * tier.base, tier.dropRange - 1};
        case 3: return {tier.honors, 8 * tier.base, tier.dropRange - 2};
        default: return {.dropRange = tier.dropRange};
    }
}

TeamDrop TypeDrop(std::string_view name) {
    if (name == kNo) return TeamDrop::Nothing;
    // The empty test must come first, as back() needs a character. "GemShop2" loses its digit and
    // matches below, while "GemShop5" counts as a shard.
    if (name.empty() || name.back() < '1' || name.back() > '4') return TeamDrop::Shard;
    name.remove_suffix(1);
    if (name == "PointShop") return TeamDrop::Points;
    if (name == "GemShop") return TeamDrop::Gems;
    if (name == "HonorShop") return TeamDrop::Honors;
    return TeamDrop::Shard;
}

// With range 3, the narrowest that teamStakes() returns, points or honors drop 1 time in 2, gems 1
// in 3 and a shard 1 in 4.
bool rollTeamDrop(TeamDrop drop, int range) {
    switch (drop) {
        case TeamDrop::Points:
        case TeamDrop::Honors: return randomInt(0, range - 2) == 0;
        case TeamDrop::Gems: return randomInt(0, range - 1) == 1;
        case TeamDrop::Shard: return randomInt(0, range) == 1;
        case TeamDrop::Nothing: break;
    }
    return false;
}

int rollConsolationGems() {
    // Gives 2 to 5.
    return randomInt(0, 3) + 2;
}

}  // namespace qv
