// Preloaded into a game that a test means to kill at a chosen moment: it counts every change that the process makes
// to the files below $KILL_DIR (a write, a truncation, an fsync, a rename or an unlink) and kills the process with
// SIGKILL just before change number $KILL_AT. With $KILL_LOG set, each change is also written there as a line
// "NUMBER CALL PATH", so that one run without $KILL_AT tells how many moments a journey has.
#include "preloaded.h"

#include <pthread.h>
#include <signal.h>
#include <sys/uio.h>

static struct Watch watch;
static long changes;
static long killAt = -1;
static pthread_mutex_t lock = PTHREAD_MUTEX_INITIALIZER;

__attribute__((constructor)) static void start(void) {
    watch = watchFrom("KILL_DIR", "KILL_LOG");
    const char* at = getenv("KILL_AT");
    if (at) killAt = atol(at);
}

static void change(const char* call, const char* path) {
    pthread_mutex_lock(&lock);
    const long number = ++changes;
    logCounted(&watch, number, call, path);
    if (number == killAt) raise(SIGKILL);
    pthread_mutex_unlock(&lock);
}

static void changeOfFile(const char* call, int fd) {
    char path[PATH_MAX];
    if (fd != watch.log && isOpenBelow(watch.folder, watch.length, fd, path)) change(call, path);
}

static void changeOfPath(const char* call, const char* path) {
    char whole[PATH_MAX];
    if (!watch.folder || !path) return;
    if (path[0] != '/' && getcwd(whole, sizeof whole)) {
        const size_t length = strlen(whole);
        snprintf(whole + length, sizeof whole - length, "/%s", path);
        path = whole;
    }
    if (isBelow(watch.folder, watch.length, path)) change(call, path);
}

ssize_t write(int fd, const void* bytes, size_t count) {
    changeOfFile("write", fd);
    return watch.write(fd, bytes, count);
}

ssize_t writev(int fd, const struct iovec* parts, int count) {
    REAL(writev);
    changeOfFile("writev", fd);
    return realwritev(fd, parts, count);
}

ssize_t pwrite(int fd, const void* bytes, size_t count, off_t offset) {
    REAL(pwrite);
    changeOfFile("pwrite", fd);
    return realpwrite(fd, bytes, count, offset);
}

ssize_t pwrite64(int fd, const void* bytes, size_t count, off64_t offset) {
    REAL(pwrite64);
    changeOfFile("pwrite", fd);
    return realpwrite64(fd, bytes, count, offset);
}

int ftruncate(int fd, off_t length) {
    REAL(ftruncate);
    changeOfFile("ftruncate", fd);
    return realftruncate(fd, length);
}

int ftruncate64(int fd, off64_t length) {
    REAL(ftruncate64);
    changeOfFile("ftruncate", fd);
    return realftruncate64(fd, length);
}

int fsync(int fd) {
    REAL(fsync);
    changeOfFile("fsync", fd);
    return realfsync(fd);
}

int fdatasync(int fd) {
    REAL(fdatasync);
    changeOfFile("fdatasync", fd);
    return realfdatasync(fd);
}

int rename(const char* from, const char* to) {
    REAL(rename);
    changeOfPath("rename", from);
    return realrename(from, to);
}

int unlink(const char* path) {
    REAL(unlink);
    changeOfPath("unlink", path);
    return realunlink(path);
}
