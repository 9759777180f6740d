// The mixing screen's part of the first-run guide: one sure mix, and then the way on.
#include "common/left_column.h"
#include "screens/items/mix_item_scene.h"

namespace qv {
namespace {

constexpr Vec2 kTextLow{0, -140};
constexpr Vec2 kTextHigh{0, 300};

}  // namespace

void MixItemScene::CreateGuide() {
    // An opening "No Item !!!" must not block the one button that the guide allows.
    endModal(message_);
    guide_ = add<GuideOverlay>({.textAt = kTextLow});
    for (int index = 0; index < kMixInputs; ++index) {
        slotHighlights_[index] = guide_->addHighlight(kSelectionMarker, slotPlace(index));
        listHighlights_[index] = guide_->addHighlight(kSelectionMarker, {grid_->placeOf(index), {0.75f, 0.75f}});
    }
    bool canMix = Wallet::canAfford(Currency::Honors, recipe_->cost);
    for (int box = 0; box < kMixInputs; ++box)
        canMix = canMix && grid_->itemIn(box);
    if (isTeachingMix() && !canMix) finishMixLesson();
    SetTutorial();
}

void MixItemScene::finishMixLesson() {
    for (Sprite* highlight : slotHighlights_)
        highlight->setVisible(false);
    guideStep_ = GuideStep::UpgradeItem;
    saved::guideStep.set(guideStep_);
}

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

void MixItemScene::guideToSlot() {
    const auto point = [this] {
        guide_->say("Select Five Items To Mix", 1);
        for (Sprite* highlight : slotHighlights_)
            highlight->runAction(act::fadeTo(0.5f, 255));
        guide_->pointAt({-130, 160});
        slots_.front()->setEnabled(true);
    };
    guide_->moveText(kTextLow);
    guide_->run({GuideOverlay::unfold(), act::call([this] { guide_->say("Mix Item To Get New High Items", 1.5f); }),
                 act::after(2.5f, [this] { guide_->hideText(); }), act::after(0.2f, point)});
}

// The boxes of the first row in turn, and after the last of them the ok button.
void MixItemScene::guideToBox(int box) {
    constexpr float kHandX[kMixInputs] = {-130, 40, 200, 360, 520};
    if (box == kMixInputs) return guideToOk();
    setEnabled({slots_.front(), okSelectButton_, cancelSelectButton_}, false);
    grid_->enableOnly(box);
    for (Sprite* highlight : listHighlights_)
        highlight->setOpacity(255);
    guide_->pointAt({kHandX[box], 0});
}

void MixItemScene::guideToOk() {
    const auto clear = [this] {
        guide_->hideText();
        guide_->hideHand();
        guide_->moveText(kTextHigh);
    };
    const auto point = [this] {
        okSelectButton_->setEnabled(true);
        guide_->say("Tap Here To Finish Select Item", 1.3f);
        guide_->pointAt({480, -280});
    };
    grid_->box(kMixInputs - 1)->setEnabled(false);
    guide_->highlight("okBt.png", kOkButton, 0);
    guide_->run(
        {GuideOverlay::fold(0.05f), act::call(clear), act::delay(0.3f), GuideOverlay::unfold(), act::call(point)});
}

void MixItemScene::guideToMix() {
    const auto point = [this] {
        guide_->say("Now Tap Mix To Get New Item", 1.5f);
        guide_->highlight("MixItemsBt.png", {kMixButton.at});
        guide_->pointAt({200, -280});
    };
    for (Sprite* highlight : listHighlights_)
        highlight->setOpacity(0);
    guide_->run(
        {GuideOverlay::fold(0.1f), act::call([this] { guide_->clear(); }), GuideOverlay::unfold(), act::call(point)});
}

// The shade stays, so the mix itself is lifted above it.
void MixItemScene::putGuideAway() {
    const int aboveShade = guide_->shade()->zOrder() + 1;
    for (Sprite* picture : slotPictures_)
        picture->setZOrder(aboveShade);
    mixItemPicture_->setZOrder(aboveShade);
    guide_->run({GuideOverlay::fold(0.1f), act::call([this] { guide_->clear(); })});
}

void MixItemScene::guideToUpgrade() {
    const auto point = [this] {
        guide_->say("You Can Upgrade Item Same Type", 1.5f);
        guide_->highlight("UpgradeBt.png", column::kBottomTab, 0.3f);
        guide_->pointAt({-460, -280});
    };
    tabButton(Tab::Upgrade)->setEnabled(true);
    guide_->moveText(kTextHigh);
    guide_->run({GuideOverlay::unfold(), act::call([this] { guide_->say("Get New Item Higher One Level", 1.5f); }),
                 act::after(2.5f, [this] { guide_->hideText(); }), act::after(0.2f, point)});
}

void MixItemScene::guideToClose() {
    const auto point = [this] {
        guide_->say("Tap Here To Back Manage Item", 1.5f);
        guide_->highlight("Close-icon.png", {{614, 340}, {0.9f, 0.9f}}, 0.5f);
        guide_->pointAt({640, 300});
    };
    closeButton_->setEnabled(true);
    guide_->moveText({0, 80});
    guide_->run({act::after(0.2f, point), GuideOverlay::unfold()});
}

}  // namespace qv
