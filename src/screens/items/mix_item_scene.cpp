/*
 * Builds the mixing screen and handles the choice that comes before a mix: a star button picks the
 * recipe, a slot opens the list, and taps in the list move items in and out of `chosen_`. The grid
 * asks slotOf which items are chosen, so its markers have to be refreshed when a tap changes the
 * choice. The list and the mix panel share one area, and showList swaps them. During the guided
 * mix, the handlers of the slots, the boxes and the ok button also move the guide on.
 */
#include "screens/items/mix_item_scene.h"

#include <fmt/core.h>

#include "common/advert_block.h"

namespace qv {

// The order matters: CreateMessage takes the menus that CreateMenu makes, ResetMixItem and
// showRecipe change sprites and labels from CreateText, and the grid has its items only after
// showRecipe. CreateGuide needs all of it.
void MixItemScene::build() {
    CreateBackground(Tab::Mixing, "BgMixItem.png", {{170, 250}});
    selectPanel_ = addSprite("BgHeroSelect.png", {{174, -90}, {1, 0.6f}});
    CreateMenu();
    CreateText();
    CreateShop(ShopMode::Items);
    // Mix answers under the message, and so does the list where it is open: a Mix asks again. The list's boxes stay
    // drawn under the message, whose text lies over them, and those that it covers do not answer.
    CreateMessage(StaysLive::menus({liveUnderMessage_, {liveBoxes_, StaysLive::Drawn::UnderPanel}}));
    ResetMixItem();
    showRecipe();
    // This looks at the first recipe's star only. The hidden slots come back in ItemSaoClick, once
    // a star with free items is tapped.
    if (grid_->items().empty()) {
        warn(kNoItem);
        for (MenuItem* slot : slots_)
            slot->setVisible(false);
    }
    if (guideStep_ >= GuideStep::MixItems && guideStep_ <= GuideStep::FirstFight) CreateGuide();
    addAdvertBlock(*this, {.waitsForGuide = true});
}

void MixItemScene::CreateMenu() {
    constexpr float kStarButtonX[] = {-231, -67.4f, 97.2f, 261.6f};
    Menu* menu = addMenu();
    liveBoxes_ = addMenu();
    liveUnderMessage_ = addMenu();
    mixButton_ = addButton(liveUnderMessage_, "MixItemsBt.png", kMixButton, [this] { MixClick(); });
    for (int index = 0; index < std::ssize(kMixRecipes); ++index) {
        const MixRecipe& recipe = kMixRecipes[index];
        // The captured reference is to the element of kMixRecipes itself, which outlives the
        // button. ItemSaoClick keeps its address in `recipe_`.
        starButtons_[index] = addButton(menu, fmt::format("Item{}SaoBt.png", recipe.star),
                                        {{kStarButtonX[index], 343.8f}}, [this, &recipe] { ItemSaoClick(recipe); });
    }
    for (int slot = 0; slot < kMixInputs; ++slot)
        slots_[slot] = addButton(menu, kEmptySlot, slotPlace(slot), [this, slot] { ItemBoxClick(slot); });
    CreateList();
    CreateExits(menu, menu, sound::click);
}

void MixItemScene::CreateList() {
    grid_ = add<ItemGrid>({
        .menu = liveBoxes_,
        .arrowMenu = liveUnderMessage_,
        .firstBox = {-150, 30},
        .markerScale = 0.7f,
        .leftArrow = {{-274, -40}, {0.9f, 1}},
        .rightArrow = {{614, -40}, {0.9f, 1}},
        .onTap = [this](int box, const DataItem& item) { ItemClick(box, item); },
        .isChosen = [this](const DataItem& item) { return slotOf(item.ID).has_value(); },
    });
    okSelectButton_ = addButton(liveUnderMessage_, "okBt.png", kOkButton, [this] { okSelectClick(); });
    cancelSelectButton_ = addButton(liveUnderMessage_, "cancelBt.png", {{290, -248}}, [this] { cancelSelectClick(); });
}

void MixItemScene::CreateText() {
    mixBackground_ = addSprite("BgItemSuccess.png", {{174, -38}, {0.95f, 0.9f}});
    mixItemPicture_ = addSprite(kUnknownResult, {.at = kResultPlace, .z = 200});
    chanceCaption_ = addLabel(font::kGreen, "Success", {{90, 0}, {0.8f, 0.6f}, 101}, kMiddleLeft);
    chanceLabel_ = addLabel(font::kGreen, "", {{120, -58}, {1.05f, 0.805f}}, kMiddleLeft);
    resultStarLabel_ = addLabel(font::kGold, "Mixed Item 2 Stars", {{-20, 90}, {0.9f, 0.7f}}, kMiddleLeft);
    costRow_ = addCostRow(-168);
    resultLabel_ = addLabel(font::kGold, "", {.scale = {1.6f, 1}, .z = 500}, kMiddleLeft);
    slotCursor_ = hidden(addSprite(kSelectionMarker, slotPlace(0)));
    mixShade_ = hidden(addSprite("BlackSceen.png", {{}, {1.4f, 1.4f}, 150}));
    for (int slot = 0; slot < kMixInputs; ++slot)
        slotPictures_[slot] = hidden(addSprite(kEmptySlot, slotPlace(slot, 190)));
}

// Worn items are left out because mixItems uses up free ones only.
std::vector<DataItem> MixItemScene::GetDataItemByItemStar(int star) const {
    return listItems(allItems_, [star](const DataItem& item) { return !item.isWorn() && item.ItemStar == star; });
}

void MixItemScene::ItemSaoClick(const MixRecipe& recipe) {
    slotCursor_->setVisible(false);
    // Checked before the recipe changes: with no free item of that star, the former recipe, its
    // list and the chosen items all stay.
    if (!CheckHaveItemByStar(recipe.star)) return warn(kNoItem);
    sound::click();
    recipe_ = &recipe;
    // A mix takes items of one star, so picks made under the former recipe cannot stay.
    ResetItemInList();
    for (MenuItem* slot : slots_)
        slot->setVisible(true);
    ResetMixItem();
    showRecipe();
    resultStarLabel_->setText(fmt::format("Mixed Item {} Star", recipe.resultStar()));
}

void MixItemScene::showRecipe() {
    // The background shows the chosen star where its button is missing.
    EnableItemStar(true);
    // `recipe_` points into kMixRecipes, so the difference is the index of its button: 0 for the
    // first recipe, 1 for the second.
    setShown(starButtons_[recipe_ - kMixRecipes.data()], false);
    HideItemChosen();
    grid_->setItems(GetDataItemByItemStar(recipe_->star));
    showFirst(grid_->items());
    costRow_.setAmountFollowed(std::to_string(recipe_->cost));
    chanceLabel_->setText(recipe_->chance.shown);
}

void MixItemScene::EnableItemStar(bool on) {
    for (MenuItem* star : starButtons_)
        setShown(star, on);
}

void MixItemScene::ItemBoxClick(int slot) {
    sound::click();
    // Ends what the last mix may still be showing, its moving picture and its result text, before
    // the list covers the panel.
    ResetMixItem();
    showList(true);
    moveCursor(slot);
    if (isTeachingMix()) guideToBox(0);
}

// A pick fills the lowest empty slot, whichever was tapped to open the list.
void MixItemScene::ItemClick(int box, const DataItem& item) {
    detail_->show(item);
    // A tap on a chosen item takes it out again. With IDs 7, 0, 9, 0, 0 in the slots, a tap on 9
    // empties slot 2, while a tap on a new item fills slot 1 and moves the cursor to slot 3. With
    // all slots full, a new item only has its details shown.
    if (const auto held = slotOf(item.ID)) {
        sound::effect("Remove.mp3");
        fillSlot(*held, {});
        moveCursor(*held);
    } else if (const auto empty = slotOf(0)) {
        sound::effect("SelectUpGrade.mp3");
        fillSlot(*empty, item);
        if (const auto next = slotOf(0)) moveCursor(*next);
    }
    grid_->refreshMarkers();
    if (isTeachingMix()) guideToBox(box + 1);
}

void MixItemScene::okSelectClick() {
    sound::click();
    HideItemChosen();
    if (isTeachingMix()) guideToMix();
}

// Drops every pick, also those made before the list was last opened. The ok button keeps them,
// even if fewer than five: MixClick does the counting.
void MixItemScene::cancelSelectClick() {
    sound::back();
    HideItemChosen();
    ResetItemInList();
}

// The list takes the place of the mix panel.
void MixItemScene::showList(bool shown) {
    grid_->setListShown(shown);
    setShown({selectPanel_, okSelectButton_, cancelSelectButton_}, shown);
    setShown({mixButton_, mixBackground_, mixItemPicture_}, !shown);
    showTerms(!shown);
}

std::optional<int> MixItemScene::slotOf(int itemId) const {
    // findRow gives a pointer into `chosen_`, or null, so its distance from the start is the
    // slot's number.
    const DataItem* found = findRow(chosen_, &DataItem::ID, itemId);
    return found ? std::optional(static_cast<int>(found - chosen_.data())) : std::nullopt;
}

// Keeps the stored item and the slot's picture in step. An item of ID 0, such as `{}`, empties the
// slot.
void MixItemScene::fillSlot(int slot, const DataItem& item) {
    chosen_[slot] = item;
    slots_[slot]->setPicture(item.ID != 0 ? item.ItemImage : kEmptySlot);
}

void MixItemScene::ResetItemInList() {
    for (int slot = 0; slot < kMixInputs; ++slot)
        fillSlot(slot, {});
}

void MixItemScene::moveCursor(int slot) {
    slotCursor_->setVisible(true);
    placeAt(slotCursor_, slotPlace(slot).at);
}

}  // namespace qv
