// Whether the disk that holds the save has room. A write that fails for want of room (a full disk, or a quota that is
// used up) is no damage of the save: what is stored stays as it was, and nothing more can be stored until there is
// room. Every writer of the save notes such a failure here, so that the game can say so once.
#pragma once

#include <functional>

namespace qv::disk {

// Whether a failure with that errno is one for want of room.
bool isOutOfRoom(int error);

// A write has failed for want of room. Calls the listener, on the caller's thread.
void noteFull();
// Whether a write has failed so since the last forget().
bool wasFull();
void forget();

void setFullListener(std::function<void()> listener);

}  // namespace qv::disk
