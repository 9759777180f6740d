// How each piece of gear is drawn: flat pieces pinned to a part of the body, and tubes that follow a limb.
#pragma once

#include <span>

#include "fighters/contour.h"
#include "fighters/look.h"

namespace qv::art::figure {

// A place in the palette, or a colour derived from it.
enum class Tone { Skin, Pale, Hair, Main, Lining, Second, Trim, Leather, Energy, Steel, Bone, Dark, Maw };

// Where a piece is pinned, from the back of the figure to its front.
enum class Slot {
    Back,      // trunk coordinates: hip at the origin, shoulders at -19,48 and 19,48
    Nape,      // head coordinates: eyes on y = 0, crown at 0,19, chin at 8,-19
    Shin,      // knee at the origin, ankle at 45,0, the front towards +y
    Trunk,     // printed on the trunk
    Waist,     // over the legs
    Collar,    // over the trunk, under the head
    Skull,     // replaces the human head
    Face,      // printed on the head
    Jaw,       // drawn only while the mouth is open
    Brow,      // over the eyes
    Forearm,   // elbow at the origin, wrist at 29,0
    Shoulder,  // shoulder at the origin, elbow at 32,0
};

enum class Style {
    Solid,  // outlined and shaded
    Shiny,  // the same with a highlight
    Print,  // a patch of colour inside the piece before it
    Seam,   // an ink line inside the piece before it
    Light,  // glowing energy
};

struct Piece {
    Gear gear;
    Slot slot;
    Style style;
    Tone tone;
    Contour contour;
    // Above 0 the piece hangs from its first knot and trails in the wind; 1 is cloth.
    double flex = 0;
};

enum class Member { Arm, Leg };

// Covers a limb between two places (0 the root, 1 the middle joint, 2 the end), standing off it by three margins.
struct Tube {
    Gear gear;
    Member member;
    Tone tone;
    double from, to;
    double marginFrom, marginMiddle, marginTo;
};

std::span<const Piece> headPieces();
std::span<const Piece> bodyPieces();
std::span<const Tube> tubes();

}  // namespace qv::art::figure
