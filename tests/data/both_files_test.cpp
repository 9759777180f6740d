#include "data/both_files.h"

#include <dlfcn.h>
#include <fmt/ranges.h>
#include <gmock/gmock.h>
#include <sqlite3.h>
#include <sys/stat.h>

#include <array>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "common/fight_end.h"
#include "data/changes.h"
#include "data/items.h"
#include "data/payment.h"
#include "data/progress.h"
#include "data/schema.h"
#include "data/wearing.h"
#include "engine/disk.h"
#include "engine/random.h"
#include "screens/results/outcome.h"
#include "support/failing_allocation.h"
#include "support/save_test.h"

namespace qv {
namespace {

// The folder sync that makes a write of the save durable: SQLite's after it deletes the journal of a commit, or the
// settings' after the draft takes the file's place.
enum class Sync { Commit, Settings };

// Which folder sync fails next, as on a disk that fails it (EIO), and whether every sync fails after it.
struct SyncFault {
    std::optional<Sync> next;
    bool thenEverySync = false;
    bool due = false;     // The call that the failing sync follows has been made.
    bool every = false;   // Every sync fails now.
    int everyFolder = 0;  // Where not 0, every sync of a folder fails with this errno.
};
SyncFault syncFault;

bool isFolder(int descriptor) {
    struct stat status {};
    return ::fstat(descriptor, &status) == 0 && S_ISDIR(status.st_mode);
}

// Whether the sync of `descriptor` fails now; it sets errno then.
bool syncFails(int descriptor) {
    if (syncFault.everyFolder != 0 && isFolder(descriptor)) {
        errno = syncFault.everyFolder;
        return true;
    }
    if (!syncFault.every && !(syncFault.due && isFolder(descriptor))) return false;
    if (!syncFault.every) syncFault = {.every = syncFault.thenEverySync};
    errno = EIO;
    return true;
}

template <class Call>
Call* real(const char* name) {
    return reinterpret_cast<Call*>(dlsym(RTLD_NEXT, name));
}

void arm(Sync after) {
    if (syncFault.next == after) syncFault.due = true;
}

}  // namespace
}  // namespace qv

// The game and SQLite sync and rename through these calls, which the test program puts in place of the system's own.
extern "C" int fsync(int descriptor) {
    static auto* system = qv::real<int(int)>("fsync");
    return qv::syncFails(descriptor) ? -1 : system(descriptor);
}

extern "C" int fdatasync(int descriptor) {
    static auto* system = qv::real<int(int)>("fdatasync");
    return qv::syncFails(descriptor) ? -1 : system(descriptor);
}

extern "C" int rename(const char* from, const char* to) noexcept {
    static auto* system = qv::real<int(const char*, const char*)>("rename");
    const int result = system(from, to);
    if (result == 0 && std::string_view(from).ends_with("settings.xml.new")) qv::arm(qv::Sync::Settings);
    return result;
}

