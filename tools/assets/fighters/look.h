// What a fighter looks like: a build, a stance, a palette and the gear worn.
// The cast (cast.cpp) is a table of these; the wardrobe (wardrobe.h) says how each piece of gear is drawn.
#pragma once

#include <algorithm>
#include <cstdint>
#include <vector>

#include "core/geometry.h"

namespace qv::art::figure {

// Proportions, as factors of the standard athlete.
struct Build {
    double size = 1;
    double chest = 1;
    double waist = 1;
    double arms = 1;
    double legs = 1;
    double legLength = 1;
    double head = 1;
    bool feminine = false;
};

// How the fighter waits for the next blow.
enum class Stance { Boxer, Palms, Claws, Proud, Mystic };

// clang-format off
enum class Gear {
    // Heads other than the human one
    Wolf, Cat, Hawk, Lizard, Bull, Frog, GreatHelm, Golem, Automaton, Mask, Shade,
    // Hair
    Crop, Swept, Sleek, Bob, Curls, Crest, Blaze, Mane, Ponytail, Topknot, Braid, Pigtails, Locks, Moss,
    // On the face
    Beard, LongBeard, Moustache, Veil, EyePatch, WarPaint, Scar, Tusks,
    // On the head
    Headband, Circlet, Crown, Goggles, Hood, StrawHat, WitchHat, Tricorn, PlumedHelm, WingedHelm, Toadstool,
    JesterCap, RamHorns, BullHorns, Antlers, CrystalHorn, TwinHorns, ShardCrest, FoxEars, HareEars, LongEars, Fins, Feelers, Petals,
    // On the trunk
    Shirt, Vest, Wrap, Breastplate, Harness, Jacket, Core, Beads, Scarf, FurCollar, HighCollar, Capelet,
    // On the arms
    ShortSleeves, Sleeves, WideSleeves, Pauldrons, SpikedPauldrons, CrystalPauldrons, Gloves, Gauntlets, Bandages,
    ArmBlades,
    // From the waist down
    Tights, Baggy, Flared, Shorts, Boots, Greaves, Talons, Sash, Tabard, Kilt, Tassets, CoatTails,
    // On the back
    Cape, FeatherWings, BatWings, MothWings, Banner, Shell, Ruin, Chimneys, Spires, Wheel,
    BushyTail, CatTail, LizardTail, Sting,
    // Marks of a higher form
    Runes, Streamers, Shards, Halo, LightWings,
    // Worn by everybody
    Belt,
};
// clang-format on

struct Palette {
    std::uint32_t skin, hair, main, second, trim, leather, energy;
};

struct Look {
    Build build;
    Stance stance;
    Palette palette;
    std::vector<Gear> gear;
    // 0 for the everyday form; each step up burns brighter.
    int rank = 0;
    // Where the battle shows this fighter's charging ball, in its own units from the frame's middle: the hand point of
    // the game's beam table (src/battle/fighter/beam_rows.h), which the cast fills in.
    Point charge;

    bool wears(Gear piece) const { return piece == Gear::Belt || std::ranges::find(gear, piece) != gear.end(); }
    bool wearsAny(std::initializer_list<Gear> pieces) const {
        return std::ranges::any_of(pieces, [&](Gear piece) { return wears(piece); });
    }
};

}  // namespace qv::art::figure
