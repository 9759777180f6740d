/*
 * Stands in for the system's write: each call looks up its descriptor's file name and fails when
 * that equals the one name shared through `full`.
 */
#include "support/full_disk_test.h"

#include <dlfcn.h>
#include <unistd.h>

#include <cerrno>
#include <climits>
#include <optional>
#include <string_view>

namespace qv {
namespace {

// The name of the file that finds no room, while a FullDisk lives.
std::optional<std::string> full;

bool findsNoRoom(int descriptor) {
    if (!full) return false;
    char path[PATH_MAX];
    // readlink adds no terminating null, so the length it returns bounds the name.
    const ssize_t length = readlink(("/proc/self/fd/" + std::to_string(descriptor)).c_str(), path, sizeof path);
    if (length <= 0) return false;
    const std::string_view name(path, static_cast<std::size_t>(length));
    // Without a slash, as in "pipe:[7]", rfind gives npos, and npos + 1 is 0: the whole text is
    // compared.
    return name.substr(name.rfind('/') + 1) == *full;
}

}  // namespace

// A second FullDisk replaces the name, and the end of either clears it.
FullDisk::FullDisk(std::string name) {
    full = std::move(name);
}

FullDisk::~FullDisk() {
    full.reset();
}

}  // namespace qv

extern "C" ssize_t write(int descriptor, const void* bytes, size_t count) {
    // RTLD_NEXT skips this definition, which would otherwise call itself.
    static auto* system = reinterpret_cast<ssize_t (*)(int, const void*, size_t)>(dlsym(RTLD_NEXT, "write"));
    if (!qv::findsNoRoom(descriptor)) return system(descriptor, bytes, count);
    errno = ENOSPC;
    return -1;
}
