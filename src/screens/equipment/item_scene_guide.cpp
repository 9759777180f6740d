// The screen's lessons in the first-run guide: equipping the first glove, and the ways to mixing and to the skills.
// Each lesson switches the controls at once, not when its text comes up, so that no quick tap can leave the path.
#include "common/guide_overlay.h"
#include "common/item_grid.h"
#include "common/left_column.h"
#include "screens/equipment/item_scene.h"

namespace qv {
namespace {

constexpr Vec2 kHandAtFirstBox{-110, -120};
constexpr Vec2 kRaisedText{0, 300};
constexpr Vec2 kHandFromTab{30, -30};

}  // namespace

void ItemScene::SetTutorial() {
    // The glove may have been put on without the step that follows it being stored: then that lesson is learnt.
    if (guideStep_ == GuideStep::EquipItem && hero_.GloveID != 0) {
        guideStep_ = GuideStep::MixItems;
        saved::guideStep.set(guideStep_);
    }
    if (guideStep_ == GuideStep::EquipItem)
        GuideSlotsIntro();
    else if (guideStep_ < GuideStep::UpgradeSkill)
        GuidePointMix();
    else
        GuidePointSkill();
}

void ItemScene::GuideSlotsIntro() {
    disableControls();
    const auto introduce = [this] {
        guide_->say("You Have 6 Slots To Equip Items", 1.5f);
        guide_->highlight("ItemSelected.png", {slotPlace(ItemKind::Glove), kBoxScale}, 0.5f);
    };
    const auto pointAtSlot = [this] {
        guide_->say("Tap Here To Equip Item", 1);
        guide_->pointAt({240, 160});
        slotButtons_.front()->setEnabled(true);
    };
    guide_->dim();
    guide_->run({GuideOverlay::unfold(), act::call(introduce), act::delay(2), guide_->fadeText(0.4f), act::delay(0.5f),
                 act::call(pointAtSlot)});
}

void ItemScene::GuidePointBox() {
    disableControls();
    grid_->enableOnly(0);
    guide_->swap([this] {
        guide_->say("Select Item To Equip", 1);
        guide_->highlight("ItemSelected.png", {grid_->placeOf(0), kBoxScale});
        guide_->pointAt(kHandAtFirstBox);
    });
}

void ItemScene::GuidePointEquip() {
    disableControls();
    guide_->swap([this] {
        guide_->say("Tap Here To Equip Item", 1.5f);
        guide_->highlight("EquipBtClick.png", {grid_->placeOf(0), kBoxScale});
        guide_->pointAt(kHandAtFirstBox);
    });
}

void ItemScene::GuidePointMix() {
    setDetailShown(true);
    disableControls();
    mixButton_->setEnabled(true);
    guide_->swap([this] {
        guide_->moveText(kRaisedText);
        guide_->say("You Can Upgrade Or Mix Item", 1.5f);
        guide_->highlight("MixBt.png", column::kMiddleTab);
        guide_->pointAt(column::kMiddleTab.at + kHandFromTab);
    });
}

void ItemScene::GuidePointSkill() {
    disableControls();
    skillButton_->setEnabled(true);
    guide_->swap([this] {
        guide_->moveText(kRaisedText);
        guide_->say("Tap Here To View Skill Hero", 1.2f);
        guide_->highlight("SkillBt.png", column::kBottomTab);
        guide_->pointAt(column::kBottomTab.at + kHandFromTab);
    });
}

}  // namespace qv
