// Preloaded into a game whose power a test cuts at a chosen moment: it counts every file call that the process makes
// in the folder $POWER_DIR (a write, a truncation, an fsync or fdatasync of a file or of the folder, a rename or an
// unlink) and just before call number $POWER_AT it cuts the power: it puts the folder back as a disk that stops then
// would hold it, and stops the process (_exit). With $POWER_AT past the last call the power is cut as the process
// ends. With $POWER_LOG set, each call is also written there as a line "NUMBER CALL PATH", so that one run without
// $POWER_AT tells how many moments a journey has.
//
// The disk keeps only what was made durable. A file holds what it held at its last fsync or fdatasync (the process's
// start counts as one, and a file that was created since and never synced is empty), and the folder lists the files
// that it listed at its own last fsync: a create, a rename or an unlink since then is undone. The library keeps the
// durable content of each file that it sees synced in the scratch folder $POWER_STORE, outside $POWER_DIR, and the
// folder's durable list in memory. Only plain files directly in the folder are kept so.
#include "preloaded.h"

#include <dirent.h>
#include <pthread.h>
#include <sys/stat.h>
#include <sys/uio.h>

enum { kMostFiles = 256, kCutStatus = 137 };

// A file as the disk knows it. The inode numbers a file while it has a name or is open; once it has neither, a new
// file may get the same number, and is another file.
struct File {
    ino_t inode;
    long id;   // Names its durable content in the store, as the file "ID"; none there is an empty file.
    int gone;  // It has lost its last name, and lives on only while it is open.
};

// A name of the folder as its last sync left it.
struct Name {
    char name[NAME_MAX + 1];
    long id;
};

static struct Watch watch;
static const char* store;
static long calls;
static long cutAt = -1;
static struct File files[kMostFiles];
static int fileCount;
static long lastId;
static struct Name durable[kMostFiles];
static int durableCount;
static pthread_mutex_t lock = PTHREAD_MUTEX_INITIALIZER;

static void stop(const char* why, const char* path) {
    fprintf(stderr, "power_cut: %s %s: %s\n", why, path, strerror(errno));
    abort();
}

static void storePath(long id, char* path) {
    snprintf(path, PATH_MAX, "%s/%ld", store, id);
}

// The path of the file of that name in the folder, in `path`, of PATH_MAX characters.
static void pathOf(const char* name, char* path) {
    if (snprintf(path, PATH_MAX, "%s/%s", watch.folder, name) >= PATH_MAX) stop("too long a path in", watch.folder);
}

