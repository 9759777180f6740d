#include "data/save_check.h"

#include <sqlite3.h>
#include <strings.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <memory>
#include <optional>
#include <string_view>
#include <utility>
#include <vector>

#include "data/database.h"
#include "data/schema.h"
#include "data/write_errors.h"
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

// SQLite's write-ahead log of the file at `path`, and the log's index.
std::string logOf(const std::string& path) {
    return path + "-wal";
}

std::string indexOf(const std::string& path) {
    return path + "-shm";
}

bool exists(const std::string& path) {
    struct stat status {};
    return lstat(path.c_str(), &status) == 0;
}

// A name beside `path` under which neither a file nor any of the files that SQLite reads with it is there.
std::string asideName(const std::string& path) {
    const auto taken = [](const std::string& aside) {
        return exists(aside) || exists(journalOf(aside)) || exists(logOf(aside)) || exists(indexOf(aside));
    };
    int number = 1;
    while (taken(files::damagedName(path, number)))
        ++number;
    return files::damagedName(path, number);
}

// Deletes the files that are there, and makes that durable as far as the folder can be synced. False, with errno set,
// where one cannot be deleted.
bool removeFiles(std::initializer_list<std::string> paths) {
    for (const std::string& file : paths)
        // A deletion that a signal interrupts once the system has made it finds no file when it is made again.
        if (files::uninterrupted([&] { return ::unlink(file.c_str()); }) != 0 && errno != ENOENT) return false;
    if (!files::syncFolderOf(*paths.begin()))
        logError("The deletion of {} may not outlast a power cut: the folder cannot be synced ({})", *paths.begin(),
                 std::strerror(errno));
    return true;
}

