// The stat screen's lessons in the first-run guide: up, down and save, and later the way to the items and the skills.
#include "common/guide_overlay.h"
#include "common/left_column.h"
#include "screens/roster/upgrade_scene.h"

namespace qv {

void UpgradeScene::SetTutorial() {
    if (guideStep_ == GuideStep::RaiseStats) {
        guide_->swap([this] {
            teach("Now Upgrade Stats Hero", "UpStatBt.png", upPlace(Stat::Power), {440, 140}, 0.8f);
            row(Stat::Power).up->setEnabled(true);
        });
    } else if (guideStep_ <= GuideStep::UpgradeItem) {
        guide_->swap([this] {
            teach("You Can Select Item For Hero", "ItemBt.png", column::kMiddleTab, {-460, -214});
            itemButton_->setEnabled(true);
        });
    } else {
        guide_->swap([this] {
            teach("Tap Here To View Skill Hero", "SkillBt.png", column::kBottomTab, {-460, -280});
            guide_->moveText({0, 300});
        });
        skillButton_->setEnabled(true);
    }
}

void UpgradeScene::guideUpOrDown() {
    setEnabled({row(Stat::Power).up, saveButton_}, false);
    guide_->swap([this] {
        teach("You Can Up Or Down Stats Hero", "DownStatBt.png", downPlace(Stat::Power), {570, 140});
    });
}

void UpgradeScene::guideSave() {
    row(Stat::Power).down->setEnabled(false);
    guide_->swap([this] {
        teach("To Finish Upgrade ,Click Save Stats", "SaveStatBt.png", kSavePlace, {120, -260});
        saveButton_->setEnabled(true);
    });
}

void UpgradeScene::teach(const char* text, const char* picture, const Place& place, Vec2 hand, float fadeSeconds) {
    guide_->say(text, 1.5f);
    guide_->highlight(picture, place, fadeSeconds);
    guide_->pointAt(hand);
}

}  // namespace qv