namespace qv {
namespace {

// While it lives, the next folder sync of the kind fails, and with `thenEverySync` every sync after it too. SQLite's
// deletions go through a call of the system that it lets a program set.
class FailingSync {
public:
    explicit FailingSync(Sync sync, bool thenEverySync = false) {
        syncFault = {.next = sync, .thenEverySync = thenEverySync};
        unix_->xSetSystemCall(unix_, "unlink", reinterpret_cast<sqlite3_syscall_ptr>(+[](const char* path) {
                                  static auto* system = real<int(const char*)>("unlink");
                                  const int result = system(path);
                                  if (result == 0 && std::string_view(path).ends_with("-journal")) arm(Sync::Commit);
                                  return result;
                              }));
    }
    ~FailingSync() {
        syncFault = {};
        unix_->xSetSystemCall(unix_, "unlink", nullptr);
    }
    FailingSync(const FailingSync&) = delete;
    FailingSync& operator=(const FailingSync&) = delete;

private:
    sqlite3_vfs* unix_ = sqlite3_vfs_find("unix");
};

class BothFiles : public SaveTest {
protected:
    static int newItem() { return storeItem(makeItem(ItemKind::Boot, 2)).value().ID; }
    static bool hasItem(int id) {
        const auto items = rowsOf(Connection()->GetDataItem());
        return findRow(items, &DataItem::ID, id) != nullptr;
    }
    static int shard1() { return rowsOf(Connection()->GetDataShard()).at(0); }
    static int teamMapStars(int id) {
        const auto maps = rowsOf(Connection()->GetDataMapTeam());
        return findRow(maps, &DataMapTeam::ID, id)->MapStar;
    }
    // The first column of the first row of `query`, as another connection reads what is committed.
    static std::string committed(std::string_view query) {
        sqlite3* db = nullptr;
        sqlite3_stmt* statement = nullptr;
        std::string value;
        EXPECT_EQ(sqlite3_open(files::writablePath(kDatabaseFile).c_str(), &db), SQLITE_OK);
        EXPECT_EQ(sqlite3_prepare_v2(db, std::string(query).c_str(), -1, &statement, nullptr), SQLITE_OK);
        if (sqlite3_step(statement) == SQLITE_ROW) {
            const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(statement, 0));
            value = text ? text : "";
        }
        sqlite3_finalize(statement);
        sqlite3_close(db);
        return value;
    }
    // Every row of the table, each value with its type, in the order in which the table holds them.
    static std::vector<std::string> tableRows(std::string_view table) {
        sqlite3* db = nullptr;
        sqlite3_stmt* statement = nullptr;
        std::vector<std::string> rows;
        EXPECT_EQ(sqlite3_open(files::writablePath(kDatabaseFile).c_str(), &db), SQLITE_OK);
        const std::string select = fmt::format("SELECT * FROM {}", table);
        EXPECT_EQ(sqlite3_prepare_v2(db, select.c_str(), -1, &statement, nullptr), SQLITE_OK);
        while (sqlite3_step(statement) == SQLITE_ROW) {
            std::string& row = rows.emplace_back();
            for (int column = 0; column < sqlite3_column_count(statement); ++column) {
                const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(statement, column));
                row += fmt::format("{}:{}|", sqlite3_column_type(statement, column), text ? text : "");
            }
        }
        sqlite3_finalize(statement);
        sqlite3_close(db);
        return rows;
    }
};

bool setWins(Database& db, int wins) {
    return db.Execute("UPDATE DataHero SET Win = ?", {wins});
}

// SQLite answers a commit whose folder sync fails after the journal is deleted with a failure, though the change is in
// db.db: it is stored, as one that may not outlast a power cut, which is told as a save that cannot be written.
TEST_F(BothFiles, ACommitWhoseFolderCannotBeSyncedIsStored) {
    {
        const FailingSync failing(Sync::Commit);
        EXPECT_TRUE(transact([](Database& db) { return setWins(db, 1); }));
    }
    EXPECT_EQ(storedHero("Goku").Win, 1);
    EXPECT_TRUE(disk::wasUnwritable());

    const FailingSync failing(Sync::Commit);
    const auto changes = Connection()->transactRecorded([](Database& db) { return setWins(db, 2); });
    ASSERT_TRUE(changes);
    EXPECT_FALSE(changes->durable);
    EXPECT_EQ(storedHero("Goku").Win, 2);
    EXPECT_TRUE(Connection()->undo(*changes));
    EXPECT_EQ(storedHero("Goku").Win, 1);

    // What a setting counts on says so too.
    const int item = newItem();
    const FailingSync again(Sync::Commit);
    const std::optional<SetChange> worn = equipItem("Goku", item);
    ASSERT_TRUE(worn);
    EXPECT_FALSE(worn->durable);
}

