// The result of a story fight or a raid. A win kept the map's best stars and opened the next map.
#pragma once

#include "screens/results/duel_result.h"

namespace qv {

class VictoryStory : public DuelResult {
public:
    static Scene* createScene() { return sceneWith<VictoryStory>(); }

private:
    GameMode mode() const override { return GameMode::Story; }
    std::string_view LoadData() override;
    void openMap() override { openStoryMap(); }
};

}  // namespace qv
