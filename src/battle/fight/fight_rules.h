// How hard a fight is, where it takes place, and what it is worth.
#pragma once

#include <string>
#include <string_view>

#include "data/saved.h"

namespace qv {

inline constexpr int kRoundSeconds = 99;

struct FightPlan {
    int difficultyLevel = 1;  // 1 to 7.
    std::string_view background = "nen1.png";
    int rageLives = 0;  // How often the enemy rises again.

    friend bool operator==(const FightPlan&, const FightPlan&) = default;
};

FightPlan storyFight(std::string_view saga, int map);
FightPlan arenaFight(int stars);
FightPlan legendFight(std::string_view legend);
// That of the map, opponent or legend that the player chose last; an arena opponent's by its stars, as they were read
// with it.
FightPlan chosenFight(GameMode mode, int arenaStars);

// For a win, by the health that is left.
int starsFor(float hpPercent);

// The title of a hero's transformation 1 to 5. `framePrefix` is the new form's.
std::string formTitle(std::string_view heroId, std::string_view framePrefix, int transformation);

}  // namespace qv
