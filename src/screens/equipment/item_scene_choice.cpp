// Choosing an item: a slot opens the list of its type, and a box offers to put its item on or take it off.
#include <fmt/core.h>

#include "common/item_detail_panel.h"
#include "common/item_grid.h"
#include "screens/equipment/item_scene.h"
#include "screens/equipment/stat_rows.h"

namespace qv {
namespace {

void showGroup(const std::vector<Node*>& group, bool shown) {
    for (Node* node : group)
        setShown(node, shown);
}

void offerAt(MenuItem* button, Vec2 at) {
    placeAt(button, at);
    setShown(button, true);
}

}  // namespace

// Gives null where no row has the slot's ID, as for an empty slot, which holds 0. The pointer
// leads into allItems_, so it must not be kept across a new reading of the tables.
const DataItem* ItemScene::wornItem(ItemKind kind) const {
    return findRow(allItems_, &DataItem::ID, hero_.*itemType(kind).slot);
}

// Hides the marker as well, so a caller that still has a slot chosen must call
// SetSelectedItemSprite afterwards, as EquipBtClick does.
void ItemScene::ChangeItemHero() {
    selectionMarker_->setVisible(false);
    for (const ItemTypeInfo& type : kItemTypes) {
        const DataItem* worn = wornItem(type.kind);
        const bool hasPicture = worn && !worn->ItemImage.empty();
        slotButtons_[static_cast<int>(type.kind)]->setPicture(hasPicture ? worn->ItemImage
                                                                         : fmt::format("{}Slot.png", type.name));
    }
}

void ItemScene::ItemClick(ItemKind kind) {
    sound::click();
    CloseMessSetFullItem();
    chosenSlot_ = kind;
    // Frees the slot that was chosen before; the next line then blocks the new one against a
    // second tap.
    EnableClickItem(true);
    slotButtons_[static_cast<int>(kind)]->setEnabled(false);
    SetSelectedItemSprite();
    // Has to come before offerAt, since it hides both buttons.
    EnableClickDrop(false);
    stats_->show(hero_);
    setListShown(true);
    GetDataItemByType(kind);
    // A worn item also becomes selectedItem_, which is the item DropClick and okClick act on.
    if (const DataItem* worn = wornItem(kind)) {
        ChangeItemDetail(*worn);
        offerAt(dropButton_, slotPlace(kind));
    }
    // Comes last because the lesson switches the controls off again and leaves just the first box
    // live.
    if (guideStep_ == GuideStep::EquipItem) GuidePointBox();
}

void ItemScene::ItemBoxClick(int box, const DataItem& item) {
    sound::click();
    CloseMessSetFullItem();
    // The tapped box would take the touches that are meant for the button on it.
    EnableClickBox(true);
    grid_->box(box)->setEnabled(false);
    ChangeItemDetail(item);
    // Reads selectedItem_, so ChangeItemDetail must have run first.
    ChangeDataAdd();
    EnableClickDrop(false);
    offerAt(item.isWorn() ? dropButton_ : equipButton_, grid_->placeOf(box));
    if (guideStep_ == GuideStep::EquipItem) GuidePointEquip();
}

void ItemScene::GetDataItemByType(ItemKind kind) {
    grid_->setItems(
        listItems(allItems_, [kind](const DataItem& item) { return item.ItemType == itemType(kind).name; }));
}

void ItemScene::ChangeItemDetail(const DataItem& item) {
    // Kept as a copy, so that it outlasts a new reading of the tables: reportEquipped still takes
    // its star from here.
    selectedItem_ = item;
    detail_->show(item);
    setDetailShown(true);
}

// Compares with a default DataItem where the slot is empty. If the picked item is the worn one,
// the preview shows what taking it off costs.
void ItemScene::ChangeDataAdd() {
    const DataItem* worn = wornItem(chosenSlot_);
    stats_->preview(hero_, previewChanges(itemType(chosenSlot_), selectedItem_, worn ? *worn : DataItem{}));
}

void ItemScene::SetSelectedItemSprite() {
    selectionMarker_->setVisible(true);
    placeAt(selectionMarker_, slotPlace(chosenSlot_));
}

// Leaves the selection marker alone; DropAllBtClick has it hidden through ChangeItemHero
// beforehand.
void ItemScene::closeChoice() {
    setListShown(false);
    setDetailShown(false);
    EnableClickDrop(false);
    stats_->show(hero_);
    EnableClickItem(true);
}

void ItemScene::setListShown(bool shown) {
    grid_->setListShown(shown);
    showGroup(choseItemPanel_, !shown);
}

void ItemScene::setDetailShown(bool shown) {
    showGroup(detailPanel_, shown);
    showGroup(heroPanel_, !shown);
}

void ItemScene::EnableClickDrop(bool enabled) {
    for (MenuItem* offer : {equipButton_, dropButton_}) {
        offer->setVisible(false);
        offer->setEnabled(enabled);
    }
}

void ItemScene::EnableClickItem(bool enabled) {
    for (MenuItem* slot : slotButtons_)
        slot->setEnabled(enabled);
}

void ItemScene::EnableClickBox(bool enabled) {
    grid_->setEnabled(enabled);
}

// Lessons call this first and then enable the one control they teach. The Equip and Drop buttons
// are not touched, so the Equip button that ItemBoxClick has just offered stays usable in the
// guide.
void ItemScene::disableControls() {
    for (MenuItem* button : exits_)
        button->setEnabled(false);
    dropAllButton_->setEnabled(false);
    EnableClickItem(false);
    EnableClickBox(false);
}

}  // namespace qv
