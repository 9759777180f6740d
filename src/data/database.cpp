#include "data/database.h"

#include <sqlite3.h>

#include <array>
#include <cmath>
#include <tuple>
#include <utility>

#include "engine/files.h"
#include "engine/log.h"

namespace qv {
namespace {

// A record's members in column order, without the ID.
template <class Record>
auto columnsOf(Record& r) {
    using Plain = std::remove_const_t<Record>;
    if constexpr (std::is_same_v<Plain, DataMap>)
        return std::tie(r.SagaName, r.MapName, r.MapStar, r.MapUnlock, r.MapOverAll, r.MoneyDrop, r.ItemTypeDrop,
                        r.ItemDropLv);
    else if constexpr (std::is_same_v<Plain, DataMapTeam>)
        return std::tie(r.MapName, r.MapOverAll, r.MapStar, r.MapUnlock, r.ItemTypeDrop1, r.ItemTypeDrop2, r.MapLv);
    else if constexpr (std::is_same_v<Plain, DataHero>)
        return std::tie(r.HeroName, r.HeroStar, r.OverAll, r.Power, r.Defence, r.Heath, r.Ki, r.GloveID, r.ArmorID,
                        r.BootID, r.ScouterID, r.EarringID, r.KiMeterID, r.Unlock, r.Win, r.Lose);
    else if constexpr (std::is_same_v<Plain, DataItem>)
        return std::tie(r.ItemName, r.PowerAdd, r.DefenceAdd, r.HeathAdd, r.KiAdd, r.ItemStar, r.Used, r.ItemType,
                        r.ItemImage, r.HeroUsed, r.ItemOverAll);
    else if constexpr (std::is_same_v<Plain, DataSkill>)
        return std::tie(r.SkillName, r.PowerAdd, r.Dest, r.SkillStar, r.UpgradeCost, r.Unlock, r.HeroUsed, r.Mode,
                        r.ManaCost, r.Image);
    else if constexpr (std::is_same_v<Plain, DataBonus>)
        return std::tie(r.OverAll, r.Power, r.Defence, r.Heath, r.Ki);
    else
        return std::tie(r.MapsName, r.MapsStar, r.MapsOverAll, r.ItemsDrop);
}

void readColumn(sqlite3_stmt* row, int column, int& value) {
    value = sqlite3_column_int(row, column);
}

void readColumn(sqlite3_stmt* row, int column, float& value) {
    value = static_cast<float>(sqlite3_column_double(row, column));
}

void readColumn(sqlite3_stmt* row, int column, std::string& value) {
    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(row, column));
    value = text ? text : "";
}

template <class Value>
void appendColumns(sqlite3_stmt* row, int count, std::vector<Value>& values) {
    for (int column = 0; column < count; ++column)
        readColumn(row, column, values.emplace_back());
}

int bindValue(sqlite3_stmt* statement, int index, const SqlValue& value) {
    if (const auto* number = std::get_if<int>(&value)) return sqlite3_bind_int(statement, index, *number);
    if (const auto* real = std::get_if<double>(&value))
        return sqlite3_bind_double(statement, index, std::round(*real * 1e6) / 1e6);
    if (const auto* text = std::get_if<std::string_view>(&value))
        return sqlite3_bind_text(statement, index, text->empty() ? "" : text->data(), static_cast<int>(text->size()),
                                 SQLITE_STATIC);
    return sqlite3_bind_null(statement, index);
}

}  // namespace

Database* Database::sharedDB() {
    static Database instance;
    return &instance;
}

bool Database::OpenDBWithFileName(std::string_view name) {
    CloseDB();
    const std::string path = files::writablePath(name);
    int result = sqlite3_open(path.c_str(), &handle_);
    // SQLite looks at the file only when it first needs it.
    if (result == SQLITE_OK) result = sqlite3_exec(handle_, "PRAGMA schema_version", nullptr, nullptr, nullptr);
    if (result != SQLITE_OK) {
        logDebug("SQLITE_OK:{}", SQLITE_OK);
        logError("open db failed ，error :{} ，cause: {} ", result, sqlite3_errmsg(handle_));
        logError("path = {}", path);
        CloseDB();
        return false;
    }
    logDebug("open db success  ");
    logDebug("path = {}", path);
    return true;
}

