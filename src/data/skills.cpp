/*
 * Words a skill's effect from its mode and PowerAdd, and picks one hero's skills out of a list.
 */
#include "data/skills.h"

#include <fmt/core.h>

namespace qv {

std::string describeSkill(int mode, int powerAdd) {
    switch (mode) {
        case 1: return "Enemy Can Evade or Block";
        case 2: return "Enemy Can Block";
        case 3: return "Cannot Evade or Block";
        case kKiRecoveryMode: return fmt::format("Recover {}%Ki Per Second", powerAdd);
        default: return fmt::format("Add {}% OverAll Stats", powerAdd);
    }
}

std::vector<DataSkill> skillsOf(const std::vector<DataSkill>& all, std::string_view hero) {
    std::vector<DataSkill> own;
    // The copies keep the order of `all`; nothing sorts by mode, so index n - 1 relies on that
    // order.
    std::ranges::copy_if(all, std::back_inserter(own), [&](const DataSkill& skill) { return skill.HeroUsed == hero; });
    return own;
}

}  // namespace qv
