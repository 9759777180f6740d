#include "engine/disk.h"

#include <cerrno>

#include "engine/log.h"

namespace qv::disk {
namespace {

bool full = false;
bool unwritable = false;
std::function<void()> listener;

}  // namespace

bool isOutOfRoom(int error) {
    return error == ENOSPC || error == EDQUOT;
}

void noteFull() {
    if (!full) logError("The disk has no room for the save: nothing can be saved until there is room");
    full = true;
    if (listener) listener();
}

void noteUnwritable() {
    if (!unwritable) logError("The save cannot be written: nothing can be saved until it can be written");
    unwritable = true;
    if (listener) listener();
}

void noteFailedWrite(int error) {
    if (isOutOfRoom(error))
        noteFull();
    else
        noteUnwritable();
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
