/*
 * Lets the player fill two boxes, a main item and a material, from one shared list. `choosing_`
 * points at the box that the list, the select button and the remove button act on, and a tap in
 * the list is only held in `tapped_` until the select button puts it in that box. The material
 * depends on the main item, so it is picked second and removed along with it. Once it is in, the
 * new item, the cost and the rate are worked out. The same handlers lead the first-run guide from
 * step to step.
 */
#include "screens/items/upgrade_item_scene.h"

#include "common/advert_block.h"

namespace qv {

void UpgradeItemScene::build() {
    CreateBackground(Tab::Upgrade, "BgItem.png", {{164, 240}, {1, 0.92f}});
    CreateMenu();
    CreateText();
    CreateShop(ShopMode::Default);
    // The remove and select buttons that show stay live under the message, drawn above it: the select button stands
    // on its face when the list lies under it.
    CreateMessage(StaysLive::menus({liveUnderMessage_}));
    ResetUp();
    HideItemChosen();
    showFirst(GetDataAllItem());
    if (allItems_.empty()) showMessenge(kNoItem);
    // Starts one lesson later than the mixing screen: at the MixItems step no guide opens here.
    if (guideStep_ >= GuideStep::UpgradeItem && guideStep_ <= GuideStep::FirstFight) CreateGuide();
    addAdvertBlock(*this, {.waitsForGuide = true});
}

void UpgradeItemScene::CreateMenu() {
    Menu* menu = addMenu();
    Menu* listMenu = addMenu(100);
    liveUnderMessage_ = addMenu(kMessageZ);
    CreateExits(menu, listMenu, sound::back);
    upButton_ = addButton(menu, "UpBt.png", kUpButton, [this] { UpClick(); });
    main_.button = addButton(menu, kEmptySlot, main_.place, [this] { Item1BoxClick(); });
    material_.button = addButton(menu, kEmptySlot, material_.place, [this] { Item2BoxClick(); });
    removeButton_ =
        hidden(addButton(liveUnderMessage_, "RemoveBt.png", {.scale = {0.9f, 1.2f}}, [this] { RemoveItemClick(); }));
    CreateList(listMenu);
}

void UpgradeItemScene::CreateList(Menu* menu) {
    // Turning the page hides the select button, because the cell under it then shows another item
    // while `tapped_` still holds the old one.
    grid_ = add<ItemGrid>({
        .menu = menu,
        .firstBox = {-150, -40},
        .wornMarkerOnTop = true,
        .leftArrow = {{-274, -120}, {1.1f, 1}},
        .rightArrow = {{614, -120}, {1.1f, 1}},
        .onTap = [this](int cell, const DataItem& item) { ItemClick(cell, item); },
        .onPageTurned = [this] { setShown(selectButton_, false); },
    });
    closeListButton_ = addButton(menu, "Close-icon.png", {{624, 60}, {0.9f, 0.9f}}, [this] { CloseChoisenClick(); });
    selectButton_ =
        addButton(liveUnderMessage_, "SelectHeroBt.png", {.scale = {0.73f, 1.05f}}, [this] { SelectItemClick(); });
}

void UpgradeItemScene::CreateText() {
    const auto addText = [this](std::string_view text, const Place& place) {
        return addLabel(font::kGold, text, place, kMiddleLeft);
    };
    listBackdrop_ = addSprite("BgHeroSelect.png", {{174, -106}, {1, 0.57f}});
    previewBackdrop_ = addSprite("BgItemSuccess.png", {{174, -80}, {0.95f, 0.9f}});
    newItemPicture_ = addSprite(kUnknownResult, {.at = kResultPlace, .z = 100});
    addText("Upgrade Item", {{20, 348}, {0.9f, 0.8f}});
    rateLabel_ = addText("", {{70, 266}, {0.8f, 0.7f}});
    addText("Item", {{-160, 320}, {0.8f, 0.7f}});
    addText("Material", {{400, 320}, {0.8f, 0.7f}});
    costRow_ = addCostRow(-212);
    newItemCaption_ = addText("New Item ", {{70, 50}, {0.9f, 0.7f}});
    listCaption_ = addText("Select Item", {{20, 60}, {0.9f, 0.7f}});
    boxMarker_ = addSprite(kSelectionMarker, main_.place);
    // The main item's copy lies one layer over the material's. Both are above effectOverlay_ at
    // 150 and below the result text at 300.
    main_.copy = addSprite(kEmptySlot, {.scale = main_.place.scale, .z = 251});
    material_.copy = addSprite(kEmptySlot, {.scale = material_.place.scale, .z = 250});
    effectOverlay_ = hidden(addSprite("BlackSceen.png", {{}, {1.4f, 1.4f}, 150}));
    resultLabel_ = addText("", {{0, -80}, {1.6f, 1}, 300});
}

// What another hero wears is not on offer.
bool UpgradeItemScene::isAvailable(const DataItem& item) const {
    return !item.isWorn() || item.HeroUsed == heroName_;
}

// Offers what can be the main item. An item of kMaxItemStar is left out, as it has no higher star
// to reach, though materialsFor may still offer it. While `mainItemType_` is empty, every type
// passes.
std::vector<DataItem> UpgradeItemScene::GetDataAllItem() const {
    return listItems(allItems_, [this](const DataItem& item) {
        return isAvailable(item) && item.ItemStar < kMaxItemStar && (!mainItemType_ || item.ItemType == *mainItemType_);
    });
}

// Any star will do, but the type has to match. The main item itself is left out: upgradeItem
// destroys the material first, and there would be nothing left to raise.
std::vector<DataItem> UpgradeItemScene::materialsFor(const DataItem& main) const {
    return listItems(allItems_, [&](const DataItem& item) {
        return isAvailable(item) && item.ItemType == main.ItemType && item.ID != main.ID;
    });
}

void UpgradeItemScene::Item1BoxClick() {
    sound::click();
    // Has to come before chooseBox: hiding the list hides boxMarker_ too, and chooseBox shows it
    // again.
    HideItemChosen();
    chooseBox(main_);
    // A filled box only gets its remove button; the list opens for an empty one.
    if (main_.item) return;
    ResetUp();
    ShowItemChosen(GetDataAllItem());
    if (isTeachingMain()) guideToFirstCell("Tap Here To Chose Item !!!");
}

// Without a main item the list stays open under the refusal, and its select button answers there.
void UpgradeItemScene::Item2BoxClick() {
    if (!main_.item) return warn(kMainFirst, dismissWith(sound::click));
    HideItemChosen();
    sound::click();
    chooseBox(material_);
    if (material_.item) return;
    ShowItemChosen(materialsFor(*main_.item));
    if (!isTeachingMain()) return;
    guideStep_ = GuideStep::UpgradeItemChosen;  // Never stored: who leaves now starts the lesson again.
    guideToFirstCell("Select Material Item To Upgrade");
}

// A box that holds an item gets the remove button.
void UpgradeItemScene::chooseBox(Box& box) {
    // Switches both boxes on, so that the box chosen before answers again and only the new one is
    // off.
    ResetIsItem();
    choosing_ = &box;
    box.button->setEnabled(false);
    boxMarker_->setVisible(true);
    placeAt(boxMarker_, box.place.at);
    setShown(removeButton_, box.item.has_value());
    placeAt(removeButton_, box.place.at);
}

void UpgradeItemScene::ItemClick(int cell, const DataItem& item) {
    sound::click();
    tapped_ = item;
    detail_->show(item);
    ResetItemBox(true);
    // The select button is about to be laid on this cell, so the cell must not take its taps.
    grid_->box(cell)->setEnabled(false);
    grid_->markOnly(cell);
    setShown(selectButton_, true);
    placeAt(selectButton_, grid_->placeOf(cell));
    if (isTeachingMain()) guideToSelect();
}

// Under a message that asks for this choice, the choice answers it.
void UpgradeItemScene::SelectItemClick() {
    sound::select();
    // Done before the messages are looked at, so that CheckFullListItem() counts the new choice.
    fill(*choosing_, tapped_);
    HideItemChosen();
    if (isTelling(kMainFirst) || (isTelling(kSelectMore) && CheckFullListItem())) dismissUntrueMessage();
    // The material box is empty at this point, since a material needs a main item and leaves with
    // it. What depends on both items therefore waits until the material is chosen.
    if (choosing_ == &main_) {
        if (isTeachingMain()) guideToMaterialBox();
        return;
    }
    ChangeNewItem();
    SetMoneyUp();
    SetRateItem();
    ResetIsItem();
    if (isTeachingMaterial()) guideToUp();
}

// The material leaves with the main item. The question whether to use a worn material goes with it.
void UpgradeItemScene::RemoveItemClick() {
    sound::effect("Remove.mp3");
    if (isTelling(kWornMaterial)) dismissUntrueMessage();
    // For the main box, the two calls empty both boxes. For the material box, they empty the same
    // one twice and the main item stays.
    fill(*choosing_, std::nullopt);
    fill(material_, std::nullopt);
    ResetUp();
    HideItemChosen();
    ResetIsItem();
    mainItemType_.reset();
}

void UpgradeItemScene::CloseChoisenClick() {
    sound::back();
    HideItemChosen();
    ResetIsItem();
    mainItemType_.reset();
}

void UpgradeItemScene::ShowItemChosen(std::vector<DataItem> items) {
    grid_->setItems(std::move(items));
    showList(true);
}

// The list takes the place of the preview.
void UpgradeItemScene::showList(bool shown) {
    ShowItemBox(shown);
    setShown({listBackdrop_, listCaption_, closeListButton_, boxMarker_}, shown);
    setShown({previewBackdrop_, newItemPicture_, newItemCaption_}, !shown);
    costRow_.setShown(!shown);
    // Hidden whether the list opens or closes: a list that has just opened has no tapped cell yet,
    // and the button would confirm the item in `tapped_` from an earlier one.
    setShown(selectButton_, false);
}

void UpgradeItemScene::fill(Box& box, std::optional<DataItem> item) {
    // The picture is read before the item is moved into the box, as the move may leave its picture
    // name empty.
    box.button->setPicture(item ? item->ItemImage : kEmptySlot);
    box.item = std::move(item);
}

void UpgradeItemScene::ResetIsItem() {
    setEnabled({main_.button, material_.button}, true);
    setShown(removeButton_, false);
}

// The check on the remove button has to come last, since switching everything on also revives the
// box under it. `choosing_` is set by then, because chooseBox sets it before it shows that button.
void UpgradeItemScene::enableClick(bool enabled) {
    enableExits(enabled);
    setEnabled({upButton_, main_.button, material_.button}, enabled);
    // The box would take the taps that are meant for the button on it.
    if (removeButton_->isVisible()) choosing_->button->setEnabled(false);
}

// An answer to a message that only hands the screen back.
Callback UpgradeItemScene::dismissWith(Callback playSound) {
    // The sound is moved into the returned callback, which also holds `this` and so must not be
    // called once the screen is gone.
    return [this, playSound = std::move(playSound)] {
        playSound();
        enableClick(true);
    };
}

// For a message that the player has answered by acting on the screen instead. Its own answer is
// not pressed, so the controls are given back here.
void UpgradeItemScene::dismissUntrueMessage() {
    message_->close();
    enableClick(true);
}

}  // namespace qv
