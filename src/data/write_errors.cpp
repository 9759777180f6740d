#include "data/write_errors.h"

#include <fcntl.h>
#include <sqlite3.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <cstring>
#include <initializer_list>
#include <mutex>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/files.h"

namespace qv {
namespace {

using disk::Call;
using disk::FailedCall;

// The last call of SQLite's files on this thread that failed, until an answer of SQLite asks for it.
thread_local std::optional<FailedCall> lastFailure;
// What the system said to the opens of the file that SQLite opens now: to one that creates the file, and to the others.
thread_local int creationError = 0;
thread_local int openError = 0;

sqlite3_vfs* underlying = nullptr;
sqlite3_vfs layer;

using OpenCall = int (*)(const char*, int, int);
OpenCall systemOpen = nullptr;

// The underlying file is kept right after it.
struct File {
    sqlite3_file base;
    bool journal;          // The rollback journal of a database, as open() finds.
    const char* database;  // The name of a main database that the game opened, which SQLite keeps until it is closed.
};

// What SQLite's files have met on this thread since watchCommit(): nothing that a commit does not meet, or the failed
// sync of the folder after a journal's deletion first, or something else first (a failed call, a journal read back).
enum class Seen { Nothing, UnsyncedDeletion, Else };
thread_local Seen seen = Seen::Else;

void sawElse() {
    if (seen == Seen::Nothing) seen = Seen::Else;
}

// SQLite opens, tests and deletes only the files that the game names: each main database that the game opens itself by
// its name (db.db, the working copy that a start rolls back, a test's own), and, while it is open, its -journal, -wal
// and -shm. SQLite opens a main database only where the game asks for it, and never tests or deletes one: any other
// name is looked up among the companions of those open (namedByTheGame). A journal may name another file, the
// "super-journal" of a change of several databases at once, which the game never makes: rolling the journal back,
// SQLite would test that file, read it and delete it, so a stray journal could delete any file of the player, db.db
// itself, or hold the start for ever opening a FIFO. No name that a file holds is ever one that the game names.
std::mutex namedGuard;
// The full name of each main database open now, as SQLite gives it to open(), with the number of its opens. The game
// holds a few at once; a start that would hold more is refused rather than kept without bound.
std::vector<std::pair<std::string, int>> openDatabases;
constexpr std::size_t kMostDatabases = 64;

// What SQLite adds to the name of a main database for the files that it keeps beside it.
constexpr std::array<std::string_view, 3> kCompanions = {"-journal", "-wal", "-shm"};

// Whether `name` is the -journal, -wal or -shm of a main database that the game has open.
bool namedByTheGame(const char* name) {
    if (!name) return false;
    const std::string_view path = name;
    const std::scoped_lock guard(namedGuard);
    return std::ranges::any_of(openDatabases, [&](const auto& open) {
        return path.starts_with(open.first) &&
               std::ranges::find(kCompanions, path.substr(open.first.size())) != kCompanions.end();
    });
}

// Counts an open of the main database `name`; false where it would be one more than the layer holds.
bool nameDatabase(const char* name) {
    const std::scoped_lock guard(namedGuard);
    const auto open = std::ranges::find(openDatabases, std::string_view(name), &std::pair<std::string, int>::first);
    if (open != openDatabases.end()) {
        ++open->second;
        return true;
    }
    if (openDatabases.size() == kMostDatabases) return false;
    openDatabases.emplace_back(name, 1);
    return true;
}

// Counts a close of the main database `name`, which names nothing once its last open is closed.
void forgetDatabase(const char* name) {
    const std::scoped_lock guard(namedGuard);
    const auto open = std::ranges::find(openDatabases, std::string_view(name), &std::pair<std::string, int>::first);
    if (open != openDatabases.end() && --open->second == 0) openDatabases.erase(open);
}

sqlite3_file* inner(sqlite3_file* file) {
    return &(reinterpret_cast<File*>(file) + 1)->base;
}

// The errno behind the last call of `file` that failed.
int errnoOf(sqlite3_file* file) {
    const int error = errno;
    int known = 0;
    if (file->pMethods->xFileControl(file, SQLITE_FCNTL_LAST_ERRNO, &known) != SQLITE_OK || known == 0) known = error;
    return known;
}

// Passes on the result of a call of `file`, keeping the errno behind it when it failed.
int kept(sqlite3_file* file, Call call, int result) {
    if (result != SQLITE_OK) {
        lastFailure = FailedCall{call, errnoOf(file)};
        sawElse();
    }
    return result;
}

int close(sqlite3_file* file) {
    const int result = inner(file)->pMethods->xClose(inner(file));
    if (const char* database = reinterpret_cast<File*>(file)->database) forgetDatabase(database);
    return result;
}

// Fails a read as one of a file that cannot be read now, for the errno `error`.
int failedRead(int error) {
    lastFailure = FailedCall{Call::Read, error};
    sawElse();
    return SQLITE_IOERR_READ;
}

// SQLite takes a read that ends short for the end of the file, which it expects of a new page or of the end of a
// journal: it fills the rest with zeros, or ends the rollback of the journal there. So only a read past the end that
// the system gives for the file ends short. One that ends before it, as a flaky network folder may end one with no
// error, is made again, as files::readPlainFile makes its own: SQLite does not say how far it came, so the part that
// the file holds is read again whole. A file that keeps reading short cannot be read now (EIO).
int readThrough(sqlite3_file* file, void* bytes, int count, sqlite3_int64 offset) {
    sqlite3_file* const under = inner(file);
    const auto readPart = [&](int part) {
        const int result = under->pMethods->xRead(under, bytes, part, offset);
        return result == SQLITE_IOERR_SHORT_READ ? result : kept(under, Call::Read, result);
    };
    int result = readPart(count);
    if (result != SQLITE_IOERR_SHORT_READ) return result;
    sqlite3_int64 size = 0;
    if (under->pMethods->xFileSize(under, &size) != SQLITE_OK) return failedRead(errnoOf(under));
    // The bytes asked for that the file holds; the rest lie past its end.
    const int held = static_cast<int>(std::clamp<sqlite3_int64>(size - offset, 0, count));
    if (held > 0) {
        for (int again = 1; (result = readPart(held)) == SQLITE_IOERR_SHORT_READ; ++again)
            if (again == files::kEarlyEnds) return failedRead(EIO);
        if (result != SQLITE_OK) return result;
    }
    if (held == count) return SQLITE_OK;
    // What lies past the end reads as zeros.
    std::memset(static_cast<char*>(bytes) + held, 0, static_cast<std::size_t>(count - held));
    return SQLITE_IOERR_SHORT_READ;
}

// A commit reads nothing of its journal but past its end; a rollback reads it back.
int read(sqlite3_file* file, void* bytes, int count, sqlite3_int64 offset) {
    const int result = readThrough(file, bytes, count, offset);
    if (result == SQLITE_OK && reinterpret_cast<File*>(file)->journal) sawElse();
    return result;
}

int write(sqlite3_file* file, const void* bytes, int count, sqlite3_int64 offset) {
    return kept(inner(file), Call::Write, inner(file)->pMethods->xWrite(inner(file), bytes, count, offset));
}

int truncate(sqlite3_file* file, sqlite3_int64 size) {
    return kept(inner(file), Call::Write, inner(file)->pMethods->xTruncate(inner(file), size));
}

// SQLite makes its reads, writes, opens and truncations again where a signal interrupts them, but not its syncs.
int sync(sqlite3_file* file, int flags) {
    const int result =
        files::uninterrupted([&] { return inner(file)->pMethods->xSync(inner(file), flags); },
                             [&](int result) { return result != SQLITE_OK && errnoOf(inner(file)) == EINTR; });
    return kept(inner(file), Call::Write, result);
}

int fileSize(sqlite3_file* file, sqlite3_int64* size) {
    return inner(file)->pMethods->xFileSize(inner(file), size);
}

int lock(sqlite3_file* file, int level) {
    return inner(file)->pMethods->xLock(inner(file), level);
}

int unlock(sqlite3_file* file, int level) {
    return inner(file)->pMethods->xUnlock(inner(file), level);
}

int checkReservedLock(sqlite3_file* file, int* reserved) {
    return inner(file)->pMethods->xCheckReservedLock(inner(file), reserved);
}

int fileControl(sqlite3_file* file, int operation, void* argument) {
    return inner(file)->pMethods->xFileControl(inner(file), operation, argument);
}

int sectorSize(sqlite3_file* file) {
    return inner(file)->pMethods->xSectorSize(inner(file));
}

int deviceCharacteristics(sqlite3_file* file) {
    return inner(file)->pMethods->xDeviceCharacteristics(inner(file));
}

int shmMap(sqlite3_file* file, int region, int size, int extend, void volatile** memory) {
    return inner(file)->pMethods->xShmMap(inner(file), region, size, extend, memory);
}

int shmLock(sqlite3_file* file, int offset, int count, int flags) {
    return inner(file)->pMethods->xShmLock(inner(file), offset, count, flags);
}

void shmBarrier(sqlite3_file* file) {
    inner(file)->pMethods->xShmBarrier(inner(file));
}

int shmUnmap(sqlite3_file* file, int remove) {
    return inner(file)->pMethods->xShmUnmap(inner(file), remove);
}

int fetch(sqlite3_file* file, sqlite3_int64 offset, int count, void** memory) {
    return inner(file)->pMethods->xFetch(inner(file), offset, count, memory);
}

int unfetch(sqlite3_file* file, sqlite3_int64 offset, void* memory) {
    return inner(file)->pMethods->xUnfetch(inner(file), offset, memory);
}

constexpr sqlite3_io_methods methodsOf(int version) {
    return {.iVersion = version,
            .xClose = close,
            .xRead = read,
            .xWrite = write,
            .xTruncate = truncate,
            .xSync = sync,
            .xFileSize = fileSize,
            .xLock = lock,
            .xUnlock = unlock,
            .xCheckReservedLock = checkReservedLock,
            .xFileControl = fileControl,
            .xSectorSize = sectorSize,
            .xDeviceCharacteristics = deviceCharacteristics,
            .xShmMap = shmMap,
            .xShmLock = shmLock,
            .xShmBarrier = shmBarrier,
            .xShmUnmap = shmUnmap,
            .xFetch = fetch,
            .xUnfetch = unfetch};
}

// One table for each version of the underlying file's methods, which says what SQLite may ask of it.
constexpr std::array<sqlite3_io_methods, 3> kMethods = {methodsOf(1), methodsOf(2), methodsOf(3)};

// SQLite's own file system opens each file through this call of the system, the -shm of a database too. Where one that
// creates a file fails, SQLite tries to open it for reading alone, which fails in turn for a file that is not there
// yet: the first errno is the one that says why. A -journal, -wal or -shm is opened as the plain file that stands at
// its name, or not at all (ELOOP, ENXIO): SQLite would follow a link there, and read or write its target as the
// save's own, and would wait for ever for a writer of a FIFO. A link at db.db itself is the player's choice, and is
// played through.
int openThrough(const char* path, int flags, int mode) {
    const bool companion = namedByTheGame(path);
    int file = systemOpen(path, companion ? flags | O_NOFOLLOW | O_NONBLOCK : flags, mode);
    struct stat status {};
    if (file >= 0 && companion && (fstat(file, &status) != 0 || !S_ISREG(status.st_mode))) {
        ::close(file);
        file = -1;
        errno = ENXIO;
    }
    if (file < 0) ((flags & O_CREAT) != 0 ? creationError : openError) = errno;
    return file;
}

// The kinds of file that SQLite makes for itself, under a name of its own.
constexpr int kTemporary =
    SQLITE_OPEN_TEMP_DB | SQLITE_OPEN_TEMP_JOURNAL | SQLITE_OPEN_TRANSIENT_DB | SQLITE_OPEN_SUBJOURNAL;

// Fails an open that the layer does not let through, for the errno `error`.
int refusedOpen(int error) {
    lastFailure = FailedCall{Call::Open, error};
    sawElse();
    return SQLITE_CANTOPEN;
}

// SQLite opens a main database where the game asks for it by name, which then names its companions; a file of its own;
// and a file that the game names. Never a super-journal, nor any other file that a journal names.
int open(sqlite3_vfs*, sqlite3_filename name, sqlite3_file* file, int flags, int* outFlags) {
    file->pMethods = nullptr;
    creationError = 0;
    openError = 0;
    File& layered = *reinterpret_cast<File*>(file);
    layered.journal = (flags & SQLITE_OPEN_MAIN_JOURNAL) != 0;
    layered.database = nullptr;
    if ((flags & SQLITE_OPEN_SUPER_JOURNAL) != 0) return refusedOpen(EPERM);
    if (name && (flags & SQLITE_OPEN_MAIN_DB) != 0) {
        if (!nameDatabase(name)) return refusedOpen(EMFILE);
        layered.database = name;
    } else if (name && (flags & kTemporary) == 0 && !namedByTheGame(name)) {
        return refusedOpen(EPERM);
    }
    const int result = underlying->xOpen(underlying, name, inner(file), flags, outFlags);
    if (result != SQLITE_OK) sawElse();
    // A file that SQLite does not close names nothing.
    if (result != SQLITE_OK && !inner(file)->pMethods && layered.database) {
        forgetDatabase(layered.database);
        layered.database = nullptr;
    }
    if (result != SQLITE_OK && creationError != 0)
        lastFailure = FailedCall{Call::Write, creationError};
    else if (result != SQLITE_OK && openError != 0)
        lastFailure = FailedCall{Call::Open, openError};
    // Where the underlying file has methods, even after a failure, SQLite closes it.
    if (inner(file)->pMethods) file->pMethods = &kMethods[std::clamp(inner(file)->pMethods->iVersion, 1, 3) - 1];
    return result;
}

// A file that the game does not name is not there, to SQLite: it takes a super-journal that a journal names as gone,
// and plays nothing back from it.
int access(sqlite3_vfs*, const char* name, int flags, int* result) {
    if (namedByTheGame(name)) return underlying->xAccess(underlying, name, flags, result);
    *result = 0;
    return SQLITE_OK;
}

// A file that the game does not name is never deleted. SQLite does not make a deletion again where a signal interrupts
// it; a deletion that the system finished though it was interrupted finds no file when it is made again. The sync of
// the folder that SQLite makes after one where asked to (of the journal, once a change is in db.db) is the game's own
// (files::syncFolderOf), so that a folder sync follows one rule wherever it is made: made again where a signal
// interrupts it, and done on a file system that syncs no folder.
int remove(sqlite3_vfs*, const char* name, int syncFolder) {
    if (!namedByTheGame(name)) {
        lastFailure = FailedCall{Call::Write, EPERM};
        sawElse();
        return SQLITE_IOERR_DELETE;
    }
    bool interrupted = false;
    const int result = files::uninterrupted(
        [&] {
            errno = 0;
            return underlying->xDelete(underlying, name, 0);
        },
        [&](int answer) {
            if (answer != SQLITE_IOERR_DELETE || errno != EINTR) return false;
            interrupted = true;
            return true;
        });
    if (result != SQLITE_OK && !(result == SQLITE_IOERR_DELETE_NOENT && interrupted)) {
        sawElse();
        return result;
    }
    if ((syncFolder & 1) == 0 || files::syncFolderOf(name)) return SQLITE_OK;
    lastFailure = FailedCall{Call::Write, errno};
    if (seen == Seen::Nothing) seen = Seen::UnsyncedDeletion;
    return SQLITE_IOERR_DIR_FSYNC;
}

// SQLite follows the links of a path itself, and says no errno where the path comes out longer than it can hold, or
// where it has followed more links than it follows.
int fullPathname(sqlite3_vfs*, const char* name, int size, char* path) {
    errno = 0;
    const int result = underlying->xFullPathname(underlying, name, size, path);
    if (result == SQLITE_OK || result == SQLITE_OK_SYMLINK) return result;
    int error = errno;
    struct stat status {};
    if (error == 0) error = stat(name, &status) != 0 && errno == ELOOP ? ELOOP : ENAMETOOLONG;
    lastFailure = FailedCall{Call::Open, error};
    return result;
}

// Puts the layer first among SQLite's file systems, once SQLite has started. SQLite starts (sqlite3_initialize) at the
// first call that needs it, which fails where memory runs out and is tried again at the next; one that is shut down
// starts anew with its own file system first again.
bool registerLayer() {
    sqlite3_vfs* current = sqlite3_vfs_find(nullptr);
    if (!current) return false;
    if (current == &layer) return true;
    if (!underlying) {
        underlying = current;
        layer = *underlying;
        layer.zName = "quorvane";
        layer.szOsFile = static_cast<int>(sizeof(File)) + underlying->szOsFile;
        layer.xOpen = open;
        layer.xDelete = remove;
        layer.xAccess = access;
        layer.xFullPathname = fullPathname;
        if (underlying->iVersion >= 3 && underlying->xGetSystemCall && underlying->xSetSystemCall) {
            systemOpen = reinterpret_cast<OpenCall>(underlying->xGetSystemCall(underlying, "open"));
            if (systemOpen)
                underlying->xSetSystemCall(underlying, "open", reinterpret_cast<sqlite3_syscall_ptr>(openThrough));
        }
    }
    return sqlite3_vfs_register(&layer, 1) == SQLITE_OK;
}

const bool registered = registerLayer();

}  // namespace

void watchCommit() {
    seen = Seen::Nothing;
}

bool committedUnsynced() {
    return seen == Seen::UnsyncedDeletion;
}

bool useFileLayer() {
    return registerLayer();
}

std::optional<FailedCall> failedCallOf(sqlite3* handle, int result) {
    (void)registered;
    const std::optional<FailedCall> known = std::exchange(lastFailure, std::nullopt);
    const int code = result & 0xff;
    // The extended code says where it failed, where `result` is only the primary one.
    const int extended =
        handle && (sqlite3_extended_errcode(handle) & 0xff) == code ? sqlite3_extended_errcode(handle) : result;
    const int said = handle ? sqlite3_system_errno(handle) : 0;
    // What the layer kept, where it is a call of a kind that can give that answer; else what SQLite says.
    const auto keptOr = [&](std::initializer_list<Call> calls, FailedCall otherwise) {
        return known && std::ranges::find(calls, known->call) != calls.end() ? *known : otherwise;
    };
    switch (code) {
        case SQLITE_FULL: return keptOr({Call::Write}, {Call::Write, ENOSPC});
        // A file that SQLite could open for reading alone, or a folder in which no journal can be made.
        case SQLITE_READONLY: return keptOr({Call::Write}, {Call::Write, 0});
        // A file that cannot be opened, or created.
        case SQLITE_CANTOPEN:
        case SQLITE_PERM:
        case SQLITE_AUTH: return keptOr({Call::Open, Call::Write}, {Call::Open, said});
        // What was read is no database, unless a read failed on the way.
        case SQLITE_CORRUPT: return keptOr({Call::Read}, {Call::Read, 0});
        case SQLITE_NOTADB: return FailedCall{Call::Read, 0};
        // Memory that runs out under SQLite keeps any change from being stored while it lasts, as a disk that fails
        // does; and a start that cannot look at the save leaves it as it is.
        case SQLITE_NOMEM: return FailedCall{Call::Write, ENOMEM};
        case SQLITE_IOERR:
            switch (extended) {
                case SQLITE_IOERR_NOMEM: return FailedCall{Call::Write, ENOMEM};
                // A cut-off file, which the system reads without a failure.
                case SQLITE_IOERR_SHORT_READ: return FailedCall{Call::Read, 0};
                case SQLITE_IOERR_READ:
                case SQLITE_IOERR_CORRUPTFS: return keptOr({Call::Read}, {Call::Read, said});
                default: return keptOr({Call::Write}, {Call::Write, said});
            }
        default: return std::nullopt;
    }
}

}  // namespace qv
