// Every screen of the game, in one table. The routes of common/routes.h open their screens from it, and the playtest
// driver opens screens by name from it and lists them for the tests.
#pragma once

#include <span>
#include <string_view>

namespace qv {

class Scene;

struct ScreenEntry {
    // The class of the screen's layer, or of its scene where that is one of the game's: the name that scripts use.
    std::string_view name;
    // A new scene of the screen. The argument is the Origin, ShopMode or Passage of a screen that is opened with one.
    Scene* (*createScene)(int argument);
    // Whether it leads on to another screen by itself (the loading screen, the router). A player stays on the others.
    bool movesOn = false;
};

// Those that a player stays on first, in the order in which the tests' random play visits them.
std::span<const ScreenEntry> screens();
// Null for a name that no screen has.
const ScreenEntry* findScreen(std::string_view name);

}  // namespace qv
