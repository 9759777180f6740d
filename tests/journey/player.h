// Somebody at the game, for journeys that are too long or too changeable for a script.
#pragma once

#include <fmt/core.h>

#include "playtest/commands.h"
#include "playtest/inspect.h"

namespace qv::playtest {

class Player : public Rig {
public:
    explicit Player(std::uint64_t seed = 1) : Rig({.seed = seed}) {}

    // Runs lines of a script.
    template <class... Lines>
    void play(const Lines&... lines) {
        (runLine(*this, lines), ...);
    }
};

inline bool hasButton(std::string_view picture) {
    return !shownButtons(picture).empty();
}

}  // namespace qv::playtest
