/*
 * Holds the fixed places of both sides' four slots and picks a battle's background from its map
 * ID. The tables are constants, so the references and names handed out stay valid for the whole
 * run.
 */
#include "team/battle/team_layout.h"

#include <array>

#include "data/records.h"

namespace qv {
namespace {

// Slots 0 and 2 stand in the upper row, 1 and 3 in the lower. The sides are not mirror images:
// hero slot 0 runs to -200 but enemy slot 0 to 280, so neither can be derived from the other.
constexpr BySide<std::array<SlotPlaces, kTeamSlots>> kSlots{
    .hero = {{
        {{-1000, -160},
         {-200, -160},
         {{-1140, 230}, {-1000, 250}, {-1010, 210}},
         {{-280, 230}, {-140, 250}, {-150, 210}}},
        {{-1000, -260},
         {-280, -260},
         {{-1140, 110}, {-1000, 130}, {-1010, 90}},
         {{-280, 110}, {-140, 130}, {-150, 90}}},
        {{-1000, -160},
         {-440, -160},
         {{-1440, 230}, {-1200, 250}, {-1210, 210}},
         {{-580, 230}, {-440, 250}, {-450, 210}}},
        {{-1000, -260},
         {-520, -260},
         {{-1440, 110}, {-1000, 130}, {-1210, 90}},
         {{-580, 110}, {-440, 130}, {-450, 90}}},
    }},
    .enemy = {{
        {{1000, -160}, {280, -160}, {{950, 230}, {1090, 250}, {1080, 210}}, {{90, 230}, {230, 250}, {220, 210}}},
        {{1000, -260}, {200, -260}, {{950, 110}, {1090, 130}, {1080, 90}}, {{90, 110}, {230, 130}, {220, 90}}},
        {{1000, -160}, {520, -160}, {{1190, 230}, {1390, 250}, {1380, 210}}, {{390, 230}, {530, 250}, {520, 210}}},
        {{1000, -260}, {440, -260}, {{1190, 110}, {1390, 130}, {1380, 90}}, {{390, 110}, {530, 130}, {520, 90}}},
    }},
};

// One for every eight IDs, counted from 0.
constexpr std::array kBackgrounds{"nen1.png", "nen4.png", "nen5.png", "nen3.png",
                                  "nen6.png", "nen2.png", "nen1.png", "nen4.png"};

}  // namespace

const SlotPlaces& slotPlaces(Side side, int slot) {
    return kSlots[side][slot];
}

const char* teamBackground(int mapId) {
    // Map 17 gives 17 / 8 = 2, hence nen5.png. Where rowAt yields null, the first picture stands
    // in.
    const auto* picture = rowAt(kBackgrounds, mapId / 8);
    return picture ? *picture : kBackgrounds.front();
}

}  // namespace qv
