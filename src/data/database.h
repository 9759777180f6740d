// The only code that touches "db.db". Nothing keeps it open: each reading or change takes a Connection of its own.
//
//     const auto heroes = Connection()->GetDataHero();
//     Connection()->Execute("UPDATE DataHero SET Win = ? WHERE ID = ?", {wins, hero.ID});
//     const bool stored = transact([&](Database& db) { return db.Execute(...) && db.InsertDataItem(item); });
//
// A read gives its rows, or nothing where the file cannot be opened or the read fails on the way: a table that could
// not be read is never one without rows. Writes return false then. A change (transact) stops at its first failure: once
// any of its statements fails, or SQLite has ended its transaction by itself, no further statement of it runs, and
// nothing of it is stored.
#pragma once

#include <functional>
#include <initializer_list>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "data/records.h"

struct sqlite3;
struct sqlite3_stmt;

namespace qv {

inline constexpr const char* kDatabaseFile = "db.db";

// The rows of a table, in ID order, or nothing where they could not be read.
template <class Record>
using Rows = std::optional<std::vector<Record>>;

// What a "?" of a statement stands for. Reals are stored rounded to six decimals.
using SqlValue = std::variant<std::monostate, int, double, std::string_view>;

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

    // Stores all of `change` or none of it, as transact does, and returns what it changed in the tables that have an
    // ID, for undo(); nothing if it was not stored. A change whose record cannot be made is not stored either. Only an
    // outermost transaction can be undone so.
    std::optional<std::string> transactRecorded(const std::function<bool(Database&)>& change);
    // Reverts the changes of transactRecorded() in one step, if nothing has changed them since.
    bool undo(const std::string& changes);

private:
    friend bool createMissingTables();
    friend bool transact(const std::function<bool(Database&)>& change);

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
    bool change(const std::function<bool(Database&)>& change);
    // Ends the running change's transaction, or its part of an outer one, with ROLLBACK TO or RELEASE, even where
    // the change has failed.
    bool endChange(std::string_view sql);
    // The statements come from schema.h, which reads every column by its name.
    template <class Record>
    Rows<Record> readTable();
    template <class Record>
    bool insertRow(const Record& record);
    bool insertRow(std::string_view table, std::span<const SqlValue> values);
    bool createTable(std::string_view name);

    sqlite3* handle_ = nullptr;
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
// is stored. Inside another transaction it becomes a part of that one: a statement of it that fails fails the outer
// one too, while a part that only returns false is undone alone.
[[nodiscard]] bool transact(const std::function<bool(Database&)>& change);

// Creates and fills those of the nine tables that are not there, in one transaction.
bool createMissingTables();
// Empties the arena's table, so that its IDs start at 1 again.
bool resetArenaTable();

}  // namespace qv
