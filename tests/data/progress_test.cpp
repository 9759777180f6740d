// The operations on the modes' progress change what they say or, missing a row, nothing.
#include "data/progress.h"

#include "support/save_test.h"

namespace qv {
namespace {

class Progress : public SaveTest {
protected:
    // Writes each row as its stars, its MapUnlock and a space, so one string comparison covers the
    // whole table. A name other than "DataMap" reads DataMapTeam.
    static std::string maps(std::string_view table) {
        std::string all;
        // Generic, since the two tables' rows differ in type and share only the fields read here.
        const auto add = [&](const auto& rows) {
            for (const auto& row : rows)
                all += std::to_string(row.MapStar) + row.MapUnlock + " ";
        };
        if (table == "DataMap")
            add(rowsOf(Connection()->GetDataMap()));
        else
            add(rowsOf(Connection()->GetDataMapTeam()));
        return all;
    }
};

TEST_F(Progress, AWinKeepsTheBestStarsAndOpensTheNextMapOnly) {
    for (const auto& [win, table] :
         {std::pair{&progress::winStoryMap, "DataMap"}, {&progress::winTeamMap, "DataMapTeam"}}) {
        SCOPED_TRACE(table);
        ASSERT_TRUE(win(1, 2));
        // The worse second result must leave the 2 stars standing.
        ASSERT_TRUE(win(1, 1));
        const std::string after = maps(table);
        // "Yes" in MapUnlock marks a map still locked: map 1 holds "2No ", map 2 is opened as "0No
        // ", and map 3, from character 8, stays "0Yes ".
        EXPECT_EQ(after.substr(0, 8), "2No 0No ") << after;
        EXPECT_EQ(after.substr(8, 5), "0Yes ");
        EXPECT_FALSE(win(999, 3)) << "no such map";
        EXPECT_EQ(maps(table), after);
    }
}

TEST_F(Progress, ReachingTheFirstBossOpensEveryFirstForm) {
    const auto openForms = [] {
        int open = 0;
        for (const DataSkill& skill : rowsOf(Connection()->GetDataSkill()))
            open += skill.Mode == 5 && !skill.isLocked();
        return open;
    };
    // Map numbers start at 1 and a win opens the next one, so winning 13 opens only map 14;
    // winning 14 opens map 15, the boss, at index 14.
    ASSERT_TRUE(progress::winStoryMap(13, 3));
    EXPECT_EQ(openForms(), 0);
    ASSERT_TRUE(progress::winStoryMap(14, 3));
    EXPECT_EQ(openForms(), 16);
    EXPECT_FALSE(rowsOf(Connection()->GetDataMap()).at(14).isLocked());
}

TEST_F(Progress, FightsAndShardsAreCountedForWhatExists) {
    ASSERT_TRUE(progress::countFight("Verud", true));
    ASSERT_TRUE(progress::countFight("Verud", false));
    ASSERT_TRUE(progress::countFight("Verud", false));
    EXPECT_EQ(storedHero("Verud").Win, 1);
    EXPECT_EQ(storedHero("Verud").Lose, 2);
    EXPECT_FALSE(progress::countFight("Nobody", true));

    ASSERT_TRUE(progress::addShard("Shard3"));
    // One count for each shard, in column order, so Shard3 is at index 2.
    EXPECT_EQ(rowsOf(Connection()->GetDataShard()), (std::vector{0, 0, 1, 0}));
    EXPECT_FALSE(progress::addShard("Shard5"));
    // A name must be a column's as a whole; in a SET list this text would read as two assignments.
    EXPECT_FALSE(progress::addShard("Shard1 = 9, Shard2"));
    // Without its row, even an existing shard has nothing to count in.
    sql("DELETE FROM DataShard");
    EXPECT_FALSE(progress::addShard("Shard1"));
}

}  // namespace
}  // namespace qv
