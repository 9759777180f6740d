/*
 * Keeps the one SQLite connection to the save and runs every statement on it. Records are read and
 * inserted by walking RecordTable's fields beside the columns of schema.h, from which the SQL is
 * made. Writes that belong together run inside change(), where nested calls become savepoints of
 * one transaction; a failed statement or read sets changeFailed_, which refuses the rest until the
 * outermost change has ended. transactRecorded also captures what a change did, so that undo can
 * reverse it. A Connection must be alive around the work, and the outermost one closes the
 * database.
 */
#include "data/database.h"

// The session extension records a transaction's changes so that they can be undone.
#define SQLITE_ENABLE_SESSION
#define SQLITE_ENABLE_PREUPDATE_HOOK
#include <sqlite3.h>

#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <tuple>
#include <utility>

#include "data/schema.h"
#include "data/write_errors.h"
#include "engine/disk.h"
#include "engine/files.h"
#include "engine/log.h"

namespace qv {
namespace {

// A record's member for each column of its table, in the order of schema.h, which checks below that the names agree.
template <class Member>
struct Field {
    std::string_view name;
    Member member;
};
// Lets Field{"ID", &R::ID} deduce the type of its member pointer, so that fields of int, float and
// text can stand in one tuple.
template <class Member>
Field(std::string_view, Member) -> Field<Member>;

// Declared without a body, so a record that has no specialization fails to compile instead of
// failing when it is read.
template <class Record>
struct RecordTable;

template <>
struct RecordTable<DataMap> {
    static constexpr std::span<const schema::Column> columns = schema::kDataMap;
    static constexpr std::string_view name = "DataMap";
    using R = DataMap;
    static constexpr auto fields = std::tuple{Field{"ID", &R::ID},
                                              Field{"SagaName", &R::SagaName},
                                              Field{"MapName", &R::MapName},
                                              Field{"MapStar", &R::MapStar},
                                              Field{"MapUnlock", &R::MapUnlock},
                                              Field{"MapOverAll", &R::MapOverAll},
                                              Field{"MoneyDrop", &R::MoneyDrop},
                                              Field{"ItemTypeDrop", &R::ItemTypeDrop},
                                              Field{"ItemDropLv", &R::ItemDropLv}};
};

template <>
struct RecordTable<DataMapTeam> {
    static constexpr std::span<const schema::Column> columns = schema::kDataMapTeam;
    static constexpr std::string_view name = "DataMapTeam";
    using R = DataMapTeam;
    static constexpr auto fields = std::tuple{Field{"ID", &R::ID},
                                              Field{"MapName", &R::MapName},
                                              Field{"MapOverAll", &R::MapOverAll},
                                              Field{"MapStar", &R::MapStar},
                                              Field{"MapUnlock", &R::MapUnlock},
                                              Field{"ItemTypeDrop1", &R::ItemTypeDrop1},
                                              Field{"ItemTypeDrop2", &R::ItemTypeDrop2},
                                              Field{"MapLv", &R::MapLv}};
};

template <>
struct RecordTable<DataHero> {
    static constexpr std::span<const schema::Column> columns = schema::kDataHero;
    static constexpr std::string_view name = "DataHero";
    using R = DataHero;
    static constexpr auto fields = std::tuple{Field{"ID", &R::ID},
                                              Field{"HeroName", &R::HeroName},
                                              Field{"HeroStar", &R::HeroStar},
                                              Field{"OverAll", &R::OverAll},
                                              Field{"Power", &R::Power},
                                              Field{"Defence", &R::Defence},
                                              Field{"Heath", &R::Heath},
                                              Field{"Ki", &R::Ki},
                                              Field{"GloveID", &R::GloveID},
                                              Field{"ArmorID", &R::ArmorID},
                                              Field{"BootID", &R::BootID},
                                              Field{"ScouterID", &R::ScouterID},
                                              Field{"EarringID", &R::EarringID},
                                              Field{"KiMeterID", &R::KiMeterID},
                                              Field{"Unlock", &R::Unlock},
                                              Field{"Win", &R::Win},
                                              Field{"Lose", &R::Lose}};
};

template <>
struct RecordTable<DataItem> {
    static constexpr std::span<const schema::Column> columns = schema::kDataItem;
    static constexpr std::string_view name = "DataItem";
    using R = DataItem;
    static constexpr auto fields = std::tuple{Field{"ID", &R::ID},
                                              Field{"ItemName", &R::ItemName},
                                              Field{"PowerAdd", &R::PowerAdd},
                                              Field{"DefenceAdd", &R::DefenceAdd},
                                              Field{"HeathAdd", &R::HeathAdd},
                                              Field{"KiAdd", &R::KiAdd},
                                              Field{"ItemStar", &R::ItemStar},
                                              Field{"Used", &R::Used},
                                              Field{"ItemType", &R::ItemType},
                                              Field{"ItemImage", &R::ItemImage},
                                              Field{"HeroUsed", &R::HeroUsed},
                                              Field{"ItemOverAll", &R::ItemOverAll}};
};

template <>
struct RecordTable<DataSkill> {
    static constexpr std::span<const schema::Column> columns = schema::kDataSkill;
    static constexpr std::string_view name = "DataSkill";
    using R = DataSkill;
    static constexpr auto fields = std::tuple{Field{"ID", &R::ID},
                                              Field{"SkillName", &R::SkillName},
                                              Field{"PowerAdd", &R::PowerAdd},
                                              Field{"Dest", &R::Dest},
                                              Field{"SkillStar", &R::SkillStar},
                                              Field{"UpgradeCost", &R::UpgradeCost},
                                              Field{"Unlock", &R::Unlock},
                                              Field{"HeroUsed", &R::HeroUsed},
                                              Field{"Mode", &R::Mode},
                                              Field{"ManaCost", &R::ManaCost},
                                              Field{"Image", &R::Image}};
};

template <>
struct RecordTable<DataBonus> {
    static constexpr std::span<const schema::Column> columns = schema::kDataBonus;
    static constexpr std::string_view name = "DataBonus";
    using R = DataBonus;
    static constexpr auto fields =
        std::tuple{Field{"OverAll", &R::OverAll}, Field{"Power", &R::Power}, Field{"Defence", &R::Defence},
                   Field{"Heath", &R::Heath}, Field{"Ki", &R::Ki}};
};

template <>
struct RecordTable<DataArenaMap> {
    static constexpr std::span<const schema::Column> columns = schema::kDataArenaMap;
    static constexpr std::string_view name = "DataArenaMap";
    using R = DataArenaMap;
    static constexpr auto fields =
        std::tuple{Field{"ID", &R::ID}, Field{"MapsName", &R::MapsName}, Field{"MapsStar", &R::MapsStar},
                   Field{"MapsOverAll", &R::MapsOverAll}, Field{"ItemsDrop", &R::ItemsDrop}};
};

// True when the record names every column of its table, in the table's order, and the table is one of the nine.
template <class Record>
constexpr bool matchesSchema() {
    using T = RecordTable<Record>;
    // The sizes are compared first, and && stops at the first false, so columns[index++] is never
    // read past the end. The fold runs from left to right, which ties the first field to the first
    // column, and so on.
    return std::apply(
               [](const auto&... field) {
                   std::size_t index = 0;
                   return sizeof...(field) == T::columns.size() && ((field.name == T::columns[index++].name) && ...);
               },
               T::fields) &&
           std::ranges::any_of(schema::kTables, [](const schema::Table& table) {
               // Comparing the data pointers shows that the record's columns are the very array of
               // the table found by name. The statements are made from that table, so their column
               // order is the one checked against the fields.
               return table.name == T::name && table.columns.data() == T::columns.data();
           });
}
static_assert(matchesSchema<DataMap>() && matchesSchema<DataMapTeam>() && matchesSchema<DataHero>() &&
                  matchesSchema<DataItem>() && matchesSchema<DataSkill>() && matchesSchema<DataBonus>() &&
                  matchesSchema<DataArenaMap>(),
              "records.h and schema.h name the same columns");

const schema::Table* findTable(std::string_view name) {
    // An unknown name gives null. createTable and the insertRow that takes a table's name test for
    // that; the functions that read and insert records dereference at once, relying on the
    // static_assert above.
    const auto found = std::ranges::find(schema::kTables, name, &schema::Table::name);
    return found == schema::kTables.end() ? nullptr : &*found;
}

// The statements that read and fill a table, made once from its columns. Inserting gives every column but the ID.
struct Statements {
    std::string select;
    std::string insert;
};

// A table T with the columns ID, A and B, where ID has the type kId, gives "SELECT ID, A, B FROM
// T" and "INSERT INTO T(A, B) VALUES (?, ?)".
Statements statementsOf(const schema::Table& table) {
    std::vector<std::string_view> names;
    std::vector<std::string_view> inserted;
    for (const schema::Column& column : table.columns) {
        names.push_back(column.name);
        // Whoever binds values for this statement must leave out the same columns and keep the
        // order of the others; insertRow for records applies the same test of the type.
        if (column.type != schema::kId) inserted.push_back(column.name);
    }
    const std::vector<std::string_view> marks(inserted.size(), "?");
    return {
        fmt::format("SELECT {} FROM {}", fmt::join(names, ", "), table.name),
        fmt::format("INSERT INTO {}({}) VALUES ({})", table.name, fmt::join(inserted, ", "), fmt::join(marks, ", "))};
}

const Statements& statements(const schema::Table& table) {
    static const auto all = [] {
        std::array<Statements, schema::kTables.size()> made;
        std::ranges::transform(schema::kTables, made.begin(), statementsOf);
        return made;
    }();
    // The index is the table's distance from the start of kTables, so `table` must be an element
    // of that array. A copy of a Table would give an index that means nothing.
    return all[&table - schema::kTables.data()];
}

const std::string& selectStatement(const schema::Table& table) {
    return statements(table).select;
}

const std::string& insertStatement(const schema::Table& table) {
    return statements(table).insert;
}

void readColumn(sqlite3_stmt* row, int column, int& value) {
    // SQLite converts what it finds: a NULL reads as 0 here and in the float overload.
    value = sqlite3_column_int(row, column);
}

void readColumn(sqlite3_stmt* row, int column, float& value) {
    value = static_cast<float>(sqlite3_column_double(row, column));
}

void readColumn(sqlite3_stmt* row, int column, std::string& value) {
    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(row, column));
    // A NULL column gives a null pointer, from which no std::string may be made, so it reads as
    // empty text. The text is copied here because SQLite's buffer lasts just until the statement
    // moves on.
    value = text ? text : "";
}

template <class Value>
void appendColumns(sqlite3_stmt* row, int count, std::vector<Value>& values) {
    // Values are appended without a mark between rows: two rows of four columns give eight values,
    // the second row beginning at index 4.
    for (int column = 0; column < count; ++column)
        readColumn(row, column, values.emplace_back());
}

int bindValue(sqlite3_stmt* statement, int index, const SqlValue& value) {
    if (const auto* number = std::get_if<int>(&value)) return sqlite3_bind_int(statement, index, *number);
    // Rounding to six decimals removes the noise of a float widened to double: 0.1f arrives as
    // 0.10000000149, becomes 100000.00149 when multiplied, rounds to 100000 and is stored as 0.1.
    if (const auto* real = std::get_if<double>(&value))
        return sqlite3_bind_double(statement, index, std::round(*real * 1e6) / 1e6);
    // An empty view may hold a null pointer, which SQLite would bind as NULL, so "" takes its
    // place. SQLITE_STATIC means that SQLite keeps no copy: the text must live until the statement
    // has run, which holds as run() binds and steps within one call.
    if (const auto* text = std::get_if<std::string_view>(&value))
        return sqlite3_bind_text(statement, index, text->empty() ? "" : text->data(), static_cast<int>(text->size()),
                                 SQLITE_STATIC);
    return sqlite3_bind_null(statement, index);
}

using Row = RecordedChange::KeylessTable::Row;

// The tables that SQLite's record of a change leaves out, as they have no primary key: those of schema.h without an ID.
const std::vector<const schema::Table*>& keylessTables() {
    // Made once, with pointers into schema::kTables. The order stays the same from call to call,
    // which lets transactRecorded compare the copies before and after a change by index.
    static const std::vector<const schema::Table*> tables = [] {
        std::vector<const schema::Table*> found;
        for (const schema::Table& table : schema::kTables)
            if (std::ranges::none_of(table.columns,
                                     [](const schema::Column& column) { return column.type == schema::kId; }))
                found.push_back(&table);
        return found;
    }();
    return tables;
}

bool sameValue(sqlite3_value* one, sqlite3_value* other) {
    // The stored types must agree before the values are compared, so the integer 1 and the real
    // 1.0 are different. Two NULLs are the same here, unlike in an SQL comparison.
    const int type = sqlite3_value_type(one);
    if (type != sqlite3_value_type(other)) return false;
    switch (type) {
        case SQLITE_INTEGER: return sqlite3_value_int64(one) == sqlite3_value_int64(other);
        case SQLITE_FLOAT: return sqlite3_value_double(one) == sqlite3_value_double(other);
        case SQLITE_NULL: return true;
        default: break;
    }
    // The pointer is fetched before the length, since sqlite3_value_bytes gives the size of the
    // form that was last asked for. An empty blob gives a null pointer and counts as length 0.
    const auto bytesOf = [type](sqlite3_value* value) {
        const void* bytes =
            type == SQLITE_TEXT ? static_cast<const void*>(sqlite3_value_text(value)) : sqlite3_value_blob(value);
        return std::string_view(static_cast<const char*>(bytes), bytes ? sqlite3_value_bytes(value) : 0);
    };
    return bytesOf(one) == bytesOf(other);
}

bool sameRows(const std::vector<Row>& one, const std::vector<Row>& other) {
    // Both the number of rows and their positions count: the same rows in another order are not
    // the same.
    return std::ranges::equal(one, other, [](const Row& a, const Row& b) {
        return std::ranges::equal(a, b, [](const auto& x, const auto& y) { return sameValue(x.get(), y.get()); });
    });
}

// Notes what SQLite's answer `result` (with the call of the file system behind it, on `handle`) says of the save
// (engine/disk.h): a write that failed for want of room, or for another reason (a save or folder that may not be
// written, a disk that fails). Neither is damage of the save; nor is a read that fails, which is not noted, since it is
// no failed write: the caller tells it.
void noteFailedWrite(sqlite3* handle, int result) {
    if (const std::optional<disk::FailedCall> call = failedCallOf(handle, result)) disk::note(disk::failureOf(*call));
}

}  // namespace