// A file system that cannot sync a folder at all answers every folder sync so, SQLite's after a commit and the
// settings' after a replacement alike. That is no failure: a purchase and a sale are stored and paid, and nothing is
// told. Any other answer is a failure.
TEST_F(BothFiles, AFolderThatItsFileSystemCannotSyncCountsAsSynced) {
    for (const int error : {EINVAL, ENOTSUP, EOPNOTSUPP, EIO}) {
        SCOPED_TRACE(std::strerror(error));
        allowFaults();
        disk::forget();
        settings::setInt("kUserGems", 500);
        sql("UPDATE DataHero SET Unlock = 'Yes' WHERE HeroName = 'Goku'");
        const std::array ids{newItem()};
        const int honors = storedBalance(Currency::Honors);
        const bool unsupported = error != EIO;
        syncFault = {.everyFolder = error};
        const Payment bought = payFor(Currency::Gems, 100, [](Database&) { return unlockHero("Goku"); });
        const Payment sold = sellFor(Currency::Honors, 100, [&](Database&) { return deleteFreeItems(ids); });
        syncFault = {};
        EXPECT_EQ(bought, unsupported ? Payment::Done : Payment::NotStored);
        EXPECT_EQ(storedHero("Goku").isLocked(), !unsupported);
        EXPECT_EQ(storedBalance(Currency::Gems), unsupported ? 400 : 500);
        if (unsupported) {
            EXPECT_EQ(sold, Payment::Done);
            EXPECT_FALSE(hasItem(ids[0]));
            EXPECT_EQ(storedBalance(Currency::Honors), honors + 100);
        } else {
            EXPECT_NE(sold, Payment::Done);
        }
        EXPECT_EQ(disk::wasUnwritable(), !unsupported);
    }
}

// A connection kept open across a commit so answered (as a result screen keeps one) stores the changes that follow it
// too, and an undo made there, each when its own change ends.
TEST_F(BothFiles, AConnectionKeptOpenAcrossAnUnsyncedCommitStoresWhatFollows) {
    {
        const Connection keptOpen;
        {
            const FailingSync failing(Sync::Commit);
            EXPECT_TRUE(transact([](Database& db) { return setWins(db, 1); }));
        }
        const auto changes = Connection()->transactRecorded([](Database& db) { return setWins(db, 2); });
        ASSERT_TRUE(changes);
        EXPECT_EQ(committed("SELECT Win FROM DataHero WHERE HeroName = 'Goku'"), "2");
        EXPECT_TRUE(Connection()->undo(*changes));
        EXPECT_EQ(committed("SELECT Win FROM DataHero WHERE HeroName = 'Goku'"), "1");
        EXPECT_TRUE(transact([](Database& db) { return db.Execute("UPDATE DataHero SET Lose = 3"); }));
    }
    EXPECT_EQ(storedHero("Goku").Win, 1);
    EXPECT_EQ(storedHero("Goku").Lose, 3);
}

// A commit whose folder sync fails is in db.db whatever the ROLLBACK that ends its transaction then meets: with any one
// allocation of SQLite failing besides, from the change's first on, what the change says follows what another
// connection finds committed, and the next change on the connection is stored. A sale so paid is never told as not
// stored with its items gone: its honors stay whenever the items are gone, and what it says agrees with both files.
TEST_F(BothFiles, ACommitInDbDbIsStoredWhateverItsTakeBackMeets) {
    allowFaults();
    const auto win = [] { return committed("SELECT Win FROM DataHero WHERE HeroName = 'Goku'"); };
    bool reached = true;
    for (long at = 1; reached; ++at) {
        SCOPED_TRACE(fmt::format("the commit's folder sync failing, and allocation {}", at));
        reached = false;
        sql("UPDATE DataHero SET Win = 0");
        {
            const Connection keptOpen;
            // The folder sync after the commit fails, or every sync, the journal's first, which SQLite rolls back.
            for (const bool everySync : {false, true}) {
                disk::Written written = disk::Written::Not;
                {
                    const FailingSync failing(Sync::Commit);
                    if (everySync) syncFault = {.every = true};
                    const FailingAllocation allocation(at);
                    written = transactWritten([](Database& db) { return setWins(db, 1); });
                    reached = reached || FailingAllocation::reached();
                }
                EXPECT_EQ(win(), written == disk::Written::Not ? "0" : "1") << "every sync failing: " << everySync;
                EXPECT_NE(written, disk::Written::Durably);
                EXPECT_EQ(transactWritten([](Database& db) { return setWins(db, 0); }), disk::Written::Durably);
            }
            EXPECT_EQ(transactWritten([](Database& db) { return setWins(db, 2); }), disk::Written::Durably);
            EXPECT_EQ(win(), "2");
        }
        const int id = newItem();
        const int honors = storedBalance(Currency::Honors);
        Payment sold{};
        {
            const FailingSync failing(Sync::Commit);
            const FailingAllocation allocation(at);
            sold = sellFor(Currency::Honors, 100, [&](Database&) { return deleteFreeItems(std::array{id}); });
            reached = reached || FailingAllocation::reached();
        }
        const bool gone = !hasItem(id);
        const bool paid = storedBalance(Currency::Honors) == honors + 100;
        EXPECT_TRUE(paid || !gone) << "the item is gone without its honors";
        EXPECT_EQ(goodsStored(sold), paid);
        EXPECT_EQ(sold == Payment::Done, paid && gone);
    }
}

