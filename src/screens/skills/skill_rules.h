// What raising a skill costs and gives, and how one skill leads to the next.
#pragma once

#include <vector>

#include "data/skills.h"
#include "data/wallet.h"

namespace qv {

inline constexpr int kMaxSkillStar = 5;
// The forms from this mode on are not opened by the one before but put on sale by it.
inline constexpr int kFirstBoughtFormMode = 8;
inline constexpr int kFormPrice = 400;  // Gems.

// What the upgrade from `star` adds to UpgradeCost, PowerAdd and ManaCost; 0 for a mode or star that there is not.
int SetMoneyUpgrade(int mode, int star);
int SetPowerUpgrade(int mode);
int SetNewManaCost(int mode, int star);

bool canBeUpgraded(const DataSkill& skill);
// In honors or in gems.
int upgradePrice(const DataSkill& skill, Currency currency);
// The row with one more star. Its next price builds on what this one was worth in that currency.
DataSkill upgraded(DataSkill skill, Currency paidWith);

// The ki that the skill will cost after its next upgrade, which the hero must have before it.
int kiNeeded(const DataSkill& skill);
// What the hero lacks of it, counted from the whole part of its ki: 1 or more refuses the upgrade, and 0 is enough.
int CheckEnoughKi(const DataSkill& skill, const DataHero& hero);

// In these `skills` are the hero's.
// The form that must be given all its stars before this one can be raised, or null.
const DataSkill* unfinishedForm(const std::vector<DataSkill>& skills, const DataSkill& skill);
bool isOnSale(const std::vector<DataSkill>& skills, const DataSkill& skill);
// The locked skill that this one opens or puts on sale by having all its stars, or null.
const DataSkill* skillEarnedBy(const std::vector<DataSkill>& skills, const DataSkill& skill);

}  // namespace qv
