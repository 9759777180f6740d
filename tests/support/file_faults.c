// Preloaded into a game that a test means to run on a disk that fails in a chosen way: it counts the calls of the kinds
// in $FAULT_OPS (a list of read, write, sync, folder, open, unlink, rename and trunc; sync is a sync of a file, folder
// one of a folder) that the process makes to the files below $FAULT_DIR, whose path ends in $FAULT_MATCH where that is
// set, and fails calls number $FAULT_AT up to, not including, $FAULT_UNTIL (all from $FAULT_AT on where it is not set)
// with the errno named by $FAULT_ERR (EIO, ENOSPC, EDQUOT, EROFS, EACCES, EPERM or EINTR, as a signal interrupts a
// call; EIO by default). A failed call does nothing. With $FAULT_SHORT=N a read among them does not fail but reads
// short, as a flaky network folder can: it reads N bytes at most, and with 0 none, which its caller takes for the end
// of the file. With $FAULT_LOG set, each counted call is also written there as a line "NUMBER CALL PATH", so that
// one run without $FAULT_AT tells how many calls a journey makes. A sync of the folder that fails is seen: the game's
// own when it replaces settings.xml, and SQLite's after it deletes db.db's journal, which it answers with
// SQLITE_IOERR_DIR_FSYNC although the commit is in db.db. $FAULT_ERR may also be EINVAL, ENOTSUP or EOPNOTSUPP, which a
// file system that cannot sync a folder at all answers to every sync of one. With $FAULT_DONE set a rename or deletion
// that fails is made all the same before it answers so, as one that a signal interrupts once the system has made it.
// With $FAULT_SHORT=half a read among them reads half the bytes asked for, rounded down. With $FAULT_CALLS=N,M,... (up
// to 16 numbers) calls number N, M, ... fail too, so that one run can fail a sync and, a few calls later, end a read
// early. How many calls it has failed is in fileFaultsFailed, for tests/support/no_memory.c.
#include "preloaded.h"

#include <errno.h>
#include <pthread.h>
#include <stdarg.h>
#include <sys/stat.h>
#include <sys/uio.h>

static struct Watch watch;
static const char* kinds = "";
static const char* match;
static long calls;
static long failFrom = -1;
static long failUntil = -1;
static int failWith = EIO;
static long shortRead = -1;    // The bytes that a read reads where it fails; -1 where it fails with errno.
static const long kHalf = -2;  // For shortRead: half the bytes asked for.
static int doneAnyway;         // Whether a rename or deletion that fails is made first.
static long chosen[16];        // The numbers of $FAULT_CALLS.
static size_t chosenCount;
static pthread_mutex_t lock = PTHREAD_MUTEX_INITIALIZER;
long fileFaultsFailed;

__attribute__((constructor)) static void start(void) {
    watch = watchFrom("FAULT_DIR", "FAULT_LOG");
    if (getenv("FAULT_OPS")) kinds = getenv("FAULT_OPS");
    match = getenv("FAULT_MATCH");
    if (getenv("FAULT_AT")) failFrom = atol(getenv("FAULT_AT"));
    if (getenv("FAULT_UNTIL")) failUntil = atol(getenv("FAULT_UNTIL"));
    if (getenv("FAULT_ERR")) failWith = errnoNamed(getenv("FAULT_ERR"));
    if (getenv("FAULT_SHORT"))
        shortRead = strcmp(getenv("FAULT_SHORT"), "half") == 0 ? kHalf : atol(getenv("FAULT_SHORT"));
    doneAnyway = getenv("FAULT_DONE") != NULL;
    for (char* list = getenv("FAULT_CALLS"); list && *list && chosenCount < 16; list += *list == ',')
        chosen[chosenCount++] = strtol(list, &list, 10);
}

// Whether `kind` is a word of the list `list`.
static int isListed(const char* list, const char* kind) {
    const size_t length = strlen(kind);
    for (const char* at = strstr(list, kind); at; at = strstr(at + 1, kind)) {
        const int starts = at == list || at[-1] == ',' || at[-1] == ' ';
        const int ends = at[length] == '\0' || at[length] == ',' || at[length] == ' ';
        if (starts && ends) return 1;
    }
    return 0;
}

// Whether the call of that kind on `path` fails, in which case errno says why.
static int fails(const char* kind, const char* call, const char* path) {
    if (!isListed(kinds, kind) || !isBelow(watch.folder, watch.length, path)) return 0;
    const size_t length = strlen(path);
    if (match && (length < strlen(match) || strcmp(path + length - strlen(match), match) != 0)) return 0;
    pthread_mutex_lock(&lock);
    const long number = ++calls;
    logCounted(&watch, number, call, path);
    pthread_mutex_unlock(&lock);
    int isChosen = 0;
    for (size_t at = 0; at < chosenCount; ++at) isChosen |= chosen[at] == number;
    if (!isChosen && (failFrom < 1 || number < failFrom || (failUntil > 0 && number >= failUntil))) return 0;
    __atomic_add_fetch(&fileFaultsFailed, 1, __ATOMIC_RELAXED);
    errno = failWith;
    return 1;
}

