/*
 * Lists the player's items in three views that share one grid: all, one type, or the unworn ones
 * for sale. Each view change goes through showView(), which sets the buttons, the sell bar, the
 * type tabs, the detail panel and the grid together. In the sell view, taps collect items in
 * forSale_, and a confirmed sale reads the items again and starts that view afresh.
 */
#include "screens/items/all_item_scene.h"

#include "common/advert_block.h"

namespace qv {
namespace {

// Only x differs between the tabs; CreateMenu() gives them a common height and scale.
struct TypeTab {
    const char* picture;
    const char* chosenPicture;
    float x;
};

// By ItemKind.
constexpr TypeTab kTypeTabs[] = {
    {"GlovesBt.png", "GlovesBtClick.png", -190}, {"ArmorSBt.png", "ArmorsBtClick.png", -50},
    {"BootsBt.png", "BootsBtClick.png", 80},     {"ScoutBt.png", "ScoutBtClick.png", 210},
    {"RingsBt.png", "RingsBtClick.png", 350},    {"KiMeterBt.png", "KiMeterBtClick.png", 510},
};

}  // namespace

// The order matters: CreateMenu() needs the own tab set by CreateBackground(), and showView() uses
// the detail panel, the buttons, the grid and the sell bar, so it comes after they are made.
void AllItemScene::build() {
    CreateBackground(Tab::Catalogue, "BgHeroSelect.png", {{170, 50}, {1, 1.035f}});
    addSprite("BgAllItem.png", {{168, 350}, {1, 1.05f}});
    CreateMenu();
    CreateText();
    CreateShop(ShopMode::Items);
    CreateMessage(StaysLive::nothing());
    showView(View::AllItems, listItems(allItems_));
    addAdvertBlock(*this);
}

void AllItemScene::CreateMenu() {
    Menu* menu = addMenu();
    allItemButton_ = addButton(menu, "AllItemClick.png", {{-158, 352}, {1, 1.05f}}, [this] {
        sound::click();
        showView(View::AllItems, listItems(allItems_));
    });
    sellItemButton_ = addButton(menu, "SellItemClick.png", {{50, 352}, {1.02f, 1.02f}}, [this] {
        sound::click();
        showSellView();
    });
    for (const ItemTypeInfo& type : kItemTypes) {
        const int index = static_cast<int>(type.kind);
        const TypeTab& tab = kTypeTabs[index];
        typeTabs_[index] =
            addButton(menu, tab.picture, {{tab.x, 280}, {0.9f, 1}}, [this, &type] { ItemShowClick(type.kind); });
    }
    // The grid asks isChosen by item ID, so a mark belongs to the item and not to the box it is
    // shown in.
    grid_ = add<ItemGrid>({
        .menu = menu,
        .rows = 3,
        .firstBox = {-150, 170},
        .boxScale = 0.8f,
        .markerScale = 0.8f,
        .leftArrow = {{-270, 10}, {1.1f, 1}},
        .rightArrow = {{610, 10}, {1.1f, 1}},
        .onTap = [this](int box, const DataItem& item) { ItemClick(box, item); },
        .isChosen = [this](const DataItem& item) { return findRow(forSale_, &DataItem::ID, item.ID) != nullptr; },
    });
    sellButton_ = addButton(menu, "SellItemBt.png", {{470, -266}, {1, 0.9f}}, [this] { SellClick(); });
    CreateExits(menu, menu, sound::back);
}

void AllItemScene::CreateText() {
    constexpr Vec2 kTextScale{0.85f, 0.75f};
    // A layer of its own lets showView() show or hide the bar and its labels in one go.
    sellBar_ = addChild(Layer::create());
    qv::addSprite(*sellBar_, "BarStat.png", {{60, -266}, {1.2f, 1.3f}});
    qv::addLabel(*sellBar_, font::kGold, "Received", {{-260, -270}, kTextScale}, kMiddleLeft);
    sellTotalLabel_ = qv::addLabel(*sellBar_, font::kGold, "0", {{4, -270}, kTextScale}, kMiddleLeft);
}

void AllItemScene::showView(View view, std::vector<DataItem> items) {
    view_ = view;
    setShown(allItemButton_, view != View::AllItems);
    setShown(sellItemButton_, view != View::Sell);
    setShown({sellBar_, sellButton_}, view == View::Sell);
    // Resets every tab to its plain picture, so ItemShowClick() must set the chosen picture after
    // this call.
    for (int index = 0; index < std::ssize(typeTabs_); ++index)
        typeTabs_[index]->setPicture(kTypeTabs[index].picture);
    // Must come before the move below, which gives the list away.
    showFirst(items);
    grid_->setItems(std::move(items));
}

void AllItemScene::showSellView() {
    // Cleared before the view is shown, so the grid starts without marks and the total reads 0.
    forSale_.clear();
    showSellTotal();
    showView(View::Sell, listItems(allItems_, [](const DataItem& item) { return !item.isWorn(); }));
}

void AllItemScene::ItemShowClick(ItemKind kind) {
    sound::click();
    showView(View::OneType,
             listItems(allItems_, [kind](const DataItem& item) { return item.ItemType == itemType(kind).name; }));
    // With no item of the type the grid is left empty and the tab keeps its plain picture.
    if (grid_->items().empty()) return showMessenge(kNoItem);
    const int index = static_cast<int>(kind);
    typeTabs_[index]->setPicture(kTypeTabs[index].chosenPicture);
}

void AllItemScene::ItemClick(int box, const DataItem& item) {
    sound::click();
    detail_->show(item);
    if (view_ == View::Sell)
        toggleForSale(item);
    else
        grid_->markOnly(box);
}

void AllItemScene::toggleForSale(const DataItem& item) {
    // Erasing nothing means the item was not chosen yet, so it is added: a first tap marks it, a
    // second one takes it out.
    if (std::erase_if(forSale_, [&](const DataItem& chosen) { return chosen.ID == item.ID; }) == 0)
        forSale_.push_back(item);
    grid_->refreshMarkers();
    showSellTotal();
}

void AllItemScene::showSellTotal() {
    // For example, a 3-star item at 20 per star and a 2-star one at 30 give 60 + 60, shown as 120.
    sellTotalLabel_->setText(std::to_string(sellPrice(forSale_)));
}

void AllItemScene::SellClick() {
    sound::click();
    if (forSale_.empty()) return;
    showMessenge(
        {"Are You Sure ?", {-10, 40}}, [this] { sellChosen(); }, sound::back);
}

void AllItemScene::sellChosen() {
    const bool sold = sellItems(forSale_);
    if (sold) sound::effect("PaidCoin.mp3");
    // On a refusal forSale_ is kept and the view stays as it is. On success the items have just
    // been read again, so the sell view is filled from the new list.
    if (settle(sold, Refusal::Sale)) showSellView();
}

}  // namespace qv
