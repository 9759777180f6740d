// Putting items on and taking them off, and the messages about sets that follow.
#include <fmt/core.h>

#include "common/hero_pictures.h"
#include "common/item_grid.h"
#include "common/message_box.h"
#include "common/save_notices.h"
#include "data/wearing.h"
#include "screens/equipment/item_scene.h"
#include "screens/equipment/set_message.h"
#include "screens/equipment/stat_rows.h"

namespace qv {
namespace {

bool earnsSetHint(int piecesWorn) {
    return piecesWorn == 3 || piecesWorn == 5;
}

}  // namespace

void ItemScene::EquipBtClick() {
    sound::effect("SelectUpGrade.mp3");
    EnableClickDrop(false);
    const int formerId = hero_.*itemType(chosenSlot_).slot;
    if (const auto change = equipItem(heroName_, selectedItem_.ID)) {
        if (!showStoredHero()) return;
        updateWornMarkers(formerId);
        SetSelectedItemSprite();
        reportEquipped(*change);
        if (guideStep_ == GuideStep::EquipItem) {
            guideStep_ = GuideStep::MixItems;
            // The step counts on the glove being worn. Where that may not outlast a power cut it is not stored: a later
            // visit that finds the glove on moves on by itself.
            if (change->durable) saved::guideStep.set(guideStep_);
            SetTutorial();
            return;
        }
    } else {
        tellRefused(*this, Refusal::Change);
    }
    resumeChoice();
}

void ItemScene::DropClick() {
    sound::click();
    EnableClickDrop(false);
    ChangeDataAdd();
    SetSelectedItemSprite();
    question_->icon()->setPicture(heroIcon(selectedItem_.HeroUsed));
    question_->show({.title = "Used This Item",
                     .text = "Are You Sure ?",
                     .onOk = [this] { okClick(); },
                     .onCancel = [this] { cancelClick(); }});
}

void ItemScene::okClick() {
    sound::effect("Remove.mp3");
    const auto change = unequipItem(selectedItem_.ID);
    setDetailShown(false);
    if (!showStoredHero()) return;
    GetDataItemByType(chosenSlot_);
    resumeChoice();
    if (change)
        reportLostBonus(*change);
    else
        tellRefused(*this, Refusal::Change);
}

void ItemScene::cancelClick() {
    sound::back();
    resumeChoice();
}

void ItemScene::resumeChoice() {
    stats_->show(hero_);
    EnableClickItem(true);
    EnableClickBox(true);
    if (guideStep_ == GuideStep::EquipItem) GuidePointBox();
}

void ItemScene::DropAllBtClick() {
    if (std::ranges::all_of(kItemTypes, [this](const ItemTypeInfo& type) { return hero_.*type.slot == 0; })) return;
    sound::click();
    const auto change = unequipAll(heroName_);
    if (!showStoredHero()) return;
    closeChoice();
    if (change)
        reportLostBonus(*change);
    else
        tellRefused(*this, Refusal::Change);
}

bool ItemScene::showStoredHero() {
    if (!readTables()) return false;
    ChangeItemHero();
    stats_->show(hero_);
    return true;
}

// The list keeps its order and its page, so that the item stays under the player's finger.
void ItemScene::updateWornMarkers(int formerId) {
    std::vector<DataItem> listed = grid_->items();
    for (const int id : {formerId, selectedItem_.ID}) {
        DataItem* entry = findRow(listed, &DataItem::ID, id);
        const DataItem* stored = findRow(allItems_, &DataItem::ID, id);
        if (entry && stored) *entry = *stored;
    }
    grid_->updateItems(std::move(listed));
}

void ItemScene::reportEquipped(const SetChange& change) {
    const int star = selectedItem_.ItemStar;
    if (change.gained)
        setMessage_->open("Get 20% Bonus All Stats Items For Equip Full Set Items",
                          [this, bonus = *change.gained] { stats_->showChanges(bonusChanges(bonus, Trend::Up)); });
    else if (earnsSetHint(setCount(hero_, allItems_, star)))
        setMessage_->open(fmt::format("Equip Full Set Items Lv{} Get 20% All Stats Items", star));
    else if (change.lost)  // Broken by a piece of another star: no message, yet the next close answers for it.
        setMessage_->openSilently();
}

void ItemScene::reportLostBonus(const SetChange& change) {
    if (!change.lost) return;
    setMessage_->open("Lost 20% Bonus Stats Items For Drop Full Set Items");
    stats_->showChanges(bonusChanges(*change.lost, Trend::Down));
}

void ItemScene::CloseMessSetFullItem() {
    if (!setMessage_->isOpen()) return;
    sound::select();
    setMessage_->close();
    stats_->showChanges({});
}

}  // namespace qv
