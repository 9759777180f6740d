// Preloaded into a game that a test means to kill at a chosen moment: it counts every change that the process makes
// to the files below $KILL_DIR (a write, a truncation, an fsync, a rename or an unlink) and kills the process with
// SIGKILL just before change number $KILL_AT. With $KILL_LOG set, each change is also written there as a line
// "NUMBER CALL PATH", so that one run without $KILL_AT tells how many moments a journey has.
#define _GNU_SOURCE
#include <dlfcn.h>
#include <fcntl.h>
#include <limits.h>
#include <pthread.h>
#include <signal.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <sys/types.h>
#include <sys/uio.h>
#include <unistd.h>

static const char* watched;
static size_t watchedLength;
static long changes;
static long killAt = -1;
static int logFile = -1;
static pthread_mutex_t lock = PTHREAD_MUTEX_INITIALIZER;
static ssize_t (*realWrite)(int, const void*, size_t);

__attribute__((constructor)) static void start(void) {
    realWrite = (ssize_t(*)(int, const void*, size_t))dlsym(RTLD_NEXT, "write");
    watched = getenv("KILL_DIR");
    if (watched) watchedLength = strlen(watched);
    const char* at = getenv("KILL_AT");
    if (at) killAt = atol(at);
    const char* log = getenv("KILL_LOG");
    if (log) logFile = open(log, O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0644);
}

static int isWatched(const char* path) {
    return watched && path && strncmp(path, watched, watchedLength) == 0 &&
           (path[watchedLength] == '/' || path[watchedLength] == '\0');
}

static void change(const char* call, const char* path) {
    pthread_mutex_lock(&lock);
    const long number = ++changes;
    if (logFile >= 0) {
        char line[PATH_MAX + 64];
        const int length = snprintf(line, sizeof line, "%ld %s %s\n", number, call, path);
        if (length > 0) realWrite(logFile, line, (size_t)length < sizeof line ? (size_t)length : sizeof line - 1);
    }
    if (number == killAt) raise(SIGKILL);
    pthread_mutex_unlock(&lock);
}

static void changeOfFile(const char* call, int fd) {
    if (!watched || fd == logFile) return;
    char link[64], path[PATH_MAX];
    snprintf(link, sizeof link, "/proc/self/fd/%d", fd);
    const ssize_t length = readlink(link, path, sizeof path - 1);
    if (length <= 0) return;
    path[length] = '\0';
    if (isWatched(path)) change(call, path);
}

static void changeOfPath(const char* call, const char* path) {
    char whole[PATH_MAX];
    if (!watched || !path) return;
    if (path[0] != '/' && getcwd(whole, sizeof whole)) {
        const size_t length = strlen(whole);
        snprintf(whole + length, sizeof whole - length, "/%s", path);
        path = whole;
    }
    if (isWatched(path)) change(call, path);
}

#define REAL(name)                       \
    static __typeof__(name)* real##name; \
    if (!real##name) real##name = (__typeof__(name)*)dlsym(RTLD_NEXT, #name)

ssize_t write(int fd, const void* bytes, size_t count) {
    changeOfFile("write", fd);
    return realWrite(fd, bytes, count);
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
