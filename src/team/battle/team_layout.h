// Where the fighters of a team battle stand, and against which background. Places are in design units.
#pragma once

#include "common/side.h"
#include "team/fighter/health_display.h"

namespace qv {

struct SlotPlaces {
    Vec2 startPoint;  // Beyond the edge of the screen.
    Vec2 runPoint;
    HealthDisplay::Places displayStart;  // Beyond the edge too.
    HealthDisplay::Places display;
};

// `slot` is 0 to 3.
const SlotPlaces& slotPlaces(Side side, int slot);

// The way that a side faces: +1 is right.
constexpr int facingOf(Side side) {
    return side == Side::Hero ? 1 : -1;
}

// Where a side's lead stands in the final clash.
constexpr Vec2 clashPoint(Side side) {
    return {-400.0f * facingOf(side), -240};
}

const char* teamBackground(int mapId);

}  // namespace qv
