// The numbers of a one-against-one fighter: how its stats grow, what its blows deal, and how strong an enemy is. Plain
// rules on plain values: no node and no database.
#pragma once

#include <string_view>

#include "battle/fighter/action_state.h"
#include "battle/fighter/hero_stats.h"

namespace qv {

// Multiplies power, defence, health and ki, and prices the skills by the new ki.
void scaleStats(HeroStats& stats, float factor);
HeroDamage damageOf(const HeroStats& stats);

// What a melee blow of a fighter in `state` takes off a target with `defence`. A run attack must beat the whole
// defence like any other blow, but loses only half of it.
float blowDamage(ActionState state, const HeroDamage& damage, float defence);

// An enemy's stats, all of them from one overall rating; `powerFactor` makes it hit harder.
HeroStats enemyStats(float overAll, double powerFactor);
// Up to map 14 story enemies hit less hard.
double storyEnemyPower(int mapId);
// Arena opponents and legends.
inline constexpr double kEnemyPower = 1.3;
// The rating of a legend; one that the list lacks is the strongest.
float legendOverAll(std::string_view id);

}  // namespace qv