Database* Database::sharedDB() {
    static Database instance;
    return &instance;
}

bool Database::OpenDBWithFileName(std::string_view name) {
    // Opening replaces whatever connection was open, together with its cached statement and its
    // sessions.
    CloseDB();
    const std::string path = files::writablePath(name);
    // Each step runs only if the one before it succeeded, so `result` ends as the first failure. A
    // file layer that cannot be installed is treated as memory that ran out and takes the same way
    // out.
    int result = useFileLayer() ? sqlite3_open(path.c_str(), &handle_) : SQLITE_NOMEM;
    // SQLite looks at the file only when it first needs it.
    if (result == SQLITE_OK) result = sqlite3_exec(handle_, "PRAGMA schema_version", nullptr, nullptr, nullptr);
    // A commit syncs the folder once its journal is deleted, so that a power cut cannot bring the journal back and
    // undo a change after what counts on it (a price in settings.xml) is written.
    if (result == SQLITE_OK) result = sqlite3_exec(handle_, "PRAGMA synchronous = EXTRA", nullptr, nullptr, nullptr);
    // sqlite3_open can leave a handle behind even when it fails, and that handle must be closed.
    // It is closed last, because the note and the message above are read from it.
    if (result != SQLITE_OK) {
        noteFailedWrite(handle_, result);
        logDebug("SQLITE_OK:{}", SQLITE_OK);
        logError("open db failed ，error :{} ，cause: {} ", result, sqlite3_errmsg(handle_));
        logError("path = {}", path);
        CloseDB();
        return false;
    }
    // Kept only once the database is open; endTransaction uses it to open the same file again.
    name_ = name;
    logDebug("open db success  ");
    logDebug("path = {}", path);
    return true;
}

