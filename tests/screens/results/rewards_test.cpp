/*
 * Pins the pay of the result screens with fixed numbers: story, arena and legend rewards, the tier
 * of a team map, and what drops or comes out of a box. The pay tests compare a Reward as a pair of
 * honors and points, while the last two tests roll many times from a fixed seed and look at shares
 * and sets.
 */
#include "screens/results/rewards.h"

#include <gtest/gtest.h>

#include <climits>
#include <map>
#include <set>

#include "common/chapters.h"
#include "engine/random.h"

namespace qv {
namespace {

// A hero weaker than the map, and either side of the first and the last bound.
TEST(Rewards, StoryPointsFallAsTheGapGrows) {
    // A gap equal to a bound already pays the lower step: 300 gives 4 and 3000 gives nothing.
    const std::pair<float, int> cases[] = {{-50, 5}, {299.9f, 5}, {300, 4}, {2999, 1}, {3000, 0}};
    for (const auto& [gap, points] : cases)
        EXPECT_EQ(storyPoints(1000 + gap, 1000), points) << gap;
}

// One star of three pays a third of MoneyDrop, cut to 33, and a count beyond three pays no honors.
// A loss pays a quarter, 25, whatever the three stars say.
TEST(Rewards, StoryHonorsGoByTheStars) {
    const DataMap map{.MoneyDrop = 100};
    for (const auto& [stars, honors] : {std::pair{0, 0}, {1, 33}, {2, 66}, {3, 100}, {4, 0}})
        EXPECT_EQ(storyReward(true, stars, map, 100), (Reward{honors, 5})) << stars;
    EXPECT_EQ(storyReward(false, 3, map, 100), (Reward{25, 0}));
}

TEST(Rewards, EachChapterHasItsDropRangeAndANumberThatIsNoneTheFirsts) {
    // Chapters outside the table, here 8, -1 and 1 << 30, fall back to the range 2.
    const std::pair<int, int> cases[] = {{0, 2}, {4, 7}, {7, 15}, {8, 2}, {-1, 2}, {1 << 30, 2}};
    for (const auto& [chapter, range] : cases)
        EXPECT_EQ(storyDropRange(chapter), range) << chapter;
}

TEST(Rewards, ArenaPaysByRankAndPlace) {
    const std::vector<DataArenaMap> ladder{{.MapsStar = 1}, {.MapsStar = 5}, {.MapsStar = 2}, {.MapsStar = 2}};
    EXPECT_EQ(arenaReward(true, ladder[3], 4, ladder, 449.9f), (Reward{210, 9}));
    EXPECT_EQ(arenaReward(true, ladder[3], 4, ladder, 450), (Reward{210, 5}));
    // A lost fight pays a quarter of the 210 honors, 52.5 cut to 52, and no points.
    EXPECT_EQ(arenaReward(false, ladder[3], 4, ladder, 100), (Reward{52, 0}));
    EXPECT_EQ(arenaReward(true, ladder[1], 2, ladder, 100), (Reward{500, 7}));
}

// The place is "kUserLastArenaMap" and the rank a stored MapsStar: an edited save can hold any int.
TEST(Rewards, ArenaPayStopsAtTheLimitsOfAnInt) {
    const std::vector<DataArenaMap> ladder{{.MapsStar = INT_MAX}, {.MapsStar = INT_MIN}};
    // The place is added to the points, so INT_MAX has to stop there instead of overflowing, while
    // INT_MIN still has room for the 5.
    EXPECT_EQ(arenaReward(true, ladder[0], INT_MAX, ladder, 0), (Reward{INT_MAX, INT_MAX}));
    EXPECT_EQ(arenaReward(true, ladder[1], INT_MIN, ladder, 0), (Reward{INT_MIN, INT_MIN + 5}));
    EXPECT_EQ(arenaReward(false, ladder[0], INT_MAX, ladder, 0), (Reward{INT_MAX / 4, 0}));
}

TEST(Rewards, LegendsPayByLevel) {
    EXPECT_EQ(legendReward(true, 3, legendPrize("GokuOzt3").level), (Reward{600, 15}));
    EXPECT_EQ(legendReward(true, 1, legendPrize("").level), (Reward{60, 5}));
    EXPECT_EQ(legendReward(false, 3, legendPrize("KidBuu").level), (Reward{100, 0}));
}

TEST(Rewards, TeamTiersIncludeTheLastBoss) {
    // A tier spans eight maps, so 55 is in tier 7 and 56 in tier 8. Map 64 would start a ninth
    // tier but stays in the eighth; 65 and negative maps get tier 1.
    for (const auto& [map, tier] : {std::pair{-9, 1}, {7, 1}, {8, 2}, {55, 7}, {56, 8}, {64, 8}, {65, 1}})
        EXPECT_EQ(teamTier(map).base, tier) << map;
}

TEST(Rewards, EachDropIsRolledOnlyWhenTheEarlierOnesMissed) {
    seedRandom(1);
    constexpr int kRolls = 50000;
    std::map<Drop, double> share;
    for (int roll = 0; roll < kRolls; ++roll)
        share[rollDrop(2)] += 1.0 / kRolls;
    EXPECT_NEAR(share[Drop::Item], 1 / 3.0, 0.006);
    // A team key needs the item to miss first: 2/3 times 1/6 is about 0.111, not 1/6.
    EXPECT_NEAR(share[Drop::TeamKey], 2 / 3.0 / 6, 0.006);
    EXPECT_NEAR(share[Drop::RaidTicket], 2 / 3.0 * 5 / 6 / 6, 0.006);
    EXPECT_NEAR(share[Drop::Gems], 2 / 3.0 * 5 / 6 * 5 / 6 / 8, 0.006);
}

TEST(Rewards, ABoxHoldsEveryTypeAtItsOwnStars) {
    seedRandom(1);
    const std::pair<const char*, std::set<int>> cases[] = {
        {"RandomItem1.png", {1, 2}}, {"RandomItem2.png", {3, 4}}, {"RandomItem3.png", {4, 5, 6}}, {"", {1}}};
    for (const auto& [box, expected] : cases) {
        std::set<int> stars;
        std::set<std::string> types;
        for (int roll = 0; roll < 200; ++roll) {
            const DataItem item = RollArenaRandomItem(box);
            stars.insert(item.ItemStar);
            types.insert(item.ItemType);
        }
        EXPECT_EQ(stars, expected) << box;
        EXPECT_EQ(types.size(), kItemTypes.size()) << box;
    }
}

}  // namespace
}  // namespace qv
