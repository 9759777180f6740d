// A disk that has no room for one file of the save, for the tests of what a full disk does: while a FullDisk lives,
// every write to a file whose name is `name` (the draft of the settings, say) fails with ENOSPC, and nothing is
// written. The test program puts its own write in place of the system's, which the game and SQLite call.
#pragma once

#include <string>

namespace qv {

class FullDisk {
public:
    explicit FullDisk(std::string name);
    ~FullDisk();
    FullDisk(const FullDisk&) = delete;
    FullDisk& operator=(const FullDisk&) = delete;
};

}  // namespace qv
