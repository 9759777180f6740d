/*
 * Reads and writes whole files, finds assets by name, and locks the writable folder against a
 * second running game. Failures reach the caller as a FileError or through errno, so the error is
 * taken before a later close, log or unlink can change it. A new file is written, synced and
 * closed before its folder is synced, and is deleted if one of these fails. The two folders and
 * the held lock are kept for the whole process, and moving to another writable folder lets go of
 * the lock.
 */
#include "engine/files.h"

#include <SDL.h>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <atomic>
#include <cerrno>
#include <cstdio>
#include <cstring>

#include <fstream>
#include <sstream>

#include "engine/log.h"
#include "engine/settings.h"

namespace qv::files {
namespace {

std::string defaultAssetDirectory() {
    // SDL gives the folder with a closing separator, or null, and then the path is relative to the
    // working directory. The string must go back through SDL_free().
    char* programFolder = SDL_GetBasePath();
    std::string directory = std::string(programFolder ? programFolder : "") + "../share/quorvane";
    SDL_free(programFolder);
    return directory;
}

std::string& assets() {
    static std::string directory = defaultAssetDirectory();
    return directory;
}

std::string& writable() {
    static std::string directory = ".";
    return directory;
}

// The lock lasts as long as the file stays open; -1 is no lock. The directory tells which folder
// it was taken for.
struct Lock {
    std::string directory;
    int file = -1;

    void release() {
        if (file >= 0) close(file);
        file = -1;
        directory.clear();
    }
};

Lock& heldLock() {
    static Lock lock;
    return lock;
}

// The default argument is read where the call is made, so the call must come straight after what
// failed.
FileError failedCall(disk::Call call, int error = errno) {
    return {call, std::error_code(error, std::generic_category())};
}

// Reads on until the file ends, also past the given size if it has grown. An end before that size
// may pass: it is tried again up to kEarlyEnds times in all, and then given as EIO, which
// failureOf() takes for UnreadableNow and not for Damage.
PlainFile readToEnd(int descriptor, off_t size) {
    std::string content;
    char bytes[4096];
    for (int earlyEnds = 0;;) {
        const ssize_t count = uninterrupted([&] { return ::read(descriptor, bytes, sizeof bytes); });
        if (count < 0) return failedCall(disk::Call::Read);
        if (count > 0)
            content.append(bytes, static_cast<std::size_t>(count));
        else if (static_cast<off_t>(content.size()) >= size)
            return content;
        else if (++earlyEnds > kEarlyEnds)
            return failedCall(disk::Call::Read, EIO);
    }
}

// What a file system answers to every sync of a folder where it cannot sync one at all (some network shares, and FUSE
// file systems that leave folder syncs out): it keeps the folder's entries as durable as it keeps them, and no sync
// can make them more so.
bool syncsNoFolder(int error) {
    constexpr std::array kAnswers{EINVAL, ENOTSUP, EOPNOTSUPP};
    return std::ranges::find(kAnswers, error) != kAnswers.end();
}

// A folder whose sync is taken as done without the system's: `told` logs it once a run.
void tellUnsynced(std::atomic<bool>& told, std::string_view how, const std::string& folder, int error) {
    if (!told.exchange(true))
        logError("{} {} ({}): what is created, renamed or deleted there lasts as that file system keeps it", how,
                 folder, std::strerror(error));
}

}  // namespace

PlainFile readPlainFile(const std::string& path) {
    const int descriptor = uninterrupted([&] { return ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC); });
    if (descriptor < 0) return failedCall(disk::Call::Open);
    PlainFile result = std::monostate{};
    struct stat status {};
    if (fstat(descriptor, &status) != 0)
        result = failedCall(disk::Call::Open);
    else if (S_ISREG(status.st_mode))
        result = readToEnd(descriptor, status.st_size);
    ::close(descriptor);
    return result;
}