void Database::CloseDB() {
    sqlite3_finalize(std::exchange(statement_, nullptr));
    sqlite3_close(std::exchange(handle_, nullptr));
}

sqlite3_stmt* Database::prepare(std::string_view sql) {
    if (statement_ && sql == sqlite3_sql(statement_)) {
        sqlite3_clear_bindings(statement_);
        return statement_;
    }
    sqlite3_finalize(statement_);
    sqlite3_prepare_v2(handle_, sql.data(), static_cast<int>(sql.size()), &statement_, nullptr);
    return statement_;
}

bool Database::run(std::string_view sql, std::span<const SqlValue> values) {
    sqlite3_stmt* statement = prepare(sql);
    if (!statement) return false;
    if (!check(sqlite3_bind_parameter_count(statement) == std::ssize(values), "a statement gets one value for each ?"))
        return false;
    int index = 0;
    for (const SqlValue& value : values)
        if (bindValue(statement, ++index, value) != SQLITE_OK) return false;
    while (sqlite3_step(statement) == SQLITE_ROW) {
    }
    return sqlite3_reset(statement) == SQLITE_OK;
}

bool Database::execute(std::string_view sql, std::span<const SqlValue> values) {
    if (!isOpen()) return false;
    if (!run(sql, values)) {
        reportFault(Fault::FailedStatement, fmt::format("Execute failed，error :{} ，cause:{} ",
                                                        sqlite3_errcode(handle_), sqlite3_errmsg(handle_)));
        return false;
    }
    logDebug("Execute success  ");
    return true;
}

bool Database::Execute(std::string_view sql, std::initializer_list<SqlValue> values) {
    return execute(sql, values);
}

bool Database::CreateTable(std::string_view sql) {
    if (!isOpen()) return false;
    if (!run(sql, {})) {
        reportFault(Fault::FailedStatement, fmt::format("create table failed ，error :{} ，cause: {} ",
                                                        sqlite3_errcode(handle_), sqlite3_errmsg(handle_)));
        return false;
    }
    logDebug("create table success ");
    return true;
}

int Database::lastInsertedId() const {
    return isOpen() ? static_cast<int>(sqlite3_last_insert_rowid(handle_)) : 0;
}

void Database::forEachRow(std::string_view sql, const std::function<void(sqlite3_stmt*)>& visit) {
    if (!isOpen()) return;
    sqlite3_stmt* statement = prepare(sql);
    while (statement && sqlite3_step(statement) == SQLITE_ROW)
        visit(statement);
    if (!statement || sqlite3_reset(statement) != SQLITE_OK)
        reportFault(Fault::FailedStatement, fmt::format("error: {}!\n", sqlite3_errmsg(handle_)));
}

template <class Record>
std::vector<Record> Database::readTable(std::string_view sql) {
    std::vector<Record> records;
    forEachRow(sql, [&](sqlite3_stmt* row) {
        Record& record = records.emplace_back();
        int column = 0;
        if constexpr (requires { record.ID; }) readColumn(row, column++, record.ID);
        std::apply([&](auto&... member) { (readColumn(row, column++, member), ...); }, columnsOf(record));
    });
    return records;
}

template <class Record>
bool Database::insertRow(std::string_view sql, const Record& record) {
    return execute(
        sql, std::apply([](const auto&... member) { return std::array{SqlValue(member)...}; }, columnsOf(record)));
}

std::vector<DataMap> Database::GetDataMap() {
    return readTable<DataMap>("select * from DataMap ");
}

std::vector<DataMapTeam> Database::GetDataMapTeam() {
    return readTable<DataMapTeam>("select * from DataMapTeam ");
}

std::vector<DataHero> Database::GetDataHero() {
    return readTable<DataHero>("select * from DataHero ");
}

