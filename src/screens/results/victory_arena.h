// The result of an arena fight. Beating the newest opponent allows the next draw. Its item comes in a box that the
// player opens, and the screen cannot be left before that.
#pragma once

#include "common/roulette.h"
#include "screens/results/duel_result.h"

namespace qv {

class VictoryArena : public DuelResult {
public:
    static Scene* createScene() { return sceneWith<VictoryArena>(); }

private:
    std::string_view LoadData() override;
    void ChangeData(bool won, int stars) override;
    void dropItem() override;
    void openMap() override { openArenaMap(); }
    void onBackKey() override;

    void ShowItemRandom();
    void RandomItemClick();
    std::string takeItemOut();

    std::vector<DataArenaMap> arenaMapList;
    DataArenaMap opponent;
    bool itemOwed = false;  // From winning the box until its item is stored.

    RandomItemBox* itemBox = nullptr;
};

}  // namespace qv
