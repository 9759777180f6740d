#include "support/save_test.h"

namespace qv {
namespace {

using Saving = SaveTest;

bool setWins(Database& db, int wins) {
    return db.Execute("UPDATE DataHero SET Win = ?", {wins});
}

TEST_F(Saving, ValuesAreBoundAndNullReadsAsEmpty) {
    const std::string hostile = "x'); DROP TABLE DataHero; --";
    const Connection db;
    ASSERT_TRUE(db->InsertDataItem({.ItemName = hostile, .PowerAdd = 7.2f}));
    EXPECT_EQ(db->lastInsertedId(), 9);
    // Matches only if the float was stored as its six decimals.
    sql("UPDATE DataItem SET ItemImage = NULL WHERE PowerAdd = 7.2");

    const DataItem item = db->GetDataItem().back();
    EXPECT_EQ(item.ItemName, hostile);
    EXPECT_EQ(item.PowerAdd, 7.2f);
    EXPECT_EQ(item.ItemImage, "");
}

TEST_F(Saving, AFailedStatementIsReportedAndUndoesItsTransaction) {
    allowFaults();
    EXPECT_FALSE(transact([](Database& db) { return setWins(db, 1) && db.Execute("DELETE FROM Nowhere"); }));
    ASSERT_EQ(faults.size(), 1u);
    EXPECT_NE(faults[0].find("no such table: Nowhere"), std::string::npos);
    EXPECT_EQ(storedHero("Goku").Win, 0);

    sql("DROP TABLE DataShard");
    EXPECT_TRUE(Connection()->GetDataShard().empty());
    EXPECT_EQ(faults.size(), 2u);
}

TEST_F(Saving, AnInnerTransactionStandsOrFallsWithTheOuter) {
    EXPECT_FALSE(transact([](Database&) {
        EXPECT_TRUE(transact([](Database& db) { return setWins(db, 1); }));
        return false;
    }));
    EXPECT_EQ(storedHero("Goku").Win, 0);

    EXPECT_TRUE(transact(
        [](Database& outer) { return setWins(outer, 2) && !transact([](Database& db) { return !setWins(db, 3); }); }));
    EXPECT_EQ(storedHero("Goku").Win, 2);
}

}  // namespace
}  // namespace qv
