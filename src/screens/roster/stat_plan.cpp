/*
 * Counts points onto stats without touching the saved hero, and judges the result against the
 * limits. raise() and lower() move points between pointsLeft_ and spent_, so their sum stays what
 * the plan was built with. appliedTo() turns the plan into a changed copy of the hero.
 */
#include "screens/roster/stat_plan.h"

#include <fmt/core.h>

#include <numeric>

#include "common/stat_texts.h"
#include "data/skills.h"

namespace qv {
namespace {

// By stat.
constexpr int kUnitsPerPoint[] = {4, 1, 10, 10};
constexpr double kDefenceShareOfPower = 0.17;
// The OverAll from which a hero has one star, two stars and so on.
constexpr float kStarFloors[] = {100, 400, 900, 1800, 3000};

struct Cap {
    std::string_view hero;
    float overAll;
};

constexpr Cap kCaps[] = {
    {"Frieza", 4000},   {"Cell", 5000},    {"Verud", 7000},   {"MajinBuu", 8000}, {"Gohan", 10000}, {"KidBuu", 12000},
    {"Gotenks", 15000}, {"Gogeta", 25000}, {"Vegito", 30000}, {"Broly", 45000},   {"Xicor", 50000}, {"Trunk", 55000},
};

}  // namespace

bool StatPlan::raise(Stat stat, int points) {
    if (pointsLeft_ < points) return false;
    pointsLeft_ -= points;
    spent_[static_cast<int>(stat)] += points;
    return true;
}

bool StatPlan::lower(Stat stat, int points) {
    int& spent = spent_[static_cast<int>(stat)];
    if (spent < points) return false;
    spent -= points;
    pointsLeft_ += points;
    return true;
}

int StatPlan::pointsSpent() const {
    return std::accumulate(spent_.begin(), spent_.end(), 0);
}

// Three points on the stat with index 0 add 12, on the one with index 1 only 3.
int StatPlan::added(Stat stat) const {
    return spent_[static_cast<int>(stat)] * kUnitsPerPoint[static_cast<int>(stat)];
}

// Measured against the saved Power, so points planned on Power do not lift the limit. With a saved
// Power of 1000 the limit is 170: a saved Defence of 165 with 10 added has reached it.
bool StatPlan::isAtDefenceLimit(const DataHero& saved) const {
    return static_cast<float>(added(Stat::Defence)) + saved.Defence >= saved.Power * kDefenceShareOfPower;
}

DataHero StatPlan::appliedTo(DataHero hero) const {
    // OverAll grows by one per point, whatever units the stat itself gains.
    hero.OverAll += static_cast<float>(pointsSpent());
    for (const StatInfo& info : kStats)
        hero.*info.ofHero += static_cast<float>(added(info.stat));
    // The floors ascend, so the number reached is the star: an OverAll of 950 reaches 100, 400 and
    // 900 and earns three.
    const auto stars = std::ranges::count_if(kStarFloors, [&](float floor) { return hero.OverAll >= floor; });
    // Below the first floor the hero keeps the star it came with.
    if (stars > 0) hero.HeroStar = static_cast<int>(stars);
    return hero;
}

bool CheckMaxUpgrade(const DataHero& hero) {
    const Cap* cap = findRow(kCaps, &Cap::hero, hero.HeroName);
    // A hero exactly at its cap is not yet over it, and one without an entry never is.
    return cap && hero.OverAll > cap->overAll;
}

bool hasNegativeStat(const DataHero& hero) {
    return hero.OverAll < 0 || std::ranges::any_of(kStats, [&](const StatInfo& info) { return hero.*info.ofHero < 0; });
}

std::optional<std::string> kiWarning(const DataHero& hero, const std::vector<DataSkill>& skills) {
    for (int mode = 1; mode < kKiRecoveryMode; ++mode) {
        const DataSkill* skill = rowAt(skills, mode - 1);
        // A missing or locked skill is passed over, and the search goes on to the next.
        if (!skill || skill->isLocked()) continue;
        // Counted from the whole part of the Ki, as the skill screen counts it: a fraction of a point short is one.
        const int shortfall = wholePart(static_cast<double>(skill->ManaCost) - wholePart(hero.Ki));
        // A cost of 50 against a Ki of 45.6 is a shortfall of 5, since the Ki counts as 45.
        if (shortfall <= 0) continue;
        return fmt::format("You Need More {} Ki To Use Skill {}", shortfall, skill->SkillName);
    }
    return std::nullopt;
}

}  // namespace qv