void Database::CloseDB() {
    // A record of a change does not outlast its connection.
    for (sqlite3_session* session : std::exchange(sessions_, {}))
        sqlite3session_delete(session);
    // The statement goes before the connection, since sqlite3_close refuses to close one that
    // still has statements. The exchanges leave null behind, so closing twice does nothing the
    // second time.
    sqlite3_finalize(std::exchange(statement_, nullptr));
    sqlite3_close(std::exchange(handle_, nullptr));
}

sqlite3_stmt* Database::prepare(std::string_view sql) {
    // One compiled statement is cached, and the same text used again, as for a run of inserts,
    // gets it back without its old bindings. Other text finalizes it, so a pointer from here is
    // good only until the next prepare, and a visitor of forEachRow must not run statements of its
    // own.
    if (statement_ && sql == sqlite3_sql(statement_)) {
        sqlite3_clear_bindings(statement_);
        return statement_;
    }
    sqlite3_finalize(statement_);
    // On failure SQLite sets statement_ to null, so the callers test the pointer and no finalized
    // statement stays in the cache.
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
    // Rows that a statement yields are skipped, so that it runs to its end.
    while (sqlite3_step(statement) == SQLITE_ROW) {
    }
    // The reset returns the error of the last step, so one test covers both. It also readies the
    // cached statement for its next use and ends the locks that it held.
    return sqlite3_reset(statement) == SQLITE_OK;
}

