// The changes that the screens make to "db.db", each named for what it does. Each checks what it needs and is one
// transaction (or a part of the caller's): when it fails nothing has changed.
#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "data/records.h"

namespace qv {

// The four names of DataTeam, in slot order.
[[nodiscard]] bool storeTeam(std::span<const std::string> names);

// The skill's power, text, star, cost, mana cost and lock. Fails for a skill that has no row.
[[nodiscard]] bool storeSkill(const DataSkill& skill);
[[nodiscard]] bool unlockSkill(int skillId);

// Marks the hero as owned. Fails for a hero that has no row.
[[nodiscard]] bool unlockHero(std::string_view name);
// The star, the five stats with their fractions, and the six slots of the hero of that name.
[[nodiscard]] bool storeHeroStats(const DataHero& hero);
// Frees everything the hero wears and empties its slots; a hero of the first run gets the star and stats of a new
// save, any other keeps its own. Its ownership and record of fights stay.
[[nodiscard]] bool resetHero(std::string_view name);

// Deletes items that are free. Fails, deleting none, if any of them is worn, the placeholder or not there.
[[nodiscard]] bool deleteFreeItems(std::span<const int> itemIds);

// Takes `each` from every one of the four shard counts. Fails for a negative number or a count that is short.
[[nodiscard]] bool spendShards(int each);

}  // namespace qv
