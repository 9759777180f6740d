/*
 * Opens a screen by name on top of the running game, then steps once so that a fault fails the
 * line.
 */
#include "app/screens.h"
#include "engine/director.h"
#include "playtest/commands.h"

namespace qv::playtest {

void openScreen(Rig& rig, const std::string& screen, int argument) {
    const ScreenEntry* entry = findScreen(screen);
    if (!entry) throw SyntaxError("no screen is called " + screen);
    rig.application();
    director().pushScene(entry->createScene(argument));
    rig.step();
}

}  // namespace qv::playtest
