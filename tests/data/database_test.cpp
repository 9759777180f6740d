#include <fmt/core.h>
#include <sqlite3.h>

#include <cerrno>
#include <functional>
#include <map>
#include <sstream>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "data/schema.h"
#include "engine/disk.h"
#include "engine/files.h"
#include "support/failing_allocation.h"
#include "support/save_test.h"

namespace qv {
namespace {

using Saving = SaveTest;

// While it lives, every read of SQLite's files fails with `error`, as on a disk that fails: SQLite's own file system
// reads through calls of the system that it lets a program set.
class FailingReads {
public:
    explicit FailingReads(int error) {
        failure = error;
        const std::pair<const char*, sqlite3_syscall_ptr> calls[] = {
            {"read", reinterpret_cast<sqlite3_syscall_ptr>(+[](int, void*, size_t) -> ssize_t { return fail(); })},
            {"pread",
             reinterpret_cast<sqlite3_syscall_ptr>(+[](int, void*, size_t, off_t) -> ssize_t { return fail(); })},
            {"pread64",
             reinterpret_cast<sqlite3_syscall_ptr>(+[](int, void*, size_t, off_t) -> ssize_t { return fail(); })},
        };
        for (const auto& [name, call] : calls)
            if (system_->xGetSystemCall(system_, name)) {
                EXPECT_EQ(system_->xSetSystemCall(system_, name, call), SQLITE_OK) << name;
                set_.push_back(name);
            }
    }
    ~FailingReads() {
        for (const char* name : set_)
            system_->xSetSystemCall(system_, name, nullptr);
    }

private:
    static ssize_t fail() {
        errno = failure;
        return -1;
    }

