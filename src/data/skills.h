// What the modes of DataSkill mean.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "data/records.h"

namespace qv {

// The modes below these are the three attacks.
inline constexpr int kKiRecoveryMode = 4;
inline constexpr int kFirstFormMode = 5;

// The Dest of a skill of that mode and PowerAdd.
std::string describeSkill(int mode, int powerAdd);
// The hero's rows: that of mode n is at index n - 1.
std::vector<DataSkill> skillsOf(const std::vector<DataSkill>& all, std::string_view hero);

}  // namespace qv
