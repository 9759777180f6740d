// The saved team and the heroes that can join it, without any node.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "data/records.h"

namespace qv {

class TeamRoster {
public:
    // As it is saved, where it can be read.
    TeamRoster();

    // Whether the heroes and the team could be read. A roster that could not be read holds neither, and stores
    // nothing: a team that cannot be read is no empty one.
    bool isRead() const { return read_; }

    // Null for a name that no hero has.
    const DataHero* GetHeroDetailByName(std::string_view name) const;
    // 0 for a name that no hero has.
    int GetStarByHeroName(std::string_view name) const;
    bool isLocked(std::string_view name) const;

    // A hero's name, or kEmptyTeamSlot.
    const std::string& nameIn(int slot) const { return dataTeam_[slot]; }
    bool isEmpty(int slot) const { return dataTeam_[slot] == kEmptyTeamSlot; }
    // Saves at once. If that fails, or the roster could not be read, the slot stays as it was.
    [[nodiscard]] bool put(int slot, std::string_view name);

    // The owned heroes that are not in the team, then the locked ones.
    std::vector<DataHero> GetSortDataHero() const;
    // What keeps the team from fighting, in the player's words.
    std::optional<std::string> objection() const;

private:
    std::vector<DataHero> dataHeroes_;
    std::vector<std::string> dataTeam_;
    bool read_ = false;
};

}  // namespace qv
