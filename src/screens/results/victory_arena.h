// The result of an arena fight. Beating the newest opponent allowed the next draw. Its item, stored with the result,
// comes in a box that the player opens once no message is open, and the screen cannot be left before that.
#pragma once

#include "common/roulette.h"
#include "screens/results/duel_result.h"

namespace qv {

class VictoryArena : public DuelResult {
public:
    static Scene* createScene() { return sceneWith<VictoryArena>(); }

private:
    GameMode mode() const override { return GameMode::Arena; }
    std::string_view LoadData() override;
    void showItem() override;
    void openMap() override { openArenaMap(); }
    void onBackKey() override;

    void ShowItemRandom();
    void RandomItemClick();
    std::string takeItemOut();

    bool itemOwed = false;  // Until the box is opened.

    RandomItemBox* itemBox = nullptr;
};

}  // namespace qv