bool syncFolderOf(const std::string& path) {
    const std::size_t slash = path.rfind('/');
    // The path save/db.db gives save, db.db gives the current folder, and /db.db keeps one
    // character for the root.
    const std::string folder = slash == std::string::npos ? "." : path.substr(0, std::max<std::size_t>(slash, 1));
    const int descriptor = uninterrupted([&] { return ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC); });
    if (descriptor < 0) {
        if (errno != EACCES) return false;
        static std::atomic<bool> told = false;
        tellUnsynced(told, "No sync can open the folder, which may be written to but not read:", folder, EACCES);
        // True here means only that no sync is to be had; errno still says why.
        errno = EACCES;
        return true;
    }
    bool synced = uninterrupted([&] { return ::fsync(descriptor); }) == 0;
    const int error = errno;
    ::close(descriptor);
    if (!synced && syncsNoFolder(error)) {
        static std::atomic<bool> told = false;
        tellUnsynced(told, "This file system syncs no folder:", folder, error);
        synced = true;
    }
    errno = error;
    return synced;
}

// O_EXCL fails on a name that is already there, even a link that leads nowhere, so nothing is
// overwritten. The caller closes the descriptor.
int createNewFile(const std::string& path) {
    constexpr int kHow = O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC;
    return uninterrupted([&] { return ::open(path.c_str(), kHow, 0644); });
}

// Gives true only for a whole, synced file; otherwise it deletes what it made and leaves the
// reason in errno. A file that was there before is not touched: createNewFile() fails ahead of the
// unlink. Without syncFolder the caller must sync the folder for the name to last.
bool writeNewFile(const std::string& path, std::string_view bytes, bool syncFolder) {
    const int file = createNewFile(path);
    if (file < 0) return false;
    errno = 0;
    std::size_t written = 0;
    while (written < bytes.size()) {
        const ssize_t count =
            uninterrupted([&] { return ::write(file, bytes.data() + written, bytes.size() - written); });
        if (count <= 0) break;
        written += static_cast<std::size_t>(count);
    }
    // A write that takes nothing and says nothing has found no room.
    if (written < bytes.size() && errno == 0) errno = ENOSPC;
    bool done = written == bytes.size() && uninterrupted([&] { return ::fsync(file); }) == 0;
    int error = errno;
    // An interrupted close lets go of the file all the same, and a second could close another file that has been given
    // its number since.
    if (::close(file) != 0 && errno != EINTR && done) {
        done = false;
        error = errno;
    }
    if (done && syncFolder && !syncFolderOf(path)) {
        done = false;
        error = errno;
    }
    if (done) return true;
    uninterrupted([&] { return ::unlink(path.c_str()); });
    errno = error;
    return false;
}

std::string damagedName(const std::string& path, int number) {
    return number <= 1 ? path + ".damaged" : path + ".damaged" + std::to_string(number);
}

bool copyToNewFile(const std::string& from, const std::string& to) {
    const PlainFile content = readPlainFile(from);
    if (const FileError* failed = std::get_if<FileError>(&content)) {
        errno = failed->error.value();
        return false;
    }
    const std::string* bytes = std::get_if<std::string>(&content);
    if (!bytes) {
        errno = EINVAL;  // No plain file.
        return false;
    }
    return writeNewFile(to, *bytes, true);
}

bool renameFile(const std::string& from, const std::string& to) {
    // A rename keeps device and inode, so they can show afterwards that the file at the new name
    // is the one that was moved.
    struct stat before {};
    const bool known = ::lstat(from.c_str(), &before) == 0;
    bool interrupted = false;
    const int result = uninterrupted([&] { return std::rename(from.c_str(), to.c_str()); },
                                     [&](int answer) {
                                         if (answer != -1 || errno != EINTR) return false;
                                         interrupted = true;
                                         return true;
                                     });
    if (result == 0) return true;
    const int error = errno;
    // Made again after the system had finished it, it finds no file at `from`.
    struct stat after {};
    // ENOENT counts as success only after an interrupted try, and only if the file seen at first
    // is now at the new name.
    if (interrupted && error == ENOENT && known && ::lstat(to.c_str(), &after) == 0 && after.st_dev == before.st_dev &&
        after.st_ino == before.st_ino)
        return true;
    errno = error;
    return false;
}

