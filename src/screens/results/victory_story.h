// The result of a story fight or a raid. It keeps the map's best stars and opens the next map.
#pragma once

#include "screens/results/duel_result.h"

namespace qv {

class VictoryStory : public DuelResult {
public:
    static Scene* createScene() { return sceneWith<VictoryStory>(); }

private:
    std::string_view LoadData() override;
    void ChangeData(bool won, int stars) override;
    void dropItem() override { CreateItem(makeItem(currentMap.ItemTypeDrop, currentMap.ItemDropLv)); }
    void openMap() override { openStoryMap(); }

    int chapter = 0;
    DataMap currentMap;  // The default record, of ID 0, when the map has no row.
    std::optional<DataMap> nextMap;
};

}  // namespace qv