bool Database::refusesStatement() {
    // Outside a change this is false: failChange sets the flag only inside one, and the outermost
    // change clears it as it ends. In a change that has failed the answer stays true without
    // asking SQLite again.
    if (changes_ == 0 || changeFailed_) return changeFailed_;
    // SQLite ends a transaction by itself on some failures (an I/O error, a full disk, no memory): what would run now
    // would be stored statement by statement, outside the change.
    if (sqlite3_get_autocommit(handle_)) {
        logError("The change's transaction has ended, so nothing more of the change runs");
        changeFailed_ = true;
    }
    return changeFailed_;
}

void Database::failChange() {
    // The mark stays until the outermost change ends, so a caller that ignores the answer of a
    // failed statement still cannot get the change stored.
    if (changes_ > 0) changeFailed_ = true;
}

bool Database::execute(std::string_view sql, std::span<const SqlValue> values) {
    // A closed database or a refused statement is answered with false alone; what made the change
    // fail was told when it happened.
    if (!isOpen() || refusesStatement()) return false;
    if (!run(sql, values)) {
        // The handle holds the error of its latest call only, so the error is read here before
        // anything else runs on the connection.
        failChange();
        noteFailedWrite(handle_, sqlite3_extended_errcode(handle_));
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
    if (!isOpen() || refusesStatement()) return false;
    if (!run(sql, {})) {
        failChange();
        noteFailedWrite(handle_, sqlite3_extended_errcode(handle_));
        reportFault(Fault::FailedStatement, fmt::format("create table failed ，error :{} ，cause: {} ",
                                                        sqlite3_errcode(handle_), sqlite3_errmsg(handle_)));
        return false;
    }
    logDebug("create table success ");
    return true;
}

int Database::lastInsertedId() const {
    // SQLite keeps this per connection, for the latest successful insert. Read it before the next
    // insert and before the Connection closes; it is 0 when the database is closed.
    return isOpen() ? static_cast<int>(sqlite3_last_insert_rowid(handle_)) : 0;
}

int Database::changedRows() const {
    // Counts the rows that the latest INSERT, UPDATE or DELETE touched. An UPDATE that writes the
    // values a row already has still counts it, so storing the same team twice succeeds both
    // times.
    return isOpen() ? sqlite3_changes(handle_) : 0;
}

bool Database::forEachRow(std::string_view sql, const std::function<void(sqlite3_stmt*)>& visit) {
    if (!isOpen() || refusesStatement()) {
        // Refused reads are counted as failed too, since the caller gets no rows from them either.
        ++failedReads_;
        return false;
    }
    sqlite3_stmt* statement = prepare(sql);
    while (statement && sqlite3_step(statement) == SQLITE_ROW)
        visit(statement);
    // The loop ends alike at the last row and at an error; the reset tells which it was. `visit`
    // may have had some rows by then, so the callers drop what they gathered when this returns
    // false.
    if (statement && sqlite3_reset(statement) == SQLITE_OK) return true;
    ++failedReads_;
    // Inside a change a failed read fails the whole of it, as what it would write may rest on rows
    // that were not read.
    failChange();
    noteFailedWrite(handle_, sqlite3_extended_errcode(handle_));
    reportFault(Fault::FailedStatement, fmt::format("error: {}!\n", sqlite3_errmsg(handle_)));
    return false;
}

template <class Record>
Rows<Record> Database::readTable() {
    using T = RecordTable<Record>;
    std::vector<Record> records;
    // The comma fold runs from left to right, so column++ follows the order of the SELECT: for
    // DataHero column 0 goes to ID, 1 to HeroName and 2 to HeroStar.
    const bool read = forEachRow(selectStatement(*findTable(T::name)), [&](sqlite3_stmt* row) {
        Record& record = records.emplace_back();
        int column = 0;
        std::apply([&](const auto&... field) { (readColumn(row, column++, record.*field.member), ...); }, T::fields);
    });
    // No value means that the read failed; an empty table gives an empty vector. The callers must
    // keep the two apart.
    if (!read) return std::nullopt;
    return records;
}

template <class Record>
bool Database::insertRow(const Record& record) {
    using T = RecordTable<Record>;
    std::vector<SqlValue> values;
    std::size_t column = 0;
    // `column` advances for the ID as well, though no value is added for it, so the fields after
    // it still meet their own columns. Text may be held as a view into `record`, which outlives
    // the statement.
    std::apply(
        [&](const auto&... field) {
            ((T::columns[column++].type == schema::kId ? void() : void(values.emplace_back(record.*field.member))),
             ...);
        },
        T::fields);
    return execute(insertStatement(*findTable(T::name)), values);
}

Rows<DataMap> Database::GetDataMap() {
    return readTable<DataMap>();
}

Rows<DataMapTeam> Database::GetDataMapTeam() {
    return readTable<DataMapTeam>();
}

Rows<DataHero> Database::GetDataHero() {
    return readTable<DataHero>();
}

Rows<DataItem> Database::GetDataItem() {
    return readTable<DataItem>();
}

Rows<DataSkill> Database::GetDataSkill() {
    return readTable<DataSkill>();
}

Rows<DataBonus> Database::GetDataBonus() {
    return readTable<DataBonus>();
}

Rows<DataArenaMap> Database::GetDataArenaMap() {
    return readTable<DataArenaMap>();
}

Rows<std::string> Database::GetDataTeam() {
    std::vector<std::string> names;
    // DataTeam has no record type: the columns of its rows run together into one list, in the
    // order of schema.h. GetDataShard reads its table in the same way.
    const schema::Table& table = *findTable("DataTeam");
    if (!forEachRow(selectStatement(table),
                    [&](sqlite3_stmt* row) { appendColumns(row, std::ssize(table.columns), names); }))
        return std::nullopt;
    return names;
}

Rows<int> Database::GetDataShard() {
    std::vector<int> counts;
    const schema::Table& table = *findTable("DataShard");
    if (!forEachRow(selectStatement(table),
                    [&](sqlite3_stmt* row) { appendColumns(row, std::ssize(table.columns), counts); }))
        return std::nullopt;
    return counts;
}

Rows<std::string> Database::tableNames() {
    std::vector<std::string> names;
    // The list can also hold tables that SQLite makes for itself, such as sqlite_sequence.
    if (!forEachRow("select name from sqlite_master where type = 'table'",
                    [&](sqlite3_stmt* row) { appendColumns(row, 1, names); }))
        return std::nullopt;
    return names;
}

bool Database::InsertDataMap(const DataMap& map) {
    return insertRow(map);
}

bool Database::InsertDataMapTeam(const DataMapTeam& map) {
    return insertRow(map);
}

bool Database::InsertDataHero(const DataHero& hero) {
    return insertRow(hero);
}

bool Database::InsertDataItem(const DataItem& item) {
    return insertRow(item);
}

bool Database::InsertDataSkill(const DataSkill& skill) {
    return insertRow(skill);
}

bool Database::InsertDataBonus(const DataBonus& bonus) {
    return insertRow(bonus);
}

bool Database::InsertDataArenaMap(const DataArenaMap& opponent) {
    return insertRow(opponent);
}

bool Database::createTable(std::string_view name) {
    const schema::Table* table = findTable(name);
    return check(table != nullptr, "a table of the save is named in schema.h") && CreateTable(table->create);
}

bool Database::insertRow(std::string_view table, std::span<const SqlValue> values) {
    const schema::Table* found = findTable(table);
    return check(found != nullptr, "a table of the save is named in schema.h") &&
           execute(insertStatement(*found), values);
}

std::optional<std::vector<Row>> Database::copyRows(const schema::Table& table) {
    std::vector<Row> rows;
    bool copied = true;
    const bool read = forEachRow(selectStatement(table), [&](sqlite3_stmt* row) {
        Row& values = rows.emplace_back();
        for (int column = 0; column < std::ssize(table.columns); ++column) {
            // The value that SQLite hands out is good only until the next step, so a copy is kept,
            // and the deleter given with it frees it. Copying keeps the stored type, which
            // sameValue compares and restoreKeyless binds again.
            sqlite3_value* value = sqlite3_value_dup(sqlite3_column_value(row, column));
            copied = copied && value;
            values.emplace_back(value, sqlite3_value_free);
        }
    });
    if (!read) return std::nullopt;
    // The visitor cannot stop the read, so a copy that failed is judged here. forEachRow itself
    // succeeded, so the change has to be marked as failed in this place.
    if (!copied) {
        failChange();
        disk::note(disk::Failure::Unwritable);
        logError("The rows of {} cannot be kept: memory ran out", table.name);
        return std::nullopt;
    }
    return rows;
}

std::optional<std::vector<std::vector<Row>>> Database::keylessRows() {
    std::vector<std::vector<Row>> all;
    for (const schema::Table* table : keylessTables()) {
        std::optional<std::vector<Row>> rows = copyRows(*table);
        if (!rows) return std::nullopt;
        all.push_back(std::move(*rows));
    }
    return all;
}

std::optional<RecordedChange> Database::transactRecorded(const std::function<bool(Database&)>& change) {
    // Held to the end, so that the session and the transaction run on one connection; the
    // Connection inside transactWritten finds it open and leaves it so.
    const Connection db;
    if (!isOpen()) return std::nullopt;
    sqlite3_session* session = nullptr;
    // Either fails only where memory runs out; the change is then refused as one whose statement fails.
    int result = sqlite3session_create(handle_, "main", &session);
    // A null table name attaches every table of the database. SQLite still skips those without a
    // primary key, for which the rows are copied before and after.
    if (result == SQLITE_OK) result = sqlite3session_attach(session, nullptr);
    if (result != SQLITE_OK) {
        if (session) sqlite3session_delete(session);
        noteFailedWrite(handle_, result);
        reportFault(Fault::FailedStatement, fmt::format("The changes cannot be recorded: {}", sqlite3_errstr(result)));
        return std::nullopt;
    }
    // Listed as a member so that CloseDB can delete it if the connection has to be closed while
    // the change ends.
    sessions_.push_back(session);
    // The record is made before the change is released, so that a change that could not be undone is not stored.
    RecordedChange record;
    const disk::Written written = transactWritten([&](Database& db) {
        // The copies enclose the change and are read inside the same transaction. If either cannot
        // be made, false undoes the change, since it could not be taken back later.
        std::optional<std::vector<std::vector<Row>>> before = keylessRows();
        if (!before || !change(db)) return false;
        std::optional<std::vector<std::vector<Row>>> after = keylessRows();
        if (!after) return false;
        // Only tables whose rows differ are kept in the record, so a change that leaves the
        // keyless tables as they were adds nothing here.
        for (std::size_t table = 0; table < keylessTables().size(); ++table)
            if (!sameRows((*before)[table], (*after)[table]))
                record.keyless.push_back({.name = keylessTables()[table]->name,
                                          .before = std::move((*before)[table]),
                                          .after = std::move((*after)[table])});
        int size = 0;
        void* data = nullptr;
        const int made = sqlite3session_changeset(session, &size, &data);
        if (made == SQLITE_OK) record.changeset.assign(static_cast<const char*>(data), size);
        sqlite3_free(data);
        if (made != SQLITE_OK) {
            // No statement failed here, so the change is marked by hand; that makes an enclosing
            // change fail with it.
            failChange();
            noteFailedWrite(handle_, made);
            reportFault(
                Fault::FailedStatement,
                fmt::format("The changes cannot be recorded, so they are not stored: {}", sqlite3_errstr(made)));
        }
        return made == SQLITE_OK;
    });
    // A connection that had to be closed has deleted its records.
    if (const auto kept = std::ranges::find(sessions_, session); kept != sessions_.end()) {
        // The session is deleted only if it is still listed; otherwise CloseDB has freed it, and
        // deleting it again would free it twice.
        sessions_.erase(kept);
        sqlite3session_delete(session);
    }
    if (written == disk::Written::Not) return std::nullopt;
    record.durable = written == disk::Written::Durably;
    return record;
}

bool Database::restoreKeyless(const RecordedChange::KeylessTable& kept) {
    const schema::Table& table = *findTable(kept.name);
    const std::optional<std::vector<Row>> now = copyRows(table);
    if (!now) return false;
    // Nothing else changes the save in between, so rows that are not those that the change left mean that the undo is
    // not safe.
    if (!sameRows(*now, kept.after)) {
        reportFault(Fault::FailedStatement,
                    fmt::format("The changes cannot be undone: {} has changed since", table.name));
        return false;
    }
    // Without a key single rows cannot be matched, so the table is emptied and filled with its
    // rows from before, in their old order. Both happen inside undo's transaction, so a failure
    // halfway brings back what was deleted.
    if (!execute(fmt::format("DELETE FROM {}", table.name), {})) return false;
    for (const Row& row : kept.before) {
        // From the second row on this returns the cached statement with its bindings cleared.
        // These tables have no ID, so the insert has a ? for every column, and column 0 goes to
        // parameter 1.
        sqlite3_stmt* statement = prepare(insertStatement(table));
        int result = statement ? SQLITE_OK : SQLITE_ERROR;
        for (int column = 0; column < std::ssize(row) && result == SQLITE_OK; ++column)
            result = sqlite3_bind_value(statement, column + 1, row[column].get());
        if (result == SQLITE_OK) {
            // The answer of the step is not looked at, because the reset returns the same error.
            sqlite3_step(statement);
            result = sqlite3_reset(statement);
        }
        if (result != SQLITE_OK) {
            failChange();
            noteFailedWrite(handle_, sqlite3_extended_errcode(handle_));
            reportFault(Fault::FailedStatement,
                        fmt::format("The rows of {} cannot be put back: {}", table.name, sqlite3_errmsg(handle_)));
            return false;
        }
    }
    return true;
}

bool Database::undo(const RecordedChange& changes) {
    const Connection db;
    if (!isOpen()) return false;
    // A change that altered nothing needs no transaction to be undone.
    if (changes.changeset.empty() && changes.keyless.empty()) return true;
    // The tables that have an ID and those that have none are put back in one transaction.
    return transact([&](Database&) {
        if (!changes.changeset.empty()) {
            int size = 0;
            void* inverse = nullptr;
            // A row whose star went from 2 to 3 is inverted into one that goes from 3 to 2. It
            // applies only while the row still holds 3; another value is a conflict, and the whole
            // is refused. The const_cast is for the signature, as SQLite only reads the changeset.
            int result = sqlite3changeset_invert(static_cast<int>(changes.changeset.size()),
                                                 const_cast<char*>(changes.changeset.data()), &size, &inverse);
            // Nothing else changes the save in between, so any conflict means that the undo is not safe.
            const auto refuse = [](void*, int, sqlite3_changeset_iter*) { return SQLITE_CHANGESET_ABORT; };
            sqlite3_finalize(std::exchange(statement_, nullptr));
            if (result == SQLITE_OK) result = sqlite3changeset_apply(handle_, size, inverse, nullptr, refuse, nullptr);
            // Freed on success and on failure alike; if the inverting failed the pointer is null,
            // which sqlite3_free ignores.
            sqlite3_free(inverse);
            if (result != SQLITE_OK) {
                failChange();
                noteFailedWrite(handle_, result);
                reportFault(Fault::FailedStatement,
                            fmt::format("The changes cannot be undone: {}", sqlite3_errstr(result)));
                return false;
            }
        }
        // Stops at the first table that cannot be restored; the false then takes back the
        // changeset applied above and the tables already restored.
        return std::ranges::all_of(changes.keyless,
                                   [&](const RecordedChange::KeylessTable& table) { return restoreKeyless(table); });
    });
}

// opened_ is true only in the object that opened the database itself. Inner ones find it open,
// keep false and leave the closing to the outer one, so nested calls share one connection.
Connection::Connection()
    : opened_(!Database::sharedDB()->isOpen() && Database::sharedDB()->OpenDBWithFileName(kDatabaseFile)) {}

Connection::~Connection() {
    if (opened_) Database::sharedDB()->CloseDB();
}

bool Database::endChange(std::string_view sql) {
    if (run(sql, {})) return true;
    return failedEnd(sql);
}

bool Database::failedEnd(std::string_view sql) {
    // Always answers false, so that endChange can return its result directly. The handle's error
    // must still be that of `sql`, so nothing may run on the connection in between.
    noteFailedWrite(handle_, sqlite3_extended_errcode(handle_));
    reportFault(Fault::FailedStatement, fmt::format("{} failed，error :{} ，cause:{} ", sql, sqlite3_errcode(handle_),
                                                    sqlite3_errmsg(handle_)));
    return false;
}

disk::Written Database::commit() {
    constexpr std::string_view kRelease = "RELEASE change";
    // Comes right before the RELEASE, since committedAnyway may later ask the file layer how this
    // commit went.
    watchCommit();
    if (run(kRelease, {})) {
        // Releasing the savepoint that began the transaction commits it, and SQLite then returns
        // to autocommit. Without this test a RELEASE that succeeded would pass for a commit.
        if (sqlite3_get_autocommit(handle_)) return disk::Written::Durably;
        // The RELEASE ended only this change's savepoint inside a transaction that was left open before it: nothing of
        // it reaches db.db until that one ends, which may never be.
        disk::note(disk::Failure::Unwritable);
        logError("The change is inside a transaction that it did not begin, so it is not stored");
        return disk::Written::Not;
    }
    const int answer = sqlite3_extended_errcode(handle_);
    if (!committedAnyway(answer)) {
        failedEnd(kRelease);
        return disk::Written::Not;
    }
    // From here on the change is in the file, so it must not be reported as undone; the failure is
    // noted and the weaker answer given.
    noteFailedWrite(handle_, answer);
    logError("The change to db.db may not outlast a power cut: {}",
             answer == SQLITE_IOERR_DIR_FSYNC ? "the folder cannot be synced" : sqlite3_errstr(answer));
    // Where memory ran out SQLite may still count the transaction as open; left so, the next
    // change would nest in it.
    endTransaction();
    return disk::Written::NotDurably;
}

bool Database::committedAnyway(int answer) {
    // The folder is synced after the journal is deleted, and that deletion is what commits. The
    // second test masks the answer with 0xff to get the primary code, so extended codes of running
    // out of memory match too.
    if (answer == SQLITE_IOERR_DIR_FSYNC) return true;
    // Memory that runs out after the deletion (for SQLite's message of the failed folder sync) hides that answer.
    // SQLite then counts the transaction as open while the file's has ended, as where it has rolled back by itself
    // after a failed commit: the file layer saw which one it was.
    return (answer & 0xff) == SQLITE_NOMEM && !sqlite3_get_autocommit(handle_) &&
           sqlite3_txn_state(handle_, "main") == SQLITE_TXN_NONE && committedUnsynced();
}

void Database::endTransaction() {
    if (!handle_ || sqlite3_get_autocommit(handle_)) return;
    constexpr std::string_view kRollback = "ROLLBACK";
    // The ROLLBACK may report an error although the transaction has ended, so autocommit decides
    // as well.
    if (run(kRollback, {}) || sqlite3_get_autocommit(handle_)) return;
    failedEnd(kRollback);
    // SQLite rolls back what a connection holds as it closes it; a journal that it cannot roll back then is hot, and
    // the next connection rolls it back before it reads.
    logError("The transaction of db.db cannot be ended, so its connection is closed and opened again");
    // A copy, because OpenDBWithFileName assigns its view to name_, and a view into name_ itself
    // would alias the string being written. If opening fails the database stays closed, and later
    // statements are refused.
    const std::string name = name_;
    CloseDB();
    OpenDBWithFileName(name);
}

disk::Written Database::change(const std::function<bool(Database&)>& change) {
    // Inside a change that has failed, this one fails too; its SAVEPOINT is refused.
    if (!Execute("SAVEPOINT change")) {
        if (changes_ == 0) endTransaction();
        return disk::Written::Not;
    }
    ++changes_;
    const bool made = change(*this);
    // Asked before the count falls, as it looks at the transaction only while changes_ is above 0.
    // So a transaction that SQLite ended during the last statement is noticed even if `change`
    // returned true.
    const bool failed = refusesStatement();
    --changes_;
    const bool outermost = changes_ == 0;
    if (failed && made) logError("A statement of the change failed, so the change is not stored");
    disk::Written written = disk::Written::Not;
    if (made && !failed) {
        // The outermost RELEASE commits, which may fail too; a part counts as durable, as the outer one commits it.
        if (outermost)
            written = commit();
        else if (endChange("RELEASE change"))
            written = disk::Written::Durably;
        // For a part this marks the enclosing change as failed, since its RELEASE did not work.
        // For the outermost the count is already 0, so it does nothing.
        if (written == disk::Written::Not) failChange();
    }
    // ROLLBACK TO undoes the work but leaves the savepoint standing, so a RELEASE has to follow.
    // For a part that returned false, the outer change then goes on as if the part had not run;
    // for the outermost, the RELEASE ends a transaction that holds nothing.
    const bool stored = written != disk::Written::Not;
    // A failed change is undone by the outermost one, as a whole, unless SQLite has ended the transaction already; a
    // part that only returned false is undone alone.
    if (!stored && (outermost || !failed) && !sqlite3_get_autocommit(handle_) && endChange("ROLLBACK TO change"))
        endChange("RELEASE change");
    // No transaction outlasts the outermost change, or the next one would nest in it and commit nothing.
    if (outermost) {
        // Returns at once where the two statements above have ended the transaction, and rolls
        // back where they could not.
        if (!stored) endTransaction();
        changeFailed_ = false;
    }
    return written;
}

bool transact(const std::function<bool(Database&)>& change) {
    // A change that is stored but may not outlast a power cut counts as true here. A caller that
    // must know the difference uses transactWritten.
    return transactWritten(change) != disk::Written::Not;
}

disk::Written transactWritten(const std::function<bool(Database&)>& change) {
    // Keeps the database open until the change has been committed or undone. If it cannot be
    // opened, `change` is not called at all.
    const Connection db;
    return db ? Database::sharedDB()->change(change) : disk::Written::Not;
}

}  // namespace qv