void setAssetDirectory(std::string directory) {
    assets() = std::move(directory);
}

const std::string& assetDirectory() {
    return assets();
}

std::string assetPath(std::string_view name) {
    return assets() + '/' + std::string(name);
}

bool assetExists(std::string_view name) {
    struct stat status {};
    // Refuses each name with two dots in a row, also one such as a..png, so that no name steps up
    // out of the asset folder.
    return name.find("..") == std::string_view::npos && stat(assetPath(name).c_str(), &status) == 0 &&
           S_ISREG(status.st_mode);
}

std::optional<std::string> readAsset(std::string_view name) {
    if (!assetExists(name)) return std::nullopt;
    std::ostringstream content;
    // Inserting a buffer that yields no character fails, so an empty asset gives nothing, like one
    // that cannot be opened.
    if (!(content << std::ifstream(assetPath(name), std::ios::binary).rdbuf())) return std::nullopt;
    return std::move(content).str();
}

std::string beside(std::string_view name, std::string_view other) {
    // The names ui/menu.plist and menu.png give ui/menu.png. Without a slash, npos + 1 wraps to 0
    // and the other name stands alone.
    return std::string(name.substr(0, name.rfind('/') + 1)) + std::string(other);
}

void setWritableDirectory(std::string directory) {
    // Compared as text, before the change: the same folder keeps its lock. The settings are
    // reloaded last, when writable() already gives the new folder.
    if (directory != writable()) heldLock().release();
    writable() = std::move(directory);
    settings::reload();
}

const std::string& writableDirectory() {
    return writable();
}

std::string writablePath(std::string_view name) {
    return writable() + '/' + std::string(name);
}

SaveLock lockWritableDirectory() {
    Lock& lock = heldLock();
    // A second open of the file would clash with the process's own lock and look taken, so a lock
    // that is held is answered at once.
    if (lock.file >= 0 && lock.directory == writable()) return SaveLock::Held;
    lock.release();
    const std::string path = writablePath(kLockFile);
    // Never waits and never follows a link: opening a FIFO for reading alone would wait for a writer for ever.
    constexpr int kHow = O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY;
    int file = uninterrupted([&] { return open(path.c_str(), O_RDWR | O_CREAT | kHow, 0644); });
    const int error = errno;
    // Where nothing can be written, the game could not save anyway: a lock file that is there is taken as it is.
    const bool outOfRoom = disk::failureOf({disk::Call::Write, error}) == disk::Failure::OutOfRoom;
    if (file < 0 && (outOfRoom || access(writable().c_str(), W_OK) != 0)) {
        // A lock by flock() needs no right to write, so a file opened for reading alone still
        // tells whether another game holds it.
        file = uninterrupted([&] { return open(path.c_str(), O_RDONLY | kHow); });
        if (file < 0) {
            logError("The save in {} has no lock file ({}), and cannot be written to", writable(),
                     std::strerror(error));
            // Held without a lock: lock.file stays -1, so the next call tries again.
            return SaveLock::Held;
        }
    }
    if (file < 0) {
        logError("The lock file {} cannot be opened for writing: {}", path, std::strerror(error));
        return SaveLock::Unusable;
    }
    struct stat status {};
    if (fstat(file, &status) != 0 || !S_ISREG(status.st_mode)) {
        logError("The lock file {} is not a plain file", path);
        close(file);
        return SaveLock::Unusable;
    }
    if (flock(file, LOCK_EX | LOCK_NB) != 0) {
        // EWOULDBLOCK means that the lock is held elsewhere; errno is read before close() can
        // change it.
        const bool taken = errno == EWOULDBLOCK;
        if (!taken) logError("The lock file {} cannot be locked: {}", path, std::strerror(errno));
        close(file);
        return taken ? SaveLock::Taken : SaveLock::Unusable;
    }
    lock.file = file;
    lock.directory = writable();
    return SaveLock::Held;
}

}  // namespace qv::files
