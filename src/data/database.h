// The only code that touches "db.db". Nothing keeps it open: each reading or change takes a Connection of its own.
//
//     const auto heroes = Connection()->GetDataHero();
//     Connection()->Execute("UPDATE DataHero SET Win = ? WHERE ID = ?", {wins, hero.ID});
//     const bool stored = transact([&](Database& db) { return db.Execute(...) && db.InsertDataItem(item); });
//
// A read gives its rows, or nothing where the file cannot be opened or the read fails on the way: a table that could
// not be read is never one without rows. Writes return false then. A change (transact) stops at its first failure: once
// any of its statements fails, or SQLite has ended its transaction by itself, no further statement of it runs, and
// nothing of it is stored. A commit that SQLite answers with a failed sync of the folder once the journal is deleted is
// in the file, and is stored, though not durable.
#pragma once

#include <functional>
#include <initializer_list>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "data/records.h"
#include "engine/disk.h"

struct sqlite3;
struct sqlite3_session;
struct sqlite3_stmt;
struct sqlite3_value;

namespace qv {

namespace schema {
struct Table;
}

inline constexpr const char* kDatabaseFile = "db.db";

// The rows of a table, in ID order, or nothing where they could not be read.
template <class Record>
using Rows = std::optional<std::vector<Record>>;

// What a "?" of a statement stands for. Reals are stored rounded to six decimals.
using SqlValue = std::variant<std::monostate, int, double, std::string_view>;

// What a recorded change changed, for undo(). SQLite's record (its changeset) holds the tables that have an ID; it
// leaves out those that have none, whose rows are kept here as they were before the change and after it.
struct RecordedChange {
    struct KeylessTable {
        using Row = std::vector<std::shared_ptr<sqlite3_value>>;
        std::string_view name;
        std::vector<Row> before;
        std::vector<Row> after;
    };

    std::string changeset;
    std::vector<KeylessTable> keyless;  // Those whose rows the change changed.
    // False where the commit is in db.db but the folder could not be synced after its journal was deleted: the change
    // is stored, and may not outlast a power cut.
    bool durable = true;
};

class Database {
public:
    static Database* sharedDB();

    // False also for a file that is no database, which is left as it is. Prefer a Connection to these two.
    bool OpenDBWithFileName(std::string_view name);
    void CloseDB();
    bool isOpen() const { return handle_ != nullptr; }

    // One statement. A failure is reported as a fault. Inside a change that has failed, none runs.
    bool Execute(std::string_view sql, std::initializer_list<SqlValue> values = {});
    bool CreateTable(std::string_view sql);
    int lastInsertedId() const;
    // How many rows the last statement inserted, changed or deleted.
    int changedRows() const;
    // How many reads have failed, or found the file closed, since the game started.
    int failedReads() const { return failedReads_; }

    // Whole tables, in ID order.
    Rows<DataMap> GetDataMap();
    Rows<DataMapTeam> GetDataMapTeam();
    Rows<DataHero> GetDataHero();
    Rows<DataItem> GetDataItem();
    Rows<DataSkill> GetDataSkill();
    Rows<DataBonus> GetDataBonus();
    Rows<DataArenaMap> GetDataArenaMap();
    // The four hero names, and the four shard counts.
    Rows<std::string> GetDataTeam();
    Rows<int> GetDataShard();

    // The record's ID is ignored: the table assigns the next one.
    bool InsertDataMap(const DataMap& map);
    bool InsertDataMapTeam(const DataMapTeam& map);
    bool InsertDataHero(const DataHero& hero);
    bool InsertDataItem(const DataItem& item);
    bool InsertDataSkill(const DataSkill& skill);
    bool InsertDataBonus(const DataBonus& bonus);
    bool InsertDataArenaMap(const DataArenaMap& opponent);

    // Each creates a table with its first-run rows.
    bool CreateDataMap();
    bool CreateDataMapTeam();
    bool CreateDataHero();
    bool CreateDataItem();
    bool CreateDataSkill();
    bool CreateDataBonus();
    bool CreateDataTeam();
    bool CreateDataShard();
    bool CreateDataArenaMap();

    // Stores all of `change` or none of it, as transact does, and returns what it changed in every table, for undo(),
    // and whether the commit is durable; nothing if it was not stored. A change whose record cannot be made is not
    // stored either. Only an outermost transaction can be undone so: inside a change, none is recorded.
    std::optional<RecordedChange> transactRecorded(const std::function<bool(Database&)>& change);
    // Reverts the changes of transactRecorded() in one transaction, if nothing has changed them since: a table without
    // an ID that no longer holds the rows that the change left is a conflict, as a changed row of SQLite's record is.
    bool undo(const RecordedChange& changes);

    // Whether a change (a transaction) is open, which a step that must reach the file at once refuses.
    bool inChange() const { return changes_ > 0; }

private:
    friend bool createMissingTables();
    friend disk::Written transactWritten(const std::function<bool(Database&)>& change);