// Through the game's own changes, a commit so answered leaves the player no worse off, and what it says is stored is.
TEST_F(BothFiles, AChangeWhoseCommitCannotBeSyncedLeavesThePlayerNoWorseOff) {
    const std::array ids{newItem(), newItem()};
    {
        // The sale's honors are paid, and then its items go; their deletion is stored.
        const FailingSync failing(Sync::Commit);
        EXPECT_EQ(sellFor(Currency::Honors, 100, [&](Database&) { return deleteFreeItems(ids); }), Payment::Done);
    }
    EXPECT_FALSE(hasItem(ids[0]) || hasItem(ids[1]));
    EXPECT_EQ(storedBalance(Currency::Honors), 600);
    {
        // The hero may not outlast a power cut, so its price is not taken, and the hero is taken back.
        const FailingSync failing(Sync::Commit);
        EXPECT_EQ(payFor(Currency::Gems, 100, [](Database&) { return unlockHero("Goku"); }), Payment::NotStored);
    }
    EXPECT_TRUE(storedHero("Goku").isLocked());
    EXPECT_EQ(storedBalance(Currency::Gems), 150);
    {
        saved::lastHero.set("Goku");
        saved::lastLegend.set("MajinBuu");
        const FailingSync failing(Sync::Commit);
        settleDuel(GameMode::Legend, true, 3);
    }
    const DuelOutcome outcome = takeDuelOutcome(GameMode::Legend);
    EXPECT_EQ(outcome.stored, storedHero("Goku").Win == 1);
    EXPECT_EQ(storedBalance(Currency::Honors), 600 + (outcome.paid ? outcome.reward.honors : 0));
}

// The gain first, and its cost only once the gain is durable; where the cost cannot follow, the gain is taken back
// where it can be, else it stays. For a change of db.db paid in settings.xml (a purchase), and the other way round (a
// sale).
enum class Fault { None, GainFails, GainNotDurable, GainNotDurableKept, CostFails, CostFailsKept };

struct Expected {
    const char* name;
    Fault fault;
    BothStored stored;
    bool gainHad;
    bool costTaken;
};

constexpr Expected kExpected[] = {
    {"Settled", Fault::None, BothStored::Settled, true, true},
    {"GainFails", Fault::GainFails, BothStored::Nothing, false, false},
    {"GainNotDurable", Fault::GainNotDurable, BothStored::Nothing, false, false},
    {"GainNotDurableKept", Fault::GainNotDurableKept, BothStored::GainNotDurable, true, false},
    {"CostFails", Fault::CostFails, BothStored::Nothing, false, false},
    {"CostFailsKept", Fault::CostFailsKept, BothStored::CostNotStored, true, false},
};

enum class Pair { RowsForKeys, KeysForRows };

class BothFilesStep : public BothFiles, public testing::WithParamInterface<std::tuple<Pair, Expected>> {};

