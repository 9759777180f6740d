// Preloaded into a game that a test means to run on a disk that fills up: it counts every write that the process makes
// to the files below $FULL_DIR (write, writev or pwrite) and every sync of such a file (fsync or fdatasync), and from
// number $FULL_AT on each of them fails, as on a full disk, where even overwriting in place may need room and a sync
// may find no room for what was written before it. They fail with ENOSPC, or with the errno that $FULL_ERRNO names
// (EDQUOT for a quota that is used up, or EIO, EROFS, EACCES, EPERM). With $FULL_LOG set, each of them is also
// written there as a line "NUMBER CALL PATH", so that one run without $FULL_AT tells how many a journey makes.
// Syncs of a folder are not counted: they write no data of the save, and the sweeps fail them on their own
// (file_faults.c).
#include "preloaded.h"

#include <errno.h>
#include <pthread.h>
#include <sys/stat.h>
#include <sys/uio.h>

static struct Watch watch;
static long writes;
static long fullFrom = -1;
static int failure = ENOSPC;
static pthread_mutex_t lock = PTHREAD_MUTEX_INITIALIZER;

__attribute__((constructor)) static void start(void) {
    watch = watchFrom("FULL_DIR", "FULL_LOG");
    const char* at = getenv("FULL_AT");
    if (at) fullFrom = atol(at);
    const char* error = getenv("FULL_ERRNO");
    if (error && *error) failure = errnoNamed(error);
}

// Whether this write to `fd` or sync of it finds the disk full, in which case errno says so.
static int isFull(const char* call, int fd) {
    char path[PATH_MAX];
    if (fd == watch.log || !isOpenBelow(watch.folder, watch.length, fd, path)) return 0;
    pthread_mutex_lock(&lock);
    const long number = ++writes;
    logCounted(&watch, number, call, path);
    pthread_mutex_unlock(&lock);
    if (fullFrom < 1 || number < fullFrom) return 0;
    errno = failure;
    return 1;
}

static int isFullSync(const char* call, int fd) {
    struct stat status;
    return fstat(fd, &status) == 0 && S_ISREG(status.st_mode) && isFull(call, fd);
}

ssize_t write(int fd, const void* bytes, size_t count) {
    return isFull("write", fd) ? -1 : watch.write(fd, bytes, count);
}

ssize_t writev(int fd, const struct iovec* parts, int count) {
    REAL(writev);
    return isFull("writev", fd) ? -1 : realwritev(fd, parts, count);
}

ssize_t pwrite(int fd, const void* bytes, size_t count, off_t offset) {
    REAL(pwrite);
    return isFull("pwrite", fd) ? -1 : realpwrite(fd, bytes, count, offset);
}

ssize_t pwrite64(int fd, const void* bytes, size_t count, off64_t offset) {
    REAL(pwrite64);
    return isFull("pwrite", fd) ? -1 : realpwrite64(fd, bytes, count, offset);
}

int fsync(int fd) {
    REAL(fsync);
    return isFullSync("fsync", fd) ? -1 : realfsync(fd);
}

int fdatasync(int fd) {
    REAL(fdatasync);
    return isFullSync("fdatasync", fd) ? -1 : realfdatasync(fd);
}
