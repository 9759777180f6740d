// What the hero selection shows and allows.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "data/records.h"

namespace qv {

// The owned heroes, then the others, each in the table's order.
std::vector<DataHero> SortDataHeroByName(const std::vector<DataHero>& heroes);
// The place in `sorted` of the hero to show first: the last one chosen, or else, when that names no hero of the list,
// the first owned one (the first of all when none is owned). Nothing for an empty list.
std::optional<int> heroToShow(const std::vector<DataHero>& sorted, std::string_view lastHero);
// The hero's card. Some stay unknown until they are owned or the story has come far enough.
std::string ImageHero(const DataHero& hero, const std::vector<DataMap>& maps);
// A raid needs a ticket, a map won with three stars and a hero stronger than it. `map` may be null.
bool CheckRaid(const DataHero& hero, const DataMap* map, int tickets);

}  // namespace qv
