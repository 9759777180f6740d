// The only code that touches "db.db". Nothing keeps it open: each reading or change takes a Connection of its own.
//
//     const auto heroes = Connection()->GetDataHero();
//     Connection()->Execute("UPDATE DataHero SET Win = ? WHERE ID = ?", {wins, hero.ID});
//     const bool stored = transact([&](Database& db) { return db.Execute(...) && db.InsertDataItem(item); });
//
// When the file cannot be opened, reads are empty and writes return false. A read that fails part way gives the rows
// before the failure, and is counted: a transaction in which a read fails stores nothing, and a ReadCheck tells a
// table that could not be read from one that has no rows.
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

// What a "?" of a statement stands for. Reals are stored rounded to six decimals.
using SqlValue = std::variant<std::monostate, int, double, std::string_view>;

class Database {
public:
    static Database* sharedDB();

    // False also for a file that is no database, which is left as it is. Prefer a Connection to these two.
    bool OpenDBWithFileName(std::string_view name);
    void CloseDB();
    bool isOpen() const { return handle_ != nullptr; }

    // One statement. A failure is reported as a fault.
    bool Execute(std::string_view sql, std::initializer_list<SqlValue> values = {});
    bool CreateTable(std::string_view sql);
    int lastInsertedId() const;
    // How many rows the last statement inserted, changed or deleted.
    int changedRows() const;
    // How many reads have failed, or found the file closed, since the game started.
    int failedReads() const { return failedReads_; }

    // Whole tables, in ID order.
    std::vector<DataMap> GetDataMap();
    std::vector<DataMapTeam> GetDataMapTeam();
    std::vector<DataHero> GetDataHero();
    std::vector<DataItem> GetDataItem();
    std::vector<DataSkill> GetDataSkill();
    std::vector<DataBonus> GetDataBonus();
    std::vector<DataArenaMap> GetDataArenaMap();
    // The four hero names, and the four shard counts.
    std::vector<std::string> GetDataTeam();
    std::vector<int> GetDataShard();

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

    Database() = default;
    sqlite3_stmt* prepare(std::string_view sql);
    bool run(std::string_view sql, std::span<const SqlValue> values);
    bool execute(std::string_view sql, std::span<const SqlValue> values);
    void forEachRow(std::string_view sql, const std::function<void(sqlite3_stmt*)>& visit);
    std::vector<std::string> tableNames();
    // The statements come from schema.h, which reads every column by its name.
    template <class Record>
    std::vector<Record> readTable();
    template <class Record>
    bool insertRow(const Record& record);
    bool insertRow(std::string_view table, std::span<const SqlValue> values);
    bool createTable(std::string_view name);

    sqlite3* handle_ = nullptr;
    sqlite3_stmt* statement_ = nullptr;  // The last one, kept because rows are written in runs of the same statement.
    int failedReads_ = 0;
};

// Whether any read has failed since it was made. A decision that rests on what was read, outside a transaction, asks
// it: a table that could not be read is not one without rows.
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

// Stores all of `change` or none of it: it is undone if it returns false, or if a read fails on the way, whatever
// `change` made of what it read. True once it is stored. Inside another transaction it becomes a part of that one,
// which then fails too when a read of it failed.
[[nodiscard]] bool transact(const std::function<bool(Database&)>& change);

// Whether SQLite's answer `result` (with the errno behind it, on `handle`) is that the disk has no room, which is then
// noted (engine/disk.h). Such a failure is no damage of the save. Any other failed write (a save or folder that may not
// be written, a disk that fails) is noted too, as one that cannot be written.
bool noteIfOutOfRoom(sqlite3* handle, int result);

// Creates and fills those of the nine tables that are not there, in one transaction.
bool createMissingTables();
// Empties the arena's table, so that its IDs start at 1 again.
bool resetArenaTable();

}  // namespace qv
