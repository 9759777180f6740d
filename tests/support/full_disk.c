// Preloaded into a game that a test means to run on a disk that fills up: it counts every write that the process makes
// to the files below $FULL_DIR (write, writev or pwrite), and from write number $FULL_AT on each of them fails with
// ENOSPC, as on a full disk, where even overwriting in place may need room. With $FULL_LOG set, each write is also
// written there as a line "NUMBER CALL PATH", so that one run without $FULL_AT tells how many writes a journey makes.
#define _GNU_SOURCE
#include <dlfcn.h>
#include <errno.h>
#include <fcntl.h>
#include <limits.h>
#include <pthread.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <sys/types.h>
#include <sys/uio.h>
#include <unistd.h>

static const char* watched;
static size_t watchedLength;
static long writes;
static long fullFrom = -1;
static int logFile = -1;
static pthread_mutex_t lock = PTHREAD_MUTEX_INITIALIZER;
static ssize_t (*realWrite)(int, const void*, size_t);

__attribute__((constructor)) static void start(void) {
    realWrite = (ssize_t(*)(int, const void*, size_t))dlsym(RTLD_NEXT, "write");
    watched = getenv("FULL_DIR");
    if (watched) watchedLength = strlen(watched);
    const char* at = getenv("FULL_AT");
    if (at) fullFrom = atol(at);
    const char* log = getenv("FULL_LOG");
    if (log) logFile = open(log, O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0644);
}

// Whether this write to `fd` finds the disk full, in which case errno says so.
static int isFull(const char* call, int fd) {
    if (!watched || fd == logFile) return 0;
    char link[64], path[PATH_MAX];
    snprintf(link, sizeof link, "/proc/self/fd/%d", fd);
    const ssize_t length = readlink(link, path, sizeof path - 1);
    if (length <= 0) return 0;
    path[length] = '\0';
    if (strncmp(path, watched, watchedLength) != 0 || (path[watchedLength] != '/' && path[watchedLength] != '\0'))
        return 0;
    pthread_mutex_lock(&lock);
    const long number = ++writes;
    if (logFile >= 0) {
        char line[PATH_MAX + 64];
        const int size = snprintf(line, sizeof line, "%ld %s %s\n", number, call, path);
        if (size > 0) realWrite(logFile, line, (size_t)size < sizeof line ? (size_t)size : sizeof line - 1);
    }
    pthread_mutex_unlock(&lock);
    if (fullFrom < 1 || number < fullFrom) return 0;
    errno = ENOSPC;
    return 1;
}

#define REAL(name)                       \
    static __typeof__(name)* real##name; \
    if (!real##name) real##name = (__typeof__(name)*)dlsym(RTLD_NEXT, #name)

ssize_t write(int fd, const void* bytes, size_t count) {
    return isFull("write", fd) ? -1 : realWrite(fd, bytes, count);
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
