// The arithmetic of spending points on a hero's stats, and the limits to it.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "data/items.h"

namespace qv {

// The points that are put on each stat and not yet saved.
class StatPlan {
public:
    explicit StatPlan(int points = 0) : pointsLeft_(points) {}

    // Both change nothing and return false when there are fewer points to move than that.
    [[nodiscard]] bool raise(Stat stat, int points);
    [[nodiscard]] bool lower(Stat stat, int points);

    int pointsLeft() const { return pointsLeft_; }
    // Also what the plan adds to OverAll.
    int pointsSpent() const;
    // In the stat's own units.
    int added(Stat stat) const;

    // Whether Defence has reached its share of the saved Power.
    bool isAtDefenceLimit(const DataHero& saved) const;
    // The hero with the additions, and the star that its OverAll then earns.
    DataHero appliedTo(DataHero hero) const;

private:
    int pointsLeft_;
    std::array<int, kStats.size()> spent_{};
};

// Whether the hero's OverAll is above its cap. Four heroes have none.
bool CheckMaxUpgrade(const DataHero& hero);
bool hasNegativeStat(const DataHero& hero);
// The warning for the first open attack among the hero's own skills that costs more Ki than it has.
std::optional<std::string> kiWarning(const DataHero& hero, const std::vector<DataSkill>& skills);

}  // namespace qv
