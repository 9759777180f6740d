#include "engine/disk.h"

#include <cerrno>

#include "engine/log.h"

namespace qv::disk {
namespace {

bool full = false;
bool unwritable = false;
std::function<void()> listener;

bool isOutOfRoom(int error) {
    return error == ENOSPC || error == EDQUOT;
}

// The name leads to no file, for a reason that lies in the folder itself, which no later start changes.
bool leadsNowhere(int error) {
    return error == ENOENT || error == ENOTDIR || error == ELOOP || error == EISDIR;
}

}  // namespace

Failure failureOf(FailedCall failed) {
    switch (failed.call) {
        case Call::Write: return isOutOfRoom(failed.error) ? Failure::OutOfRoom : Failure::Unwritable;
        // A read that the system does not fail, but that finds what is no save or reads short, finds damage.
        case Call::Read: return failed.error == 0 || failed.error == EISDIR ? Failure::Damage : Failure::UnreadableNow;
        case Call::Open: return leadsNowhere(failed.error) ? Failure::Damage : Failure::UnreadableNow;
    }
    return Failure::UnreadableNow;
}

void note(Failure failure) {
    if (failure == Failure::OutOfRoom) {
        if (!full) logError("The disk has no room for the save: nothing can be saved until there is room");
        full = true;
    } else if (failure == Failure::Unwritable) {
        if (!unwritable) logError("The save cannot be written: nothing can be saved until it can be written");
        unwritable = true;
    } else {
        return;
    }
    if (listener) listener();
}

bool wasFull() {
    return full;
}

bool wasUnwritable() {
    return unwritable;
}

void forget() {
    full = false;
    unwritable = false;
}

void setListener(std::function<void()> newListener) {
    listener = std::move(newListener);
}

}  // namespace qv::disk
