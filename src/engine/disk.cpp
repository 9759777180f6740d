#include "engine/disk.h"

#include <cerrno>

#include "engine/log.h"

namespace qv::disk {
namespace {

bool full = false;
std::function<void()> fullListener;

}  // namespace

bool isOutOfRoom(int error) {
    return error == ENOSPC || error == EDQUOT;
}

void noteFull() {
    if (!full) logError("The disk has no room for the save: nothing can be saved until there is room");
    full = true;
    if (fullListener) fullListener();
}

bool wasFull() {
    return full;
}

void forget() {
    full = false;
}

void setFullListener(std::function<void()> listener) {
    fullListener = std::move(listener);
}

}  // namespace qv::disk
