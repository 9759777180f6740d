// A plain player for the one-against-one battle, who uses nothing but touches: it closes in, strikes, and ends its
// chains with a combo. In the tutorial it does what the hand shows.
#pragma once

#include <optional>

#include "engine/geometry.h"

namespace qv {

class BattleStage;

class AutoFighter {
public:
    AutoFighter() = default;
    // Lifts its finger.
    ~AutoFighter();
    AutoFighter(const AutoFighter&) = delete;
    AutoFighter& operator=(const AutoFighter&) = delete;

    // Before each step.
    void play(const BattleStage& battle);

private:
    void lift();

    std::optional<Vec2> touch_;
    int stepsLeft_ = 0;
};

}  // namespace qv
