// The equipment screen: the current hero's six slots, the items that fit the tapped slot, and what each would change.
// The rules of wearing are in data/wearing.h; after every change the screen reads the tables again.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "common/hero_pictures.h"
#include "common/screen.h"
#include "data/items.h"
#include "data/saved.h"

namespace qv {

class GuideOverlay;
class ItemDetailPanel;
class ItemGrid;
class MessageBox;
class SetMessage;
class StatRows;
struct SetChange;

class ItemScene : public Screen {
public:
    static Scene* createScene(Origin origin) { return sceneWith<ItemScene>(origin); }
    explicit ItemScene(Origin origin) : origin_(origin) {}

    bool init() override;
    bool onTouchBegan(const Touch& touch) override;

private:
    // Of slots, boxes and what lies on them.
    static constexpr Vec2 kBoxScale{0.7f, 0.7f};
    static Vec2 slotPlace(ItemKind kind);

    // Building and leaving (item_scene.cpp).
    // False where the items or the heroes could not be read, which the screen then says; its answer leaves it.
    bool readTables();
    void createBackgrounds();
    void CreateItemDetail();
    void CreateMenu();
    void createTabs(Menu* menu);
    void createInventory(Menu* menu);
    void CreateText();
    // The strip of the hero's stars.
    std::string SetStar() const { return starStrip(hero_.HeroStar); }
    void CreateShop();
    void CreateMessage();
    Callback leaveFor(void (*route)(Origin));
    void ShopClick();
    void CloseClick();
    void openPrevious();

    // Choosing an item (item_scene_choice.cpp).
    const DataItem* wornItem(ItemKind kind) const;
    void ChangeItemHero();
    void ItemClick(ItemKind kind);
    void ItemBoxClick(int box, const DataItem& item);
    void GetDataItemByType(ItemKind kind);
    void ChangeItemDetail(const DataItem& item);
    void ChangeDataAdd();
    void SetSelectedItemSprite();
    void closeChoice();
    void setListShown(bool shown);
    void setDetailShown(bool shown);
    // Hides the Equip and Drop buttons either way.
    void EnableClickDrop(bool enabled);
    void EnableClickItem(bool enabled);
    // The boxes of the page that hold an item, and the page arrows.
    void EnableClickBox(bool enabled);
    void disableControls();

    // Putting on and taking off (item_scene_wearing.cpp).
    void EquipBtClick();
    void DropClick();
    void okClick();
    void cancelClick();
    void resumeChoice();
    void DropAllBtClick();
    // False where the tables could not be read again.
    bool showStoredHero();
    void updateWornMarkers(int formerId);
    void reportEquipped(const SetChange& change);
    void reportLostBonus(const SetChange& change);
    void CloseMessSetFullItem();

    // The first-run guide (item_scene_guide.cpp).
    void SetTutorial();
    void GuideSlotsIntro();
    void GuidePointBox();
    void GuidePointEquip();
    void GuidePointMix();
    void GuidePointSkill();
    struct Lessons;

    const Origin origin_;
    const std::string heroName_ = saved::lastHero.get();
    GuideStep guideStep_ = saved::guideStep.get();
    DataHero hero_;
    std::vector<DataItem> allItems_;
    ItemKind chosenSlot_ = ItemKind::Glove;
    DataItem selectedItem_;

    // The left column shows one of these two groups, and the inventory area either the third or the list.
    std::vector<Node*> heroPanel_;
    std::vector<Node*> detailPanel_;
    std::vector<Node*> choseItemPanel_;

    std::array<MenuItem*, kItemTypes.size()> slotButtons_{};
    std::vector<MenuItem*> exits_;  // Every button that leads away from the screen.
    MenuItem* dropAllButton_ = nullptr;
    MenuItem* skillButton_ = nullptr;
    MenuItem* mixButton_ = nullptr;
    MenuItem* equipButton_ = nullptr;
    MenuItem* dropButton_ = nullptr;
    Sprite* selectionMarker_ = nullptr;
    ItemGrid* grid_ = nullptr;
    ItemDetailPanel* detail_ = nullptr;
    StatRows* stats_ = nullptr;
    SetMessage* setMessage_ = nullptr;
    MessageBox* question_ = nullptr;
    // The page arrows and the detail's three tabs, which stay live under the question.
    Menu* liveUnderQuestion_ = nullptr;
    GuideOverlay* guide_ = nullptr;  // Only during the guide.
};

}  // namespace qv
