// What a failure of the disk says of the save, and whether the save can be written. A write that fails is no damage of
// the save: what is stored stays as it was, and nothing more is stored while writes fail. Every writer of the save
// notes such a failure here, so that the game can say so once. A failure for want of room (a full disk, or a quota that
// is used up) is told apart from the others (a folder or file that may not be written, a disk that fails), since room
// can be made.
#pragma once

#include <functional>

namespace qv::disk {

// A kind of call of the file system.
enum class Call {
    Read,   // Of a file that is open.
    Write,  // A write, a sync, a truncation, or the creation or deletion of a file.
    Open,   // Of a file that is there, to read it: the name that leads to it, too.
};

// What a failed call says of the save.
enum class Failure {
    OutOfRoom,      // Nothing can be written until there is room.
    Unwritable,     // Nothing can be written, as things stand.
    UnreadableNow,  // The system keeps the file from being read now (rights, a disk that fails, too long a path): it
                    // is no damage, and is left as it is for a start that can read it.
    Damage,         // What the name leads to is no file that can be read (a directory, a link that leads nowhere
                    // or round in a loop), or what was read is no save, whenever it is read.
};

// How a write of the save ended: a change of db.db, or a write of settings.xml.
enum class Written {
    Durably,
    NotDurably,  // The file holds it, but its folder could not be synced after: it may not outlast a power cut, which
                 // is told as a failed write.
    Not,         // Nothing reached the file.
};

struct FailedCall {
    Call call;
    int error;  // The errno; 0 where the system said nothing, as when a file reads short.
};

// The one place that decides what a failure is. A caller that takes a missing file for a new one asks only of
// other failures.
Failure failureOf(FailedCall failed);

// Notes a write that failed, for want of room or as one that cannot be written, so that the game tells it, and calls
// the listener, on the caller's thread. A read that fails, or damage, is no failed write: it is not noted here.
void note(Failure failure);
// Whether a write has failed so since the last forget().
bool wasFull();
bool wasUnwritable();
void forget();

void setListener(std::function<void()> listener);

}  // namespace qv::disk
