// What each hero costs, and how far the story must have come before the roster sells it and shows its face.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "data/records.h"

namespace qv {

inline constexpr int kNoGate = -1;

struct HeroOffer {
    std::string_view name;
    int gemPrice;
    int honorPrice;
    // Each gate is the index of the story map that must be open.
    int purchaseGate;
    int iconGate;
    int portraitGate;
    bool gemsOnly = false;
};

// Null for a name that is none of the sixteen.
const HeroOffer* findOffer(std::string_view name);
// The hero's place in the roster, from 0; that of the first for an unknown name.
int rosterPlace(std::string_view name);

// The tables as the roster has read them. A gate whose map is missing is shut.
struct Roster {
    std::vector<DataHero> heroes;
    std::vector<DataMap> maps;

    // True for a hero that is listed and not owned.
    bool CheckUnlockHero(std::string_view name) const;
    // True while the story keeps the hero from being bought.
    bool CheckLockHero(std::string_view name) const;
    // The hero's own picture once it is owned or its gate is open, and the unknown one until then.
    std::string SetIcon(std::string_view name) const;
    std::string SetAvatar(std::string_view name) const;

private:
    bool isRevealed(std::string_view name, int HeroOffer::*gate) const;
};

}  // namespace qv
