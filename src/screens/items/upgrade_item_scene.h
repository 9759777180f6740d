// The item upgrade screen: a material of the same type and some honors buy a roll that raises the main item by a star
// or destroys it.
//
// Nothing is stored until the roll at the end of the animation, so leaving before it costs nothing.
#pragma once

#include "common/guide_overlay.h"
#include "common/item_grid.h"
#include "data/saved.h"
#include "screens/items/item_screen.h"

namespace qv {

class UpgradeItemScene : public ItemScreen {
public:
    static Scene* createScene(Origin origin) { return sceneWith<UpgradeItemScene>(origin); }

    explicit UpgradeItemScene(Origin origin) : ItemScreen(origin) {}
    void build() override;

private:
    struct Box {
        Place place;
        std::optional<DataItem> item;
        MenuItem* button = nullptr;
        Sprite* copy = nullptr;  // Flies during the animation.
    };

    static constexpr Vec2 kResultPlace{174, -78};
    static constexpr Notice kMainFirst{"Select Main Item First !!!", {30, 14}};
    static constexpr Notice kWornMaterial{"This Item Is Used", {0, 40}, "Are You Sure Use This?", {-40, 0}};
    static constexpr Place kUpButton{{180, 200}, {0.9f, 0.9f}};

    // Building and choosing: upgrade_item_scene.cpp.
    void CreateMenu();
    void CreateList(Menu* menu);
    void CreateText();
    bool isAvailable(const DataItem& item) const;
    std::vector<DataItem> GetDataAllItem() const;
    std::vector<DataItem> materialsFor(const DataItem& main) const;
    void Item1BoxClick();
    void Item2BoxClick();
    void chooseBox(Box& box);
    void ItemClick(int cell, const DataItem& item);
    void SelectItemClick();
    void RemoveItemClick();
    void CloseChoisenClick();
    void ShowItemChosen(std::vector<DataItem> items);
    void HideItemChosen() { showList(false); }
    void showList(bool shown);
    // The cells of the page that hold an item, and the page arrows.
    void ResetItemBox(bool on) { grid_->setEnabled(on); }
    void ShowItemBox(bool on) { grid_->setListShown(on); }
    static void fill(Box& box, std::optional<DataItem> item);
    void ResetIsItem();
    void enableClick(bool enabled);
    Callback dismissWith(Callback playSound);
    // Closes the message as its answer would, without a sound, where a choice made under it has made its words untrue.
    void dismissUntrueMessage();

    // The upgrade: upgrade_sequence.cpp.
    bool CheckFullListItem() const { return main_.item && material_.item; }
    void ChangeNewItem();
    void SetMoneyUp();
    void SetRateItem();
    void UpClick();
    void UpItemClick();
    void Effect(Callback onEnd);
    void ApplyUpgradeResult(const DataItem& main, const DataItem& material);
    void End();
    void ResetUp();

    // The first-run guide: upgrade_guide.cpp.
    bool isTeachingMain() const { return guideStep_ == GuideStep::UpgradeItem; }
    bool isTeachingMaterial() const { return guideStep_ == GuideStep::UpgradeItemChosen; }
    void CreateGuide();
    bool canTeachUpgrade() const;
    void swapLesson(Callback lesson);
    void guideToMainBox();
    void guideToFirstCell(const char* text);
    void guideToSelect();
    void guideToMaterialBox();
    void guideToUp();
    void putGuideAway();
    void finishUpgradeLesson();
    void guideToClose();
    struct Lessons;

    std::string heroName_ = saved::lastHero.get();
    std::optional<std::string> mainItemType_;  // After an upgrade the main box's list may keep to its type.
    Box main_{{{-120, 220}, {0.9f, 0.9f}}};
    Box material_{{{480, 220}, {0.9f, 0.9f}}};
    Box* choosing_ = &main_;  // The box tapped last, on which the select and remove buttons act.
    DataItem tapped_;         // What the select button takes.

    MenuItem* upButton_ = nullptr;
    Menu* liveUnderMessage_ = nullptr;  // The remove and select buttons.
    MenuItem* removeButton_ = nullptr;
    Sprite* boxMarker_ = nullptr;
    Label* rateLabel_ = nullptr;

    Sprite* listBackdrop_ = nullptr;
    Label* listCaption_ = nullptr;
    ItemGrid* grid_ = nullptr;
    MenuItem* selectButton_ = nullptr;
    MenuItem* closeListButton_ = nullptr;

    Sprite* previewBackdrop_ = nullptr;
    Sprite* newItemPicture_ = nullptr;
    Label* newItemCaption_ = nullptr;
    PriceTag costRow_;
    Sprite* effectOverlay_ = nullptr;
    Label* resultLabel_ = nullptr;

    GuideStep guideStep_ = saved::guideStep.get();
    GuideOverlay* guide_ = nullptr;
    Sprite* guideCellMarker_ = nullptr;
};

}  // namespace qv
