/*
 * Makes the arena's next opponent from a name not yet on the ladder and a strength above both the
 * hero's and the last opponent's. drawOpponent chooses the hero to measure by, startAfter takes
 * the higher values of the two sides, and grown lifts the result through kBands. Nothing is stored
 * or remembered here: the caller passes in the ladder and saves the new row.
 */
#include "screens/arena/opponent_draw.h"

#include "data/numbers.h"
#include "engine/log.h"
#include "engine/random.h"

namespace qv {
namespace {

// A stored opponent is matched by this text, so a name changed here could be drawn a second time
// in a run that already holds it.
constexpr std::string_view kOpponentNames[] = {
    "GoFrie",     "GoCell",     "GoBuu",     "Zarbon",     "Guldo",      "Burter",      "Recoome",    "Jecie",
    "Ginyus",     "Nail",       "Frieza",    "DrGero",     "VegetaOzt1", "Piccolo",     "Android16",  "Android17",
    "Android18",  "Cell2",      "Cell",      "Goten",      "Trunks",     "PuiPui",      "KaioShin",   "Dabura",
    "GohanOzt2",  "MVegeta",    "MajinBuu",  "EvilBuu",    "SuperBuu",   "GotenksOzt3", "BuuGotenks", "BuuGohan",
    "VegitoOzt1", "KidBuu",     "Paragus",   "KingVegeta", "Chilled",    "Bardock",     "GokuOzt1",   "Broly",
    "BrolyOzt2",  "BrolyOzt3",  "Vegito",    "Gogeta",     "VegetaGod",  "GokuGod",     "GokuOzt4",   "VegetaOzt4",
    "VegetaOzt5", "GokuOzt5",   "VegetaGs3", "GokuGs3",    "XicorOzt3",  "GohanOzt3",   "VegetaOzt3", "GokuOzt3",
    "GogetaOzt3", "VegitoOzt3",
};

// kBands and kDropBoxes end at this star too, and have to grow with it.
constexpr int kTopStar = 5;
// Up to this opponent the ladder keeps pace with the chosen hero, and after it with the strongest one owned.
constexpr int kLastGentlePlace = 8;

// The defaults are also the strength used when no hero can be measured.
struct Strength {
    int star = 1;
    int overAll = 100;
};

// An OverAll up to `last` is lifted to `floor`, grows by a random part of the way to `ceiling`, and then by `gain`.
// A higher one belongs to the next band.
struct Band {
    int star;
    int floor;
    int last;
    int ceiling;
    int gain;
};

// Ordered by star and then by OverAll, because grown takes the first that fits. Neither `floor`
// nor `last` may exceed `ceiling`, or the random range in grown would end below 0.
constexpr Band kBands[] = {
    {1, 0, 350, 350, 10},       {2, 350, 899, 900, 20},     {3, 900, 1699, 1700, 50},     {4, 1700, 2700, 2700, 100},
    {5, 2700, 4499, 4500, 200}, {5, 4500, 7999, 8000, 300}, {5, 8000, 15999, 16000, 500},
};
constexpr int kGainAboveBands = 500;

// By star, from 1.
constexpr const char* kDropBoxes[] = {"RandomItem1.png", "RandomItem1.png", "RandomItem2.png", "RandomItem2.png",
                                      "RandomItem3.png"};

Strength strengthOf(const DataHero& hero) {
    return {hero.HeroStar, wholePart(hero.OverAll)};
}

// The star is that of the hero with the highest OverAll, not the highest star owned. If no
// unlocked hero is above 100, the result stays at 1 star and 100.
Strength bestOwned(const std::vector<DataHero>& heroes) {
    Strength best;
    for (const DataHero& hero : heroes)
        if (!hero.isLocked() && hero.OverAll > static_cast<float>(best.overAll)) best = strengthOf(hero);
    return best;
}

// An unknown name gives the default strength, and a locked hero is replaced by the first row,
// which exists because a row was found.
Strength chosen(const std::vector<DataHero>& heroes, std::string_view name) {
    const DataHero* hero = findRow(heroes, &DataHero::HeroName, name);
    if (!hero) return {};
    return strengthOf(hero->isLocked() ? heroes.front() : *hero);
}

// Star and OverAll are compared apart: after an opponent of 2 stars and 600, a hero of 3 stars and
// 500 gives 3 and 600. One of four random values then adds a star, up to the top.
Strength startAfter(const DataArenaMap& previous, Strength hero) {
    Strength start{std::max(previous.MapsStar, hero.star), std::max(previous.MapsOverAll, hero.overAll)};
    if (randomInt(0, 3) == 1) {
        start.star = start.star < kTopStar ? start.star + 1 : kTopStar;
        logDebug("MapStar vao random = {}", start.star);
    }
    return start;
}

// From 2 stars and 400 the result is 2 stars and 420 to 920. From 2 stars and 1000 the second band
// is outgrown, so the third gives 3 stars and 1050 to 1750. The gain keeps the result above the
// start even when the random part is 0.
Strength grown(Strength start) {
    for (const Band& band : kBands) {
        // Without the cap, a star above 5 would skip all the bands, whatever the OverAll.
        if (band.star < std::min(start.star, kTopStar) || start.overAll > band.last) continue;
        const int from = std::max(start.overAll, band.floor);
        return {band.star, from + randomInt(0, band.ceiling - from) + band.gain};
    }
    // Reached from an OverAll of 16000 up. The sum is made in 64 bits, so that it cannot overflow
    // before it is capped.
    return {kTopStar, cappedInt(std::int64_t{start.overAll} + kGainAboveBands)};
}

}  // namespace

std::vector<std::string_view> DataName(const std::vector<DataArenaMap>& ladder) {
    std::vector<std::string_view> names;
    for (const std::string_view name : kOpponentNames)
        if (!findRow(ladder, &DataArenaMap::MapsName, name)) names.push_back(name);
    // The views point into the constant table, not into the ladder, so they stay valid when the
    // ladder changes.
    return names;
}

std::optional<DataArenaMap> drawOpponent(const std::vector<DataArenaMap>& ladder, const std::vector<DataHero>& heroes,
                                         std::string_view chosenHero) {
    const std::vector<std::string_view> names = DataName(ladder);
    if (names.empty()) return std::nullopt;

    // Counted from the last ID, not from the size of the ladder. Place 9 is the first to be
    // measured by the strongest hero.
    const int place = ladder.empty() ? 1 : cappedInt(std::int64_t{ladder.back().ID} + 1);
    const Strength hero = place > kLastGentlePlace ? bestOwned(heroes) : chosen(heroes, chosenHero);
    // The first opponent starts from the hero alone, without the chance of an extra star.
    const Strength start = ladder.empty() ? hero : startAfter(ladder.back(), hero);
    const std::string_view name = names[randomInt(0, static_cast<int>(names.size()) - 1)];
    const Strength strength = grown(start);
    // The index stays within 0 to 4, since grown returns only stars from 1 to 5; 4 stars give
    // RandomItem2.png.
    return DataArenaMap{place, std::string(name), strength.star, strength.overAll, kDropBoxes[strength.star - 1]};
}

}  // namespace qv
