// The result of a team battle: up to two currencies on the left and two shards on the right. A win keeps the map's
// best stars and opens the next map.
#pragma once

#include "screens/results/result_screen.h"
#include "screens/results/rewards.h"

namespace qv {

class VictoryTeam : public ResultScreen {
public:
    static Scene* createScene() { return sceneWith<VictoryTeam>(); }

    bool init() override;

private:
    void CreateText();
    void LoadData();
    void ChangeData(int stars, bool won);
    // Together with the best stars of this one.
    void UnlockNewMap(int stars);
    void SetRewardDrop(const std::string& name, const TeamStakes& stakes);
    // Each takes the next free slot of its column.
    void credit(Currency currency, int amount, std::string_view picture);
    void SavePoint(int amount, std::string_view picture) { credit(Currency::Points, amount, picture); }
    void SaveGem(int amount, std::string_view picture) { credit(Currency::Gems, amount, picture); }
    void SaveHonor(int amount, std::string_view picture) { credit(Currency::Honors, amount, picture); }
    void SaveShard(const std::string& name);

    void ShowResultPanels(bool won) override;
    void leave() override { openTeamMap(); }

    int lastTeamMapId = 0;
    DataMapTeam currentMapTeam;  // The default record, of ID 0, when the map has no row.
    std::optional<DataMapTeam> nextMapTeam;

    static constexpr int kSlots = 2;
    std::array<Sprite*, kSlots> shardIcons{};
    std::array<Sprite*, kSlots> rewardIcons{};
    std::array<Label*, kSlots> rewardLabels{};
    int shardsShown = 0;
    int rewardsShown = 0;
};

}  // namespace qv
