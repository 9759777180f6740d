// The stat screen's lessons in the first-run guide: up, down and save, and later the way to the items and the skills.
#include "common/guide_overlay.h"
#include "common/left_column.h"
#include "screens/roster/upgrade_scene.h"

namespace qv {
// The guide's lessons on this screen.
struct UpgradeScene::Lessons {
    using Lesson = GuideOverlay::Lesson;
    static constexpr Lesson kRaise{.text = "Now Upgrade Stats Hero",
                                   .highlight = "UpStatBt.png",
                                   .place = upPlace(Stat::Power),
                                   .fadeSeconds = 0.8f,
                                   .hand = Vec2{440, 140}};
    static constexpr Lesson kUpOrDown{.text = "You Can Up Or Down Stats Hero",
                                      .highlight = "DownStatBt.png",
                                      .place = downPlace(Stat::Power),
                                      .hand = Vec2{570, 140}};
    static constexpr Lesson kSave{.text = "To Finish Upgrade ,Click Save Stats",
                                  .highlight = "SaveStatBt.png",
                                  .place = kSavePlace,
                                  .hand = Vec2{120, -260}};
    static constexpr Lesson kToItems{.text = "You Can Select Item For Hero",
                                     .highlight = "ItemBt.png",
                                     .place = column::kMiddleTab,
                                     .hand = Vec2{-460, -214}};
    static constexpr Lesson kToSkills{.text = "Tap Here To View Skill Hero",
                                      .highlight = "SkillBt.png",
                                      .place = column::kBottomTab,
                                      .hand = Vec2{-460, -280},
                                      .textAt = Vec2{0, 300}};
};

// The lesson follows from guideStep_ alone, so a second call shows the lesson of whatever step is
// current. SaveClick relies on this: it advances the step to EquipItem first and then calls here,
// which takes the guide from the stats to the items.
void UpgradeScene::SetTutorial() {
    if (guideStep_ == GuideStep::RaiseStats) {
        guide_->swap(Lessons::kRaise, row(Stat::Power).up);
    } else if (guideStep_ <= GuideStep::UpgradeItem) {
        guide_->swap(Lessons::kToItems, itemButton_);
    } else {
        guide_->swap(Lessons::kToSkills);
        // Unlike the two lessons above, this one hands no button to swap, so the button is enabled
        // separately.
        skillButton_->setEnabled(true);
    }
}

// Runs after the raise, whose changeText may just have enabled Save. Turning Up and Save off any
// earlier would be undone by it; done here, it leaves Down as the next click.
void UpgradeScene::guideUpOrDown() {
    setEnabled({row(Stat::Power).up, saveButton_}, false);
    guide_->swap(Lessons::kUpOrDown);
}

// Also reached when the lowering was refused. Down can still be enabled, for instance when only
// part of the added points was taken back, so it is turned off here.
void UpgradeScene::guideSave() {
    row(Stat::Power).down->setEnabled(false);
    guide_->swap(Lessons::kSave, saveButton_);
}

}  // namespace qv
