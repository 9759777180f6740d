/*
 * Reads the heroes and the team from the database once and answers every later question from those
 * copies. Only put changes the team. It stores the new one first, so a failed save leaves memory
 * as it was.
 */
#include "team/menus/team_roster.h"

#include <fmt/core.h>

#include "data/changes.h"
#include "data/database.h"

namespace qv {

TeamRoster::TeamRoster() {
    const Connection db;
    Rows<DataHero> heroes = db->GetDataHero();
    Rows<std::string> team = db->GetDataTeam();
    read_ = heroes && team;
    if (read_) {
        dataHeroes_ = std::move(*heroes);
        dataTeam_ = std::move(*team);
    }
    // Gives every slot an entry even when nothing was read, so that nameIn and isEmpty can index
    // any slot below kTeamSlots.
    dataTeam_.resize(kTeamSlots, kEmptyTeamSlot);
}

const DataHero* TeamRoster::GetHeroDetailByName(std::string_view name) const {
    return findRow(dataHeroes_, &DataHero::HeroName, name);
}

int TeamRoster::GetStarByHeroName(std::string_view name) const {
    const DataHero* hero = GetHeroDetailByName(name);
    return hero ? hero->HeroStar : 0;
}

bool TeamRoster::isLocked(std::string_view name) const {
    const DataHero* hero = GetHeroDetailByName(name);
    return hero && hero->isLocked();
}

bool TeamRoster::put(int slot, std::string_view name) {
    if (!read_) return false;
    std::vector<std::string> team = dataTeam_;
    team[slot] = name;
    if (!storeTeam(team)) return false;
    dataTeam_ = std::move(team);
    return true;
}

std::vector<DataHero> TeamRoster::GetSortDataHero() const {
    std::vector<DataHero> list;
    std::ranges::copy_if(dataHeroes_, std::back_inserter(list), [this](const DataHero& hero) {
        return hero.Unlock == kNo && std::ranges::count(dataTeam_, hero.HeroName) == 0;
    });
    // A second pass, so that locked heroes follow the owned ones and each group keeps the order of
    // dataHeroes_.
    std::ranges::copy_if(dataHeroes_, std::back_inserter(list), &DataHero::isLocked);
    return list;
}

std::optional<std::string> TeamRoster::objection() const {
    // Finds a gap before a filled slot: with only the third slot filled, slot 1 is the first match
    // and the text names slot 2. Past the loop, an empty slot 0 means an empty team.
    for (int slot = 0; slot + 1 < kTeamSlots; ++slot)
        if (isEmpty(slot) && !isEmpty(slot + 1)) return fmt::format("You Must Select Hero Slot {}", slot + 1);
    if (isEmpty(0)) return "You Must Select Hero !!!";
    return std::nullopt;
}

}  // namespace qv
