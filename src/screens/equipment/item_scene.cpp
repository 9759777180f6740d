/*
 * Builds the screen on which a hero's items are put on and taken off, and handles the ways out of
 * it. init reads the tables before anything else, and without them shows only a backdrop and a
 * notice. The create methods then run in a fixed order, since later ones add to node lists and
 * menus that earlier ones set up. heroPanel_ and detailPanel_ gather the nodes of two columns that
 * share one place, and exits_ gathers the tabs, the links and the close and shop buttons.
 */
#include "screens/equipment/item_scene.h"

#include "common/advert_block.h"
#include "common/currency_bar.h"
#include "common/guide_overlay.h"
#include "common/hero_pictures.h"
#include "common/item_detail_panel.h"
#include "common/item_grid.h"
#include "common/left_column.h"
#include "common/message_box.h"
#include "common/save_notices.h"
#include "data/database.h"
#include "screens/equipment/set_message.h"
#include "screens/equipment/stat_rows.h"

namespace qv {
namespace {

constexpr Vec2 kHeadingScale{0.9f, 0.8f};
// Shared by the shop button and the menu of the drop button; the unequip question lies above both.
constexpr int kShopZ = 900;
// The unequip question. What answers while it is open, the page arrows and the detail's tabs, is drawn above all
// else of the screen meanwhile, and otherwise under the set message and the guide as any other button.
constexpr int kQuestionZ = 1001;

// The three large buttons that stand in place of the list until a slot is tapped.
struct ItemScreenLink {
    // The caption is a label of its own, anchored at its left end, hence a second x beside the
    // picture's.
    const char* picture;
    float x;
    const char* caption;
    float captionX;
    void (*route)(Origin);
};

constexpr ItemScreenLink kItemScreenLinks[] = {
    {"MixItemBt.png", -120, "MixItem  ", -210, openItemMixing},
    {"InventoryBt.png", 160, "Inventory  ", 54, openItemCatalogue},
    {"UpgradeItemBt.png", 440, "Upgrade", 340, openItemUpgrade},
};

}  // namespace

// The numeric order of ItemKind sets the layout, three to a row: kind 4 falls in column 1 of row
// 1, at x = 200 + 170 = 370 and y = 240 - 146 = 94.
Vec2 ItemScene::slotPlace(ItemKind kind) {
    const int column = static_cast<int>(kind) % 3;
    const int row = static_cast<int>(kind) / 3;
    return {200 + 170 * static_cast<float>(column), 240 - 146 * static_cast<float>(row)};
}

bool ItemScene::init() {
    setTouchMode(TouchMode::Swallow);
    // Returns true even so, because the notice needs a screen to stand on. None of the controls
    // exist in that case.
    if (!readTables()) {
        addSprite("BgSceen.png", {});
        return true;
    }
    createBackgrounds();
    // Has to come before CreateMenu: it assigns detailPanel_ anew, and would drop the tabs that
    // createTabs appends to it.
    CreateItemDetail();
    CreateMenu();
    CreateText();
    CreateShop();
    CreateMessage();
    ChangeItemHero();
    // The screen opens in the state that the close button brings back from an open list.
    closeChoice();
    // Relies on the order of the GuideStep values: each step from EquipItem to FirstFight gets the
    // overlay, and outside them none is made.
    if (guideStep_ >= GuideStep::EquipItem && guideStep_ <= GuideStep::FirstFight) {
        guide_ = add<GuideOverlay>({.textZ = 210});
        SetTutorial();
    }
    addAdvertBlock(*this, {.waitsForGuide = true});
    return true;
}

// Only a touch that no button has taken comes here.
bool ItemScene::onTouchBegan(const Touch&) {
    CloseMessSetFullItem();
    return true;
}

bool ItemScene::readTables() {
    const Connection db;
    auto items = db->GetDataItem();
    const auto heroes = db->GetDataHero();
    // Both tables are needed. The members are filled only after this test, so a failed read leaves
    // them as they were.
    if (!items || !heroes) {
        tellUnread(*this, "This Hero's Items Cannot Be Shown", [this] { openPrevious(); });
        return false;
    }
    allItems_ = std::move(*items);
    // Copied, because the rows read here end with this method. A name that is not found leaves
    // hero_ unchanged.
    if (const DataHero* hero = findRow(*heroes, &DataHero::HeroName, heroName_)) hero_ = *hero;
    return true;
}

void ItemScene::createBackgrounds() {
    addSprite("BgSceen.png", {});
    addSprite("BgInfo.png", {{-114, 194}, {1.03f, 1.05f}});
    addSprite("BgSelectItem.png", {{372, 194}, {1, 1.05f}});
    addSprite("BgItem.png", {{170, -150}, {1, 1.05f}});
    // An assignment, so it has to run before the tabs, the portrait and the stars are appended to
    // the same list.
    heroPanel_ = {addSprite("BgHeroDetail.png", column::kCard), addSprite("BarMenu.png", column::kBar),
                  addSprite("ItemsBtClick.png", column::kMiddleTab)};
}

void ItemScene::CreateItemDetail() {
    // Stands at the same card and bar places as the hero's column.
    detailPanel_ = {addSprite("BgItemDetail.png", column::kCard), addSprite("BarMenuItem.png", column::kBar)};
    detail_ = add<ItemDetailPanel>({.placeholder = "Glove6Sao.png", .secondValue = "+2"});
    detailPanel_.push_back(detail_);
}

void ItemScene::CreateMenu() {
    Menu* menu = addMenu();
    // Holds the buttons that still answer while the unequip question is open. It has to exist
    // before createTabs and createInventory fill it and CreateMessage hands it to the question.
    liveUnderQuestion_ = addMenu();
    dropAllButton_ = addButton(menu, "DropAllBt.png", {{183, 350}, {1, 1.05f}}, [this] { DropAllBtClick(); });
    createTabs(menu);
    // The handler keeps a reference to the entry of kItemTypes itself, not to a copy that would
    // end with the loop.
    for (const ItemTypeInfo& type : kItemTypes)
        slotButtons_[static_cast<int>(type.kind)] =
            addButton(menu, "Slots.png", {slotPlace(type.kind), kBoxScale}, [this, &type] { ItemClick(type.kind); });
    exits_.push_back(addCloseButton(menu, [this] { CloseClick(); }));
    createInventory(menu);
}

void ItemScene::createTabs(Menu* menu) {
    // The list's address decides the menu: tabs of the item detail go where they stay live under
    // the question, and those of the hero's column go into the ordinary menu.
    const auto addTab = [&](std::vector<Node*>& panel, const char* picture, const Place& place, void (*route)(Origin)) {
        MenuItem* tab = addButton(&panel == &detailPanel_ ? liveUnderQuestion_ : menu, picture, place, leaveFor(route));
        panel.push_back(tab);
        exits_.push_back(tab);
        return tab;
    };
    // The hero's column gets no button at its middle place, which holds the picture from
    // createBackgrounds.
    addTab(heroPanel_, "StatsBt.png", column::kTopTab, openStatUpgrade);
    skillButton_ = addTab(heroPanel_, "SkillBt.png", column::kBottomTab, openSkills);
    addTab(detailPanel_, "AllItemBt.png", column::kTopTab, openItemCatalogue);
    mixButton_ = addTab(detailPanel_, "MixBt.png", column::kMiddleTab, openItemMixing);
    addTab(detailPanel_, "UpgradeBt.png", column::kBottomTab, openItemUpgrade);
}

void ItemScene::createInventory(Menu* menu) {
    // The boxes and the arrows go into different menus, so that under the open question the list
    // can still be paged, but no box can be tapped.
    grid_ = add<ItemGrid>({.menu = menu,
                           .arrowMenu = liveUnderQuestion_,
                           .firstBox = {-150, -76},
                           .spacing = {160, -150},
                           .boxScale = kBoxScale.x,
                           .markerScale = kBoxScale.x,
                           .leftArrow = {{-270, -140}, {1.1f, 1}},
                           .rightArrow = {{610, -140}, {1.1f, 1}},
                           .onTap = [this](int box, const DataItem& item) { ItemBoxClick(box, item); },
                           .onPageTurned = [this] { EnableClickDrop(false); }});
    for (const ItemScreenLink& link : kItemScreenLinks) {
        exits_.push_back(addButton(menu, link.picture, {{link.x, -180}}, leaveFor(link.route)));
        // Each link is in two lists: exits_ with the other ways out, and choseItemPanel_ with its
        // caption, as part of what stands in place of the list.
        choseItemPanel_.push_back(exits_.back());
        choseItemPanel_.push_back(
            addLabel(font::kGold, link.caption, {{link.captionX, -40}, kHeadingScale}, kMiddleLeft));
    }
    // Made after the grid, whose first box gives it its starting place.
    equipButton_ = addButton(menu, "EquipBtClick.png", {grid_->placeOf(0), kBoxScale}, [this] { EquipBtClick(); });
}

void ItemScene::CreateText() {
    heroPanel_.push_back(addSprite(heroPortrait(heroName_), column::kCard));
    heroPanel_.push_back(addSprite(SetStar(), column::kStars));
    addLabel(font::kGold, "Equipment  ", {{300, 346}, kHeadingScale}, kMiddleLeft);
    stats_ = addChild(make<StatRows>());
    // Starts on the slot that is chosen at the outset, as the drop button in CreateShop does.
    selectionMarker_ = addSprite("ItemSelected.png", {slotPlace(chosenSlot_), kBoxScale, 120});
    setMessage_ = addChild(make<SetMessage>(*this));
}

void ItemScene::CreateShop() {
    exits_.push_back(add<CurrencyBar>({.onShop = [this] { ShopClick(); }, .shopZ = kShopZ})->shopButton());
    dropButton_ =
        addButton(addMenu(kShopZ), "DropBtClick.png", {slotPlace(chosenSlot_), {0.7f, 0.82f}}, [this] { DropClick(); });
}

void ItemScene::CreateMessage() {
    // Lies over the item list, whose backdrop is centred at nearly the same point. Only the menu
    // named in `live` goes on answering beneath it.
    question_ = add<MessageBox>({.at = {170, -140},
                                 .z = kQuestionZ,
                                 .title = {40, -130},
                                 .text = {40, -170},
                                 .textAnchor = kMiddleLeft,
                                 .ok = {78, -220},
                                 .cancel = {272, -220},
                                 .icon = {166, -66},
                                 .iconPulses = false,
                                 .live = StaysLive::menus({liveUnderQuestion_})});
    scaleBy(question_->icon(), {0.4f, 0.4f});
}

// The route is fixed when the button is made, but origin_ is read at the tap. The controls are
// disabled before the route is called, so that a second tap does not start another change of
// screen.
Callback ItemScene::leaveFor(void (*route)(Origin)) {
    return [this, route] {
        sound::click();
        disableControls();
        route(origin_);
    };
}

void ItemScene::ShopClick() {
    sound::click();
    disableControls();
    openShop(ShopMode::Items);
}

// Works in two steps: with the list open it only closes the list, and the next tap leaves the
// screen.
void ItemScene::CloseClick() {
    sound::back();
    if (grid_->isListShown())
        closeChoice();
    else
        openPrevious();
}

// Also the way out of the notice that readTables shows, so it must not depend on any control
// having been built. Every origin but Team leads to the roster.
void ItemScene::openPrevious() {
    if (origin_ == Origin::Team)
        openSelectTeam();
    else
        openRoster(Origin::Solo);
}

}  // namespace qv