TEST_P(BothFilesStep, StoresTheGainBeforeItsCost) {
    const auto [pair, expected] = GetParam();
    allowFaults();
    const Fault fault = expected.fault;
    std::optional<FailingSync> failing;
    const bool notDurable = fault == Fault::GainNotDurable || fault == Fault::GainNotDurableKept;
    BothStored stored{};
    if (pair == Pair::RowsForKeys) {
        // A hero, for gems.
        settings::setInt("kUserGems", 500);
        if (fault == Fault::CostFails || fault == Fault::CostFailsKept) blockSettings();
        if (fault == Fault::CostFailsKept)
            sql("CREATE TRIGGER refuse BEFORE UPDATE ON DataHero WHEN NEW.Unlock = 'Yes' "
                "BEGIN SELECT RAISE(ABORT, 'disk'); END");
        if (notDurable) failing.emplace(Sync::Commit, fault == Fault::GainNotDurableKept);
        stored =
            storeBoth(Half::rows([&](Database&) { return unlockHero(fault == Fault::GainFails ? "Nobody" : "Goku"); }),
                      Half::keys([] { return Wallet::spend(Currency::Gems, 300); }));
        failing.reset();
        unblockSettings();
        EXPECT_EQ(!storedHero("Goku").isLocked(), expected.gainHad);
        EXPECT_EQ(storedBalance(Currency::Gems), expected.costTaken ? 200 : 500);
    } else {
        // Honors, for an item.
        const int item = newItem();
        if (fault == Fault::GainFails) blockSettings();
        if (fault == Fault::CostFails || fault == Fault::CostFailsKept)
            sql("CREATE TRIGGER refuse BEFORE DELETE ON DataItem BEGIN SELECT RAISE(ABORT, 'disk'); END");
        if (notDurable) failing.emplace(Sync::Settings, fault == Fault::GainNotDurableKept);
        stored = storeBoth(Half::keys([] { return Wallet::add(Currency::Honors, 100); }), Half::rows([&](Database&) {
                               if (fault == Fault::CostFailsKept) blockSettings();
                               return deleteFreeItems(std::array{item});
                           }));
        failing.reset();
        unblockSettings();
        EXPECT_EQ(storedBalance(Currency::Honors) == 600, expected.gainHad);
        EXPECT_EQ(!hasItem(item), expected.costTaken);
    }
    EXPECT_EQ(stored, expected.stored);
    if (notDurable) {
        EXPECT_TRUE(disk::wasUnwritable());
    }
}

std::string caseName(const testing::TestParamInfo<BothFilesStep::ParamType>& info) {
    const Pair pair = std::get<Pair>(info.param);
    return std::string(pair == Pair::RowsForKeys ? "Purchase" : "Sale") + std::get<Expected>(info.param).name;
}

INSTANTIATE_TEST_SUITE_P(Cases, BothFilesStep,
                         testing::Combine(testing::Values(Pair::RowsForKeys, Pair::KeysForRows),
                                          testing::ValuesIn(kExpected)),
                         caseName);

// Each half must reach its file at once, so neither a purchase nor a sale runs inside an open change or settings
// batch: a change that then fails would leave the price without the goods. Nor does a new arena run.
TEST_F(BothFiles, APaymentInsideAnOpenChangeOrBatchIsRefused) {
    allowFaults();
    settings::setInt("kUserGems", 500);
    const int item = newItem();
    EXPECT_TRUE(Connection()->InsertDataArenaMap({.MapsName = "Nail"}));
    saved::newEnemy.set(false);
    const auto tryBoth = [&] {
        EXPECT_EQ(payFor(Currency::Gems, 300, [](Database&) { return unlockHero("Goku"); }), Payment::NotStored);
        EXPECT_EQ(sellFor(Currency::Honors, 100, [&](Database&) { return deleteFreeItems(std::array{item}); }),
                  Payment::NotStored);
        // Gems for honors, both balances of settings.xml, which an open batch would only collect.
        EXPECT_EQ(payFor(Currency::Gems, 300, Currency::Honors, 100), Payment::NotStored);
        EXPECT_FALSE(progress::restartArena());
    };
    EXPECT_FALSE(transact([&](Database&) {
        tryBoth();
        return false;
    }));
    {
        const settings::Batch open;
        tryBoth();
    }
    EXPECT_TRUE(storedHero("Goku").isLocked());
    EXPECT_TRUE(hasItem(item));
    EXPECT_EQ(storedBalance(Currency::Gems), 500);
    EXPECT_EQ(storedBalance(Currency::Honors), 500);
    EXPECT_EQ(rowsOf(Connection()->GetDataArenaMap()).size(), 1);
    EXPECT_FALSE(saved::newEnemy.get());
    EXPECT_FALSE(faults.empty());
}