std::vector<DataItem> Database::GetDataItem() {
    return readTable<DataItem>("select * from DataItem ");
}

std::vector<DataSkill> Database::GetDataSkill() {
    return readTable<DataSkill>("select * from DataSkill ");
}

std::vector<DataBonus> Database::GetDataBonus() {
    return readTable<DataBonus>("select * from DataBonus ");
}

std::vector<DataArenaMap> Database::GetDataArenaMap() {
    return readTable<DataArenaMap>("select * from DataArenaMap ");
}

std::vector<std::string> Database::GetDataTeam() {
    std::vector<std::string> names;
    forEachRow("select * from DataTeam ", [&](sqlite3_stmt* row) { appendColumns(row, 4, names); });
    return names;
}

std::vector<int> Database::GetDataShard() {
    std::vector<int> counts;
    forEachRow("select * from DataShard ", [&](sqlite3_stmt* row) { appendColumns(row, 4, counts); });
    return counts;
}

std::vector<std::string> Database::tableNames() {
    std::vector<std::string> names;
    forEachRow("select name from sqlite_master where type = 'table'",
               [&](sqlite3_stmt* row) { appendColumns(row, 1, names); });
    return names;
}

bool Database::InsertDataMap(const DataMap& map) {
    return insertRow(
        "insert into DataMap(SagaName, MapName, MapStar, MapUnlock, MapOverAll, MoneyDrop, ItemTypeDrop, ItemDropLv) "
        "values (?, ?, ?, ?, ?, ?, ?, ?)",
        map);
}

bool Database::InsertDataMapTeam(const DataMapTeam& map) {
    return insertRow(
        "insert into DataMapTeam(MapName, MapOverAll, MapStar, MapUnlock, ItemTypeDrop1, ItemTypeDrop2, MapLv) values "
        "(?, ?, ?, ?, ?, ?, ?)",
        map);
}

bool Database::InsertDataHero(const DataHero& hero) {
    return insertRow(
        "insert into DataHero(HeroName, HeroStar, OverAll, Power, Defence, Heath, Ki, GloveID, ArmorID, BootID, "
        "ScouterID, EarringID, KiMeterID, Unlock, Win, Lose) values (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)",
        hero);
}

bool Database::InsertDataItem(const DataItem& item) {
    return insertRow(
        "insert into DataItem(ItemName, PowerAdd, DefenceAdd, HeathAdd, KiAdd, ItemStar, Used, ItemType, ItemImage, "
        "HeroUsed, ItemOverAll) values (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)",
        item);
}

bool Database::InsertDataSkill(const DataSkill& skill) {
    return insertRow(
        "insert into DataSkill(SkillName, PowerAdd, Dest, SkillStar, UpgradeCost, Unlock, HeroUsed, Mode, ManaCost, "
        "Image) values (?, ?, ?, ?, ?, ?, ?, ?, ?, ?)",
        skill);
}

bool Database::InsertDataBonus(const DataBonus& bonus) {
    return insertRow("insert into DataBonus(OverAll, Power, Defence, Heath, Ki) values (?, ?, ?, ?, ?)", bonus);
}

bool Database::InsertDataArenaMap(const DataArenaMap& opponent) {
    return insertRow("insert into DataArenaMap(MapsName, MapsStar, MapsOverAll, ItemsDrop) values (?, ?, ?, ?)",
                     opponent);
}

Connection::Connection()
    : opened_(!Database::sharedDB()->isOpen() && Database::sharedDB()->OpenDBWithFileName(kDatabaseFile)) {}

Connection::~Connection() {
    if (opened_) Database::sharedDB()->CloseDB();
}

bool transact(const std::function<bool(Database&)>& change) {
    const Connection db;
    if (!db->Execute("SAVEPOINT change")) return false;
    if (change(*Database::sharedDB()) && db->Execute("RELEASE change")) return true;
    if (db->Execute("ROLLBACK TO change")) db->Execute("RELEASE change");
    return false;
}

}  // namespace qv
