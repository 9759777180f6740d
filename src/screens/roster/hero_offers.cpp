/*
 * Keeps the table of prices and story gates and answers the roster's questions from it. Each
 * answer starts from findOffer(); the Roster methods then combine the offer with the heroes and
 * maps read earlier, so they are only as fresh as those two vectors. A gate is used directly as an
 * index into maps, which therefore has to keep the order of the story.
 */
#include "screens/roster/hero_offers.h"

#include "common/hero_pictures.h"

namespace qv {
namespace {

// In the order of the roster.
constexpr HeroOffer kOffers[] = {
    {"Verud", 100, 1000, kNoGate, kNoGate, kNoGate},
    {"Frieza", 220, 3500, 15, 15, 15},
    {"Gohan", 280, 4000, 3, 13, 12},
    {"Cell", 360, 8000, 30, 30, 30},
    {"Vegeta", 440, 9000, 5, 15, 14},
    {"Goku", 560, 11000, 7, 15, 15},
    {"Gotenks", 600, 13000, 9, 15, 15},
    {"MajinBuu", 700, 15000, 45, 45, 45},
    {"Gogeta", 840, 18000, 13, 15, 15},
    {"Vegito", 950, 20000, 15, 15, 15},
    {"KidBuu", 1100, 30000, 60, 60, 60},
    {"Broly", 1250, 35000, 11, 15, 15},
    {"Xicor", 1350, 40000, 15, 15, 15},
    {"Trunk", 1450, 45000, 15, 15, 15},
    {"VegetaGod", 1800, 50000, 15, 15, 15, true},
    {"GokuGod", 2000, 55000, 15, 15, 15, true},
};

}  // namespace

const HeroOffer* findOffer(std::string_view name) {
    return findRow(kOffers, &HeroOffer::name, name);
}

// The distance from the start of the table is the place: Vegeta, fifth in it, gives 4. An unknown
// name gives 0, the same as Verud.
int rosterPlace(std::string_view name) {
    const HeroOffer* offer = findOffer(name);
    return offer ? static_cast<int>(offer - kOffers) : 0;
}

bool Roster::CheckUnlockHero(std::string_view name) const {
    const DataHero* hero = findRow(heroes, &DataHero::HeroName, name);
    return hero && hero->isLocked();
}

bool Roster::CheckLockHero(std::string_view name) const {
    const HeroOffer* offer = findOffer(name);
    if (!offer || offer->purchaseGate == kNoGate) return false;
    const DataMap* map = rowAt(maps, offer->purchaseGate);
    return !map || map->isLocked();
}

std::string Roster::SetIcon(std::string_view name) const {
    return isRevealed(name, &HeroOffer::iconGate) ? heroIcon(name) : kUnknownIcon;
}

std::string Roster::SetAvatar(std::string_view name) const {
    return isRevealed(name, &HeroOffer::portraitGate) ? heroPortrait(name) : kUnknownPortrait;
}

// The gates open separately: Gohan can be bought once map 3 is open, while his portrait waits for
// map 12 and his icon for map 13. Owning him shows both at once.
bool Roster::isRevealed(std::string_view name, int HeroOffer::*gate) const {
    const HeroOffer* offer = findOffer(name);
    if (!offer) return false;
    if (offer->*gate == kNoGate || !CheckUnlockHero(name)) return true;
    const DataMap* map = rowAt(maps, offer->*gate);
    return map && map->isOpen();
}

}  // namespace qv
