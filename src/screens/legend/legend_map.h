// The legend map: six bosses, each of which opens once its chapter of the story is cleared.
#pragma once

#include <array>
#include <vector>

#include "common/screen.h"
#include "data/records.h"

namespace qv {

class MessageBox;

class LegendMap : public Screen {
public:
    static constexpr int kBosses = 6;

    static Scene* createScene() { return sceneWith<LegendMap>(); }

    bool init() override;

private:
    void CreateMenu();
    void CreateText();
    void addCards(int boss);

    // True while the boss is locked, as it is when its gate's map is missing.
    bool CheckUnlockMap(int boss) const;
    void selectBoss(int boss);
    void FriezaMap() { selectBoss(0); }
    void CellMap() { selectBoss(1); }
    void MajinBuuMap() { selectBoss(2); }
    void KidBuuMap() { selectBoss(3); }
    void BrolyMap() { selectBoss(4); }
    void GokuMap() { selectBoss(5); }
    void showMessenge(int boss);
    void okClick();
    void enableClick(bool enabled);
    void Fight();
    void CloseClick();

    std::vector<DataMap> dataMaps_;
    std::array<MenuItem*, kBosses> bossButtons_{};
    MenuItem* fightButton_ = nullptr;
    Menu* closeMenu_ = nullptr;  // Of its own, since it answers under the message.
    Sprite* fightBlink_ = nullptr;
    Sprite* selectFrame_ = nullptr;
    MessageBox* message_ = nullptr;
};

}  // namespace qv
