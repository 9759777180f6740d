// The mixing screen: five free items of one star and some honors buy a roll for one item of the next star.
//
// Nothing is stored until the roll at the end of the animation, so leaving before it costs nothing.
#pragma once

#include "common/guide_overlay.h"
#include "common/item_grid.h"
#include "data/saved.h"
#include "screens/items/item_screen.h"

namespace qv {

class MixItemScene : public ItemScreen {
public:
    static Scene* createScene(Origin origin) { return sceneWith<MixItemScene>(origin); }

    explicit MixItemScene(Origin origin) : ItemScreen(origin) {}
    void build() override;

private:
    static constexpr Vec2 kResultPlace{174, -36};
    static constexpr Place kMixButton{{174, -244}, {0.9f, 1}};
    static constexpr Place kOkButton{{484, -248}};
    static constexpr Place slotPlace(int slot, int z = 0) {
        return {{-170 + 170 * static_cast<float>(slot), 220}, {0.7f, 0.7f}, z};
    }

    // Building and choosing: mix_item_scene.cpp.
    void CreateMenu();
    void CreateList();
    void CreateText();
    std::vector<DataItem> GetDataItemByItemStar(int star) const;
    bool CheckHaveItemByStar(int star) const { return !GetDataItemByItemStar(star).empty(); }
    void ItemSaoClick(const MixRecipe& recipe);
    void showRecipe();
    void EnableItemStar(bool on);
    void ItemBoxClick(int slot);
    void ItemClick(int box, const DataItem& item);
    void okSelectClick();
    void cancelSelectClick();
    void showList(bool shown);
    void HideItemChosen() { showList(false); }
    // The first slot that holds the item of that ID (0: that is empty).
    std::optional<int> slotOf(int itemId) const;
    bool CheckFullListItem() const { return !slotOf(0); }
    void fillSlot(int slot, const DataItem& item);
    void ResetItemInList();
    void moveCursor(int slot);

    // The mix: mix_sequence.cpp.
    void MixClick();
    void Effect(const std::vector<DataItem>& inputs);
    void RollMixResult(const std::vector<DataItem>& inputs);
    void showSuccess(const DataItem& made);
    void showFailure();
    void showTerms(bool shown);
    void ResetMixItem();

    // The first-run guide: mix_guide.cpp.
    bool isTeachingMix() const { return guideStep_ == GuideStep::MixItems; }
    void CreateGuide();
    void finishMixLesson();
    void SetTutorial();
    void disableControls();
    void guideToSlot();
    void guideToBox(int box);
    void guideToOk();
    void guideToMix();
    void putGuideAway();
    void guideToUpgrade();
    void guideToClose();
    struct Lessons;

    const MixRecipe* recipe_ = &kMixRecipes.front();
    std::array<DataItem, kMixInputs> chosen_;  // ID 0 in an empty slot.

    std::array<MenuItem*, kMixRecipes.size()> starButtons_{};
    std::array<MenuItem*, kMixInputs> slots_{};
    Menu* liveUnderMessage_ = nullptr;  // Mix and the list's arrows and buttons.
    Menu* liveBoxes_ = nullptr;         // The list's boxes.
    MenuItem* mixButton_ = nullptr;
    Sprite* slotCursor_ = nullptr;

    Sprite* selectPanel_ = nullptr;
    ItemGrid* grid_ = nullptr;
    MenuItem* okSelectButton_ = nullptr;
    MenuItem* cancelSelectButton_ = nullptr;

    Sprite* mixBackground_ = nullptr;
    Sprite* mixItemPicture_ = nullptr;
    Label* resultStarLabel_ = nullptr;
    Label* chanceCaption_ = nullptr;
    Label* chanceLabel_ = nullptr;
    PriceTag costRow_;
    Label* resultLabel_ = nullptr;
    Sprite* mixShade_ = nullptr;
    std::array<Sprite*, kMixInputs> slotPictures_{};

    GuideStep guideStep_ = saved::guideStep.get();
    GuideOverlay* guide_ = nullptr;
    std::array<Sprite*, kMixInputs> slotHighlights_{};
    std::array<Sprite*, kMixInputs> listHighlights_{};
};

}  // namespace qv
