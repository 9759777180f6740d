/*
 * Holds the table of fighters and finds the look for a game id. The first call of cast builds the
 * roles with makeCast, has holdingBeams fill in where each holds its beam, and lets checkCast
 * throw if two of them could be confused; later calls share that one finished list. Most later
 * forms are derived from a base look by risen and its helpers, so a change to a base look reaches
 * every form made from it. A mistake in the table shows up as an exception from cast or lookOf,
 * not while compiling.
 */
#include "fighters/cast.h"

#include <algorithm>
#include <stdexcept>
#include <string>

#include "battle/fighter/beam_rows.h"

namespace qv::art::figure {
namespace {

using enum Gear;
using enum Stance;

// clang-format off
//                       size  chest waist arms  legs  length head
constexpr Build kAthlete{1.02, 1.04, 1,    1.04, 1.02, 1,     1};
constexpr Build kLean   {1.02, .92,  .88,  .88,  .9,   1.04,  1};
constexpr Build kTall   {1.1,  .98,  .86,  .92,  .9,   1.08,  .92};
// The trailing `true` sets `feminine`, which builtAlike compares before any proportion. This build
// is therefore never alike to kLean, however close their numbers are.
constexpr Build kAgile  {.98,  .82,  .86,  .76,  .92,  1.06,  1,   true};
constexpr Build kAmazon {1.05, .92,  .92,  .9,   1,    1.05,  .96, true};
constexpr Build kStrong {1.07, 1.22, 1.1,  1.24, 1.12, .96,   .95};
// Only the arms keep this apart from kStrong in builtAlike: 1.5 - 1.24 = 0.26, just over the
// quarter. One step of risen brings a strong figure's arms to 1.29, which counts as alike, so from
// there the gear has to tell the two apart.
constexpr Build kBrute  {1.16, 1.42, 1.25, 1.5,  1.24, .86,   .88};
// The waist of 1.7 is 0.45 above the next widest, kBrute's 1.25, and risen leaves waists alone. A
// stout fighter can thus be alike only to another stout one.
constexpr Build kStout  {1.02, 1.25, 1.7,  1.22, 1.25, .76,   1.05};
// The heads of this build and the next are at least 0.3 larger than those of the others except
// kStout, whose waist is far wider. Since `feminine` separates the two from each other, each can
// be alike only to fighters of its own build.
constexpr Build kSmall  {.86,  .86,  .95,  .86,  .9,   .84,   1.3};
constexpr Build kSprite {.86,  .78,  .86,  .74,  .84,  .88,   1.3, true};
// clang-format on

// The same fighter, `rank` steps fiercer: bigger, otherwise dressed, and burning with another energy.
Look risen(Look look, int rank, std::uint32_t energy, std::uint32_t main, std::initializer_list<Gear> added) {
    // `look` is a copy, so the base look stays as it was. The build grows from the base's numbers:
    // at rank 2, kAthlete goes from size 1.02, chest 1.04 and arms 1.04 to 1.05, 1.12 and 1.14.
    // Waist, legs and head keep their values.
    look.rank = rank;
    look.build.size += 0.015 * rank;
    look.build.chest += 0.04 * rank;
    look.build.arms += 0.05 * rank;
    look.palette.energy = energy;
    look.palette.main = main;
    // Pieces are appended without looking for ones already worn. A base that lists Runes itself,
    // as geode does, ends up with two of them, and the pieces of the base stay on unless without
    // has removed them first.
    look.gear.insert(look.gear.end(), added);
    look.gear.push_back(Runes);
    // The first step gets Streamers and a trim in the colour of its energy; every other rank gets
    // Shards and a fixed leather colour instead. Ranks 2 and up therefore differ from each other
    // only through the arguments and the growth in build. The table uses ranks 1 to 4.
    if (rank == 1) {
        look.gear.push_back(Streamers);
        look.palette.trim = energy;
    } else {
        look.gear.push_back(Shards);
        look.palette.leather = 0x4a4274;
    }
    return look;
}

// The same look without some of its gear, for a form that trades a piece for another.
Look without(Look look, std::initializer_list<Gear> removed) {
    // Removes every copy of a listed piece, and a listed piece that is not worn changes nothing.
    std::erase_if(look.gear, [&](Gear piece) { return std::ranges::find(removed, piece) != removed.end(); });
    return look;
}

// Replaces the whole build, so it has to be applied before risen, whose growth it would otherwise
// wipe out. With kStrong and rank 2 the result has size 1.1, chest 1.3 and arms 1.34.
Look builtAs(Look look, const Build& build) {
    look.build = build;
    return look;
}

// Needed because risen sets energy, main and either trim or leather, but never the hair. One form
// uses it to give hair and energy the same 0x5ab8ff.
Look withHair(Look look, std::uint32_t hair) {
    look.palette.hair = hair;
    return look;
}

// Returns the roles before their `charge` is set, so they are not complete until holdingBeams has
// gone over them. The base looks are local constants that each role copies.
std::vector<Role> makeCast() {
    // clang-format off
    // Palettes: skin, hair, main, second, trim, leather, energy.
    const Look skyRunner{kAthlete, Boxer, {0xe3a374, 0x8a2f2a, 0x14a89c, 0x35396b, 0xffc23d, 0x7a4a2c, 0x4fe6ff},
        {Swept, Goggles, Vest, Scarf, Gloves, Baggy, Boots}};
    const Look pilgrim{kAthlete, Palms, {0x9c6240, 0xe9e4da, 0x7b3a8c, 0xe8dcc0, 0xd9a441, 0x4a3340, 0x7dffb0},
        {Sleek, Braid, Beard, StrawHat, Wrap, WideSleeves, Flared, Boots}};
    const Look wolf{kStrong, Claws, {0x8c93a8, 0x565b78, 0xb5372f, 0x5a3b32, 0xd8892f, 0x3b2c2c, 0xff7a3d},
        {Wolf, BushyTail, Harness, Bandages, Baggy, Kilt, Talons}};
    const Look duelist{kAgile, Palms, {0xf4c7a0, 0x1f6f8f, 0xf3ede0, 0x1d4a52, 0xf2695c, 0x2d3550, 0x62d8ff},
        {Sleek, Ponytail, Wrap, Bandages, Tights, Boots, Sash}};
    const Look drake{kStrong, Claws, {0xd2483a, 0xf6b93b, 0x7c3580, 0x45386c, 0xf0b849, 0x3a2a3a, 0xffb13d},
        {Lizard, BatWings, LizardTail, Shorts, Tabard, Talons}};
    const Look hare{kAgile, Boxer, {0xb87a50, 0xf2e6d4, 0x5fa834, 0x4b3a2e, 0xf59a3a, 0x8a5630, 0xc8ff5a},
        {Bob, HareEars, Shirt, Vest, Gloves, Shorts, Greaves}};
    const Look hexling{kSprite, Mystic, {0xf7d2b4, 0xe8642c, 0x2c6e6a, 0x3a2b52, 0xf7cf4a, 0x5c3550, 0xff7ad9},
        {Bob, WitchHat, Wrap, WideSleeves, Tights, Kilt, Boots}};
    const Look furnace{kBrute, Boxer, {0xd99a48, 0x555b70, 0x2f86b0, 0x565e80, 0xa4b6d0, 0x70586a, 0xff8a2a},
        {Automaton, Chimneys, Breastplate, Core, Gauntlets, Tights, Greaves}};
    const Look warden{kAmazon, Proud, {0x8a5638, 0x3f8f4a, 0xc9622f, 0x4d5a32, 0xf0d58a, 0x5e3b26, 0xb6ff6a},
        {Sleek, Mane, Antlers, LongEars, WarPaint, Shirt, FurCollar, Bandages, Kilt, Boots}};
    const Look corsair{kLean, Proud, {0xd99a6c, 0x3a2620, 0x1f7a4d, 0xeadfc8, 0xf2c14e, 0x452c26, 0x5affd5},
        {Sleek, Moustache, Tricorn, Shirt, Jacket, CoatTails, Tights, Boots}};
    // Shares little with pilgrim, yet kForms lists the three sheets made from this look beside
    // pilgrim's as one fighter. checkCast then asks only that their gear is not identical. The
    // same holds for dusk and wolf.
    const Look dawn{kAmazon, Mystic, {0x7a4a34, 0xfff1d6, 0xfaf3e3, 0x1f8f9c, 0xffc83d, 0xb9772e, 0xffe36a},
        {Curls, Circlet, Wheel, Wrap, Gauntlets, Flared, Tabard}};
    const Look dusk{kTall, Proud, {0xb4aaea, 0x33286a, 0x6a48d0, 0x453c86, 0xdfe6fa, 0x6a62a8, 0xd37bff},
        {Sleek, RamHorns, HighCollar, Cape, Shirt, Breastplate, Sleeves, Gloves, Tights, Greaves}};
    const Look falcon{kTall, Claws, {0xe9d9b8, 0x9a5a2c, 0x1f6fa8, 0x6b4226, 0xf7b92b, 0x4a3426, 0x8fe3ff},
        {Hawk, FeatherWings, Harness, Shorts, Tabard, Bandages, Talons}};
    const Look knight{kStrong, Boxer, {0x6c7490, 0xe23a48, 0xb8c3da, 0x8c2234, 0xe9b648, 0x69728f, 0x6ad0ff},
        {GreatHelm, Banner, Shirt, Breastplate, Pauldrons, Sleeves, Gauntlets, Tights, Tassets, Greaves}};
    const Look boulder{kStout, Proud, {0xc4c6bc, 0x6cc04a, 0xd9603a, 0x949aa4, 0xf2c14e, 0x7a5238, 0x5affd0},
        {Golem, Moss, Ruin, Core, Kilt}};
    // Also the source of forms that trade a piece away: one loses CrystalHorn for TwinHorns,
    // another loses Spires and takes the kStrong build.
    const Look geode{kAthlete, Claws, {0x6c66a0, 0x2a2540, 0x2784a0, 0x2a2540, 0x9ad8e8, 0x3f3a66, 0x45f0e0},
        {Golem, CrystalHorn, Spires, Core, ArmBlades, Tassets, Runes}};

    // Each row gives the sheet, a second name, the game ids and the look. A sheet needs at least
    // one id, because holdingBeams reads the first, and an id should stand in one row only,
    // because lookOf stops at the first match. Looks written out here instead of passed through
    // risen keep their build, palette and gear exactly as listed; a number after the gear sets the
    // rank but adds no growth and no pieces.
    return {
        // The heroes and their forms
        {"verud", "verud", {"Verud"}, skyRunner},
        {"S2verud", "S2verud", {"VerudOzt1", "VerudOzt2"}, risen(skyRunner, 1, 0x5affc8, 0xc8405a, {Gauntlets, Pauldrons, Sash})},
        {"S3verud", "S3verud", {"VerudOzt3"}, risen(skyRunner, 2, 0x7df3ff, 0xf2f0e6, {Gauntlets, CrystalPauldrons, Mane, CoatTails, LightWings})},
        {"Goku", "goku", {"Goku"}, pilgrim},
        {"GokuS2", "gokuQX2", {"GokuOzt1", "GokuOzt2"}, risen(pilgrim, 1, 0x6affe6, 0x9c2f6e, {Beads, Sash})},
        {"GokuS3", "gokuQX3", {"GokuOzt3"}, risen(pilgrim, 2, 0xb0ff6a, 0x25604f, {Beads, Sash, LongBeard, Pauldrons})},
        {"gokuQX4", "gokuQX4", {"GokuOzt4"}, risen(pilgrim, 3, 0xff8ad8, 0x4a3cb0, {Beads, LongBeard, CrystalPauldrons, Cape})},
        {"gokuQX5", "gokuQX5", {"GokuOzt5"}, risen(pilgrim, 4, 0x8affd0, 0xf4f0e4, {Beads, LongBeard, CrystalPauldrons, Tabard, LightWings})},
        {"Vege", "vege", {"Vegeta"}, wolf},
        {"VegeS2", "vegeQX2", {"VegetaOzt1", "VegetaOzt2"}, risen(wolf, 1, 0xffa23d, 0x8c2450, {SpikedPauldrons})},
        {"VegeS3", "vegeQX3", {"VegetaOzt3"}, risen(wolf, 2, 0xff4d4d, 0x5a4aa0, {SpikedPauldrons, Mane, Gauntlets})},
        {"vegetaQX4", "vegetaQX4", {"VegetaOzt4"}, risen(wolf, 3, 0x7ae0ff, 0x21558c, {CrystalPauldrons, Mane, FurCollar, ArmBlades})},
        {"vegetaQX5", "vegetaQX5", {"VegetaOzt5"}, risen(wolf, 4, 0xc99bff, 0xe9e6f5, {CrystalPauldrons, Mane, Breastplate, ArmBlades, Halo, Spires})},
        {"Gohan", "gohan", {"Gohan"}, duelist},
        {"GohanS2", "gohanQX2", {"GohanOzt1", "GohanOzt2"}, risen(duelist, 1, 0x7affea, 0xd8486a, {Circlet, Pauldrons, Gloves})},
        {"GohanS3", "gohanQX3", {"GohanOzt3"}, risen(duelist, 2, 0x8ab8ff, 0x23407c, {Circlet, CrystalPauldrons, ArmBlades, CoatTails, Greaves})},
        {"Xicor", "xicor", {"Xicor"}, drake},
        {"XicorS2", "S2xicor", {"XicorOzt1", "XicorOzt2"}, risen(drake, 1, 0xffd84a, 0x8c2c3c, {BullHorns, Gauntlets})},
        {"XicorS3", "S3xicor", {"XicorOzt3"}, risen(drake, 2, 0xff9a2a, 0x54348c, {BullHorns, Gauntlets, CrystalPauldrons, Breastplate, Core})},
        {"trunksS1", "trunksS1", {"Trunk"}, hare},
        {"trunksS2", "trunksS2", {"TrunkOzt1", "TrunkOzt2"}, risen(hare, 1, 0xffe85a, 0x1f8f6a, {Scarf, Gauntlets})},
        {"trunksS3", "trunksS3", {"TrunkOzt3"}, risen(hare, 2, 0x9dff7a, 0xc43d4a, {Scarf, Gauntlets, Breastplate, Tassets, LightWings})},
        {"gotenksS1", "S1gotenks", {"Gotenks"}, hexling},
        {"Gotenks", "gotenks", {"GotenksOzt1", "GotenksOzt2"}, risen(hexling, 1, 0xff9a6a, 0x6a35a0, {Cape, Beads})},
        {"gotenksS3", "S3gotenks", {"GotenksOzt3"}, risen(hexling, 2, 0x6affd9, 0x3a48b0, {Cape, Mane, CrystalPauldrons, LightWings})},
        {"broly", "S1broly", {"Broly"}, furnace},
        {"brolyS2", "S2broly", {"BrolyOzt1", "BrolyOzt2"}, risen(furnace, 1, 0xff5a3a, 0x9c3430, {Mane, Pauldrons, Tassets})},
        {"brolyS3", "S3broly", {"BrolyOzt3"}, risen(withHair(furnace, 0x5ab8ff), 2, 0x5ab8ff, 0x35508f, {SpikedPauldrons, Tassets, Blaze, ArmBlades})},
        {"gogentaS1", "S1gogenta", {"Gogeta"}, warden},
        {"Gogenta", "gogenta", {"GogetaOzt1", "GogetaOzt2"}, risen(warden, 1, 0xffd35a, 0xa8323a, {Cape, Gauntlets})},
        {"gogentaS3", "S3gogenta", {"GogetaOzt3"}, risen(warden, 2, 0x8affe8, 0xe8f0f2, {Cape, Gauntlets, CrystalPauldrons, Greaves, Halo})},
        {"vegitoS1", "S1vegito", {"Vegito"}, corsair},
        {"Vegito", "vegito", {"VegitoOzt1", "VegitoOzt2"}, risen(corsair, 1, 0x6ab8ff, 0x7a2346, {Pauldrons, Sash, Gloves})},
        {"vegitoS3", "S3vegito", {"VegitoOzt3"}, risen(corsair, 2, 0x5affb0, 0x2f4a9c, {CrystalPauldrons, Sash, Gloves, Cape, Beard, ArmBlades})},
        {"gokuGS1", "gokuGS1", {"GokuGod"}, dawn},
        {"gokuGS2", "gokuGS2", {"GokuGs1", "GokuGs2"}, risen(dawn, 1, 0xffa84a, 0xf2795a, {Pauldrons, Cape})},
        {"gokuGS3", "gokuGS3", {"GokuGs3"}, risen(dawn, 2, 0xfff0a0, 0xffffff, {CrystalPauldrons, Breastplate, Crown, Mane, LightWings})},
        {"vegeGS1", "vegeGS1", {"VegetaGod"}, dusk},
        {"vegeGS2", "vegeGS2", {"VegetaGs1", "VegetaGs2"}, risen(dusk, 1, 0xff6ab8, 0xa82f86, {Pauldrons, Core, Tassets})},
        {"vegeGS3", "vegeGS3", {"VegetaGs3"}, risen(dusk, 2, 0x8a9dff, 0x3558c8, {CrystalPauldrons, Core, Tassets, Halo, BatWings})},
        {"Fide", "fide", {"Frieza"}, falcon},
        {"goFide", "gofide", {"GoFrie"}, risen(falcon, 2, 0x6affe0, 0x14506e, {Breastplate, CrystalPauldrons, Greaves, Halo})},
        {"Cell", "cell", {"Cell"}, knight},
        {"cell2", "cell2", {"Cell2"}, risen(knight, 1, 0xffb04a, 0x9c6a48, {BullHorns, FurCollar, LizardTail})},
        {"goCell", "gocell", {"GoCell"}, risen(knight, 2, 0xff4d6a, 0x5c4f8c, {Crown, Cape, Core, ArmBlades})},
        {"Fatbu", "fatbu", {"MajinBuu"}, boulder},
        {"Bucom", "bucom", {"EvilBuu"}, {kTall, Claws, {0x94706a, 0xe0522a, 0xb8402a, 0x66505a, 0xd9873a, 0x3a2c30, 0xff7a2a},
            {Golem, Crest, Ruin, SpikedPauldrons, Kilt, Runes}, 1}},
        {"Superbu", "superbu", {"SuperBuu"}, {kBrute, Proud, {0x66708c, 0x3a3f5c, 0x2f4f8c, 0x3f4666, 0xb8c8e0, 0x33384f, 0x6ab8ff},
            {Golem, ShardCrest, Tusks, Ruin, CrystalPauldrons, Core, Tassets, Runes}, 2}},
        {"kidbuu", "kidbuu", {"KidBuu"}, geode},
        {"buten", "buugotenk", {"BuuGotenks"}, risen(without(geode, {CrystalHorn}), 1, 0xa6ff4d, 0x3a6a2c, {TwinHorns, CrystalPauldrons, Cape})},
        {"buhan", "buugohan", {"BuuGohan"}, risen(builtAs(without(geode, {Spires}), kStrong), 2, 0xffa23d, 0x7a3524, {Mane, CrystalPauldrons, Greaves, Sting, Cape})},
        {"goBuu", "gobuu", {"GoBuu"}, risen(geode, 3, 0xff4d5e, 0xd8d4e8, {Circlet, CrystalPauldrons, Breastplate, Greaves, Halo, LightWings})},

        // Rivals
        {"Piccolo", "piccolo", {"Piccolo", "Nail"}, {kAthlete, Claws, {0xe8b04a, 0x5a3520, 0x2a6f8f, 0x27405c, 0xe8e0cc, 0x4a3426, 0xffd24a},
            {Cat, CatTail, Vest, Bandages, Baggy, Sash}}},
        {"guldo", "guldo", {"Guldo"}, {kSmall, Mystic, {0xf0dcc0, 0x8a6a4a, 0x8a4ac9, 0x7a5a3c, 0xd9c08a, 0x5a3d2a, 0xffe98a},
            {Toadstool, LongBeard, Wrap, Shorts, Boots}}},
        {"puipui", "puipui", {"PuiPui"}, {kLean, Claws, {0xe8743a, 0x2a2c55, 0x27507a, 0x27305a, 0xf2e2b0, 0x3a3050, 0x6ae0ff},
            {Frog, Scarf, Harness, Shorts, Bandages}}},
        {"zarbon", "zarbon", {"Zarbon"}, {kStout, Boxer, {0xd9926a, 0xc9542a, 0x6a4a35, 0x3a5a6e, 0xc9a04a, 0x4a3328, 0xffb04a},
            {WingedHelm, LongBeard, Shirt, FurCollar, Gloves, Baggy, Boots}}},
        {"jeice", "jeice", {"Jecie", "Jeice"}, {kAgile, Claws, {0x7ac9c4, 0x1c3f6e, 0x1f5f9c, 0x1c3f6e, 0xff8a6a, 0x24486e, 0x7af0ff},
            {Sleek, Locks, Fins, Shirt, ArmBlades, Tights, Tabard}}},
        {"Burter", "burter", {"Burter"}, {kLean, Mystic, {0xf2e6e0, 0x2a2440, 0xd9365a, 0x2a8f8a, 0xffd04a, 0x3a2a4f, 0xff8ad0},
            {JesterCap, WarPaint, Shirt, Capelet, Sleeves, Gloves, Baggy, Boots}}},
        {"Recoome", "recoome", {"Recoome"}, {kBrute, Claws, {0x7a4f3a, 0x2f2228, 0x2f7a6a, 0x3f3548, 0xe0b04a, 0x3a2a2a, 0xff6a4a},
            {Bull, BullHorns, Harness, Gauntlets, Shorts, Kilt}}},
        {"Ginyu", "ginyu", {"Ginyus"}, {kAthlete, Proud, {0xc9875a, 0x1f9c9c, 0xe8e0cc, 0x24506a, 0xd9a03a, 0x6a4228, 0x6affd9},
            {PlumedHelm, Breastplate, Cape, Kilt, Greaves, Gloves}}},
        {"Dr", "dr", {"DrGero"}, {kTall, Mystic, {0x4a4560, 0x2a2540, 0x3a8060, 0x35504a, 0xb9d98a, 0x2a2f30, 0x9dff6a},
            {Shade, Hood, Wrap, WideSleeves, Flared, Beads, Tabard}}},
        {"Kong", "kong", {"Android16"}, {kBrute, Boxer, {0x6a8fb8, 0xe8eef5, 0x8a5a3a, 0x4a3a35, 0xd9d0b8, 0x5a4030, 0xa8f0ff},
            {Mane, Tusks, Sleek, LongEars, FurCollar, Bandages, Baggy, Boots}}},
        {"Pic", "pic", {"Android17"}, {kLean, Palms, {0xe8c8a8, 0xe8e8f0, 0xc92f3f, 0x403c68, 0xe8b84a, 0x35304a, 0xff5a6a},
            {Mask, Topknot, Shirt, Sleeves, Pauldrons, Flared, Sash, Boots}}},
        {"Poc", "poc", {"Android18"}, {kAgile, Mystic, {0xc9b0e0, 0x4a2f6e, 0x5a3a8c, 0xe0a04a, 0x5a3a5c, 0x3f2a55, 0xfff08a},
            {Bob, Feelers, MothWings, Wrap, FurCollar, Tights, Boots}}},
        {"Dabura", "dabura", {"Dabura"}, {kStrong, Claws, {0xb9834f, 0x2a2030, 0xd9b04a, 0x2f5a5c, 0x2f9c94, 0x4a3528, 0x7aff9d},
            {Hood, Veil, Sting, Harness, ArmBlades, Baggy, Sash, Boots}}},
        {"Kaio", "kaio", {"KaioShin"}, {kAgile, Mystic, {0xa8d98a, 0x2f7a4a, 0x3f9c5a, 0x2a5c45, 0xff7aa8, 0x3a5a35, 0xffe87a},
            {Bob, Petals, Wrap, Kilt, Bandages}}},
        {"Goten", "goten", {"Goten"}, {kSmall, Boxer, {0xf2c49a, 0xb9c4d9, 0x8c3a6a, 0x3a3f5c, 0x6ad9c4, 0x4a3a4a, 0x8affe8},
            {Crop, FoxEars, BushyTail, Jacket, Shirt, Shorts, Boots}}},
        {"Trunks", "trunks", {"Trunks"}, {kSprite, Boxer, {0x8a5638, 0xe8486a, 0xf2c230, 0x35506e, 0xe8e4d8, 0x6a4a35, 0xffb84a},
            {Sleek, Pigtails, Goggles, Shirt, Vest, Gauntlets, Baggy, Boots}}},
        {"vegetaM", "vegetaM", {"MVegeta"}, {kStrong, Claws, {0x5f5884, 0x3a3460, 0x6f35a8, 0x40365c, 0x9c8ab8, 0x2a2235, 0xb0ff4d},
            {Wolf, BushyTail, HighCollar, Cape, Gauntlets, Baggy, Kilt, Talons, Runes}, 2}},
        {"paragus", "paragus", {"Paragus"}, {kStout, Palms, {0x6aa89c, 0x2f5c55, 0xd9773a, 0x8a5a35, 0xf0d9a0, 0x5a3d2a, 0x8affd9},
            {Frog, Shell, Headband, Wrap, Beads, Shorts}}},
        {"king", "king", {"KingVegeta"}, {kStrong, Proud, {0xe0b070, 0x9c4a24, 0x1f6a5a, 0x2a3545, 0xf7c93d, 0x5a3a28, 0xffd86a},
            {Cat, Mane, Crown, Cape, Breastplate, Gauntlets, Tights, Tabard, Greaves}}},
        {"chilled", "chilled", {"Chilled"}, {kLean, Claws, {0x5c4a60, 0xff8a2a, 0xb93a2a, 0x8c3034, 0xffb84a, 0x35262f, 0xffb03a},
            {Shade, Blaze, Core, Gauntlets, Baggy, Sash, Runes}}},
        {"bardock", "bardock", {"Bardock"}, {kAmazon, Boxer, {0xe8b48a, 0x2fb8c9, 0x6e3a2a, 0x3f3a55, 0xc9ccd9, 0x3f3038, 0x6ad0ff},
            {Crest, EyePatch, Shirt, Jacket, SpikedPauldrons, Gloves, Tights, Greaves}}},
    };
    // clang-format on
}

// The sheets of one fighter's forms, which share a voice and may share an outline.
constexpr std::string_view kForms[][8] = {
    {"verud", "S2verud", "S3verud"},
    {"Goku", "GokuS2", "GokuS3", "gokuQX4", "gokuQX5", "gokuGS1", "gokuGS2", "gokuGS3"},
    {"Vege", "VegeS2", "VegeS3", "vegetaQX4", "vegetaQX5", "vegeGS1", "vegeGS2", "vegeGS3"},
    {"Gohan", "GohanS2", "GohanS3"},
    {"Xicor", "XicorS2", "XicorS3"},
    {"trunksS1", "trunksS2", "trunksS3"},
    {"gotenksS1", "Gotenks", "gotenksS3"},
    {"broly", "brolyS2", "brolyS3"},
    {"gogentaS1", "Gogenta", "gogentaS3"},
    {"vegitoS1", "Vegito", "vegitoS3"},
    {"Fide", "goFide"},
    {"Cell", "goCell"},
    {"kidbuu", "goBuu"},
};

// Pieces that lie on the body or glow over it, inside the outline that the rest of the look draws.
constexpr Gear kInsideOutline[] = {Moustache, EyePatch, WarPaint,    Scar,    Headband, Circlet,    Shirt,
                                   Vest,      Wrap,     Breastplate, Harness, Core,     Beads,      ShortSleeves,
                                   Sleeves,   Gloves,   Bandages,    Tights,  Shorts,   Boots,      Greaves,
                                   Sash,      Runes,    Streamers,   Shards,  Halo,     LightWings, Belt};

// Reduces the gear to a sorted list without duplicates, as the set difference in checkCast needs:
// it expects sorted input and would count a doubled piece as a difference. For geode, Core and
// Runes drop out and five pieces remain. A Gear value missing from kInsideOutline counts as part
// of the outline.
std::vector<Gear> outlinePieces(const Look& look) {
    std::vector<Gear> pieces;
    for (const Gear piece : look.gear)
        if (std::ranges::find(kInsideOutline, piece) == std::end(kInsideOutline)) pieces.push_back(piece);
    std::ranges::sort(pieces);
    const auto [first, last] = std::ranges::unique(pieces);
    pieces.erase(first, last);
    return pieces;
}

// Proportions that differ by a quarter change the figure's bulk at a glance.
bool builtAlike(const Build& a, const Build& b) {
    // All seven proportions have to be closer than this, so a single one at a quarter or more is
    // enough to tell two builds apart. kAthlete and kStrong are alike, as their widest gap is 0.2
    // in the arms; kLean and kStrong are not, with 0.3 in the chest.
    constexpr double kGlance = 0.25;
    const double factors[][2] = {{a.size, b.size}, {a.chest, b.chest},         {a.waist, b.waist}, {a.arms, b.arms},
                                 {a.legs, b.legs}, {a.legLength, b.legLength}, {a.head, b.head}};
    return a.feminine == b.feminine &&
           std::ranges::all_of(factors, [](const auto& pair) { return std::abs(pair[0] - pair[1]) < kGlance; });
}

}  // namespace

bool sameFighter(std::string_view sheet, std::string_view other) {
    // Needed for sheets that stand in no row of kForms, such as those of the rivals, which are
    // still the same fighter as themselves.
    if (sheet == other) return true;
    return std::ranges::any_of(kForms, [&](const auto& forms) {
        // Both names have to be in the same row. A row has room for eight and shorter ones are
        // filled up with empty names, so an empty `sheet` would match that filling. Names are
        // compared exactly, including case, and have to be spelled as in makeCast.
        return std::ranges::find(forms, sheet) != std::end(forms) && std::ranges::find(forms, other) != std::end(forms);
    });
}

// Compares every pair of roles once and throws at the first that is too much alike, so mending one
// pair may bring up the next. Two fighters pass if their builds differ; failing that, the gear
// decides.
void checkCast(std::span<const Role> roles) {
    // Fewer pieces of the outline apart than this, on a figure of the same bulk, two fighters differ mostly in colour.
    constexpr size_t kPiecesApart = 3;
    for (size_t one = 0; one < roles.size(); ++one) {
        for (size_t other = one + 1; other < roles.size(); ++other) {
            const Role& a = roles[one];
            const Role& b = roles[other];
            std::vector<Gear> apart;
            // Collects the pieces that only one of the two wears, so swapping one piece for
            // another counts as two. The sheets verud and Piccolo, both on kAthlete, share Baggy
            // and differ in Swept, Goggles, Scarf, Cat and CatTail: five apart, which is enough.
            std::ranges::set_symmetric_difference(outlinePieces(a.look), outlinePieces(b.look),
                                                  std::back_inserter(apart));
            // Compares the full gear in any order, with the pieces inside the outline and any
            // duplicates. This is the only gear rule for forms of one fighter: ranks 2 and 3 of
            // the same base with the same added pieces would fail it, since both get Runes and
            // Shards.
            const bool sameGear = std::ranges::is_permutation(a.look.gear, b.look.gear);
            const bool lookAlike = builtAlike(a.look.build, b.look.build) &&
                                   (sameGear || (!sameFighter(a.sheet, b.sheet) && apart.size() < kPiecesApart));
            if (lookAlike) {
                throw std::logic_error(std::string(a.sheet) + " and " + std::string(b.sheet) +
                                       " differ mostly in colour: their outlines differ in " +
                                       std::to_string(apart.size()) + " pieces");
            }
        }
    }
}

namespace {

// An id without a row in the game's table gets the hand point that the table keeps for unlisted
// fighters, so this gives a point for any id and a misspelt one goes unnoticed here.
Point gameHand(std::string_view id) {
    const beam_rows::Row* row = beam_rows::find(id);
    const beam_rows::Point hand = row ? row->duel.hand : beam_rows::kUnlistedDuel.hand;
    return {hand.x, hand.y};
}

// The hands hold a charging beam where the battle shows its ball: at the fighter's hand point in the game's table,
// which every id of one sheet has to share.
std::vector<Role> holdingBeams(std::vector<Role> roles) {
    for (Role& role : roles) {
        // The first id sets the point and the loop holds the others to it. Exact comparison is
        // right, as the numbers are copied from the table and not calculated. A sheet drawn for
        // both VerudOzt1 and VerudOzt2 can show only one hand position, so if the table moves one
        // of them, this throws until the other follows or gets a sheet of its own.
        role.look.charge = gameHand(role.ids.front());
        for (std::string_view id : role.ids) {
            const Point hand = gameHand(id);
            if (hand.x != role.look.charge.x || hand.y != role.look.charge.y)
                throw std::logic_error(std::string(role.sheet) + " is drawn for ids that hold their beams apart");
        }
    }
    return roles;
}

}  // namespace

std::span<const Role> cast() {
    // Built on the first call, and only once even if several threads call at the same time. If
    // building throws, nothing is kept and the next call tries again. The list never changes
    // afterwards, so the returned span and the references from lookOf stay valid while the program
    // runs.
    static const std::vector<Role> roles = [] {
        std::vector<Role> made = holdingBeams(makeCast());
        checkCast(made);
        return made;
    }();
    return roles;
}

// Searches by game id, not by sheet name, and the two can mislead: "Gotenks" is an id of the sheet
// gotenksS1, while the sheet called Gotenks belongs to GotenksOzt1 and GotenksOzt2. Case counts,
// so "Verud" is found and "verud" throws. As this goes through cast, it can also throw the
// std::logic_error of a failed check.
const Look& lookOf(std::string_view id) {
    for (const Role& role : cast()) {
        if (std::ranges::find(role.ids, id) != role.ids.end()) return role.look;
    }
    throw std::invalid_argument("no such fighter: " + std::string(id));
}

}  // namespace qv::art::figure