    static inline int failure = 0;
    sqlite3_vfs* system_ = sqlite3_vfs_find("unix");
    std::vector<const char*> set_;
};

bool setWins(Database& db, int wins) {
    return db.Execute("UPDATE DataHero SET Win = ?", {wins});
}

// The column declarations of a CREATE statement, each as its words joined by one blank.
std::vector<std::string> declaredColumns(std::string_view create) {
    const size_t open = create.find('(');
    std::istringstream list(std::string(create.substr(open + 1, create.rfind(')') - open - 1)));
    std::vector<std::string> declared;
    for (std::string declaration; std::getline(list, declaration, ',');) {
        std::istringstream words(declaration);
        std::string joined;
        for (std::string word; words >> word;)
            joined += (joined.empty() ? "" : " ") + word;
        declared.push_back(joined);
    }
    return declared;
}

// Each table of the save by name, with the text of the statement that made it as SQLite keeps it.
std::map<std::string, std::string> storedStatements() {
    sqlite3* db = nullptr;
    std::map<std::string, std::string> found;
    EXPECT_EQ(sqlite3_open_v2(files::writablePath(kDatabaseFile).c_str(), &db, SQLITE_OPEN_READONLY, nullptr),
              SQLITE_OK);
    sqlite3_stmt* row = nullptr;
    EXPECT_EQ(sqlite3_prepare_v2(db, "SELECT name, sql FROM sqlite_master WHERE type = 'table'", -1, &row, nullptr),
              SQLITE_OK);
    while (row && sqlite3_step(row) == SQLITE_ROW)
        found[reinterpret_cast<const char*>(sqlite3_column_text(row, 0))] =
            reinterpret_cast<const char*>(sqlite3_column_text(row, 1));
    sqlite3_finalize(row);
    sqlite3_close(db);
    return found;
}

// A table's statement declares the columns of schema.h, and a new save keeps it letter for letter, as does the
// arena's table made again. SQLite keeps the text from the table's name to the last parenthesis, after its own
// "CREATE TABLE".
TEST_F(Saving, EachTableIsMadeByItsOwnStatement) {
    std::map<std::string, std::string> wanted{{"sqlite_sequence", "CREATE TABLE sqlite_sequence(name,seq)"}};
    for (const schema::Table& table : schema::kTables) {
        std::vector<std::string> columns;
        for (const schema::Column& column : table.columns)
            columns.push_back(fmt::format("{} {}", column.name, column.type));
        EXPECT_EQ(declaredColumns(table.create), columns) << table.name;
        constexpr std::string_view kCreate = "create table ";
        EXPECT_TRUE(table.create.starts_with(fmt::format("{}{}(", kCreate, table.name))) << table.create;
        const std::string_view kept = table.create.substr(kCreate.size(), table.create.rfind(')') + 1 - kCreate.size());
        wanted[std::string(table.name)] = fmt::format("CREATE TABLE {}", kept);
    }
    EXPECT_EQ(storedStatements(), wanted);
    ASSERT_TRUE(resetArenaTable());
    EXPECT_EQ(storedStatements(), wanted);
}

TEST_F(Saving, ValuesAreBoundAndNullReadsAsEmpty) {
    const std::string hostile = "x'); DROP TABLE DataHero; --";
    const Connection db;
    ASSERT_TRUE(db->InsertDataItem({.ItemName = hostile, .PowerAdd = 7.2f}));
    EXPECT_EQ(db->lastInsertedId(), 9);
    // Matches only if the float was stored as its six decimals.
    sql("UPDATE DataItem SET ItemImage = NULL WHERE PowerAdd = 7.2");

    const DataItem item = rowsOf(db->GetDataItem()).back();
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
    EXPECT_FALSE(Connection()->GetDataShard()) << "a table that cannot be read has no rows to give";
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
    // Each change goes on as if the read had not failed.
    const std::function<bool(Database&)> changes[] = {
        [](Database& db) { return setWins(db, 1) && (db.GetDataMap(), true); },
        [](Database& db) { return (db.GetDataMap(), true) && setWins(db, 1); },
        // The part that read is undone, and the whole with it, though its caller goes on.
        [](Database& db) {
            return setWins(db, 1) && (transact([](Database& inner) { return (inner.GetDataMap(), true); }) || true);
        },
        [](Database& db) {
            return (transact([](Database& inner) { return (inner.GetDataMap(), true); }) || true) && setWins(db, 1);
        },
    };
    for (const auto& change : changes) {
        EXPECT_FALSE(transact(change));
        EXPECT_EQ(storedHero("Goku").Win, 0);
        EXPECT_FALSE(Connection()->transactRecorded(change));
        EXPECT_EQ(storedHero("Goku").Win, 0);
    }
}

TEST_F(Saving, ATableThatCannotBeReadIsNoEmptyOne) {
    allowFaults();
    sql("DELETE FROM DataArenaMap");
    failReadsFrom("DataMap", 3);
    const Connection db;
    const ReadCheck empty;
    const Rows<DataArenaMap> none = db->GetDataArenaMap();
    ASSERT_TRUE(none);
    EXPECT_TRUE(none->empty());
    EXPECT_FALSE(empty.failed());
    const ReadCheck shortened;
    EXPECT_FALSE(db->GetDataMap()) << "the rows before the failure are not the table";
    EXPECT_TRUE(shortened.failed());
}

// A read that the disk fails (SQLite answers that the file system is damaged) is no failed write: the caller tells it,
// and the save is not taken for one that cannot be written, which is told once a run.
TEST_F(Saving, AReadThatTheDiskFailsIsNoFailedWrite) {
    allowFaults();
    const Connection db;
    for (const int error : {EIO, EACCES}) {
        const FailingReads failing(error);
        const ReadCheck check;
        EXPECT_FALSE(db->GetDataItem()) << error;
        EXPECT_TRUE(check.failed());
    }
    EXPECT_FALSE(disk::wasUnwritable());
    EXPECT_FALSE(disk::wasFull());
}

// SQLite ends a transaction by itself on some failures (an I/O error, a full disk): what the change would run after
// that must not be stored statement by statement. Here the change ends it, or a statement of it fails, and the change
// goes on as if nothing had happened.
TEST_F(Saving, AChangeStopsAtItsFirstFailure) {
    allowFaults();
    const std::function<bool(Database&)> changes[] = {
        [](Database& db) { return db.Execute("ROLLBACK") && (setWins(db, 1) || true) && (setWins(db, 2) || true); },
        [](Database& db) { return (db.Execute("DELETE FROM Nowhere") || true) && setWins(db, 1); },
        [](Database& db) {
            return (transact([](Database& inner) { return inner.Execute("ROLLBACK"); }) || true) && setWins(db, 1) &&
                   (transact([](Database& inner) { return setWins(inner, 2); }) || true);
        },
        [](Database& db) {
            return setWins(db, 1) && (transact([](Database& inner) { return inner.Execute("DELETE FROM Nowhere"); }) ||
                                      transact([](Database& inner) { return setWins(inner, 2); }) || true);
        },
    };
    for (const auto& change : changes) {
        EXPECT_FALSE(transact(change));
        EXPECT_EQ(storedHero("Goku").Win, 0);
        EXPECT_FALSE(Connection()->transactRecorded(change));
        EXPECT_EQ(storedHero("Goku").Win, 0);
    }
    // The next change runs as any other.
    EXPECT_TRUE(transact([](Database& db) { return setWins(db, 3); }));
    EXPECT_EQ(storedHero("Goku").Win, 3);
}

// What cannot be undone is not stored, so that an undo never reports a success that left the rows.
TEST_F(Saving, AChangeWhoseRecordCannotBeMadeIsNotStored) {
    allowFaults();
    const Connection db;
    // The record of a table whose columns changed on the way cannot be made.
    const std::optional<RecordedChange> changes = db->transactRecorded(
        [](Database& db) { return setWins(db, 5) && db.Execute("ALTER TABLE DataHero ADD COLUMN Extra INTEGER"); });
    if (changes) {
        EXPECT_TRUE(db->undo(*changes));
    }
    EXPECT_EQ(storedHero("Goku").Win, 0);

    const std::optional<RecordedChange> none = db->transactRecorded([](Database&) { return true; });
    ASSERT_TRUE(none);
    EXPECT_TRUE(db->undo(*none)) << "a change that changed nothing is undone by nothing";
}

// Memory that runs out at any one allocation of a recorded change (the making of its record first) refuses the change
// whole, as a failed statement does, and is told as a save that cannot be written; a change that meets none is stored.
TEST_F(Saving, AChangeThatRunsOutOfMemoryIsRefusedWhole) {
    allowFaults();
    const Connection db;
    const auto stored = [] {
        const int wins = storedHero("Goku").Win;
        const int shards = rowsOf(Connection()->GetDataShard()).at(0);
        EXPECT_EQ(wins == 7, shards == 7) << "nothing is stored in part";
        return wins == 7;
    };
    bool reached = true;
    for (long at = 1; reached; ++at) {
        SCOPED_TRACE(fmt::format("allocation {} failing", at));
        disk::forget();
        std::optional<RecordedChange> changes;
        {
            const FailingAllocation failing(at);
            changes = db->transactRecorded(
                [](Database& db) { return setWins(db, 7) && db.Execute("UPDATE DataShard SET Shard1 = 7"); });
            reached = FailingAllocation::reached();
        }
        EXPECT_EQ(stored(), changes.has_value());
        if (changes) {
            EXPECT_TRUE(db->undo(*changes));
        } else {
            EXPECT_TRUE(reached) << "a change that meets no failure is stored";
            EXPECT_TRUE(disk::wasUnwritable());
        }
        EXPECT_FALSE(stored());
    }
}

// Memory that stays out from any one allocation of a change on, its commit and its take-back included, refuses the
// change and is told; once memory is back, the next change on the same connection is stored, and says so. A change
// says that it is stored only where it is: a take-back that cannot end the transaction must not leave one open for
// the next change to nest in, whose RELEASE would then commit nothing.
TEST_F(Saving, AChangeAfterMemoryStayedOutIsStoredAsItSays) {
    allowFaults();
    bool reached = true;
    for (long at = 1; reached; ++at) {
        SCOPED_TRACE(fmt::format("allocations failing from {} on", at));
        sql("UPDATE DataHero SET Win = 0");
        disk::forget();
        disk::Written first = disk::Written::Not;
        disk::Written next = disk::Written::Not;
        {
            const Connection keptOpen;
            {
                const FailingAllocation failing(at, FailingAllocation::Then::Fail);
                first = transactWritten([](Database& db) { return setWins(db, 1); });
                reached = FailingAllocation::reached();
            }
            if (first == disk::Written::Not) {
                EXPECT_TRUE(disk::wasUnwritable());
            }
            EXPECT_FALSE(disk::wasFull());
            next = transactWritten([](Database& db) { return setWins(db, 2); });
        }
        EXPECT_EQ(next, disk::Written::Durably);
        const int stored = next != disk::Written::Not ? 2 : first != disk::Written::Not ? 1 : 0;
        EXPECT_EQ(storedHero("Goku").Win, stored);
    }
}

}  // namespace
}  // namespace qv