    Database() = default;
    sqlite3_stmt* prepare(std::string_view sql);
    bool run(std::string_view sql, std::span<const SqlValue> values);
    bool execute(std::string_view sql, std::span<const SqlValue> values);
    // False where the rows could not all be read.
    [[nodiscard]] bool forEachRow(std::string_view sql, const std::function<void(sqlite3_stmt*)>& visit);
    Rows<std::string> tableNames();
    // Whether a statement must not run, as one of a change that has failed. It notes a change whose transaction
    // SQLite has ended by itself as failed.
    bool refusesStatement();
    // A statement of a change has failed.
    void failChange();
    // Inside another change, a part that is stored counts as durable, as the outer one commits it.
    disk::Written change(const std::function<bool(Database&)>& change);
    // Ends the running change's transaction, or its part of an outer one, with ROLLBACK TO or RELEASE, even where
    // the change has failed.
    bool endChange(std::string_view sql);
    // Tells that `sql`, which ends a change, has failed.
    bool failedEnd(std::string_view sql);
    // The outermost RELEASE, which commits, and how it ended: what db.db holds. A commit that SQLite answers with a
    // failed sync of the folder after it deleted the journal is in db.db all the same, whatever ending the transaction
    // then meets: it is stored, but not durable, and told as a failed write. A RELEASE that leaves a transaction open
    // has committed nothing.
    disk::Written commit();
    // Whether a RELEASE that SQLite answered with `answer` has committed all the same: SQLite commits a change as it
    // deletes its journal, and some failures come only after that.
    bool committedAnyway(int answer);
    // Leaves the connection outside any transaction, as an outermost change must: with a ROLLBACK, and where that
    // fails too, by closing the connection, at which SQLite rolls back what is left, and opening it again for what
    // follows (which a failure to open leaves closed: the next Connection tries again).
    void endTransaction();
    // The rows of the table, each value copied, or nothing where they cannot all be read and copied.
    std::optional<std::vector<RecordedChange::KeylessTable::Row>> copyRows(const schema::Table& table);
    // The rows of each table without an ID, in the order of schema.h; nothing where one cannot be read.
    std::optional<std::vector<std::vector<RecordedChange::KeylessTable::Row>>> keylessRows();
    // Puts the rows of a table without an ID back as they were before a change, if it holds those that the change left.
    bool restoreKeyless(const RecordedChange::KeylessTable& table);
    // The statements come from schema.h, which reads every column by its name.
    template <class Record>
    Rows<Record> readTable();
    template <class Record>
    bool insertRow(const Record& record);
    bool insertRow(std::string_view table, std::span<const SqlValue> values);
    bool createTable(std::string_view name);

    sqlite3* handle_ = nullptr;
    std::string name_;                        // Of the file that handle_ has open.
    std::vector<sqlite3_session*> sessions_;  // The records of changes being made, which closing deletes.
    sqlite3_stmt* statement_ = nullptr;  // The last one, kept because rows are written in runs of the same statement.
    int failedReads_ = 0;
    int changes_ = 0;            // How many changes are running, one inside another.
    bool changeFailed_ = false;  // Whether one of their statements has failed, which fails them all.
};

// Whether any read has failed since it was made.
class ReadCheck {
public:
    ReadCheck() : before_(Database::sharedDB()->failedReads()) {}
    bool failed() const { return Database::sharedDB()->failedReads() != before_; }

private:
    int before_;
};

// Keeps "db.db" open while it exists. One that is made inside another shares its connection.
class Connection {
public:
    Connection();
    ~Connection();
    Connection(const Connection&) = delete;
    Connection& operator=(const Connection&) = delete;

    explicit operator bool() const { return Database::sharedDB()->isOpen(); }
    Database* operator->() const { return Database::sharedDB(); }

private:
    bool opened_;
};

// Stores all of `change` or none of it: it is undone if it returns false, or if any of its statements fails (a read
// too), whatever `change` made of what it read; from that failure on, no further statement of it runs. True once it
// is stored, which a commit that is in db.db is, even where the folder could not be synced after it (then it is told
// as a failed write, and a recorded change says that it is not durable). Inside another transaction it becomes a part
// of that one: a statement of it that fails fails the outer one too, while a part that only returns false is undone
// alone.
[[nodiscard]] bool transact(const std::function<bool(Database&)>& change);
// The same, saying how its commit ended, for a write that counts on the change and must follow it only once it is
// durable. Inside another transaction a part that is stored counts as durable, as the outer one commits it.
[[nodiscard]] disk::Written transactWritten(const std::function<bool(Database&)>& change);

// Creates and fills those of the nine tables that are not there, in one transaction.
bool createMissingTables();
// Empties the arena's table, so that its IDs start at 1 again.
bool resetArenaTable();

}  // namespace qv
