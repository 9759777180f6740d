#include <functional>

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

TEST_F(Saving, AChangeInWhichAReadFailsStoresNothing) {
    allowFaults();
    failReadsFrom("DataMap", 3);
    const std::function<bool(Database&)> changes[] = {
        [](Database& db) { return setWins(db, 1) && !db.GetDataMap().empty(); },
        [](Database& db) { return setWins(db, 1) && db.GetDataMap().size() < 40; },
        // The part that read is undone, and the whole with it, though its caller goes on.
        [](Database& db) {
            return setWins(db, 1) && (transact([](Database& inner) { return inner.GetDataMap().size() > 1; }) || true);
        },
    };
    for (const auto& change : changes) {
        EXPECT_FALSE(transact(change));
        EXPECT_EQ(storedHero("Goku").Win, 0);
        EXPECT_FALSE(Connection()->transactRecorded(change));
        EXPECT_EQ(storedHero("Goku").Win, 0);
    }
}

TEST_F(Saving, AReadCheckTellsATableThatCannotBeReadFromAnEmptyOne) {
    allowFaults();
    sql("DELETE FROM DataArenaMap");
    failReadsFrom("DataMap", 3);
    const Connection db;
    const ReadCheck empty;
    EXPECT_TRUE(db->GetDataArenaMap().empty());
    EXPECT_FALSE(empty.failed());
    const ReadCheck shortened;
    EXPECT_EQ(db->GetDataMap().size(), 2u);
    EXPECT_TRUE(shortened.failed());
}

// What cannot be undone is not stored, so that an undo never reports a success that left the rows.
TEST_F(Saving, AChangeWhoseRecordCannotBeMadeIsNotStored) {
    allowFaults();
    const Connection db;
    // The record of a table whose columns changed on the way cannot be made.
    const std::optional<std::string> changes = db->transactRecorded(
        [](Database& db) { return setWins(db, 5) && db.Execute("ALTER TABLE DataHero ADD COLUMN Extra INTEGER"); });
    if (changes) {
        EXPECT_TRUE(db->undo(*changes));
    }
    EXPECT_EQ(storedHero("Goku").Win, 0);

    const std::optional<std::string> none = db->transactRecorded([](Database&) { return true; });
    ASSERT_TRUE(none);
    EXPECT_TRUE(db->undo(*none)) << "a change that changed nothing is undone by nothing";
}

}  // namespace
}  // namespace qv
