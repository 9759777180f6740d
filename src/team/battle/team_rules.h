// The numbers of a team battle: who the enemies are, what a fighter does on its turn, and what that costs.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "team/fighter/combatant.h"

namespace qv {

// The map of that ID, or else the first; null if there are none.
const DataMapTeam* chosenTeamMap(const std::vector<DataMapTeam>& maps, int id);
// The fighter of the chosen map and those of up to three maps before it, all at the chosen map's strength.
std::vector<DataHero> enemyTeamRows(const std::vector<DataMapTeam>& maps, int id);
// In slot order. Empty slots and unknown names are left out.
std::vector<DataHero> playerTeamRows(const std::vector<std::string>& names, const std::vector<DataHero>& heroes);

// Nothing, three times in four, is a melee strike. A locked skill gives way to the first.
std::optional<Skill> drawSkill(const Combatant& attacker);

int meleeDamage(const DataHero& attacker, const DataHero& defender);
int skillDamage(const DataHero& attacker, const DataSkill& skill, const DataHero& defender);

}  // namespace qv