static int failsOnFile(const char* kind, const char* call, int fd) {
    char path[PATH_MAX];
    return fd != watch.log && isOpenBelow(watch.folder, watch.length, fd, path) && fails(kind, call, path);
}

static int failsOnSync(const char* call, int fd) {
    struct stat status;
    if (fstat(fd, &status) != 0) return 0;
    if (S_ISDIR(status.st_mode)) return failsOnFile("folder", call, fd);
    return S_ISREG(status.st_mode) && failsOnFile("sync", call, fd);
}

static int failsOnPath(const char* kind, const char* call, const char* path) {
    char whole[PATH_MAX];
    if (!watch.folder || !path) return 0;
    if (path[0] != '/' && getcwd(whole, sizeof whole)) {
        const size_t length = strlen(whole);
        snprintf(whole + length, sizeof whole - length, "/%s", path);
        path = whole;
    }
    return fails(kind, call, path);
}

// What a read that fails reads in place of `count` bytes; -1 where it reads nothing and fails.
static long shortOf(size_t count) {
    if (shortRead == kHalf) return (long)(count / 2);
    return shortRead < 0 ? -1 : shortRead < (long)count ? shortRead : (long)count;
}

ssize_t read(int fd, void* bytes, size_t count) {
    REAL(read);
    if (!failsOnFile("read", "read", fd)) return realread(fd, bytes, count);
    return shortOf(count) < 0 ? -1 : realread(fd, bytes, (size_t)shortOf(count));
}

ssize_t pread(int fd, void* bytes, size_t count, off_t offset) {
    REAL(pread);
    if (!failsOnFile("read", "pread", fd)) return realpread(fd, bytes, count, offset);
    return shortOf(count) < 0 ? -1 : realpread(fd, bytes, (size_t)shortOf(count), offset);
}

ssize_t pread64(int fd, void* bytes, size_t count, off64_t offset) {
    REAL(pread64);
    if (!failsOnFile("read", "pread", fd)) return realpread64(fd, bytes, count, offset);
    return shortOf(count) < 0 ? -1 : realpread64(fd, bytes, (size_t)shortOf(count), offset);
}

ssize_t write(int fd, const void* bytes, size_t count) {
    return failsOnFile("write", "write", fd) ? -1 : watch.write(fd, bytes, count);
}

ssize_t writev(int fd, const struct iovec* parts, int count) {
    REAL(writev);
    return failsOnFile("write", "writev", fd) ? -1 : realwritev(fd, parts, count);
}

ssize_t pwrite(int fd, const void* bytes, size_t count, off_t offset) {
    REAL(pwrite);
    return failsOnFile("write", "pwrite", fd) ? -1 : realpwrite(fd, bytes, count, offset);
}

ssize_t pwrite64(int fd, const void* bytes, size_t count, off64_t offset) {
    REAL(pwrite64);
    return failsOnFile("write", "pwrite", fd) ? -1 : realpwrite64(fd, bytes, count, offset);
}

int fsync(int fd) {
    REAL(fsync);
    return failsOnSync("fsync", fd) ? -1 : realfsync(fd);
}

int fdatasync(int fd) {
    REAL(fdatasync);
    return failsOnSync("fdatasync", fd) ? -1 : realfdatasync(fd);
}

int ftruncate(int fd, off_t length) {
    REAL(ftruncate);
    return failsOnFile("trunc", "ftruncate", fd) ? -1 : realftruncate(fd, length);
}

int ftruncate64(int fd, off64_t length) {
    REAL(ftruncate64);
    return failsOnFile("trunc", "ftruncate", fd) ? -1 : realftruncate64(fd, length);
}

// Both names of open, which differ only in the real function behind them. The mode is there only when the file may be
// created, and is read only then.
#define OPEN(name)                                                                                       \
    int name(const char* path, int flags, ...) {                                                       \
        REAL(name);                                                                                    \
        va_list arguments;                                                                             \
        va_start(arguments, flags);                                                                    \
        const int create = (flags & O_CREAT) || (flags & O_TMPFILE) == O_TMPFILE;                      \
        const mode_t mode = create ? (mode_t)va_arg(arguments, int) : 0;                               \
        va_end(arguments);                                                                             \
        return failsOnPath("open", "open", path) ? -1 : real##name(path, flags, mode);                 \
    }
OPEN(open)
OPEN(open64)

// A rename or deletion that fails, which with $FAULT_DONE is made first: the errno is the one that fails it.
int unlink(const char* path) {
    REAL(unlink);
    if (!failsOnPath("unlink", "unlink", path)) return realunlink(path);
    const int error = errno;
    if (doneAnyway) realunlink(path);
    errno = error;
    return -1;
}

int rename(const char* from, const char* to) {
    REAL(rename);
    if (!failsOnPath("rename", "rename", from)) return realrename(from, to);
    const int error = errno;
    if (doneAnyway) realrename(from, to);
    errno = error;
    return -1;
}
