// One of the skill screen's three rows: a skill's picture, stars and texts. The buttons on it are the screen's.
#pragma once

#include <vector>

#include "common/widgets.h"
#include "data/records.h"

namespace qv {

class SkillRow : public Layer {
public:
    // Where the button of that row stands; rows count from 0 at the top.
    static Vec2 buttonPlace(int row) { return {514, 220 - 180 * static_cast<float>(row)}; }

    explicit SkillRow(int row);

    // Hides the row if the hero's list has no such entry.
    void show(const std::vector<DataSkill>& skills, int index);

private:
    bool isTop_;
    Sprite* frame_;
    Sprite* stars_;
    Sprite* picture_;
    Label* name_;
    Label* kiLine_;
    Label* firstLine_;
    Label* secondLine_;
    Sprite* fullSlot_;
};

}  // namespace qv
