// The files that a start set aside (a damaged save, a file beside it that was not its own, settings read in part) of
// which the player has not yet been told. Each is recorded, durably, before it is set aside, and the record is cleared
// only once its notice has been shown: a kill or a power cut between the two leaves it for the next start to tell.
// The record is the file "quorvane.untold" in the writable directory, a line an entry.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace qv::untold {

inline constexpr const char* kRecordFile = "quorvane.untold";

struct Entry {
    std::string kind;  // What was set aside, in the caller's own word (no blank in it).
    std::string name;  // The name that it is kept under, a file of the writable directory.

    bool operator==(const Entry&) const = default;
};

// Adds `entry` to the record, durably (the record written anew, synced, renamed into place and its folder synced),
// unless it is there already. False, with errno set, where it cannot be written: the file is then not to be set aside.
[[nodiscard]] bool record(const Entry& entry);

// The entries recorded, in the order of their recording, whose file is there (a link counts as it stands). An entry
// whose file is not there was recorded by a start that stopped before it set the file aside, and is left out. None
// where there is no record or it cannot be read.
std::vector<Entry> entries();

// Clears the record, once its notice has been shown. False, with errno set, where it cannot be deleted; it is then
// told again by the next start.
bool clear();

}  // namespace qv::untold
