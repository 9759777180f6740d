#include "screens/arena/opponent_draw.h"

#include <gtest/gtest.h>

#include <climits>
#include <set>

#include "engine/random.h"

namespace qv {
namespace {

DataHero owned(const char* name, int star, float overAll) {
    return {.HeroName = name, .HeroStar = star, .OverAll = overAll, .Unlock = kNo};
}

TEST(OpponentDraw, TheFirstOpponentFallsInTheBandOfTheHero) {
    struct Case {
        int heroStar;
        float heroOverAll;
        int star;
        int lowest;
        int highest;
    };
    // Either side of the first band's end, a star that lifts the hero into a higher band, an end that is its ceiling,
    // and a hero beyond every band.
    constexpr Case kCases[] = {
        {1, 110, 1, 120, 360},    {1, 350, 1, 360, 360},    {1, 351, 2, 371, 920},       {2, 100, 2, 370, 920},
        {4, 2700, 4, 2800, 2800}, {4, 2701, 5, 2901, 4700}, {5, 16000, 5, 16500, 16500},
    };
    seedRandom(1);
    for (const Case& expected : kCases) {
        SCOPED_TRACE(expected.heroOverAll);
        for (int draw = 0; draw < 200; ++draw) {
            const auto opponent = drawOpponent({}, {owned("Verud", expected.heroStar, expected.heroOverAll)}, "Verud");
            ASSERT_EQ(opponent->MapsStar, expected.star);
            ASSERT_GE(opponent->MapsOverAll, expected.lowest);
            ASSERT_LE(opponent->MapsOverAll, expected.highest);
        }
    }
}

// An edited save: the last opponent and the hero at the limits of what their columns hold.
TEST(OpponentDraw, StoredExtremesStopAtTheLimitsOfAnInt) {
    const std::vector<DataArenaMap> ladder{{.ID = INT_MAX, .MapsStar = INT_MAX, .MapsOverAll = INT_MAX}};
    const std::vector heroes{owned("Verud", INT_MAX, 1e10f)};
    seedRandom(1);
    for (int draw = 0; draw < 20; ++draw) {
        const auto opponent = drawOpponent(ladder, heroes, "Verud");
        ASSERT_TRUE(opponent);
        EXPECT_EQ(opponent->ID, INT_MAX);
        EXPECT_EQ(opponent->MapsStar, 5);
        EXPECT_EQ(opponent->MapsOverAll, INT_MAX);
    }
}

TEST(OpponentDraw, ARunGrowsStrongerAndUsesEachNameOnce) {
    const std::vector heroes{owned("Verud", 1, 110), owned("Goku", 5, 90000)};
    seedRandom(2);
    std::vector<DataArenaMap> ladder;
    std::set<std::string> names;
    while (const auto opponent = drawOpponent(ladder, heroes, "Verud")) {
        ASSERT_TRUE(names.insert(opponent->MapsName).second);
        EXPECT_EQ(opponent->ID, std::ssize(names));
        EXPECT_GT(opponent->MapsOverAll, ladder.empty() ? 110 : ladder.back().MapsOverAll);
        // The strongest hero counts only from the ninth opponent on.
        EXPECT_EQ(opponent->MapsOverAll > 90000, opponent->ID >= 9);
        ladder.push_back(*opponent);
    }
    EXPECT_EQ(ladder.size(), 58u);
}

}  // namespace
}  // namespace qv
