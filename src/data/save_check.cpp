#include "data/save_check.h"

#include <fcntl.h>
#include <sqlite3.h>
#include <strings.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <filesystem>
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
#include "engine/untold.h"

namespace qv {
namespace {

using Handle = std::unique_ptr<sqlite3, decltype(&sqlite3_close)>;
using Statement = std::unique_ptr<sqlite3_stmt, decltype(&sqlite3_finalize)>;
using Tables = std::array<bool, schema::kTables.size()>;

constexpr std::string_view kPrimaryKey = " primary key";
// What every database begins with, in a header of 100 bytes; and what begins each header of a rollback journal, and
// ends one that names a super-journal.
constexpr std::string_view kDatabaseMagic{"SQLite format 3\0", 16};
constexpr std::size_t kDatabaseHeader = 100;
constexpr std::string_view kJournalMagic{"\xd9\xd5\x05\xf9\x20\xa1\x63\xd7", 8};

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

// The name of the file at `path` in its folder.
std::string nameOf(const std::string& path) {
    return path.substr(path.rfind('/') + 1);
}

// The game's own folder beside the save, in which the save's journal is rolled back on copies, and the copy of the
// file there, whose journal SQLite names from it.
std::string workFolderOf(const std::string& path) {
    return path + ".rollback";
}

std::string copyOf(const std::string& path) {
    return workFolderOf(path) + "/" + nameOf(path);
}

bool exists(const std::string& path) {
    struct stat status {};
    return lstat(path.c_str(), &status) == 0;
}

bool isLink(const std::string& path) {
    struct stat status {};
    return lstat(path.c_str(), &status) == 0 && S_ISLNK(status.st_mode);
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

// Deletes the name `file`, never what a link there leads to. True where it is not there (any more).
bool unlinkName(const std::string& file) {
    // A deletion that a signal interrupts once the system has made it finds no file when it is made again.
    return files::uninterrupted([&] { return ::unlink(file.c_str()); }) == 0 || errno == ENOENT;
}

// Removes what the working folder beside the save holds (the copies of the game's own names) and the folder, as a
// start that was killed or stopped may have left them. A name there that is no folder is removed itself.
void removeWorkFolder(const std::string& path) {
    const std::string folder = workFolderOf(path);
    struct stat status {};
    if (lstat(folder.c_str(), &status) != 0) return;
    bool removed = true;
    if (S_ISDIR(status.st_mode)) {
        const std::string copy = copyOf(path);
        for (const std::string& file : {copy, journalOf(copy), logOf(copy), indexOf(copy)})
            removed = unlinkName(file) && removed;
        removed = removed && (files::uninterrupted([&] { return ::rmdir(folder.c_str()); }) == 0 || errno == ENOENT);
    } else {
        removed = unlinkName(folder);
    }
    if (!removed) logError("The working folder {} cannot be removed: {}", folder, std::strerror(errno));
    if (!files::syncFolderOf(folder))
        logError("The removal of {} may not outlast a power cut: the folder cannot be synced ({})", folder,
                 std::strerror(errno));
}

std::uint32_t bigEndian(std::string_view bytes, std::size_t at) {
    std::uint32_t value = 0;
    for (std::size_t i = at; i < at + 4; ++i)
        value = value << 8 | static_cast<unsigned char>(bytes[i]);
    return value;
}

// The size of the pages of the database in `bytes`; nothing where they hold no database's header.
std::optional<std::uint32_t> pageSizeOf(std::string_view bytes) {
    if (bytes.size() < kDatabaseHeader || !bytes.starts_with(kDatabaseMagic)) return std::nullopt;
    const std::uint32_t size = static_cast<unsigned char>(bytes[16]) << 8 | static_cast<unsigned char>(bytes[17]);
    return size == 1 ? 65536 : size;
}

// Whether the header of the database in `bytes` says that it keeps a write-ahead log: its versions for writing and
// for reading (bytes 18 and 19) are 2, where a file with a rollback journal has 1.
bool keepsLog(std::string_view bytes) {
    return bytes.size() >= 20 && bytes[18] == 2 && bytes[19] == 2;
}

// The first bytes of the file at `path`, its header where it is a database, as SQLite reads them (through a link),
// and its size. A read that ends early is made again from where it stopped, as files::readPlainFile does. Nothing
// where it is no plain file; the error where it cannot be opened or read.
files::PlainFile headerOf(const std::string& path, std::size_t& size) {
    const auto error = [](disk::Call call, int number) {
        return files::FileError{call, std::error_code(number, std::generic_category())};
    };
    const int descriptor =
        files::uninterrupted([&] { return ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC); });
    if (descriptor < 0) return error(disk::Call::Open, errno);
    files::PlainFile result = std::monostate{};
    struct stat status {};
    if (fstat(descriptor, &status) != 0) {
        result = error(disk::Call::Open, errno);
    } else if (S_ISREG(status.st_mode)) {
        size = static_cast<std::size_t>(status.st_size);
        std::string bytes(std::min(size, kDatabaseHeader), '\0');
        std::size_t got = 0;
        int earlyEnds = 0;
        while (got < bytes.size()) {
            const ssize_t read = files::uninterrupted(
                [&] { return ::pread(descriptor, bytes.data() + got, bytes.size() - got, static_cast<off_t>(got)); });
            if (read < 0 || (read == 0 && ++earlyEnds > files::kEarlyEnds)) break;
            got += static_cast<std::size_t>(read);
        }
        result =
            got == bytes.size() ? files::PlainFile(std::move(bytes)) : error(disk::Call::Read, errno ? errno : EIO);
    }
    ::close(descriptor);
    return result;
}

// What the start finds beside the save before anything is changed.
struct Beside {
    std::optional<files::UnreadableFile> unusable;  // A file that keeps the save from being read now.
    // Set for the save's own journal, which must be rolled back: its bytes.
    std::optional<std::string> journal;
    // What is not the save's own, and is set aside: each group of names ("-journal", "-wal" with "-shm") under one
    // name, told by its first, with why.
    struct Group {
        std::vector<std::string> suffixes;
        const char* kind;
        std::string reason;
    };
    std::vector<Group> notOwn;
};

// Whether the journal beside the save, whose bytes are `save` (none where it is missing or no plain file), is the
// save's own one to roll back. The game changes one database at a time, so that its journals never name a
// super-journal, and a journal only ever holds pages of its file's size. SQLite rolls back a journal that is not empty
// and whose first byte is not 0; one that it would not roll back is left as it is.
void lookAtJournal(const std::string& path, const std::string* save, Beside& beside) {
    const std::string journal = journalOf(path);
    struct stat status {};
    if (lstat(journal.c_str(), &status) != 0) return;
    const auto notOwn = [&](const char* kind, std::string reason) {
        beside.notOwn.push_back({{"-journal"}, kind, std::move(reason)});
    };
    if (!S_ISREG(status.st_mode)) return notOwn(untoldKind::kBeside, S_ISLNK(status.st_mode) ? "a link" : "no file");
    files::PlainFile content = files::readPlainFile(journal);
    if (const auto* failed = std::get_if<files::FileError>(&content)) {
        beside.unusable = files::UnreadableFile{journal, failed->error.message()};
        return;
    }
    auto* bytes = std::get_if<std::string>(&content);
    if (!bytes) return notOwn(untoldKind::kBeside, "no file");
    if (bytes->empty() || (*bytes)[0] == 0) return;
    const std::string_view journalBytes = *bytes;
    const bool header = journalBytes.size() >= 28 && journalBytes.starts_with(kJournalMagic);
    // One of a file that was empty before its change (as the first change of a new save) holds no page: beside no
    // save, it is left for SQLite, which deletes it. Any other holds the only copy of the pages that it keeps: the save
    // is lost, and the journal is kept.
    if (!save || save->empty()) {
        if (header && bigEndian(journalBytes, 16) == 0) return;
        return notOwn(untoldKind::kSaveDamaged, "beside no save");
    }
    // A super-journal's name ends the journal: its length, a checksum and the journal's magic.
    if (!header) return notOwn(untoldKind::kBeside, "no journal");
    if (journalBytes.size() >= 28 + 20 && journalBytes.ends_with(kJournalMagic) &&
        bigEndian(journalBytes, journalBytes.size() - 16) > 0)
        return notOwn(untoldKind::kBeside, "a journal that names a super-journal");
    if (pageSizeOf(*save) != bigEndian(journalBytes, 24))
        return notOwn(untoldKind::kBeside, "a journal of pages of another size");
    beside.journal = std::move(*bytes);
}

// SQLite reads a file through the write-ahead log beside it whenever there is one, whatever the file's header says, and
// the game never keeps one: a log beside a file that keeps none (or beside none) is another database's, or one left
// from an older copy of the save, which would hide the save or turn it back, and is set aside with its index. A link
// in the place of either is none of the save's. A file that keeps a log, made so by another program, keeps it; so does
// one that cannot be read now, or is no plain file, which the check then tells. A log or index of such a file that is
// no plain file keeps the save from being read now.
void lookAtLog(const std::string& path, const std::string* save, bool missing, Beside& beside) {
    struct stat log {};
    struct stat index {};
    const bool hasLog = lstat(logOf(path).c_str(), &log) == 0;
    const bool hasIndex = lstat(indexOf(path).c_str(), &index) == 0;
    const bool ownLog = save ? keepsLog(*save) : !missing;
    if (hasLog && (S_ISLNK(log.st_mode) || !ownLog)) {
        beside.notOwn.push_back({{"-wal", "-shm"}, untoldKind::kBeside, S_ISLNK(log.st_mode) ? "a link" : "no log"});
        return;
    }
    if (hasIndex && S_ISLNK(index.st_mode)) {
        beside.notOwn.push_back({{"-shm"}, untoldKind::kBeside, "a link"});
        return;
    }
    if (!save || !ownLog) return;
    if (hasLog && !S_ISREG(log.st_mode))
        beside.unusable = files::UnreadableFile{logOf(path), "it is no file"};
    else if (hasIndex && !S_ISREG(index.st_mode))
        beside.unusable = files::UnreadableFile{indexOf(path), "it is no file"};
}

// Where a start that was stopped set a save aside but not yet the files beside it, which still lie beside a missing
// "db.db": their names within the recorded group that lacks them.
void completeGroups(const std::string& path) {
    if (exists(path)) return;
    for (const untold::Entry& entry : untold::entries()) {
        if (entry.kind != untoldKind::kSaveUnreadable && entry.kind != untoldKind::kSaveDamaged) continue;
        const std::string aside = files::writablePath(entry.name);
        for (const auto& [from, to] : {std::pair{journalOf(path), journalOf(aside)},
                                       std::pair{logOf(path), logOf(aside)}, std::pair{indexOf(path), indexOf(aside)}})
            if (exists(from) && !exists(to) && !files::renameFile(from, to))
                logError("{} cannot join the save kept as {}: {}", from, aside, std::strerror(errno));
    }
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

// What SQLite's answer says of the file at `path`. Nothing where SQLite has not looked (busy, locked, interrupted).
std::optional<SaveCheck> failure(sqlite3* handle, int result, const std::string& path) {
    const std::string message = fmt::format("SQLite says: {}", said(handle, result));
    const std::optional<disk::FailedCall> call = failedCallOf(handle, result);
    if (!call) {
        // Any other answer, with no call of the disk that failed behind it, is that of a file that is no database.
        const int code = result & 0xff;
        if (code != SQLITE_BUSY && code != SQLITE_LOCKED && code != SQLITE_INTERRUPT)
            return SaveCheck{SaveDamage::Unreadable, message, {}};
        logError("The save cannot be checked now: {}", message);
        return std::nullopt;
    }
    const disk::Failure kind = disk::failureOf(*call);
    disk::note(kind);
    const std::string cause = call->error != 0 ? std::strerror(call->error) : said(handle, result);
    // Only a rollback, which is made on copies, writes: a full disk, or one that fails a write, keeps it from being
    // made now. Memory that runs out where nothing is written keeps the file from being read now.
    const bool writes = handle && sqlite3_db_readonly(handle, "main") == 0;
    switch (kind) {
        case disk::Failure::OutOfRoom:
        case disk::Failure::Unwritable:
            if (writes)
                return SaveCheck{
                    .unwritable = files::UnreadableFile{result == SQLITE_IOERR_DELETE ? journalOf(path) : path, cause}};
            [[fallthrough]];
        // The disk, or the rights to a file, keep it from being read now.
        case disk::Failure::UnreadableNow:
            return SaveCheck{.unreadable = unreadableFile(path).value_or(files::UnreadableFile{path, cause})};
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
    // A text that cannot be bound, as where memory runs out, would find nothing: no answer, rather than none.
    if (sqlite3_bind_parameter_count(raw) > 0 &&
        sqlite3_bind_text(raw, 1, text.data(), static_cast<int>(text.size()), SQLITE_TRANSIENT) != SQLITE_OK)
        return failure(handle, sqlite3_extended_errcode(handle), fileOf(handle));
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

// Opens the file at `path` read-only, or with `rollBack` read-write, so that SQLite rolls back the journal beside it:
// only ever a copy's, in the working folder.
Handle open(const std::string& path, int& result, bool rollBack = false) {
    sqlite3* raw = nullptr;
    result = useFileLayer()
                 ? sqlite3_open_v2(path.c_str(), &raw, rollBack ? SQLITE_OPEN_READWRITE : SQLITE_OPEN_READONLY, nullptr)
                 : SQLITE_NOMEM;
    // SQLite looks at the file only when it first needs it.
    if (result == SQLITE_OK) result = sqlite3_exec(raw, "PRAGMA schema_version", nullptr, nullptr, nullptr);
    if (result != SQLITE_OK) result = sqlite3_extended_errcode(raw);
    return Handle(raw, sqlite3_close);
}

// Where `file` is there but is no plain file: a directory, or a link that leads nowhere or round in a loop, which is
// damage; or a link that the system cannot follow now.
std::optional<SaveCheck> notAFile(const std::string& file) {
    struct stat status {};
    if (!exists(file)) return std::nullopt;
    if (stat(file.c_str(), &status) == 0) {
        if (!S_ISREG(status.st_mode)) return SaveCheck{SaveDamage::Unreadable, file + " is not a file", {}};
        // SQLite takes a file of one byte for an empty database, though it is none, as one of two bytes is not.
        if (status.st_size > 0 && static_cast<std::size_t>(status.st_size) < kDatabaseHeader)
            return SaveCheck{SaveDamage::Unreadable, file + " is too short for a database", {}};
        return std::nullopt;
    }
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

// One reading of the file; with `rollBack`, of a copy whose journal SQLite rolls back first.
SaveCheck inspectOnce(const std::string& path, bool rollBack) {
    if (std::optional<SaveCheck> found = notAFile(path)) return *found;
    if (!exists(path)) return unnamable(path).value_or(SaveCheck{});
    int result = SQLITE_OK;
    const Handle handle = open(path, result, rollBack);
    std::optional<SaveCheck> found;
    // A journal that SQLite would roll back was not there when the start looked.
    if (result == SQLITE_READONLY_ROLLBACK)
        found = SaveCheck{.unreadable = files::UnreadableFile{journalOf(path), "it changed while the save was read"}};
    else
        found = result == SQLITE_OK ? checkContent(handle.get()) : failure(handle.get(), result, path);
    // A read that the disk failed leaves pages unread, which the check may take for faults. That is no verdict.
    int error = 0;
    // Where memory ran out, SQLite gives no connection.
    if (handle) sqlite3_file_control(handle.get(), "main", SQLITE_FCNTL_LAST_ERRNO, &error);
    if (found && found->damage != SaveDamage::None &&
        disk::failureOf({disk::Call::Read, error}) != disk::Failure::Damage)
        found = SaveCheck{.unreadable = files::UnreadableFile{path, std::strerror(error)}};
    return found.value_or(SaveCheck{});
}

// Whether the database at `path` holds each of the game's tables, in the order of schema.h, by `named`, which finds a
// name in sqlite_master: none where there is no file. Nothing where that cannot be read.
std::optional<Tables> tablesOf(const std::string& path, std::string_view named) {
    Tables held{};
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

constexpr std::string_view kNamed = "SELECT 1 FROM sqlite_master WHERE name = ? COLLATE NOCASE";

// Whether the database at `path` holds any table at all; nothing where that cannot be read.
std::optional<bool> holdsAnyTable(const std::string& path) {
    int result = SQLITE_OK;
    const Handle handle = open(path, result);
    if (result != SQLITE_OK) return std::nullopt;
    bool any = false;
    const auto found = [&](sqlite3_stmt*) -> std::optional<SaveCheck> {
        any = true;
        return std::nullopt;
    };
    if (query(handle.get(), "SELECT 1 FROM sqlite_master WHERE type = 'table' LIMIT 1", {}, found)) return std::nullopt;
    return any;
}

// The check of inspectSave: with `rollBack`, of a copy whose journal the first reading rolls back.
SaveCheck inspectTwice(const std::string& path, bool rollBack) {
    SaveCheck first = inspectOnce(path, rollBack);
    if (first.damage == SaveDamage::None) return first;
    // A read that goes wrong on the way can look like damage. Damage is what is still there when the file is read
    // again.
    SaveCheck second = inspectOnce(path, false);
    if (second.damage == SaveDamage::None) {
        if (!second.unreadable)
            logError("The save {} read as damaged ({}), but not when it was read again", path, first.reason);
        return second;
    }
    // Nor is it damage where the disk fails to read the files to their end.
    if (std::optional<files::UnreadableFile> file = unreadableFile(path)) return {.unreadable = std::move(file)};
    return second;
}

// The rollback that copies of the save and its journal are for: a file that it gives in `path`'s place.
struct Rollback {
    SaveCheck check;
    bool sound = false;  // The copy holds the game's sound save, and may take the place of the file.
};

// What a failure in the working folder keeps from being done now: said of the save's own file, of which the copy is.
SaveCheck ofSave(SaveCheck check, const std::string& path) {
    for (std::optional<files::UnreadableFile>* file : {&check.unreadable, &check.unwritable})
        if (*file && (*file)->path.starts_with(workFolderOf(path) + "/"))
            (*file)->path = files::writablePath(nameOf((*file)->path));
    return check;
}

// Rolls the journal back on copies of the file at `path` and of its journal, whose bytes are `journal`,
// made in the working folder beside it; the originals are not touched. Sound is a result that passes the check and
// lacks no table of the game's that the file held before: a journal of another database leaves a sound file that holds
// only that database's tables. The copy is left in the working folder.
Rollback rollBackOnCopies(const std::string& path, const std::string& journal) {
    const std::string copy = copyOf(path);
    const auto failed = [&](const std::string& file) {
        const int error = errno;
        logError("The journal of {} cannot be rolled back on copies now: {} ({})", path, file, std::strerror(error));
        disk::note(disk::failureOf({disk::Call::Write, error}));
        return Rollback{ofSave({.unwritable = files::UnreadableFile{file, std::strerror(error)}}, path)};
    };
    if (files::uninterrupted([&] { return ::mkdir(workFolderOf(path).c_str(), 0700); }) != 0)
        return failed(files::writableDirectory());
    files::PlainFile save = files::readPlainFile(path);
    const auto* bytes = std::get_if<std::string>(&save);
    if (!bytes) {
        const auto* unread = std::get_if<files::FileError>(&save);
        return {{.unreadable = files::UnreadableFile{path, unread ? unread->error.message() : "it is no file"}}};
    }
    if (!files::writeNewFile(copy, *bytes, false)) return failed(copy);
    // What the file held before: read from the copy before its journal is beside it. Where that cannot be read, a
    // result that holds tables holds one of the game's at least.
    const std::optional<Tables> before = tablesOf(copy, kNamed);
    // The copies need not outlast a power cut: only the result, once it takes the file's place.
    if (!files::writeNewFile(journalOf(copy), journal, false)) return failed(journalOf(copy));
    Rollback rollback{ofSave(inspectTwice(copy, true), path)};
    std::error_code error;
    if (rollback.check.unreadable || rollback.check.unwritable || rollback.check.damage != SaveDamage::None)
        return rollback;
    // A journal of a file that was empty before its change leaves it empty: a new save, as it was before.
    if (std::filesystem::is_empty(copy, error)) {
        rollback.sound = true;
        return rollback;
    }
    const std::optional<Tables> after = tablesOf(copy, kNamed);
    if (!after) return {{.unreadable = files::UnreadableFile{path, "its tables could not be read"}}};
    const bool anyOfTheGames = std::ranges::find(*after, true) != after->end();
    for (size_t i = 0; before && i < after->size(); ++i)
        if ((*before)[i] && !(*after)[i])
            return {{SaveDamage::OtherTables,
                     fmt::format("the rollback of its journal leaves it without its table {}", schema::kTables[i].name),
                     {}}};
    if (!before && !anyOfTheGames && holdsAnyTable(copy).value_or(true))
        return {{SaveDamage::OtherTables, "the rollback of its journal leaves it without any table of the game's", {}}};
    rollback.sound = true;
    return rollback;
}

// Puts the sound result of a rollback in the place of the file at `path`, in one rename, and then removes the journal.
// A kill before the journal is removed leaves a journal that rolls the result back to itself. Where `path` is a link,
// which the player has chosen, the result is not put in its place: the journal that made it is rolled back in the
// file that the link leads to, as it was on the copy. Where the result cannot take the file's place, the file is left
// as it was, and the save cannot be written now.
SaveCheck replaceByCopy(const std::string& path) {
    if (isLink(path)) {
        int result = SQLITE_OK;
        const Handle handle = open(path, result, true);
        if (result != SQLITE_OK) return failure(handle.get(), result, path).value_or(SaveCheck{});
    } else if (!files::renameFile(copyOf(path), path)) {
        const int error = errno;
        logError("The rolled-back copy of {} cannot take its place: {}", path, std::strerror(error));
        return {.unwritable = files::UnreadableFile{path, std::strerror(error)}};
    }
    // A power cut that undoes the rename or the deletion leaves a journal that is rolled back again.
    const auto durable = [&](bool done, const char* what) {
        if (done && files::syncFolderOf(path)) return;
        const int error = errno;
        disk::note(disk::failureOf({disk::Call::Write, error}));
        logError("The {} of the rollback of {} may not outlast a power cut: {}", what, path, std::strerror(error));
    };
    durable(true, "result");
    durable(unlinkName(journalOf(path)), "deletion of the journal");
    logError("The journal of {} is rolled back", path);
    return {};
}

// Records the files of `path` with `suffixes` as set aside under `aside`, told by the first that is there, of `kind`,
// and moves them. False where the record cannot be written, with nothing moved, or where a file cannot be moved;
// `check` then says what keeps the save from being written or read now.
bool moveAside(const std::string& path, const std::string& aside, const std::vector<std::string>& suffixes,
               const char* kind, SaveCheck& check) {
    const auto first = std::ranges::find_if(suffixes, [&](const std::string& suffix) { return exists(path + suffix); });
    if (first == suffixes.end()) return true;
    if (!untold::record({kind, nameOf(aside + *first)})) {
        const int error = errno;
        disk::note(disk::failureOf({disk::Call::Write, error}));
        check.unwritable = files::UnreadableFile{files::writableDirectory(), std::strerror(error)};
        logError("{} cannot be set aside: what it is kept as cannot be recorded ({})", path + *first,
                 check.unwritable->cause);
        return false;
    }
    std::vector<std::pair<std::string, std::string>> moved;
    for (auto suffix = first; suffix != suffixes.end(); ++suffix) {
        const std::string from = path + *suffix;
        if (!exists(from)) continue;
        if (!files::renameFile(from, aside + *suffix)) {
            const int error = errno;
            logError("{} cannot be set aside: {}", from, std::strerror(error));
            // The group is set aside whole or not at all: what was moved of it goes back beside the save.
            while (!moved.empty() && files::renameFile(moved.back().second, moved.back().first))
                moved.pop_back();
            check.moved.insert(check.moved.end(), moved.begin(), moved.end());
            check.unreadable = files::UnreadableFile{from, std::strerror(error)};
            // With the save, a journal that stays beside it would be rolled back into it: nothing can be written.
            if (*first == "" && exists(journalOf(path))) check.unwritable = check.unreadable;
            return false;
        }
        moved.emplace_back(from, aside + *suffix);
    }
    check.moved.insert(check.moved.end(), moved.begin(), moved.end());
    if (!files::syncFolderOf(path))
        logError("The setting aside of {} may not outlast a power cut: the folder cannot be synced ({})", path,
                 std::strerror(errno));
    return true;
}

// Moves the damaged file at `path` out of the way of the new save, with what SQLite reads with it (its journal, its
// log and the log's index) under the names that SQLite looks for beside the kept one, once that is recorded.
void setAside(const std::string& path, SaveCheck& check) {
    const std::string aside = asideName(path);
    const char* kind = check.damage == SaveDamage::Unreadable ? untoldKind::kSaveUnreadable : untoldKind::kSaveDamaged;
    SaveCheck moving;
    const bool moved = moveAside(path, aside, {"", "-journal", "-wal", "-shm"}, kind, moving);
    if (moving.unwritable) {
        check = std::move(moving);
        return;
    }
    if (moved || !exists(path)) check.keptAs = aside;
    if (!moved)
        logError("The save {} is damaged ({}), and cannot be set aside: {}", path, check.reason,
                 moving.unreadable->cause);
    else
        logError("The save {} is damaged ({}); it is kept as {}, and a new save begins", path, check.reason, aside);
}

// What SQLite must not read with the save: each group set aside under one name beside it.
bool setBesideAside(const std::string& path, const Beside& beside, SaveCheck& check) {
    if (beside.notOwn.empty()) return true;
    const std::string aside = asideName(path);
    for (const Beside::Group& group : beside.notOwn) {
        logError("{} is {}, not the save's own; it is set aside", path + group.suffixes[0], group.reason);
        if (!moveAside(path, aside, group.suffixes, group.kind, check)) return false;
    }
    return true;
}

// Looks at the save and what lies beside it, changing nothing.
Beside look(const std::string& path) {
    Beside beside;
    std::optional<std::string> save;
    std::size_t size = 0;
    files::PlainFile content = headerOf(path, size);
    if (auto* bytes = std::get_if<std::string>(&content)) save = std::move(*bytes);
    const auto* failed = std::get_if<files::FileError>(&content);
    if (failed && failed->error != std::errc::no_such_file_or_directory &&
        failed->failure() == disk::Failure::UnreadableNow) {
        beside.unusable = files::UnreadableFile{path, failed->error.message()};
        return beside;
    }
    lookAtJournal(path, save ? &*save : nullptr, beside);
    if (!beside.unusable) lookAtLog(path, save ? &*save : nullptr, !exists(path), beside);
    return beside;
}

// The check of `path`, with the rollback of its own journal on copies; the copy is left in the working folder.
SaveCheck inspect(const std::string& path, const Beside& beside, bool& rolledBack) {
    rolledBack = false;
    if (!beside.journal) return inspectTwice(path, false);
    Rollback rollback = rollBackOnCopies(path, *beside.journal);
    rolledBack = rollback.sound;
    return rollback.check;
}

}  // namespace

SaveCheck inspectSave(const std::string& path) {
    removeWorkFolder(path);
    const Beside beside = look(path);
    if (beside.unusable) return {.unreadable = beside.unusable};
    bool rolledBack = false;
    SaveCheck check = inspect(path, beside, rolledBack);
    removeWorkFolder(path);
    return check;
}

SaveCheck checkSave() {
    const std::string path = files::writablePath(kDatabaseFile);
    removeWorkFolder(path);
    // Nothing is changed before it is known what keeps the save from being read now.
    const Beside beside = look(path);
    SaveCheck check;
    if (beside.unusable) {
        check.unreadable = beside.unusable;
    } else {
        completeGroups(path);
        // Set aside before SQLite first opens the file, which it would read through them.
        if (setBesideAside(path, beside, check)) {
            bool rolledBack = false;
            SaveCheck found = inspect(path, beside, rolledBack);
            found.moved = std::move(check.moved);
            check = std::move(found);
            if (rolledBack) {
                SaveCheck replaced = replaceByCopy(path);
                check.unwritable = replaced.unwritable;
                check.unreadable = replaced.unreadable;
            }
            if (check.damage != SaveDamage::None) setAside(path, check);
        }
        // Only once the originals are where they are to stay.
        removeWorkFolder(path);
    }
    if (check.unreadable)
        logError("The save {} cannot be read now ({}: {}); it is kept as it is", path, check.unreadable->path,
                 check.unreadable->cause);
    if (check.unwritable)
        logError("The save {} cannot be written now ({}: {}); it is kept as it is", path, check.unwritable->path,
                 check.unwritable->cause);
    return check;
}

// Whatever a file that cannot be read holds is not to be taken for nothing.
bool hasSaveTables() {
    const auto held = tablesOf(files::writablePath(kDatabaseFile), kNamed);
    return !held || std::ranges::find(*held, true) != held->end();
}

// A view or an index of its name is in the way of a table, not one.
bool lacksSaveTables() {
    const auto held = tablesOf(files::writablePath(kDatabaseFile),
                               "SELECT 1 FROM sqlite_master WHERE type = 'table' AND name = ? COLLATE NOCASE");
    return held && std::ranges::find(*held, false) != held->end();
}

}  // namespace qv
