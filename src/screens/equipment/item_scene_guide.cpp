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

// The guide's lessons on this screen. The highlights of the slot and of the first box are placed by the screen.
struct ItemScene::Lessons {
    using Lesson = GuideOverlay::Lesson;
    static constexpr Lesson kSlots{.text = "You Have 6 Slots To Equip Items",
                                   .highlight = "ItemSelected.png",
                                   .place = {{}, kBoxScale},
                                   .fadeSeconds = 0.5f};
    static constexpr Lesson kTapSlot{.text = "Tap Here To Equip Item", .seconds = 1, .hand = Vec2{240, 160}};
    static constexpr Lesson kChooseBox{.text = "Select Item To Equip",
                                       .seconds = 1,
                                       .highlight = "ItemSelected.png",
                                       .place = {{}, kBoxScale},
                                       .hand = kHandAtFirstBox};
    static constexpr Lesson kEquip{.text = "Tap Here To Equip Item",
                                   .highlight = "EquipBtClick.png",
                                   .place = {{}, kBoxScale},
                                   .hand = kHandAtFirstBox};
    static constexpr Lesson kToMixing{.text = "You Can Upgrade Or Mix Item",
                                      .highlight = "MixBt.png",
                                      .place = column::kMiddleTab,
                                      .hand = column::kMiddleTab.at + kHandFromTab,
                                      .textAt = kRaisedText};
    static constexpr Lesson kToSkills{.text = "Tap Here To View Skill Hero",
                                      .seconds = 1.2f,
                                      .highlight = "SkillBt.png",
                                      .place = column::kBottomTab,
                                      .hand = column::kBottomTab.at + kHandFromTab,
                                      .textAt = kRaisedText};
};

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
    const auto introduce = [this] { guide_->teach(Lessons::kSlots.highlightAt(slotPlace(ItemKind::Glove))); };
    const auto pointAtSlot = [this] { guide_->teach(Lessons::kTapSlot, slotButtons_.front()); };
    guide_->dim();
    guide_->run({GuideOverlay::unfold(), act::call(introduce), act::delay(2), guide_->fadeText(0.4f), act::delay(0.5f),
                 act::call(pointAtSlot)});
}

void ItemScene::GuidePointBox() {
    disableControls();
    grid_->enableOnly(0);
    guide_->swap(Lessons::kChooseBox.highlightAt(grid_->placeOf(0)));
}

void ItemScene::GuidePointEquip() {
    disableControls();
    guide_->swap(Lessons::kEquip.highlightAt(grid_->placeOf(0)));
}

void ItemScene::GuidePointMix() {
    setDetailShown(true);
    disableControls();
    mixButton_->setEnabled(true);
    guide_->swap(Lessons::kToMixing);
}

void ItemScene::GuidePointSkill() {
    disableControls();
    skillButton_->setEnabled(true);
    guide_->swap(Lessons::kToSkills);
}

}  // namespace qv
