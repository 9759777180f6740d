// The mixing screen's part of the first-run guide: one sure mix, and then the way on.
#include "common/left_column.h"
#include "screens/items/mix_item_scene.h"

namespace qv {
namespace {

constexpr Vec2 kTextLow{0, -140};
constexpr Vec2 kTextHigh{0, 300};

}  // namespace

// The guide's lessons on this screen.
struct MixItemScene::Lessons {
    using Lesson = GuideOverlay::Lesson;
    static constexpr Lesson kWhy{.text = "Mix Item To Get New High Items"};
    static constexpr Lesson kChooseFive{.text = "Select Five Items To Mix", .seconds = 1, .hand = Vec2{-130, 160}};
    static constexpr Lesson kFinishChoice{
        .text = "Tap Here To Finish Select Item", .seconds = 1.3f, .hand = Vec2{480, -280}};
    static constexpr Lesson kMix{.text = "Now Tap Mix To Get New Item",
                                 .highlight = "MixItemsBt.png",
                                 .place = {kMixButton.at},
                                 .hand = Vec2{200, -280}};
    static constexpr Lesson kUpgradeWhy{.text = "Get New Item Higher One Level"};
    static constexpr Lesson kToUpgrade{.text = "You Can Upgrade Item Same Type",
                                       .highlight = "UpgradeBt.png",
                                       .place = column::kBottomTab,
                                       .fadeSeconds = 0.3f,
                                       .hand = Vec2{-460, -280}};
    static constexpr Lesson kBack{.text = "Tap Here To Back Manage Item",
                                  .highlight = "Close-icon.png",
                                  .place = {{614, 340}, {0.9f, 0.9f}},
                                  .fadeSeconds = 0.5f,
                                  .hand = Vec2{640, 300}};
};

void MixItemScene::CreateGuide() {
    // An opening "No Item !!!" must not block the one button that the guide allows.
    endModal(message_);
    guide_ = add<GuideOverlay>({.textAt = kTextLow});
    // One marker for each slot and one for each of the first five boxes of the list. They are made
    // once here, and the later steps only change their opacity.
    for (int index = 0; index < kMixInputs; ++index) {
        slotHighlights_[index] = guide_->addHighlight(kSelectionMarker, slotPlace(index));
        listHighlights_[index] = guide_->addHighlight(kSelectionMarker, {grid_->placeOf(index), {0.75f, 0.75f}});
    }
    // The guided mix needs its honors and an item in each of the first five boxes, since
    // guideToBox leads through exactly those. If anything is lacking, the mix lesson counts as
    // done and the guide goes on to the upgrade.
    bool canMix = Wallet::canAfford(Currency::Honors, recipe_->cost);
    for (int box = 0; box < kMixInputs; ++box)
        canMix = canMix && grid_->itemIn(box);
    if (isTeachingMix() && !canMix) finishMixLesson();
    SetTutorial();
}

// Moves both the member and the saved step on: isTeachingMix() is false from here, and a later
// visit does not teach the mix again. It runs when the mix cannot be taught, and after a guided
// mix that was stored.
void MixItemScene::finishMixLesson() {
    for (Sprite* highlight : slotHighlights_)
        highlight->setVisible(false);
    guideStep_ = GuideStep::UpgradeItem;
    saved::guideStep.set(guideStep_);
}

// Also runs after the guided mix, to go on with the next lesson or to begin again if nothing was
// stored. All controls go off first, so the branch has to bring back only what its own lesson
// needs.
void MixItemScene::SetTutorial() {
    disableControls();
    guide_->dim();
    if (isTeachingMix())
        guideToSlot();
    else if (guideStep_ == GuideStep::UpgradeItem)
        guideToUpgrade();
    else
        guideToClose();
}

void MixItemScene::disableControls() {
    enableExits(false);
    mixButton_->setEnabled(false);
    for (MenuItem* slot : slots_)
        slot->setEnabled(false);
    for (MenuItem* star : starButtons_)
        star->setEnabled(false);
}

// The reason for mixing stands for 2.5 seconds. Once it is hidden, the slot markers fade in and
// the hand points at the first slot.
void MixItemScene::guideToSlot() {
    const auto point = [this] {
        for (Sprite* highlight : slotHighlights_)
            highlight->runAction(act::fadeTo(0.5f, 255));
        guide_->teach(Lessons::kChooseFive, slots_.front());
    };
    guide_->moveText(kTextLow);
    guide_->run({GuideOverlay::unfold(), act::call([this] { guide_->teach(Lessons::kWhy); }),
                 act::after(2.5f, [this] { guide_->hideText(); }), act::after(0.2f, point)});
}

// The boxes of the first row in turn, and after the last of them the ok button.
void MixItemScene::guideToBox(int box) {
    constexpr float kHandX[kMixInputs] = {-130, 40, 200, 360, 520};
    // ItemClick passes the tapped box plus one: after box 1 comes 2, and after box 4 comes 5,
    // which is no box and would read past the end of kHandX.
    if (box == kMixInputs) return guideToOk();
    // With these off and a single box live, each box is tapped once and in order, so the five
    // picks are different items and fill the slots from first to last.
    setEnabled({slots_.front(), okSelectButton_, cancelSelectButton_}, false);
    grid_->enableOnly(box);
    for (Sprite* highlight : listHighlights_)
        highlight->setOpacity(255);
    guide_->pointAt({kHandX[box], 0});
}

void MixItemScene::guideToOk() {
    // Runs between the fold and the unfold, so the text changes its height while it is hidden.
    const auto clear = [this] {
        guide_->hideText();
        guide_->hideHand();
        guide_->moveText(kTextHigh);
    };
    const auto point = [this] { guide_->teach(Lessons::kFinishChoice, okSelectButton_); };
    // The last box is still live from guideToBox. A second tap on it would take its item out of
    // the slot again, and the mix would be one short.
    grid_->box(kMixInputs - 1)->setEnabled(false);
    guide_->highlight("okBt.png", kOkButton, 0);
    guide_->run(
        {GuideOverlay::fold(0.05f), act::call(clear), act::delay(0.3f), GuideOverlay::unfold(), act::call(point)});
}

void MixItemScene::guideToMix() {
    const auto point = [this] { guide_->teach(Lessons::kMix); };
    for (Sprite* highlight : listHighlights_)
        highlight->setOpacity(0);
    guide_->run(
        {GuideOverlay::fold(0.1f), act::call([this] { guide_->clear(); }), GuideOverlay::unfold(), act::call(point)});
}

// The shade stays, so the mix itself is lifted above it.
void MixItemScene::putGuideAway() {
    // In a plain mix the pictures' layers of 190 and 200 need only clear mixShade_ at 150. Here
    // both kinds are put on one layer, taken from the guide's own shade.
    const int aboveShade = guide_->shade()->zOrder() + 1;
    for (Sprite* picture : slotPictures_)
        picture->setZOrder(aboveShade);
    mixItemPicture_->setZOrder(aboveShade);
    guide_->run({GuideOverlay::fold(0.1f), act::call([this] { guide_->clear(); })});
}

// The saved step already asks for the upgrade when this runs, so the upgrade screen takes the
// guide up from there.
void MixItemScene::guideToUpgrade() {
    const auto point = [this] { guide_->teach(Lessons::kToUpgrade); };
    tabButton(Tab::Upgrade)->setEnabled(true);
    guide_->moveText(kTextHigh);
    guide_->run({GuideOverlay::unfold(), act::call([this] { guide_->teach(Lessons::kUpgradeWhy); }),
                 act::after(2.5f, [this] { guide_->hideText(); }), act::after(0.2f, point)});
}

// For steps past the upgrade lesson, when this screen has nothing left to teach but the way back.
void MixItemScene::guideToClose() {
    const auto point = [this] { guide_->teach(Lessons::kBack); };
    closeButton_->setEnabled(true);
    guide_->moveText({0, 80});
    guide_->run({act::after(0.2f, point), GuideOverlay::unfold()});
}

}  // namespace qv