// Copies the file at `path` and its journal as they are, under a name that sets them aside, and makes the copies
// durable, before a rollback changes the file: where the rolled-back file turns out to be damaged (the journal may be
// another database's), it is they that are kept. The name, or nothing where they cannot be made, as on a full disk:
// the rollback is then made all the same, as it would be with no copies at all.
std::string copyBeforeRollback(const std::string& path) {
    const std::string aside = asideName(path);
    if (files::copyToNewFile(path, aside)) {
        if (files::copyToNewFile(journalOf(path), journalOf(aside))) return aside;
        const int error = errno;
        removeFiles({aside});
        errno = error;
    }
    logError("{} and its journal cannot be copied before the journal is rolled back ({}); it is rolled back uncopied",
             path, std::strerror(errno));
    return {};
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

// What SQLite says of an answer, with or without the connection that gave it.
std::string said(sqlite3* handle, int result) {
    return handle ? sqlite3_errmsg(handle) : sqlite3_errstr(result);
}

// The first of the file at `path` and its journal that is there, but that the system cannot open or read to its end
// now. Only plain files are read: the rest is damage, which the check tells.
std::optional<files::UnreadableFile> unreadableFile(const std::string& path) {
    for (const std::string& file : {path, journalOf(path)}) {
        const files::PlainFile content = files::readPlainFile(file);
        const auto* failed = std::get_if<files::FileError>(&content);
        if (failed && failed->error != std::errc::no_such_file_or_directory &&
            failed->failure() == disk::Failure::UnreadableNow)
            return files::UnreadableFile{file, failed->error.message()};
    }
    return std::nullopt;
}

// The save cannot be read now, which is no damage: the file is the first of the save that cannot be read, or else the
// journal where it could not be deleted, or else `path`.
SaveCheck cannotRead(sqlite3* handle, int result, const disk::FailedCall& call, const std::string& path) {
    std::optional<files::UnreadableFile> file = unreadableFile(path);
    if (!file)
        file = {result == SQLITE_IOERR_DELETE ? journalOf(path) : path,
                call.error != 0 ? std::strerror(call.error) : said(handle, result)};
    return {.unreadable = std::move(file)};
}

// What SQLite's answer says of the file at `path`. Nothing where it says only that the file cannot be looked at now,
// as when a journal cannot be rolled back for want of room: the file is then kept as it is, for a start with room.
std::optional<SaveCheck> failure(sqlite3* handle, int result, const std::string& path) {
    const std::string message = fmt::format("SQLite says: {}", said(handle, result));
    const std::optional<disk::FailedCall> call = failedCallOf(handle, result);
    if (!call) {
        // Busy, locked or interrupted, SQLite has not looked. Any other answer, with no call of the disk that failed
        // behind it, is that of a file that is no database.
        const int code = result & 0xff;
        if (code != SQLITE_BUSY && code != SQLITE_LOCKED && code != SQLITE_INTERRUPT)
            return SaveCheck{SaveDamage::Unreadable, message, {}};
        logError("The save cannot be checked now: {}", message);
        return std::nullopt;
    }
    const disk::Failure kind = disk::failureOf(*call);
    disk::note(kind);
    switch (kind) {
        case disk::Failure::OutOfRoom: logError("The save cannot be checked now: {}", message); return std::nullopt;
        // The disk, or the rights to a file, keep it from being read, or its journal from being rolled back, now.
        case disk::Failure::Unwritable:
        case disk::Failure::UnreadableNow: return cannotRead(handle, result, *call, path);
        case disk::Failure::Damage:
            return SaveCheck{
                (result & 0xff) == SQLITE_CORRUPT ? SaveDamage::Corrupt : SaveDamage::Unreadable, message, {}};
    }
    return std::nullopt;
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
// the last change that was stored whole. That SQLite decides, as it does for any connection: a read-only one answers
// that it cannot roll back only where the journal is hot (there, not empty, its header not zeroed, and no other
// connection writing, which the game's lock rules out). Where `copies` is given and empty, the file and its journal
// are first copied aside, and `copies` is where (copyBeforeRollback).
Handle open(const std::string& path, int& result, std::string* copies = nullptr) {
    const auto openAs = [&](int mode) {
        sqlite3* raw = nullptr;
        result = useFileLayer() ? sqlite3_open_v2(path.c_str(), &raw, mode, nullptr) : SQLITE_NOMEM;
        // SQLite looks at the file only when it first needs it.
        if (result == SQLITE_OK) result = sqlite3_exec(raw, "PRAGMA schema_version", nullptr, nullptr, nullptr);
        if (result != SQLITE_OK) result = sqlite3_extended_errcode(raw);
        return Handle(raw, sqlite3_close);
    };
    Handle handle = openAs(SQLITE_OPEN_READONLY);
    if (result != SQLITE_OK && sqlite3_extended_errcode(handle.get()) == SQLITE_READONLY_ROLLBACK) {
        if (copies && copies->empty()) *copies = copyBeforeRollback(path);
        handle = openAs(SQLITE_OPEN_READWRITE);
        // The rollback has deleted the journal, which a power cut must not bring back once the game goes on. Where the
        // folder cannot be synced the rollback is done all the same, and a journal that a power cut brought back would
        // only be rolled back again: the game plays on, and tells it as any failed folder sync, as a failed write.
        if (result == SQLITE_OK && !files::syncFolderOf(path)) {
            const int error = errno;
            disk::note(disk::failureOf({disk::Call::Write, error}));
            logError("The rollback of the journal of {} may not outlast a power cut: the folder cannot be synced ({})",
                     path, std::strerror(error));
        }
    }
    return handle;
}

// Where `file` is there but is no plain file: a directory, or a link that leads nowhere or round in a loop, which is
// damage; or a link that the system cannot follow now.
std::optional<SaveCheck> notAFile(const std::string& file) {
    struct stat status {};
    if (!exists(file)) return std::nullopt;
    if (stat(file.c_str(), &status) == 0)
        return S_ISREG(status.st_mode) ? std::nullopt
                                       : std::optional(SaveCheck{SaveDamage::Unreadable, file + " is not a file", {}});
    const int error = errno;
    if (disk::failureOf({disk::Call::Open, error}) != disk::Failure::Damage)
        return SaveCheck{.unreadable = files::UnreadableFile{file, std::strerror(error)}};
    return SaveCheck{SaveDamage::Unreadable,
                     fmt::format("{} is a link that cannot be followed: {}", file, std::strerror(error)),
                     {}};
}

// SQLite holds the path of a file to a length of its own, far below the system's: a save in a folder deeper than that
// can be neither read nor written, though the settings beside it can.
std::optional<SaveCheck> unnamable(const std::string& path) {
    sqlite3_vfs* fileSystem = useFileLayer() ? sqlite3_vfs_find(nullptr) : nullptr;
    if (!fileSystem) return failure(nullptr, SQLITE_NOMEM, path);
    std::string full(fileSystem->mxPathname + 1, '\0');
    const int result = fileSystem->xFullPathname(fileSystem, path.c_str(), static_cast<int>(full.size()), full.data());
    if (result == SQLITE_OK || result == SQLITE_OK_SYMLINK) return std::nullopt;
    return failure(nullptr, result, path);
}

// One reading of the file. `copies` is as for open().
SaveCheck inspectOnce(const std::string& path, std::string& copies) {
    for (const std::string& file : {journalOf(path), path})
        if (std::optional<SaveCheck> found = notAFile(file)) return *found;
    if (!exists(path)) return unnamable(path).value_or(SaveCheck{});
    int result = SQLITE_OK;
    const Handle handle = open(path, result, &copies);
    std::optional<SaveCheck> found =
        result == SQLITE_OK ? checkContent(handle.get()) : failure(handle.get(), result, path);
    // A read that the disk failed leaves pages unread, which the check may take for faults. That is no verdict.
    int error = 0;
    // Where memory ran out, SQLite gives no connection.
    if (handle) sqlite3_file_control(handle.get(), "main", SQLITE_FCNTL_LAST_ERRNO, &error);
    if (found && found->damage != SaveDamage::None &&
        disk::failureOf({disk::Call::Read, error}) != disk::Failure::Damage)
        found = SaveCheck{.unreadable = files::UnreadableFile{path, std::strerror(error)}};
    return found.value_or(SaveCheck{});
}

// Whether "db.db" holds each of the game's tables, in the order of schema.h, by `named`, which finds a name in
// sqlite_master: none where there is no file. Nothing where that cannot be read.
std::optional<std::array<bool, schema::kTables.size()>> savedTables(std::string_view named) {
    std::array<bool, schema::kTables.size()> held{};
    const std::string path = files::writablePath(kDatabaseFile);
    if (!exists(path)) return held;
    int result = SQLITE_OK;
    const Handle handle = open(path, result);
    if (result != SQLITE_OK) return std::nullopt;
    for (size_t i = 0; i < held.size(); ++i) {
        const std::optional<SaveCheck> failed =
            query(handle.get(), named, schema::kTables[i].name, [&](sqlite3_stmt*) -> std::optional<SaveCheck> {
                held[i] = true;
                return std::nullopt;
            });
        if (failed) return std::nullopt;
    }
    return held;
}

// The check of inspectSave, but for what becomes of the copies.
SaveCheck inspectTwice(const std::string& path, std::string& copies) {
    SaveCheck first = inspectOnce(path, copies);
    if (first.damage == SaveDamage::None) return first;
    // A read that goes wrong on the way can look like damage. Damage is what is still there when the file is read
    // again.
    SaveCheck second = inspectOnce(path, copies);
    if (second.damage == SaveDamage::None) {
        if (!second.unreadable)
            logError("The save {} read as damaged ({}), but not when it was read again", path, first.reason);
        return second;
    }
    // Nor is it damage where the disk fails to read the files to their end.
    if (std::optional<files::UnreadableFile> file = unreadableFile(path)) return {.unreadable = std::move(file)};
    return second;
}

// Whether the header of the database in `bytes` says that it keeps a write-ahead log: its versions for writing and
// for reading (bytes 18 and 19) are 2, where a file with a rollback journal has 1.
bool keepsLog(std::string_view bytes) {
    return bytes.size() >= 20 && bytes[18] == 2 && bytes[19] == 2;
}

// SQLite reads a file through the write-ahead log beside it whenever there is one, whatever the file's header says, and
// the game never keeps one: a log beside a file that keeps none (or beside none) is another database's, or one left
// from an older copy of the save, which would hide the save or turn it back. It is set aside, with its index, before
// SQLite first opens the file, and `keptAs` says where. A file that keeps a log, made so by another program, keeps it;
// so does one that cannot be read now, or is no plain file, which the check then tells. Where the log cannot be moved,
// the save cannot be read now.
std::optional<SaveCheck> setForeignLogAside(const std::string& path, std::string& keptAs) {
    if (!exists(logOf(path))) return std::nullopt;
    if (exists(path)) {
        const files::PlainFile content = files::readPlainFile(path);
        const auto* bytes = std::get_if<std::string>(&content);
        if (!bytes || keepsLog(*bytes)) return std::nullopt;
    }
    const std::string aside = asideName(path);
    if (!files::renameFile(logOf(path), logOf(aside))) {
        const int error = errno;
        logError("The write-ahead log beside {} is not the save's own, and cannot be set aside: {}", path,
                 std::strerror(error));
        return SaveCheck{.unreadable = files::UnreadableFile{logOf(path), std::strerror(error)}};
    }
    keptAs = logOf(aside);
    // Without its log, SQLite never reads an index.
    if (exists(indexOf(path)) && !files::renameFile(indexOf(path), indexOf(aside)))
        logError("The index of the write-ahead log beside {} cannot be set aside: {}", path, std::strerror(errno));
    logError("The write-ahead log beside {} is not the save's own; it is kept as {}", path, keptAs);
    return std::nullopt;
}

// Moves the damaged file at `path` out of the way of the new save, with what SQLite reads with it (its journal, its
// log and the log's index) under the names that SQLite looks for beside the kept one. Where the file and its journal
// were copied before a rollback, the copies are what is kept, and the rolled-back file, which a rollback of the copies
// makes again, is deleted.
void setAside(const std::string& path, SaveCheck& check) {
    const bool copied = !check.copiedBeforeRollback.empty();
    const std::string aside = copied ? check.copiedBeforeRollback : asideName(path);
    std::vector<std::pair<std::string, std::string>> moves;
    if (!copied) {
        moves = {{path, aside}, {journalOf(path), journalOf(aside)}};
    } else if (removeFiles({path})) {
        check.keptAs = aside;
    } else {
        logError("The save {} is damaged ({}), and cannot be deleted to make way for a new one: {}", path, check.reason,
                 std::strerror(errno));
        return;
    }
    moves.insert(moves.end(), {{logOf(path), logOf(aside)}, {indexOf(path), indexOf(aside)}});
    for (const auto& [from, to] : moves) {
        if (!exists(from)) continue;
        if (!files::renameFile(from, to)) {
            logError("The save {} is damaged ({}), and {} cannot be set aside: {}", path, check.reason, from,
                     std::strerror(errno));
            return;
        }
        if (check.keptAs.empty()) check.keptAs = to;
    }
    logError("The save {} is damaged ({}); it is kept as {}, and a new save begins", path, check.reason, check.keptAs);
}

}  // namespace

SaveCheck inspectSave(const std::string& path) {
    std::string copies;
    SaveCheck check = inspectTwice(path, copies);
    if (check.damage != SaveDamage::None)
        check.copiedBeforeRollback = copies;
    else if (!copies.empty() && !removeFiles({copies, journalOf(copies)}))
        logError("The copies of {} and its journal made before the rollback cannot be deleted: {}", path,
                 std::strerror(errno));
    return check;
}

SaveCheck checkSave() {
    const std::string path = files::writablePath(kDatabaseFile);
    std::string logKeptAs;
    if (std::optional<SaveCheck> refused = setForeignLogAside(path, logKeptAs)) return *refused;
    SaveCheck check = inspectSave(path);
    check.logKeptAs = logKeptAs;
    if (check.unreadable)
        logError("The save {} cannot be read now ({}: {}); it is kept as it is", path, check.unreadable->path,
                 check.unreadable->cause);
    if (check.damage != SaveDamage::None) setAside(path, check);
    return check;
}

// Whatever a file that cannot be read holds is not to be taken for nothing.
bool hasSaveTables() {
    const auto held = savedTables("SELECT 1 FROM sqlite_master WHERE name = ? COLLATE NOCASE");
    return !held || std::ranges::find(*held, true) != held->end();
}

// A view or an index of its name is in the way of a table, not one.
bool lacksSaveTables() {
    const auto held = savedTables("SELECT 1 FROM sqlite_master WHERE type = 'table' AND name = ? COLLATE NOCASE");
    return held && std::ranges::find(*held, false) != held->end();
}

}  // namespace qv
