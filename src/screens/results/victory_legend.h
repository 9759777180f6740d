// The result of a fight against a legend. It may drop the legend's item, and stores no progress.
#pragma once

#include "screens/results/duel_result.h"

namespace qv {

class VictoryLegend : public DuelResult {
public:
    static Scene* createScene() { return sceneWith<VictoryLegend>(); }

private:
    GameMode mode() const override { return GameMode::Legend; }
    std::string_view LoadData() override;
    void openMap() override { openLegendMap(); }
};

}  // namespace qv
