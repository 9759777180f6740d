// What the libraries that the program tests preload share: the real function behind one that they replace, and the
// path of an open file below the folder that they watch.
#pragma once

#define _GNU_SOURCE
#include <dlfcn.h>
#include <errno.h>
#include <fcntl.h>
#include <limits.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <sys/types.h>
#include <unistd.h>

#define REAL(name)                       \
    static __typeof__(name)* real##name; \
    if (!real##name) real##name = (__typeof__(name)*)dlsym(RTLD_NEXT, #name)

// Whether `path` is `folder` (`length` characters long) or lies below it.
static inline int isBelow(const char* folder, size_t length, const char* path) {
    return folder && path && strncmp(path, folder, length) == 0 && (path[length] == '/' || path[length] == '\0');
}

// Whether the file open as `fd` lies below `folder`; its path is then in `path`, of PATH_MAX characters.
static inline int isOpenBelow(const char* folder, size_t length, int fd, char* path) {
    char link[64];
    if (!folder) return 0;
    snprintf(link, sizeof link, "/proc/self/fd/%d", fd);
    const ssize_t size = readlink(link, path, PATH_MAX - 1);
    if (size <= 0) return 0;
    path[size] = '\0';
    return isBelow(folder, length, path);
}

// The folder that a library watches, and the log where it lists what it counted there.
struct Watch {
    const char* folder;  // Null for none: then nothing is counted.
    size_t length;
    int log;  // -1 for none.
    ssize_t (*write)(int, const void*, size_t);
};

// From the environment's variables of those names.
static inline struct Watch watchFrom(const char* folderVariable, const char* logVariable) {
    struct Watch watch = {getenv(folderVariable), 0, -1,
                          (ssize_t(*)(int, const void*, size_t))dlsym(RTLD_NEXT, "write")};
    if (watch.folder) watch.length = strlen(watch.folder);
    const char* log = getenv(logVariable);
    if (log) watch.log = open(log, O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0644);
    return watch;
}

// Lists the thing counted as the line "NUMBER CALL PATH".
static inline void logCounted(const struct Watch* watch, long number, const char* call, const char* path) {
    if (watch->log < 0) return;
    char line[PATH_MAX + 64];
    const int length = snprintf(line, sizeof line, "%ld %s %s\n", number, call, path);
    if (length > 0) watch->write(watch->log, line, (size_t)length < sizeof line ? (size_t)length : sizeof line - 1);
}

// The errno of that name (EIO, ENOSPC, EDQUOT, EROFS, EACCES, EPERM, EINTR for a call that a signal stops, or EINVAL,
// ENOTSUP and EOPNOTSUPP, which a file system that cannot sync a folder answers), as the environment gives it to a
// library. Stops the program at any other.
static inline int errnoNamed(const char* name) {
    static const struct {
        const char* name;
        int value;
    } known[] = {{"EIO", EIO},         {"ENOSPC", ENOSPC},        {"EDQUOT", EDQUOT}, {"EROFS", EROFS},
                 {"EACCES", EACCES},   {"EPERM", EPERM},          {"EINTR", EINTR},   {"EINVAL", EINVAL},
                 {"ENOTSUP", ENOTSUP}, {"EOPNOTSUPP", EOPNOTSUPP}};
    for (size_t at = 0; at < sizeof known / sizeof known[0]; ++at)
        if (strcmp(name, known[at].name) == 0) return known[at].value;
    fprintf(stderr, "no errno is named %s\n", name);
    abort();
}
