/*
 * Gives the two beams their shape: one table of distances and heights that both share, and a set
 * of scales for each. The ball takes nothing from here.
 */
#include "team/fighter/team_waves.h"

namespace qv {
namespace {

// Only the scales differ between the beams, so a change to the table alters both.
constexpr BeamShape teamShape(BeamScales scales) {
    return {
        .scales = scales,
        .distances = {200, {340, 440, 560, 660, 760, 860, 960, 1060, 1160}, 260},
        .heights = {{
            {{32, 32, 42}, {32, 32, 16}},
            {{32, 32, 42}, {32, 32, 16}},
            {{30, 38, 42}, {32, 24, 16}},
            {{32, 32, 40}, {32, 32, 18}},
            {{32, 44, 38}, {38, 26, 22}},
            {{24, 30, 40}, {38, 28, 26}},
            {{24, 32, 38}, {36, 24, 18}},
            {{20, 32, 36}, {30, 34, 32}},
            {{28, 28, 34}, {40, 40, 30}},
            {{28, 28, 34}, {40, 40, 30}},
            {{28, 28, 34}, {40, 40, 30}},
            {{28, 28, 34}, {40, 40, 30}},
        }},
        .stateAfterEnd = KameState::Ready,
    };
}

constexpr BeamShape kTeamKame1 = teamShape({1.4, 1.2, 1.2});
// Scales of 1.7, 1.4 and 1.4 against 1.4, 1.2 and 1.2 make this the larger beam.
constexpr BeamShape kTeamKame3 = teamShape({1.7, 1.4, 1.4});

}  // namespace

TeamKame1::TeamKame1(int style) : Beam(kTeamKame1, style) {}

TeamKame3::TeamKame3(int style) : Beam(kTeamKame3, style) {}

}  // namespace qv