// Copies the file open as `from` (from its start) into a new file at `to`.
static void copyInto(int from, const char* to) {
    REAL(pread);
    const int into = open(to, O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (into < 0) stop("cannot create", to);
    char bytes[65536];
    off_t at = 0;
    ssize_t count;
    while ((count = realpread(from, bytes, sizeof bytes, at)) > 0) {
        if (watch.write(into, bytes, (size_t)count) != count) stop("cannot write", to);
        at += count;
    }
    if (count < 0) stop("cannot read for", to);
    close(into);
}

// The file of that inode. `links` tells a file that has lost its last name (0) from a new one with its number.
static long idOf(ino_t inode, nlink_t links) {
    for (int at = 0; at < fileCount; ++at) {
        if (files[at].inode != inode) continue;
        if (!files[at].gone || links == 0) return files[at].id;
        files[at] = files[--fileCount];
        break;
    }
    if (fileCount == kMostFiles) stop("too many files in", watch.folder);
    const long id = ++lastId;
    char path[PATH_MAX];
    storePath(id, path);
    REAL(unlink);
    if (realunlink(path) != 0 && errno != ENOENT) stop("cannot empty the store at", path);
    files[fileCount++] = (struct File){inode, id, 0};
    return id;
}

// The file of that name in the folder; 0 where it is no plain file.
static long idAt(const char* name, struct stat* status) {
    char path[PATH_MAX];
    pathOf(name, path);
    if (lstat(path, status) != 0 || !S_ISREG(status->st_mode)) return 0;
    return idOf(status->st_ino, status->st_nlink);
}

// The folder's durable list becomes what it lists now.
static void folderSynced(void) {
    DIR* folder = opendir(watch.folder);
    if (!folder) stop("cannot list", watch.folder);
    durableCount = 0;
    for (struct dirent* entry; (entry = readdir(folder));) {
        struct stat status;
        const long id = idAt(entry->d_name, &status);
        if (!id) continue;
        if (durableCount == kMostFiles) stop("too many files in", watch.folder);
        snprintf(durable[durableCount].name, sizeof durable[durableCount].name, "%s", entry->d_name);
        durable[durableCount++].id = id;
    }
    closedir(folder);
}

// The content of the file open as `fd` is durable now.
static void fileSynced(int fd) {
    struct stat status;
    if (fstat(fd, &status) != 0) stop("cannot look at a synced file of", watch.folder);
    char path[PATH_MAX];
    storePath(idOf(status.st_ino, status.st_nlink), path);
    // Read through a descriptor of its own, since the file may be open for writing only.
    char link[64];
    snprintf(link, sizeof link, "/proc/self/fd/%d", fd);
    const int content = open(link, O_RDONLY | O_CLOEXEC);
    if (content < 0) stop("cannot read a synced file of", watch.folder);
    copyInto(content, path);
    close(content);
}

// The disk stops: the folder is put back as it would be found, and the process ends as a machine without power.
static void cut(void) {
    REAL(unlink);
    DIR* folder = opendir(watch.folder);
    if (!folder) stop("cannot list", watch.folder);
    char path[PATH_MAX];
    for (struct dirent* entry; (entry = readdir(folder));) {
        struct stat status;
        pathOf(entry->d_name, path);
        if (lstat(path, &status) == 0 && S_ISREG(status.st_mode) && realunlink(path) != 0) stop("cannot remove", path);
    }
    closedir(folder);
    for (int at = 0; at < durableCount; ++at) {
        char kept[PATH_MAX];
        storePath(durable[at].id, kept);
        pathOf(durable[at].name, path);
        const int content = open(kept, O_RDONLY | O_CLOEXEC);
        if (content >= 0) {
            copyInto(content, path);
            close(content);
        } else {
            const int empty = open(path, O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
            if (empty < 0) stop("cannot create", path);
            close(empty);
        }
    }
    _exit(kCutStatus);
}

__attribute__((constructor)) static void start(void) {
    watch = watchFrom("POWER_DIR", "POWER_LOG");
    store = getenv("POWER_STORE");
    if (getenv("POWER_AT")) cutAt = atol(getenv("POWER_AT"));
    if (!watch.folder) return;
    if (!store || isBelow(watch.folder, watch.length, store)) {
        fprintf(stderr, "power_cut: POWER_STORE must name a folder outside POWER_DIR\n");
        abort();
    }
    // What the folder holds as the process starts is durable.
    folderSynced();
    for (int at = 0; at < durableCount; ++at) {
        char path[PATH_MAX], kept[PATH_MAX];
        pathOf(durable[at].name, path);
        storePath(durable[at].id, kept);
        const int content = open(path, O_RDONLY | O_CLOEXEC);
        if (content < 0) stop("cannot read", path);
        copyInto(content, kept);
        close(content);
    }
}

__attribute__((destructor)) static void end(void) {
    pthread_mutex_lock(&lock);
    if (watch.folder && cutAt > calls) cut();
    pthread_mutex_unlock(&lock);
}

// Counts a call, and cuts the power before it where it is the chosen one. Returns with the lock held.
static void call(const char* name, const char* path) {
    pthread_mutex_lock(&lock);
    const long number = ++calls;
    logCounted(&watch, number, name, path);
    if (number == cutAt) cut();
}

// Counts a call on the file open as `fd`, whose path is then in `path`, of PATH_MAX characters. Returns whether it
// was counted, and then with the lock held.
static int callOnFile(const char* name, int fd, char* path) {
    if (fd == watch.log || !isOpenBelow(watch.folder, watch.length, fd, path)) return 0;
    call(name, path);
    return 1;
}

// The absolute path of `path`, in `whole`, where it lies below the folder; null elsewhere.
static const char* below(const char* path, char* whole) {
    if (!watch.folder || !path) return NULL;
    if (path[0] != '/' && getcwd(whole, PATH_MAX)) {
        const size_t length = strlen(whole);
        snprintf(whole + length, PATH_MAX - length, "/%s", path);
        path = whole;
    }
    return isBelow(watch.folder, watch.length, path) ? path : NULL;
}

// A plain file, as it was before it lost a name: where that was its last, it is gone once it is closed.
static void losesName(const struct stat* before) {
    if (!S_ISREG(before->st_mode) || before->st_nlink != 1) return;
    for (int at = 0; at < fileCount; ++at)
        if (files[at].inode == before->st_ino) files[at].gone = 1;
}

// A call that changes the file open as `fd`, by `realCall`.
#define CHANGE(name, realCall)                          \
    do {                                                \
        char path[PATH_MAX];                            \
        const int counted = callOnFile(name, fd, path); \
        const __typeof__(realCall) result = realCall;   \
        if (counted) pthread_mutex_unlock(&lock);       \
        return result;                                  \
    } while (0)

ssize_t write(int fd, const void* bytes, size_t count) {
    CHANGE("write", watch.write(fd, bytes, count));
}

ssize_t writev(int fd, const struct iovec* parts, int count) {
    REAL(writev);
    CHANGE("writev", realwritev(fd, parts, count));
}

ssize_t pwrite(int fd, const void* bytes, size_t count, off_t offset) {
    REAL(pwrite);
    CHANGE("pwrite", realpwrite(fd, bytes, count, offset));
}

ssize_t pwrite64(int fd, const void* bytes, size_t count, off64_t offset) {
    REAL(pwrite64);
    CHANGE("pwrite", realpwrite64(fd, bytes, count, offset));
}

int ftruncate(int fd, off_t length) {
    REAL(ftruncate);
    CHANGE("ftruncate", realftruncate(fd, length));
}

int ftruncate64(int fd, off64_t length) {
    REAL(ftruncate64);
    CHANGE("ftruncate", realftruncate64(fd, length));
}

// What a sync of the file open as `fd`, at `path`, makes durable where it succeeds: the list of the folder, or the
// content of a plain file.
static int synced(int fd, const char* path, int counted, int result) {
    struct stat status;
    if (counted && result == 0 && fstat(fd, &status) == 0) {
        if (strcmp(path, watch.folder) == 0)
            folderSynced();
        else if (S_ISREG(status.st_mode))
            fileSynced(fd);
    }
    if (counted) pthread_mutex_unlock(&lock);
    return result;
}

int fsync(int fd) {
    REAL(fsync);
    char path[PATH_MAX];
    const int counted = callOnFile("fsync", fd, path);
    return synced(fd, path, counted, realfsync(fd));
}

int fdatasync(int fd) {
    REAL(fdatasync);
    char path[PATH_MAX];
    const int counted = callOnFile("fdatasync", fd, path);
    return synced(fd, path, counted, realfdatasync(fd));
}

int rename(const char* from, const char* to) {
    REAL(rename);
    char whole[PATH_MAX], wholeTo[PATH_MAX];
    const char* path = below(from, whole);
    if (!path) return realrename(from, to);
    call("rename", path);
    struct stat source, target;
    const int replaces =
        below(to, wholeTo) && lstat(to, &target) == 0 && lstat(from, &source) == 0 && source.st_ino != target.st_ino;
    const int result = realrename(from, to);
    if (result == 0 && replaces) losesName(&target);
    pthread_mutex_unlock(&lock);
    return result;
}

int unlink(const char* path) {
    REAL(unlink);
    char whole[PATH_MAX];
    const char* inside = below(path, whole);
    if (!inside) return realunlink(path);
    call("unlink", inside);
    struct stat before;
    const int known = lstat(path, &before) == 0;
    const int result = realunlink(path);
    if (result == 0 && known) losesName(&before);
    pthread_mutex_unlock(&lock);
    return result;
}
