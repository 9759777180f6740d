#include "engine/untold.h"

#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <variant>

#include "engine/files.h"

namespace qv::untold {
namespace {

std::string recordPath() {
    return files::writablePath(kRecordFile);
}

// Every entry of the record, whether its file is there or not.
std::vector<Entry> recorded() {
    std::vector<Entry> found;
    const files::PlainFile content = files::readPlainFile(recordPath());
    const auto* bytes = std::get_if<std::string>(&content);
    if (!bytes) return found;
    std::string_view rest = *bytes;
    while (!rest.empty()) {
        const std::size_t end = std::min(rest.find('\n'), rest.size());
        const std::string_view line = rest.substr(0, end);
        rest.remove_prefix(std::min(end + 1, rest.size()));
        const std::size_t blank = line.find(' ');
        // A name is a file of the folder: a line that names anything else is none of the game's.
        if (blank == std::string_view::npos || blank == 0 || blank + 1 == line.size()) continue;
        const std::string_view name = line.substr(blank + 1);
        if (name.find('/') != std::string_view::npos || name == "." || name == "..") continue;
        found.push_back({std::string(line.substr(0, blank)), std::string(name)});
    }
    return found;
}

bool there(const std::string& name) {
    struct stat status {};
    return ::lstat(files::writablePath(name).c_str(), &status) == 0;
}

}  // namespace

bool record(const Entry& entry) {
    std::vector<Entry> all = recorded();
    if (std::ranges::find(all, entry) != all.end()) return true;
    all.push_back(entry);
    std::string bytes;
    for (const Entry& each : all)
        bytes += each.kind + ' ' + each.name + '\n';
    // The draft is the game's own name: one that a killed start left is removed, whatever it is.
    const std::string draft = recordPath() + ".new";
    files::uninterrupted([&] { return ::unlink(draft.c_str()); });
    if (!files::writeNewFile(draft, bytes, false)) return false;
    if (!files::renameFile(draft, recordPath()) || !files::syncFolderOf(recordPath())) {
        const int error = errno;
        files::uninterrupted([&] { return ::unlink(draft.c_str()); });
        errno = error;
        return false;
    }
    return true;
}

std::vector<Entry> entries() {
    std::vector<Entry> found = recorded();
    std::erase_if(found, [](const Entry& entry) { return !there(entry.name); });
    return found;
}

bool clear() {
    const std::string path = recordPath();
    if (files::uninterrupted([&] { return ::unlink(path.c_str()); }) != 0 && errno != ENOENT) return false;
    return files::syncFolderOf(path);
}

}  // namespace qv::untold