// A half of settings keys whose write is not all there is written back; where that cannot be done, it counts as what
// the file holds, so that no gain is shown as not had that is stored, and no gain is taken back for its cost.
TEST_F(BothFiles, KeysThatCannotBeWrittenBackCountAsWritten) {
    allowFaults();
    settings::setInt("kUserGems", 500);
    {
        // Honors, written, then found not to be all there; no folder can be synced from then on.
        const FailingSync failing(Sync::Settings, true);
        const BothStored stored = storeBoth(Half::keys([] {
                                                Wallet::add(Currency::Honors, 100);
                                                return false;
                                            }),
                                            Half::rows([](Database& db) { return setWins(db, 1); }));
        EXPECT_EQ(stored, BothStored::GainNotDurable);
    }
    EXPECT_EQ(storedBalance(Currency::Honors), 600);
    EXPECT_EQ(storedHero("Goku").Win, 0);
    {
        // A hero, and then gems taken that are found not to be all there.
        const FailingSync failing(Sync::Settings, true);
        const BothStored stored = storeBoth(Half::rows([](Database&) { return unlockHero("Goku"); }), Half::keys([] {
                                                (void)Wallet::spend(Currency::Gems, 300);
                                                return false;
                                            }));
        EXPECT_EQ(stored, BothStored::Settled);
    }
    EXPECT_FALSE(storedHero("Goku").isLocked());
    EXPECT_EQ(storedBalance(Currency::Gems), 200);
}

// A new arena run asks for new opponents only once its ladder is emptied and that is durable; else the run stays as it
// is stored, and the restart says that it did not happen.
TEST_F(BothFiles, ANewArenaRunAsksForOpponentsOnlyAfterADurableEmptyLadder) {
    allowFaults();
    const auto ladder = [] { return rowsOf(Connection()->GetDataArenaMap()).size(); };
    const auto newRun = [&](std::string_view why, const std::function<bool()>& restart, std::size_t ladderLeft,
                            bool asked) {
        SCOPED_TRACE(why);
        EXPECT_TRUE(Connection()->InsertDataArenaMap({.MapsName = "Nail"}));
        saved::newEnemy.set(false);
        EXPECT_EQ(restart(), asked);
        EXPECT_EQ(ladder(), ladderLeft);
        settings::reload();
        EXPECT_EQ(saved::newEnemy.get(), asked);
        sql("DELETE FROM DataArenaMap");
    };
    newRun(
        "its emptying may not outlast a power cut",
        [] {
            const FailingSync failing(Sync::Commit);
            return progress::restartArena();
        },
        0, false);
    newRun(
        "the ask cannot be written",
        [] {
            blockSettings();
            const bool restarted = progress::restartArena();
            unblockSettings();
            return restarted;
        },
        0, false);
    newRun(
        "the ladder cannot be emptied",
        [] {
            // A view in its place, which no DROP TABLE removes.
            sql("ALTER TABLE DataArenaMap RENAME TO DataArenaMapKept");
            sql("CREATE VIEW DataArenaMap AS SELECT * FROM DataArenaMapKept");
            const bool restarted = progress::restartArena();
            sql("DROP VIEW DataArenaMap");
            sql("ALTER TABLE DataArenaMapKept RENAME TO DataArenaMap");
            return restarted;
        },
        1, false);
    newRun("it is stored", progress::restartArena, 0, true);
}

