/*
 * Builds a row's sprites and labels once, at places fixed by the row's number, and refills them
 * each time show() is given another skill. The helpers before the class methods pick texts and
 * pictures from the skill's mode, stars and lock, and change nothing themselves. Since the same
 * widgets serve one skill after another, show() sets both outcomes of a choice, such as the gray
 * and the gold font.
 */
#include "screens/skills/skill_row.h"

#include <fmt/core.h>

#include "data/numbers.h"
#include "screens/skills/skill_rules.h"

namespace qv {
namespace {

// By attack.
constexpr int kKiPercentPerShot[] = {35, 50, 70};
// By form. The second and third name their enemy only in the top row.
constexpr const char* kFormEnemies[] = {"Frieza", "Cell", "Majin Buu"};

struct Lines {
    std::string first;
    std::string second;
};

// Empty for a mode with no entry in the table, so the label then shows nothing. Mode 2 gives "Use
// 50% Ki Per Shot".
std::string kiLine(const DataSkill& skill) {
    const int* percent = rowNumbered(kKiPercentPerShot, skill.Mode);
    return percent ? fmt::format("Use {}% Ki Per Shot", *percent) : "";
}

Lines openLines(const DataSkill& skill) {
    if (skill.Mode >= kFirstFormMode) return {"Use 100% Ki To Transform", skill.Dest};
    if (skill.Mode == kKiRecoveryMode) return {"Donot Use Ki", skill.Dest};
    return {fmt::format("Dealing {}%Power", wholePart(skill.PowerAdd)), skill.Dest};
}

// Forms that are bought keep their own description. The others name what opens them: an enemy or
// the skill one mode lower.
Lines lockedLines(const std::vector<DataSkill>& skills, const DataSkill& skill, bool inTopRow) {
    constexpr const char* kLocked = "Skill Is Locked";
    if (skill.Mode >= kFirstBoughtFormMode) return {kLocked, skill.Dest};
    const bool isForm = skill.Mode >= kFirstFormMode;
    // Modes that get here lie below kFirstBoughtFormMode, so the index stays inside the three
    // names as long as kFirstFormMode is at least 5.
    if (skill.Mode == kFirstFormMode || (isForm && inTopRow))
        return {kLocked, fmt::format("Fight With {} To Unlock", kFormEnemies[skill.Mode - kFirstFormMode])};
    // Mode 1 has no skill before it. If none is found, the name is left empty instead of a null
    // being read.
    const DataSkill* before = skill.Mode > 1 ? findRow(skills, &DataSkill::Mode, skill.Mode - 1) : nullptr;
    return {isForm ? "Upgrade 5 Star Skill" : kLocked, fmt::format("{} To Unlock", before ? before->SkillName : "")};
}

const char* framePicture(const std::vector<DataSkill>& skills, const DataSkill& skill) {
    if (!skill.isLocked()) return "SkillSelectGreen.png";
    return isOnSale(skills, skill) ? "SkillSelected.png" : "SkillSelectLock.png";
}

// A locked skill shows no stars whatever its row says, and a count outside 1 to 5 falls back to
// the picture for 0, so no other file name can be asked for.
std::string starPicture(const DataSkill& skill) {
    const bool counts = !skill.isLocked() && skill.SkillStar >= 1 && skill.SkillStar <= kMaxSkillStar;
    return fmt::format("Skill{}Star.png", counts ? skill.SkillStar : 0);
}

}  // namespace

SkillRow::SkillRow(int row) : isTop_(row == 0) {
    const float y = buttonPlace(row).y;
    const auto addLine = [&](const char* font, float above, Vec2 scale = {0.7f, 0.55f}) {
        return addLabel(*this, font, "", {{-140, y + above}, scale}, kMiddleLeft);
    };
    frame_ = addSprite(*this, "SkillSelectLock.png", {{170, y}, {1, 1.1f}});
    stars_ = addSprite(*this, "Skill0Star.png", {{286, y + 44}, {1, 1.1f}});
    picture_ = addSprite(*this, "VerudSkill1.png", {{-210, y}, {0.94f, 0.94f}});
    name_ = addLine(font::kPink, 44, {0.85f, 0.7f});
    kiLine_ = addLine(font::kBlue, 10);
    firstLine_ = addLine(font::kGold, -20);
    secondLine_ = addLine(font::kGold, -50);
    fullSlot_ = addSprite(*this, "FullSlot.png", {buttonPlace(row)});
}

void SkillRow::show(const std::vector<DataSkill>& skills, int index) {
    const DataSkill* skill = rowAt(skills, index);
    setVisible(skill != nullptr);
    if (!skill) return;
    const bool locked = skill->isLocked();
    frame_->setPicture(framePicture(skills, *skill));
    stars_->setPicture(starPicture(*skill));
    picture_->setPicture(skill->Image);
    name_->setText(skill->SkillName);
    kiLine_->setText(kiLine(*skill));
    const Lines lines = locked ? lockedLines(skills, *skill, isTop_) : openLines(*skill);
    // Set for both states, because scrolling can put an open skill where a locked one was.
    for (Label* line : {firstLine_, secondLine_})
        line->setFont(locked ? font::kGray : font::kGold);
    firstLine_->setText(lines.first);
    secondLine_->setText(lines.second);
    // Takes the place of the upgrade button, which the screen hides for a skill with all its
    // stars.
    fullSlot_->setVisible(!locked && !canBeUpgraded(*skill));
}

}  // namespace qv
