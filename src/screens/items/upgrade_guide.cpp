// The upgrade screen's part of the first-run guide: one sure upgrade, and then the way out.
#include "screens/items/upgrade_item_scene.h"

namespace qv {
namespace {

constexpr float kTypingSeconds = 1.5f;
constexpr Vec2 kTextHigh{0, 80};
// The list's first box is at {-150, -40}, so the hand is off by 20 and -44 from it. If the list
// moves, this has to move with it.
constexpr Vec2 kHandOnFirstCell{-130, -84};

}  // namespace

// The guide's lessons on this screen. The highlights of the two boxes are placed by the screen.
struct UpgradeItemScene::Lessons {
    using Lesson = GuideOverlay::Lesson;
    static constexpr Lesson kChooseMain{.text = "Select Item Need To Upgrade",
                                        .seconds = kTypingSeconds,
                                        .highlight = kSelectionMarker,
                                        .fadeSeconds = 0.8f,
                                        .hand = Vec2{-90, 160}};
    static constexpr Lesson kFirstCell{.seconds = kTypingSeconds, .hand = kHandOnFirstCell};
    static constexpr Lesson kChooseMaterial{.text = "Select Material Item",
                                            .seconds = kTypingSeconds,
                                            .highlight = kSelectionMarker,
                                            .hand = Vec2{500, 180}};
    static constexpr Lesson kUp{.text = "Tap Up To Get New Item Higher One Level",
                                .seconds = kTypingSeconds,
                                .highlight = "UpBt.png",
                                .place = kUpButton,
                                .hand = Vec2{220, 160},
                                .textAt = kTextHigh};
    static constexpr Lesson kSumUp{.text = "You Can Upgrade Item Higher Than Mix Item", .seconds = kTypingSeconds};
    static constexpr Lesson kBack{.text = "Now Tap Here To Back Manage Item",
                                  .seconds = 0,
                                  .highlight = "Close-icon.png",
                                  .place = {{624, 340}, {0.9f, 0.9f}},
                                  .fadeSeconds = 0,
                                  .hand = Vec2{640, 300}};
};

void UpgradeItemScene::CreateGuide() {
    // An opening "No Item !!!" must not block the one button that the guide allows.
    endModal(message_);
    // Nothing answers until a lesson switches its own control back on.
    enableClick(false);
    guide_ = add<GuideOverlay>();
    guide_->highlight(kSelectionMarker, main_.place);
    guide_->hideHighlight();
    guideCellMarker_ = guide_->addHighlight(kSelectionMarker, {grid_->placeOf(0), {0.75f, 0.75f}});
    // This check has to come first: finishUpgradeLesson stores UpgradeSkill, which would set a
    // player who is already further on back to that step.
    if (guideStep_ >= GuideStep::UpgradeSkill) return guideToClose();
    // An upgrade that cannot be made counts as taught, so the guide never waits for a tap that is
    // not possible.
    if (!canTeachUpgrade()) return finishUpgradeLesson();
    guideStep_ = GuideStep::UpgradeItem;
    guideToMainBox();
}

// The lesson takes the first item of each list.
bool UpgradeItemScene::canTeachUpgrade() const {
    const auto beginsWithItem = [](const std::vector<DataItem>& list) {
        return !list.empty() && !list.front().ItemImage.empty();
    };
    const std::vector<DataItem> mains = GetDataAllItem();
    return beginsWithItem(mains) && beginsWithItem(materialsFor(mains.front())) &&
           Wallet::canAfford(Currency::Honors, upgradeCost(mains.front().ItemStar));
}

// The new text starts while the bar is folded.
void UpgradeItemScene::swapLesson(Callback lesson) {
    // The clearing comes before the lesson, so that it takes away the former lesson and not the
    // new one.
    guide_->run({GuideOverlay::fold(), act::call([this] { guide_->clear(); }), act::call(std::move(lesson)),
                 GuideOverlay::unfold()});
}

void UpgradeItemScene::guideToMainBox() {
    main_.button->setEnabled(true);
    // Opened directly and not through swapLesson, as there is no earlier lesson to fold away.
    guide_->open(Lessons::kChooseMain.highlightAt(main_.place));
}

// Serves three moments: the choice of the main item, the choice of the material, and, through
// guideToSelect, the select button. `text` is kept as a bare pointer until the fold is over, so it
// has to be a string literal or live at least that long.
void UpgradeItemScene::guideToFirstCell(const char* text) {
    setEnabled({main_.button, material_.button, closeListButton_}, false);
    grid_->enableOnly(0);
    // Another page would put an item in the first cell that canTeachUpgrade did not check.
    grid_->rightArrow()->setVisible(false);
    swapLesson([this, text] {
        guide_->teach(Lessons::kFirstCell.saying(text));
        guideCellMarker_->setVisible(true);
        guideCellMarker_->runAction(act::fadeTo(0.1f, 255));
    });
}

void UpgradeItemScene::guideToSelect() {
    guideToFirstCell("Tap Here To Select Main Item !!!");
    // Has to follow guideToFirstCell, which switches this cell on. The select button now lies on
    // the cell, and the next tap is meant for the button.
    grid_->box(0)->setEnabled(false);
}

// Follows the choice of the main item. The main box stays off, so the material box is the one way
// on.
void UpgradeItemScene::guideToMaterialBox() {
    guideCellMarker_->setVisible(false);
    material_.button->setEnabled(true);
    swapLesson([this] { guide_->teach(Lessons::kChooseMaterial.highlightAt(material_.place)); });
}

void UpgradeItemScene::guideToUp() {
    guideCellMarker_->setVisible(false);
    // SelectItemClick has just switched both boxes on through ResetIsItem. Left on, they would let
    // the player take the choice apart before the upgrade.
    setEnabled({main_.button, material_.button}, false);
    upButton_->setEnabled(true);
    swapLesson([this] { guide_->teach(Lessons::kUp); });
}

void UpgradeItemScene::putGuideAway() {
    guide_->hideHand();
    guide_->hideHighlight();
    guide_->run({act::spawn({GuideOverlay::fold(), guide_->fadeText(0.2f)})});
}

// The step is stored before the closing lesson starts, so leaving during that lesson does not
// bring the upgrade lesson back.
void UpgradeItemScene::finishUpgradeLesson() {
    guideStep_ = GuideStep::UpgradeSkill;
    saved::guideStep.set(guideStep_);
    guideToClose();
}

void UpgradeItemScene::guideToClose() {
    const auto sumUp = [this] {
        guide_->teach(Lessons::kSumUp);
        guide_->highlightSprite()->runAction(act::fadeTo(0.5f, 255));
    };
    const auto point = [this] {
        guide_->teach(Lessons::kBack);
        // The text before it was faded out. This one is not typed but set at once, with its
        // seconds at 0, so it starts transparent and fades in.
        transparent(guide_->label())->runAction(act::fadeTo(0.3f, 255));
    };
    enableClick(false);
    // Comes after enableClick(false), which switches the exits off.
    closeButton_->setEnabled(true);
    guide_->dim();
    // The bar stays where it is: low on arrival, high after the guided upgrade.
    placeAt(guide_->label(), kTextHigh);
    // The delay of 2.6 seconds outlasts the 1.5 seconds that kSumUp gives its text, so the summing
    // up can be read before it fades.
    guide_->run({GuideOverlay::unfold(), act::call(sumUp), act::delay(2.6f), guide_->fadeText(0.2f), act::call(point)});
}

}  // namespace qv
