#include "data/save_check.h"

#include <sqlite3.h>
#include <strings.h>
#include <sys/stat.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <memory>
#include <optional>

#include "data/database.h"
#include "data/schema.h"
#include "engine/disk.h"
#include "engine/files.h"
#include "engine/log.h"

namespace qv {
namespace {

using Handle = std::unique_ptr<sqlite3, decltype(&sqlite3_close)>;
using Statement = std::unique_ptr<sqlite3_stmt, decltype(&sqlite3_finalize)>;

constexpr std::string_view kPrimaryKey = " primary key";

std::string journalOf(const std::string& path) {
    return path + "-journal";
}

bool exists(const std::string& path) {
    struct stat status {};
    return lstat(path.c_str(), &status) == 0;
}

// Through links.
bool isFile(const std::string& path) {
    struct stat status {};
    return stat(path.c_str(), &status) == 0 && S_ISREG(status.st_mode);
}

bool same(std::string_view a, std::string_view b) {
    return a.size() == b.size() && strncasecmp(a.data(), b.data(), a.size()) == 0;
}

std::string_view textOf(sqlite3_stmt* row, int column) {
    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(row, column));
    return text ? text : "";
}

const char* fileOf(sqlite3* handle) {
    const char* file = sqlite3_db_filename(handle, "main");
    return file ? file : "";
}

// The first of the file at `path` and its journal that is there, but cannot be opened or read to its end. Only plain
// files are read: the rest is damage, which the check tells.
std::optional<files::UnreadableFile> unreadableFile(const std::string& path) {
    for (const std::string& file : {path, journalOf(path)}) {
        const files::PlainFile content = files::readPlainFile(file);
        const auto* error = std::get_if<std::error_code>(&content);
        if (error && *error != std::errc::no_such_file_or_directory &&
            *error != std::errc::too_many_symbolic_link_levels)
            return files::UnreadableFile{file, error->message()};
    }
    return std::nullopt;
}

// The save cannot be read now, which is no damage: the file is the first of the save that cannot be read, or else the
// journal where it could not be deleted, or else `path`.
SaveCheck cannotRead(sqlite3* handle, int result, const std::string& path) {
    std::optional<files::UnreadableFile> file = unreadableFile(path);
    if (!file) {
        const int error = sqlite3_system_errno(handle);
        file = {result == SQLITE_IOERR_DELETE ? journalOf(path) : path,
                error != 0 ? std::strerror(error) : sqlite3_errmsg(handle)};
    }
    return {.unreadable = std::move(file)};
}

// What SQLite's answer says of the file at `path`. Nothing where it says only that the file cannot be looked at now,
// as when a journal cannot be rolled back for want of room: the file is then kept as it is, for a start with room.
std::optional<SaveCheck> failure(sqlite3* handle, int result, const std::string& path) {
    const std::string message = fmt::format("SQLite says: {}", sqlite3_errmsg(handle));
    if (noteIfOutOfRoom(handle, result)) {
        logError("The save cannot be checked now: {}", message);
        return std::nullopt;
    }
    switch (result & 0xff) {
        case SQLITE_CORRUPT: return SaveCheck{SaveDamage::Corrupt, message, {}};
        case SQLITE_READONLY:
        case SQLITE_BUSY:
        case SQLITE_LOCKED:
        case SQLITE_NOMEM:
        case SQLITE_INTERRUPT: logError("The save cannot be checked now: {}", message); return std::nullopt;
        // The disk, or the rights to a file, keep it from being read now. A cut-off file reads short, and is damaged.
        case SQLITE_IOERR:
            if (result == SQLITE_IOERR_SHORT_READ) return SaveCheck{SaveDamage::Unreadable, message, {}};
            [[fallthrough]];
        case SQLITE_CANTOPEN:
        case SQLITE_PERM:
        case SQLITE_AUTH: return cannotRead(handle, result, path);
        default: return SaveCheck{SaveDamage::Unreadable, message, {}};
    }
}

// Runs `sql` with `text` bound to its "?", and gives each row to `visit`. Stops with the file's damage, if SQLite finds
// any on the way.
template <class Visit>
std::optional<SaveCheck> query(sqlite3* handle, std::string_view sql, std::string_view text, Visit visit) {
    sqlite3_stmt* raw = nullptr;
    const int prepared = sqlite3_prepare_v2(handle, sql.data(), static_cast<int>(sql.size()), &raw, nullptr);
    const Statement statement(raw, sqlite3_finalize);
    if (prepared != SQLITE_OK) return failure(handle, sqlite3_extended_errcode(handle), fileOf(handle));
    if (sqlite3_bind_parameter_count(raw) > 0)
        sqlite3_bind_text(raw, 1, text.data(), static_cast<int>(text.size()), SQLITE_TRANSIENT);
    int result = SQLITE_ROW;
    while ((result = sqlite3_step(raw)) == SQLITE_ROW)
        if (std::optional<SaveCheck> found = visit(raw)) return found;
    if (result != SQLITE_DONE) return failure(handle, sqlite3_extended_errcode(handle), fileOf(handle));
    return std::nullopt;
}

std::optional<SaveCheck> otherTables(std::string reason) {
    return SaveCheck{SaveDamage::OtherTables, std::move(reason), {}};
}

// The columns of the table, in order, each with its declared type, against schema.h.
std::optional<SaveCheck> checkColumns(sqlite3* handle, const schema::Table& table) {
    size_t index = 0;
    const auto column = [&](sqlite3_stmt* row) -> std::optional<SaveCheck> {
        const std::string_view name = textOf(row, 0);
        const std::string_view type = textOf(row, 1);
        if (index >= table.columns.size())
            return otherTables(fmt::format("{} has a column {} too many", table.name, name));
        const schema::Column& wanted = table.columns[index++];
        const size_t key = wanted.type.find(kPrimaryKey);
        const bool isKey = key != std::string_view::npos;
        if (!same(name, wanted.name) || !same(type, wanted.type.substr(0, key)) ||
            (sqlite3_column_int(row, 2) != 0) != isKey)
            return otherTables(
                fmt::format("{} has {} {} where {} {} belongs", table.name, name, type, wanted.name, wanted.type));
        return std::nullopt;
    };
    if (std::optional<SaveCheck> found =
            query(handle, "SELECT name, type, pk FROM pragma_table_info(?) ORDER BY cid", table.name, column))
        return found;
    if (index < table.columns.size())
        return otherTables(fmt::format("{} lacks its column {}", table.name, table.columns[index].name));
    return std::nullopt;
}

// The game's tables that are there must be the game's. Missing ones are no damage.
std::optional<SaveCheck> checkTables(sqlite3* handle) {
    for (const schema::Table& table : schema::kTables) {
        const auto kind = [&](sqlite3_stmt* row) -> std::optional<SaveCheck> {
            if (textOf(row, 0) == "table") return checkColumns(handle, table);
            return otherTables(fmt::format("{} is a {}, not a table", table.name, textOf(row, 0)));
        };
        if (std::optional<SaveCheck> found =
                query(handle, "SELECT type FROM sqlite_master WHERE name = ? COLLATE NOCASE", table.name, kind))
            return found;
    }
    return std::nullopt;
}

std::optional<SaveCheck> checkContent(sqlite3* handle) {
    const auto result = [](sqlite3_stmt* row) -> std::optional<SaveCheck> {
        if (textOf(row, 0) == "ok") return std::nullopt;
        return SaveCheck{SaveDamage::Corrupt, fmt::format("SQLite's quick check finds: {}", textOf(row, 0)), {}};
    };
    if (std::optional<SaveCheck> found = query(handle, "PRAGMA quick_check(1)", {}, result)) return found;
    return checkTables(handle);
}

// Read-only unless a journal that a kill left behind must first be rolled back, which only brings the file back to
// the last change that was stored whole.
Handle open(const std::string& path, int& result) {
    const auto openAs = [&](int mode) {
        sqlite3* raw = nullptr;
        result = sqlite3_open_v2(path.c_str(), &raw, mode, nullptr);
        // SQLite looks at the file only when it first needs it.
        if (result == SQLITE_OK) result = sqlite3_exec(raw, "PRAGMA schema_version", nullptr, nullptr, nullptr);
        if (result != SQLITE_OK) result = sqlite3_extended_errcode(raw);
        return Handle(raw, sqlite3_close);
    };
    Handle handle = openAs(SQLITE_OPEN_READONLY);
    if (result != SQLITE_OK && sqlite3_extended_errcode(handle.get()) == SQLITE_READONLY_ROLLBACK) {
        handle = openAs(SQLITE_OPEN_READWRITE);
        // The rollback has deleted the journal, which a power cut must not bring back once the game goes on.
        if (result == SQLITE_OK && !files::syncFolderOf(path)) result = SQLITE_IOERR_DIR_FSYNC;
    }
    return handle;
}

// One reading of the file.
SaveCheck inspectOnce(const std::string& path) {
    const std::string journal = journalOf(path);
    if (exists(journal) && !isFile(journal))
        return {SaveDamage::Unreadable, fmt::format("its journal {} is not a file", journal), {}};
    if (!exists(path)) return {};
    if (!isFile(path)) {
        struct stat status {};
        const bool dangling = stat(path.c_str(), &status) != 0;
        return {SaveDamage::Unreadable, dangling ? "it is a link that leads nowhere" : "it is not a file", {}};
    }
    int result = SQLITE_OK;
    const Handle handle = open(path, result);
    std::optional<SaveCheck> found =
        result == SQLITE_OK ? checkContent(handle.get()) : failure(handle.get(), result, path);
    // A read that the disk failed leaves pages unread, which the check may take for faults. That is no verdict.
    int error = 0;
    sqlite3_file_control(handle.get(), "main", SQLITE_FCNTL_LAST_ERRNO, &error);
    if (found && found->damage != SaveDamage::None && error != 0 && !disk::isOutOfRoom(error))
        found = SaveCheck{.unreadable = files::UnreadableFile{path, std::strerror(error)}};
    return found.value_or(SaveCheck{});
}

std::string asideName(const std::string& path) {
    std::string aside = path + ".damaged";
    for (int number = 2; exists(aside) || exists(journalOf(aside)); ++number)
        aside = fmt::format("{}.damaged{}", path, number);
    return aside;
}

}  // namespace

