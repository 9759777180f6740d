// Clothes, armour, wings and tails. Pieces of one slot, and tubes, are drawn in the order of their table.
#include "fighters/wardrobe.h"

namespace qv::art::figure {

// The table is built on the first call and lives on, so the span stays valid. The slot field
// places a row, not the heading above it: Shards stand among the trunk pieces but go on the back.
// A Print or Seam belongs to the row before it, so keep it right behind its base. On a hanging
// piece it also repeats the base's first knot and flex, as both Cape rows do with 0,60 and .85;
// otherwise the pattern would swing apart from the cloth. Prints may overshoot, since they show
// only inside their base. Belt stands between Sash rows to cover the hanging end but not the
// waistband.
std::span<const Piece> bodyPieces() {
    using enum Gear;
    using enum Slot;
    using enum Style;
    using enum Tone;
    // clang-format off
    static const Piece pieces[] = {
        // On the back
        {LightWings, Back, Light, Energy, "-12,48! -36,82 -74,108! -56,74"},
        {LightWings, Back, Light, Energy, "-16,44! -48,60 -88,62! -54,44"},
        {LightWings, Back, Light, Energy, "-16,38! -46,34 -76,16! -42,22"},
        {LightWings, Back, Light, Energy, "12,52! 28,82 54,104! 42,72"},
        {Streamers, Back, Light, Energy, "-12,56! -30,72 -50,70 -66,80 -84,78! -68,72 -52,60 -32,62 -16,46!", .2},
        {Streamers, Back, Light, Energy, "-14,46! -36,50 -52,40 -68,44 -82,36! -68,36 -52,30 -34,40 -14,34!", .3},
        {Wheel, Back, Shiny, Trim, "0,20! -32,32 -45,64 -32,96 0,109 32,96 45,64 32,32 0,20! 0,27! 27,37 38,64 27,91 0,102 -27,91 -38,64 -27,37 0,27!"},
        {Wheel, Back, Light, Energy, "-42,54! -55,64! -42,74! -35,64!"},
        {Wheel, Back, Light, Energy, "-34,86! -40,104! -22,98! -24,88!"},
        {Wheel, Back, Light, Energy, "34,86! 40,104! 22,98! 24,88!"},
        {Wheel, Back, Light, Energy, "42,54! 55,64! 42,74! 35,64!"},
        {FeatherWings, Back, Solid, Second, "-8,50! -34,62 -56,90! -76,94 -100,86! -86,78 -100,66! -84,62 -60,40!", .15},
        {FeatherWings, Back, Solid, Hair, "-8,50! -30,54 -52,72! -78,64 -102,42! -84,44! -96,20! -77,29! -82,2! -65,19! -63,-6! -51,16! -43,0! -36,20! -26,12! -14,30", .15},
        {FeatherWings, Back, Seam, Dark, "-8,50! -52,60! -84,44! -52,60! -77,29! -52,60! -65,19! -52,60! -51,16!", .15},
        {FeatherWings, Back, Print, Bone, "-8,50! -30,58 -52,76! -78,62! -66,57! -70,46! -58,48! -56,35! -47,42! -40,30! -34,38! -22,30!", .15},
        {BatWings, Back, Solid, Lining, "-6,50! -16,84 -22,116! -28,108! -50,112 -74,104! -58,96 -58,78! -30,56!", .1},
        {BatWings, Back, Seam, Dark, "-6,50! -26,105! -58,78!", .1},
        {BatWings, Back, Solid, Main, "-8,50! -30,66 -42,98! -48,89! -74,76 -96,46! -77,48 -70,22! -53,34 -38,14! -26,30 -12,30!", .15},
        {BatWings, Back, Print, Trim, "-8,50! -30,68 -42,100! -48,91! -76,78 -98,44! -72,72 -46,83! -70,22! -43,76! -38,14! -38,68! -12,42!", .15},
        {MothWings, Back, Solid, Second, "8,48! 24,78 48,88 52,62 36,42! 40,20 24,18"},
        {MothWings, Back, Solid, Second, "-8,46! -28,80 -64,94 -74,68 -48,42! -62,20 -58,-8! -32,10", .15},
        {MothWings, Back, Print, Trim, "-8,46! -44,78 -60,80 -58,62", .15},
        {MothWings, Back, Print, Energy, "-8,46! -42,28 -48,12 -34,18", .15},
        {Banner, Back, Solid, Main, "-25,116! -54,114! -52,92 -55,62! -42,70! -24,62!", .12},
        {Banner, Back, Print, Trim, "-25,116! -25,111! -39,104! -47,91! -39,78! -31,91! -39,104! -56,109! -56,118!", .12},
        {Banner, Back, Solid, Leather, "-16,20! -27,118! -26,127! -23,118! -12,20!"},
        {Shell, Back, Shiny, Second, "-4,64 -30,62 -46,40 -44,12 -26,-6 -4,0"},
        {Shell, Back, Seam, Dark, "-30,62! -28,46! -45,38! -28,46! -24,24! -43,12! -24,24! -18,0!"},
        {Chimneys, Back, Light, Energy, "-57,74! -66,84 -66,99! -61,93! -60,108! -52,96 -46,88 -46,77!", .1},
        {Chimneys, Back, Shiny, Steel, "-40,30! -55,68! -60,75! -44,80! -44,72! -28,36!"},
        {Chimneys, Back, Light, Energy, "-39,90! -46,101 -45,116! -40,109! -36,128! -29,113! -24,118! -21,104 -25,92!", .1},
        {Chimneys, Back, Shiny, Steel, "-26,24! -37,82! -42,91! -22,94! -24,84! -12,30!"},
        {Chimneys, Back, Print, Trim, "-44,80! -20,83! -20,96! -44,96!"},
        {Chimneys, Back, Shiny, Trim, "-44,22! -48,52 -38,62 -14,56! -12,16!"},
        {Chimneys, Back, Seam, Dark, "-47,46! -20,44! -20,30! -45,31!"},
        {Ruin, Back, Light, Energy, "-36,46! -52,58! -58,80! -44,70! -32,54!"},
        {Ruin, Back, Solid, Bone, "-33,50! -38,98! -33,93! -29,106! -24,99! -20,101! -15,54!"},
        {Ruin, Back, Seam, Dark, "-32,90! -28,56! -22,56! -25,94!"},
        {Ruin, Back, Solid, Second, "-6,64! -26,70! -41,58! -46,36! -38,26! -33,8! -8,2!"},
        {Ruin, Back, Print, Hair, "-4,72! -48,74! -46,46! -40,42 -37,52! -32,47 -28,56! -4,50!"},
        {Ruin, Back, Seam, Dark, "-45,36! -34,38! -29,28! -36,20!"},
        {Spires, Back, Light, Energy, "-12,48! -30,76! -32,102! -16,82! -2,56!"},
        {Spires, Back, Light, Energy, "-14,38! -44,54! -62,80! -34,68! -10,52!"},
        {Spires, Back, Light, Energy, "-12,26! -38,26! -58,40! -34,42! -12,40!"},
        {Spires, Back, Light, Energy, "10,54! 22,78! 36,92! 33,70! 20,48!"},
        {Cape, Back, Solid, Lining, "0,60! -22,56 -34,24 -44,-22 -56,-66! -38,-60 -26,-72! -12,-62 4,-68! 14,-20 18,50", .85},
        {Cape, Back, Print, Main, "0,60! -26,60 -40,24 -50,-22 -60,-70! -38,-66! -28,-16 -18,30", .85},
        {Scarf, Back, Solid, Trim, "-6,62! -26,54 -38,30 -52,8 -58,-20! -48,-12! -41,-22! -38,4 -27,26 -18,46", 1.1},
        {BushyTail, Back, Solid, Hair, "-8,4! -30,4 -46,22 -54,44 -76,52! -70,42 -80,30! -73,28 -70,6 -52,-14 -28,-16 -8,-8!", .2},
        {BushyTail, Back, Print, Bone, "-8,4! -44,50! -90,60! -84,14! -68,22! -66,14! -58,28! -52,22! -46,36!", .2},
        {CatTail, Back, Solid, Skin, "-8,4! -28,-6 -44,2 -46,24 -52,42 -64,46 -66,39 -57,35 -54,20 -51,-4 -30,-15 -8,-6!", .2},
        {CatTail, Back, Print, Hair, "-8,4! -8,60! -44,60! -42,36! -60,26! -74,40! -70,60! -8,60!", .2},
        {LizardTail, Back, Solid, Skin, "-8,8! -28,-8! -35,-5! -37,-17! -47,-16! -48,-27! -62,-32 -78,-26 -90,-10! -82,-36 -60,-47 -32,-38 -4,-14!", .35},
        {Sting, Back, Shiny, Second, "-8,4! -34,2 -52,20 -54,50 -44,70! -54,74! -66,52 -64,14 -40,-10 -8,-10!", .1},
        {Sting, Back, Light, Energy, "-56,70! -54,86 -40,94 -22,90! -38,83 -42,68!"},
        {CoatTails, Back, Solid, Lining, "0,12! -16,10 -28,-18 -42,-58! -24,-54 -14,-62! 2,-50 20,-54! 18,-16 14,10", .7},
        {HighCollar, Back, Solid, Trim, "-14,52! -24,68 -32,88! -12,78 10,78 26,86! 21,68 14,52!"},

        // Printed on the trunk
        {Shirt, Trunk, Print, Second, "-34,-4! -34,62! -9,62! -2,54 8,54 11,62! 34,62! 34,-4!"},
        {Golem, Trunk, Seam, Dark, "12,58! 10,50! 15,46! 13,41!"},
        {Golem, Trunk, Seam, Dark, "-15,24! -9,26! -7,31!"},
        {Moss, Trunk, Print, Hair, "-30,64! -30,48! -14,50 -9,46 -4,54! 8,56! 16,50 22,52 30,48! 30,64!"},
        {Harness, Trunk, Print, Leather, "-20,60! -11,62! 22,12! 13,8!"},
        {Harness, Trunk, Print, Leather, "20,58! 13,61! -20,14! -13,9!"},
        {Harness, Trunk, Print, Trim, "1,43! 8,36! 1,29! -6,36!"},
        {Wrap, Trunk, Print, Main, "-34,-4! -34,64! -9,64! 5,38! 11,64! 34,64! 34,-4!"},
        {Wrap, Trunk, Print, Trim, "-12,64! -7,64! 5,42! 9,64! 14,64! 8,34 -5,8! -10,8! 2,35!"},
        {Vest, Trunk, Print, Main, "-34,-4! -34,64! -7,64! 4,40! 11,64! 34,64! 34,-4!"},
        {Vest, Trunk, Print, Trim, "-10,64! -6,64! 4,42! 10,64! 13,64! 5.5,37! 5,8! 2,8! 2,37!"},
        {Vest, Trunk, Print, Lining, "-34,8! -34,40! -15,36 -9,22 -9,8!"},
        {Jacket, Trunk, Print, Main, "-34,-4! -34,64! -8,64! 3,28! 2,-4!"},
        {Jacket, Trunk, Print, Main, "34,-4! 34,64! 10,64! 9,28! 8,-4!"},
        {Jacket, Trunk, Print, Trim, "-7,63! -16,52! -10,49! -12,44! 3,27!"},
        {Jacket, Trunk, Print, Trim, "10,63! 18,52! 14,49! 16,44! 9,27!"},

        // Over the legs
        {CoatTails, Waist, Solid, Main, "-4,10! -15,9! -26,-16 -39,-54! -26,-49 -16,-52! -7,-20", .6},
        {CoatTails, Waist, Print, Trim, "-4,10! -7,-20 -14,-54! -44,-58! -38,-48! -26,-44 -19,-46! -10,-19", .6},
        {Kilt, Waist, Solid, Main, "0,9! -15,8! -22,-8 -28,-27! -18,-24! -12,-32! -3,-26! 6,-33! 13,-25! 26,-27! 21,-8 15,8!", .2},
        {Kilt, Waist, Seam, Dark, "0,9! -8,4! -18,-24! -8,4! 1,4! -3,-26! 1,4! 9,4! 13,-25!", .2},
        {Tabard, Waist, Solid, Trim, "3,8! -7,8! -8,-18 -7,-44! 3,-53! 13,-44! 13,-18 12,8!", .45},
        {Tabard, Waist, Print, Main, "3,8! -4,8! -5,-18 -4,-42! 3,-48! 10,-42! 10,-18 9,8!", .45},
        {Tassets, Waist, Shiny, Main, "8,7! 16,7! 23,-5 26,-17! 13,-19!"},
        {Tassets, Waist, Shiny, Main, "-15,7! -23,-5 -27,-18! -15,-22 -4,-20! -1,7!"},
        {Tassets, Waist, Print, Trim, "-30,-13! -15,-18 0,-15! 0,-26! -30,-26!"},
        {Sash, Waist, Solid, Trim, "-10,7! -19,-4 -24,-22 -33,-40! -23,-37! -17,-18! -15,-44! -8,-36! -7,-12", 1},
        {Belt, Waist, Solid, Leather, "-15,12! 0,10 15,12! 16,3! 0,1 -16,3!"},
        {Belt, Waist, Shiny, Trim, "5,13! 11,6! 5,-1! -1,6!"},
        {Sash, Waist, Solid, Trim, "-15,16! 0,14 15,16! 17,8 16,1! 0,-2 -16,1! -17,8"},
        {Sash, Waist, Seam, Dark, "-15,10 -2,5 14,8"},

        // Over the trunk
        {Breastplate, Collar, Shiny, Main, "-13,12! -15,22! 16,22! 14,12! 4,9!"},
        {Breastplate, Collar, Shiny, Main, "-14,21! -17,32! 18,32! 15,21! 4,17!"},
        {Breastplate, Collar, Shiny, Main, "-16,32! -23,43! -21,55! -10,60! 3,53! 11,60! 21,54! 24,44! 18,32! 5,25!"},
        {Breastplate, Collar, Print, Lining, "5,52! 6,41! 5,24! 26,30! 26,56!"},
        {Breastplate, Collar, Print, Trim, "-24,50! -24,62! 24,62! 24,50! 12,54! 4,45! -10,54!"},
        {Core, Collar, Shiny, Trim, "4,50! 14,39! 4,27! -6,39!"},
        {Core, Collar, Light, Energy, "4,46! 10,39! 4,31! -2,39!"},
        {Capelet, Collar, Solid, Main, "-8,63! -23,57 -31,38! -18,40 -8,33! 4,44! 14,35! 27,42! 21,56 9,63!"},
        {Capelet, Collar, Print, Trim, "-33,42! -18,44 -8,37! 4,48! 14,39! 29,46! 29,28! -33,28!"},
        {Beads, Collar, Shiny, Trim, "-16,55 -11,60 -6,55 -11,50"},
        {Beads, Collar, Shiny, Trim, "10,54 14,59 18,54 14,49"},
        {Beads, Collar, Shiny, Trim, "-11,46 -6,51 -1,46 -6,41"},
        {Beads, Collar, Shiny, Trim, "7,45 11,50 15,45 11,40"},
        {Beads, Collar, Shiny, Energy, "-3,40 3,46 9,40 3,34"},
        {FurCollar, Collar, Solid, Bone, "-8,68! -20,70! -20,65 -31,63! -26,57 -32,49! -21,49 -18,41! -10,47 -3,40! 3,48! 10,41! 14,48 24,45! 22,53 29,58! 21,61 21,68! 9,65!"},
        {Scarf, Collar, Solid, Trim, "-13,67 0,64 13,66 16,57 5,48 -10,52 -17,59"},
        {Scarf, Collar, Seam, Dark, "-13,61 0,55 13,59"},
        {Shards, Back, Light, Energy, "-50,62! -57,74! -52,89! -45,75!"},
        {Shards, Back, Light, Energy, "-60,26! -66,34! -64,46! -57,36!"},
        {Shards, Back, Light, Energy, "42,70! 39,80! 45,92! 48,79!"},

        // On the limbs
        {Golem, Shin, Solid, Skin, "-9,3! -4,11! 8,12! 15,5! 10,-5! -3,-6!"},
        {Golem, Shin, Seam, Dark, "8,12! 5,5! 8,1!"},
        {Moss, Forearm, Solid, Skin, "3,-8! 12,-12! 27,-9! 28,8! 14,12! 4,8!"},
        {Moss, Forearm, Seam, Dark, "12,-12! 15,-4! 11,1! 14,12!"},
        {Moss, Shoulder, Solid, Second, "13,-12! -1,-16! -12,-8! -11,6! 0,13! 12,10! 15,0!"},
        {Moss, Shoulder, Print, Hair, "3,-20! 1,-9 -3,-6 0,0 -4,5 -2,16! -16,16! -16,-20!"},
        {Greaves, Shin, Shiny, Trim, "-11,4! -5,12 4,13 13,7! 5,-1 -4,-2"},
        {ArmBlades, Forearm, Light, Energy, "24,-5! 12,-15 -14,-22! 0,-11 4,-4!"},
        {Gauntlets, Forearm, Light, Energy, "10,0! 16,4! 22,0! 16,-4!"},
        {SpikedPauldrons, Shoulder, Solid, Bone, "-7,-6! -16,-12 -24,-11! -17,-3 -9,3!"},
        {SpikedPauldrons, Shoulder, Solid, Bone, "3,-11! -2,-21 -10,-26! -8,-16 -6,-8!"},
        {SpikedPauldrons, Shoulder, Shiny, Leather, "12,-14! 0,-14 -10,-7 -11,4 -3,12 11,13! 9,0"},
        {SpikedPauldrons, Shoulder, Print, Trim, "8,-16! 5,0 7,16! 16,16! 16,-16!"},
        {CrystalPauldrons, Shoulder, Light, Energy, "-4,-8! -18,-15! -31,-12! -21,-3! -8,4!"},
        {CrystalPauldrons, Shoulder, Light, Energy, "7,-10! 0,-22! -12,-28! -11,-15! -4,-4!"},
        {CrystalPauldrons, Shoulder, Shiny, Trim, "14,-12! -2,-14! -11,-5! -9,8! 2,13! 13,10! 9,0!"},
        {Pauldrons, Shoulder, Shiny, Main, "20,-13! 4,-12! 4,11! 18,11! 17,0"},
        {Pauldrons, Shoulder, Shiny, Main, "12,-17! 0,-15 -10,-7 -11,4 -3,12 11,13! 9,0"},
        {Pauldrons, Shoulder, Print, Trim, "8,-19! 5.5,0 7,16! 16,16! 16,-19!"},
    };
    // clang-format on
    return pieces;
}

// Places count along both bones, so 1.3 is 30 percent of the way from elbow to wrist, or from knee
// to ankle. Order does the layering: Sleeves and Tights come first in their limb and hug it
// closest, so other gear covers them. A cuff follows its garment, overlaps the edge and stands off
// farther: the Jacket sleeve ends at 1.45 with margin 2, and its trim runs from 1.3 to 1.55 with
// margins from 2.6 to 3.6. The three Bandages overlap by 0.02 so that no skin shows between them,
// each a little looser than the last.
std::span<const Tube> tubes() {
    using enum Gear;
    using enum Member;
    using enum Tone;
    // clang-format off
    static constexpr Tube rows[] = {
        // gear        on   tone     from  to    margins
        {Sleeves,      Arm, Second,  0,    1.9,  0.4, 0.6, 0.8},
        {Jacket,       Arm, Main,    0,    1.45, 1,   1.6, 2},
        {Jacket,       Arm, Trim,    1.3,  1.55, 2.6, 3,   3.6},
        {ShortSleeves, Arm, Main,    0,    0.6,  1,   1.5, 3},
        {Bandages,     Arm, Bone,    1.4,  1.62, 0.6, 0.8, 0.8},
        {Bandages,     Arm, Bone,    1.6,  1.82, 0.8, 1,   1},
        {Bandages,     Arm, Bone,    1.8,  2,    1,   1.2, 1.2},
        {WideSleeves,  Arm, Main,    0,    1.65, 0.6, 3,   8},
        {WideSleeves,  Arm, Trim,    1.56, 1.72, 7.4, 8.4, 9.4},
        {Gloves,       Arm, Leather, 1.5,  2,    2.4, 1.4, 1},
        {Gloves,       Arm, Trim,    1.42, 1.58, 2.4, 2.6, 2.8},
        {Gauntlets,    Arm, Trim,    1.12, 2,    4.5, 3.5, 4},
        {Tights,       Leg, Second,  0,    1.95, 0.5, 0.6, 0.6},
        {Shorts,       Leg, Second,  0,    0.8,  1,   2,   4},
        {Boots,        Leg, Leather, 1.3,  2,    1,   1.2, 1.8},
        {Boots,        Leg, Trim,    1.2,  1.38, 3,   2.2, 1.8},
        {Greaves,      Leg, Leather, 1,    2,    2,   2,   2.6},
        {Greaves,      Leg, Trim,    1.84, 2,    2.6, 3,   3.6},
        {Flared,       Leg, Second,  0,    1.74, 0.5, 4,   8},
        {Baggy,        Leg, Second,  0,    1.42, 0.8, 5,   3},
    };
    // clang-format on
    return rows;
}

}  // namespace qv::art::figure
