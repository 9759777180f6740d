#include "screens/results/victory_team.h"

#include "common/advert_block.h"
#include "data/database.h"
#include "data/saved.h"
#include "engine/log.h"

namespace qv {
namespace {

// Also the columns of DataShard.
constexpr std::array<std::string_view, 4> kShardNames{"Shard1", "Shard2", "Shard3", "Shard4"};

CurrencyBar::Options teamBar() {
    return {.frameX = -346,
            .frameScaleX = 1.25f,
            .counters = {{Currency::Gems, -620, -604},
                         {Currency::Honors, -460, -444},
                         {Currency::Points, -260, -244},
                         {Currency::TeamKeys, -120, -94}}};
}

}  // namespace

bool VictoryTeam::init() {
    const settings::Batch batch;
    const Connection keptOpen;
    const bool won = saved::winGame.get();
    const int stars = saved::winStar.get();
    clearOutcome();
    LoadData();

    createFrame({.picture = teamTier(lastTeamMapId).picture, .riseFrom = -180, .bar = teamBar()});
    CreateText();
    ChangeData(stars, won);
    Effect(won, stars);
    addAdvertBlock(*this);
    return true;
}

void VictoryTeam::LoadData() {
    lastTeamMapId = saved::lastTeamMap.get();
    const auto maps = Connection()->GetDataMapTeam();
    const DataMapTeam* map = findRow(maps, &DataMapTeam::ID, lastTeamMapId);
    if (!map) return;
    currentMapTeam = *map;
    if (map != &maps.back()) nextMapTeam = *std::next(map);
}

void VictoryTeam::CreateText() {
    constexpr float kSlotY[kSlots] = {20, -150};
    for (int slot = 0; slot < kSlots; ++slot) {
        const float y = kSlotY[slot];
        shardIcons[slot] = hidden(addUnrevealed("Shard1.png", {460, y}));
        rewardIcons[slot] = hidden(addUnrevealed("HonorShop1.png", {-460, y}));
        rewardLabels[slot] = hidden(addUnrevealed(font::kGold, "", {-460, y + 46}));
    }
}

void VictoryTeam::ChangeData(int stars, bool won) {
    if (!won) {
        SaveHonor(teamLossHonors(lastTeamMapId), "HonorShop1.png");
        return;
    }
    if (currentMapTeam.ID != 0) UnlockNewMap(stars);
    const TeamStakes stakes = teamStakes(lastTeamMapId, stars);
    SetRewardDrop(currentMapTeam.ItemTypeDrop1, stakes);
    SetRewardDrop(currentMapTeam.ItemTypeDrop2, stakes);
    if (rewardsShown == 0) SaveGem(rollConsolationGems(), "GemShop1.png");
}

void VictoryTeam::UnlockNewMap(int stars) {
    const bool stored = transact([&](Database& db) {
        return db.Execute("UPDATE DataMapTeam SET MapStar = ?1 WHERE ID = ?2 AND MapStar < ?1",
                          {stars, lastTeamMapId}) &&
               (!nextMapTeam || db.Execute("UPDATE DataMapTeam SET MapUnlock = 'No' WHERE ID = ?", {nextMapTeam->ID}));
    });
    if (!stored) logError("The win of team map {} was not stored", lastTeamMapId);
}

void VictoryTeam::SetRewardDrop(const std::string& name, const TeamStakes& stakes) {
    const TeamDrop drop = TypeDrop(name);
    if (!rollTeamDrop(drop, stakes.dropRange)) return;
    const std::string picture = name + ".png";
    switch (drop) {
        case TeamDrop::Points: SavePoint(stakes.amount, picture); break;
        case TeamDrop::Gems: SaveGem(stakes.amount, picture); break;
        case TeamDrop::Honors: SaveHonor(stakes.honors, picture); break;
        case TeamDrop::Shard: SaveShard(name); break;
        case TeamDrop::Nothing: break;
    }
}

void VictoryTeam::credit(Currency currency, int amount, std::string_view picture) {
    Wallet::add(currency, amount);
    pulseCounter(currency, 1.5f);
    const int slot = rewardsShown++;
    rewardIcons[slot]->setPicture(picture);
    rewardLabels[slot]->setFont(currency == Currency::Honors ? font::kGold : font::kGreen);
    rewardLabels[slot]->setText(std::to_string(amount));
    setShown({rewardIcons[slot], rewardLabels[slot]}, true);
}

void VictoryTeam::SaveShard(const std::string& name) {
    const auto column = std::ranges::find(kShardNames, name);
    const Connection db;
    if (column == kShardNames.end() || db->GetDataShard().empty()) return;
    if (!db->Execute(fmt::format("UPDATE DataShard SET {0} = {0} + 1", *column))) return;
    Sprite* icon = shardIcons[shardsShown++];
    icon->setPicture(name + ".png");
    icon->setVisible(true);
}

void VictoryTeam::ShowResultPanels(bool) {
    constexpr Vec2 kIconScale{0.85f, 0.85f};
    for (int slot = 0; slot < kSlots; ++slot) {
        shardIcons[slot]->runAction(reveal(kIconScale));
        rewardIcons[slot]->runAction(reveal(kIconScale));
        rewardLabels[slot]->runAction(reveal({1.05f, 0.9f}));
    }
}

}  // namespace qv