SaveCheck inspectSave(const std::string& path) {
    SaveCheck first = inspectOnce(path);
    if (first.damage == SaveDamage::None) return first;
    // A read that goes wrong on the way can look like damage. Damage is what is still there when the file is read
    // again.
    SaveCheck second = inspectOnce(path);
    if (second.damage == SaveDamage::None) {
        if (!second.unreadable)
            logError("The save {} read as damaged ({}), but not when it was read again", path, first.reason);
        return second;
    }
    // Nor is it damage where the disk fails to read the files to their end.
    if (std::optional<files::UnreadableFile> file = unreadableFile(path)) return {.unreadable = std::move(file)};
    return second;
}

SaveCheck checkSave() {
    const std::string path = files::writablePath(kDatabaseFile);
    SaveCheck check = inspectSave(path);
    if (check.unreadable)
        logError("The save {} cannot be read now ({}: {}); it is kept as it is", path, check.unreadable->path,
                 check.unreadable->cause);
    if (check.damage == SaveDamage::None) return check;

    // The journal goes with the file, under the name that SQLite looks for beside the new one.
    const std::string aside = asideName(path);
    for (const auto& [from, to] : {std::pair{path, aside}, std::pair{journalOf(path), journalOf(aside)}}) {
        if (!exists(from)) continue;
        if (std::rename(from.c_str(), to.c_str()) != 0) {
            logError("The save {} is damaged ({}), and {} cannot be set aside: {}", path, check.reason, from,
                     std::strerror(errno));
            return check;
        }
        if (check.keptAs.empty()) check.keptAs = to;
    }
    logError("The save {} is damaged ({}); it is kept as {}, and a new save begins", path, check.reason, check.keptAs);
    return check;
}

bool hasSaveTables() {
    const std::string path = files::writablePath(kDatabaseFile);
    if (!exists(path)) return false;
    int result = SQLITE_OK;
    const Handle handle = open(path, result);
    if (result != SQLITE_OK) return true;  // Whatever it holds is not to be taken for nothing.
    bool found = false;
    for (const schema::Table& table : schema::kTables) {
        const std::optional<SaveCheck> failed =
            query(handle.get(), "SELECT 1 FROM sqlite_master WHERE name = ? COLLATE NOCASE", table.name,
                  [&](sqlite3_stmt*) -> std::optional<SaveCheck> {
                      found = true;
                      return std::nullopt;
                  });
        if (failed || found) return true;
    }
    return false;
}

}  // namespace qv