// The data version says that its step's repair is made, so it follows only a repair that outlasts a power cut: until
// then the next start makes it again.
TEST_F(BothFiles, TheDataVersionFollowsOnlyADurableRepair) {
    storeItem({.ItemImage = "Boot6Sao.png "});
    saved::newEnemy.set(false);
    saved::dataVersion.set(1);
    {
        const FailingSync failing(Sync::Commit);
        EXPECT_FALSE(updateSave(1));
    }
    settings::reload();
    EXPECT_EQ(saved::dataVersion.get(), 1);
    EXPECT_FALSE(saved::newEnemy.get());
    EXPECT_TRUE(disk::wasUnwritable());

    EXPECT_FALSE(updateSave(1));
    settings::reload();
    EXPECT_EQ(saved::dataVersion.get(), 2);
    EXPECT_TRUE(saved::newEnemy.get());
    EXPECT_EQ(rowsOf(Connection()->GetDataItem()).back().ItemImage, "Boot6Sao.png");
}

// Every table that a recorded change writes is put back by its undo, those without an ID too, which SQLite's record
// leaves out: a row is deleted, one is added and one is changed.
TEST_F(BothFiles, UndoPutsBackEveryTable) {
    for (const schema::Table& table : schema::kTables) {
        SCOPED_TRACE(table.name);
        std::vector<std::string> columns;
        for (const schema::Column& column : table.columns)
            if (column.type != schema::kId) columns.emplace_back(column.name);
        const std::vector<std::string> before = tableRows(table.name);
        const auto changes = Connection()->transactRecorded([&](Database& db) {
            return db.Execute(fmt::format("DELETE FROM {0} WHERE rowid = (SELECT min(rowid) FROM {0})", table.name)) &&
                   db.Execute(fmt::format("INSERT INTO {}({}) VALUES ({})", table.name, fmt::join(columns, ", "),
                                          fmt::join(std::vector<std::string>(columns.size(), "NULL"), ", "))) &&
                   db.Execute(fmt::format("UPDATE {0} SET {1} = 7 WHERE rowid = (SELECT min(rowid) FROM {0})",
                                          table.name, columns.front()));
        });
        ASSERT_TRUE(changes);
        EXPECT_NE(tableRows(table.name), before);
        EXPECT_TRUE(Connection()->undo(*changes));
        EXPECT_EQ(tableRows(table.name), before);
    }
}

// An undo does not write over rows that have changed since, in a table without an ID as in the others.
TEST_F(BothFiles, UndoRefusesRowsChangedSince) {
    allowFaults();
    const auto changes = Connection()->transactRecorded([](Database& db) {
        return db.Execute("UPDATE DataShard SET Shard1 = 2") && db.Execute("UPDATE DataHero SET Win = 2");
    });
    ASSERT_TRUE(changes);
    sql("UPDATE DataShard SET Shard1 = 3");
    EXPECT_FALSE(Connection()->undo(*changes));
    EXPECT_EQ(shard1(), 3);
    EXPECT_EQ(storedHero("Goku").Win, 2) << "the undo is one transaction";
}

// A won team battle whose pay cannot be written is taken back whole, its shards too.
TEST_F(BothFiles, ATeamResultTakenBackTakesItsShards) {
    allowFaults();
    sql("UPDATE DataMapTeam SET ItemTypeDrop1 = 'Shard1', ItemTypeDrop2 = 'Shard1' WHERE ID = 1");
    saved::lastTeamMap.set(1);
    bool dropped = false;
    for (int seed = 1; seed < 500 && !dropped; ++seed) {
        const int stars = teamMapStars(1);
        const int shards = shard1();
        seedRandom(seed);
        blockSettings();
        settleTeamBattle(true, 3);
        const TeamOutcome outcome = takeTeamOutcome();
        unblockSettings();
        EXPECT_FALSE(outcome.stored);
        EXPECT_TRUE(outcome.shards.empty());
        EXPECT_EQ(teamMapStars(1), stars);
        EXPECT_EQ(shard1(), shards);
        // The same seed with room to pay shows whether it drops a shard.
        seedRandom(seed);
        settleTeamBattle(true, 3);
        dropped = !takeTeamOutcome().shards.empty();
    }
    EXPECT_TRUE(dropped) << "no seed dropped a shard";
}

}  // namespace
}  // namespace qv
