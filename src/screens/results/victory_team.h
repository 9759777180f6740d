// The result of a team battle: up to two currencies on the left and two shards on the right. A win kept the map's
// best stars and opened the next map.
#pragma once

#include "screens/results/result_screen.h"

namespace qv {

class VictoryTeam : public ResultScreen {
public:
    static Scene* createScene() { return sceneWith<VictoryTeam>(); }

    bool init() override;

private:
    void CreateText();
    // Writes the outcome into the slots, which stay unrevealed until ShowResultPanels().
    void fillPanels(const TeamOutcome& outcome);

    void ShowResultPanels(bool won) override;
    void leave() override { openTeamMap(); }

    static constexpr int kSlots = 2;
    std::array<Sprite*, kSlots> shardIcons{};
    std::array<Sprite*, kSlots> rewardIcons{};
    std::array<Label*, kSlots> rewardLabels{};
};

}  // namespace qv
