// Whether the save can be written. A write that fails is no damage of the save: what is stored stays as it was, and
// nothing more is stored while writes fail. Every writer of the save notes such a failure here, so that the game can
// say so once. A failure for want of room (a full disk, or a quota that is used up) is told apart from the others (a
// folder or file that may not be written, a disk that fails), since room can be made.
#pragma once

#include <functional>

namespace qv::disk {

// Whether a failure with that errno is one for want of room.
bool isOutOfRoom(int error);

// A write has failed for want of room. Calls the listener, on the caller's thread.
void noteFull();
// A write has failed for another reason. Calls the listener, on the caller's thread.
void noteUnwritable();
// A write has failed with that errno: noteFull() where it is one for want of room, noteUnwritable() otherwise.
void noteFailedWrite(int error);
// Whether a write has failed so since the last forget().
bool wasFull();
bool wasUnwritable();
void forget();

void setListener(std::function<void()> listener);

}  // namespace qv::disk
