#include "screens/results/victory_arena.h"

#include "common/chapters.h"
#include "data/database.h"
#include "data/saved.h"

namespace qv {
namespace {

constexpr int kHighestRank = 5;
constexpr int kBoxZ = 500;

// They say nothing of the outcome.
constexpr const char* kRoulettePictures[] = {
    "Armor2Sao.png",   "Boot1Sao.png",  "Earring2Sao.png", "Scouter3Sao.png", "KiMeter2Sao.png", "Glove4Sao.png",
    "Armor5Sao.png",   "Boot2Sao.png",  "Armor2Sao.png",   "KiMeter1Sao.png", "Glove3Sao.png",   "Boot5Sao.png",
    "Earring5Sao.png", "Armor1Sao.png", "Scouter1Sao.png", "KiMeter3Sao.png", "Armor3Sao.png",   "Glove2Sao.png"};

ActionPtr roulette() {
    Animation animation{.delayPerFrame = 0.05f};
    for (const char* picture : kRoulettePictures)
        animation.frames.push_back(pictures::file(picture));
    return act::repeat(act::animate(std::move(animation)), 2);
}

}  // namespace

std::string_view VictoryArena::LoadData() {
    arenaMapList = Connection()->GetDataArenaMap();
    if (const DataArenaMap* fought = findRow(arenaMapList, &DataArenaMap::ID, saved::lastArenaMap.get()))
        opponent = *fought;
    const int rank = opponent.MapsStar;
    return kChapters[rank >= 1 && rank <= kHighestRank ? rank - 1 : 0].picture;
}

void VictoryArena::ChangeData(bool won, int stars) {
    const int place = saved::lastArenaMap.get();
    if (won && !arenaMapList.empty() && arenaMapList.back().ID == place) saved::newEnemy.set(true);
    grant(won, arenaReward(won, opponent, place, arenaMapList, hero.OverAll), arenaDropRange(stars));
}

void VictoryArena::dropItem() {
    itemOwed = true;
    btClose->setEnabled(false);
    showDrop(opponent.ItemsDrop);
    CreateRandomItem();
    after(1.6f, [this] { itemBox->open(); });
}

void VictoryArena::onBackKey() {
    if (!itemOwed) DuelResult::onBackKey();
}

void VictoryArena::CreateRandomItem() {
    itemBox = add<FoldingPanel>(
        {.picture = "BgItemSuccess.png", .place = {.z = kBoxZ}, .seconds = 0.15f, .modal = false, .menuZ = 100});
    itemBox->addContent(addSprite("BlackSceen.png", {{}, {1.4f, 1.4f}, 450}));
    itemBoxPicture = itemBox->addContent(addSprite(opponent.ItemsDrop, {.z = kBoxZ}));
    itemBox->addContent(addLabel(font::kGold, "Item Random", {{-160, 140}, {0.9f, 0.8f}, kBoxZ}, kMiddleLeft));
    itemBox->addContent(addLabel(font::kGold, "Tap To Random", {{-160, -140}, {0.9f, 0.8f}, kBoxZ}, kMiddleLeft));
    // It lies under the panel, where the picture is.
    itemBoxButton =
        itemBox->addContent(addButton(itemBox->menu(), "RandomItem1.png", {}, [this] { RandomItemClick(); }));
}

void VictoryArena::RandomItemClick() {
    sound::click();
    itemBoxButton->setEnabled(false);
    const auto closeBox = [this] {
        btClose->setEnabled(true);
        itemBox->close();
    };
    itemBoxPicture->runAction(
        act::sequence({roulette(), act::call([this] { takeItemOut(); }), scaleToDesign(0.5f, {1.2f, 1.2f}),
                       scaleToDesign(0.4f, {0.8f, 0.8f}), scaleToDesign(0.5f, {1.1f, 1.1f}),
                       scaleToDesign(0.4f, {1, 1}), act::after(1, closeBox)}));
}

void VictoryArena::takeItemOut() {
    const DataItem item = RollArenaRandomItem(opponent.ItemsDrop);
    itemBoxPicture->setPicture(CreateItem(item) ? item.ItemImage : opponent.ItemsDrop);
    itemOwed = false;
}

}  // namespace qv
