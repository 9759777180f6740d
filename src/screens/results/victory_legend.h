// The result of a fight against a legend. It may drop the legend's item, and stores no progress.
#pragma once

#include "screens/results/duel_result.h"

namespace qv {

class VictoryLegend : public DuelResult {
public:
    static Scene* createScene() { return sceneWith<VictoryLegend>(); }

private:
    std::string_view LoadData() override;
    void ChangeData(bool won, int stars) override;
    void dropItem() override { CreateItem(makeItem(prize.item, kLegendItemStar)); }
    void openMap() override { openLegendMap(); }

    LegendPrize prize{};
};

}  // namespace qv
