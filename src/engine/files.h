// Where the assets and the save lie.
#pragma once

#include <cerrno>
#include <optional>
#include <string>
#include <string_view>
#include <system_error>
#include <variant>

#include "engine/disk.h"

namespace qv::files {

// By default "../share/quorvane" from the folder of the program.
void setAssetDirectory(std::string directory);
const std::string& assetDirectory();
std::string assetPath(std::string_view name);
// False for a name that would lead out of the asset directory: some names are formed from saved texts.
bool assetExists(std::string_view name);
std::optional<std::string> readAsset(std::string_view name);
// The name of the asset `other` that lies in the same folder as the asset `name`.
std::string beside(std::string_view name, std::string_view other);

// The host sets it before the launch. The settings store follows it.
void setWritableDirectory(std::string directory);
const std::string& writableDirectory();
std::string writablePath(std::string_view name);

// A file of the save that cannot be read as things stand: the game may not open it, or the disk fails to read it or
// to write it back. That is no damage: it is never set aside or written over, and a later start may read it.
struct UnreadableFile {
    std::string path;
    std::string cause;  // What the system said.
};

// What the system said where a file could not be opened, or read once it was.
struct FileError {
    disk::Call call;
    std::error_code error;

    disk::Failure failure() const { return disk::failureOf({call, error.value()}); }
};

// A call that a signal interrupts (EINTR) has done nothing and says nothing of the disk: it is made again, until it
// ends for another reason. `interrupted` says of a result whether the call was interrupted; by default, as a call of
// the system says so, with -1 and errno.
template <class Call, class Interrupted>
auto uninterrupted(Call call, Interrupted interrupted) {
    for (;;)
        if (auto result = call(); !interrupted(result)) return result;
}

template <class Call>
auto uninterrupted(Call call) {
    return uninterrupted(call, [](auto result) { return result == -1 && errno == EINTR; });
}

// A read that ends before the end of the file is made again this often, from where it stopped, before the file counts
// as one that cannot be read now.
inline constexpr int kEarlyEnds = 3;

// The bytes of the file at `path`, read to its end with the system's own calls, so that a read that fails is told and
// never taken for the end of the file. Nor is a read that ends before the size that the system gives for the file: it
// is made again from where it stopped, and a file that keeps reading short is one that cannot be read now (EIO).
// Nothing where it is no plain file (whose size a reader would take for a length of 2^63 bytes, or where a pipe would
// keep it waiting); the error where it cannot be opened or read.
using PlainFile = std::variant<std::string, std::monostate, FileError>;
PlainFile readPlainFile(const std::string& path);

// Creates the file at `path` afresh for writing, as the only way that the game makes a file of the save: never through
// a link, never opening a FIFO, a device or a file that is already there (O_CREAT | O_EXCL | O_NOFOLLOW | O_NONBLOCK).
// The descriptor, or -1 with errno set (EEXIST where the name is taken, by whatever it is).
int createNewFile(const std::string& path);

// Writes `bytes` into a new file at `path`, made by createNewFile, and syncs it; with `syncFolder` its folder too, so
// that the new file outlasts a power cut. False, with errno set, where any step fails; a file begun is then removed.
bool writeNewFile(const std::string& path, std::string_view bytes, bool syncFolder);

// The `number`-th name (from 1) under which a damaged file at `path` is kept beside it: path.damaged, then
// path.damaged2, and so on.
std::string damagedName(const std::string& path, int number);

// Copies the plain file at `from` into a new file at `to`, made by createNewFile, and makes the copy durable: the file
// synced, then its folder. False, with errno set, where any step fails; a copy begun is then removed.
bool copyToNewFile(const std::string& from, const std::string& to);

// Syncs the folder that holds the file at `path`, so that what was last created, renamed or deleted there is durable:
// after a power cut the folder lists its files as it does now. False, with errno set, where the system cannot. A file
// system that cannot sync a folder at all (it answers EINVAL, ENOTSUP or EOPNOTSUPP) keeps the folder as durable as it
// can: that counts as synced, and is logged once a run. So does a folder that the player may write to but not read,
// which cannot be opened for its sync (EACCES), as SQLite takes one for its own syncs; any other failure to open it
// is a failed sync.
bool syncFolderOf(const std::string& path);

// Renames the file at `from` to `to`, as std::rename does, and makes the rename again where a signal interrupts it. One
// that the system finished though it was interrupted finds no file at `from` when it is made again: where `to` is now
// the file that `from` was, the rename is done. False, with errno set, where it fails.
bool renameFile(const std::string& from, const std::string& to);

// Takes the lock file of the writable directory, which the process then holds until it ends or the directory changes.
// Taken while another process holds it: another game is playing the same save. The system lets go of the lock when a
// process ends, however it ends, so that none is ever left behind. A lock file that cannot be held (one that is not a
// plain file, cannot be opened for writing, or refuses the lock) is Unusable: the game cannot keep a second one away.
// A folder that cannot be written to, or a full disk, where nothing can be saved anyway, is not refused for want of a
// lock file.
enum class SaveLock { Held, Taken, Unusable };
SaveLock lockWritableDirectory();
inline constexpr const char* kLockFile = "quorvane.lock";

}  // namespace qv::files
