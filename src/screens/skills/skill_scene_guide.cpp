// The screen's lessons in the first-run guide: raising the first skill for honors, and the way back to the home screen.
#include "common/currency_bar.h"
#include "common/guide_overlay.h"
#include "screens/skills/skill_row.h"
#include "screens/skills/skill_scene.h"

namespace qv {

void SkillScene::createGuide() {
    constexpr int kAboveHighlight = 219;
    guide_ = add<GuideOverlay>();
    guideCostIcon_ = hidden(addSprite(currencyIcon(Currency::Honors), {.at = {570, 184}, .z = kAboveHighlight}));
    guideCostLabel_ = hidden(addLabel(font::kGold, "", {{540, 184}, kPriceScale, kAboveHighlight}, kMiddleRight));
    SetTutorial();
}

void SkillScene::SetTutorial() {
    enableClick(false);
    // The raise may have been stored without the step that follows it: then that lesson is learnt.
    if (guideStep_ == GuideStep::UpgradeSkill && !book_.skills().empty() && book_.skills().front().SkillStar > 0) {
        guideStep_ = GuideStep::FirstFight;
        saved::guideStep.set(guideStep_);
    }
    if (guideStep_ == GuideStep::UpgradeSkill) {
        closeButton_->setEnabled(true);
        explainThen("Upgrade Skill Make Hero Stronger", [this] { guidePointUpgrade(); });
    } else {
        explainThen("Upgrade 5 Stars To Unlock New Skill", [this] { guidePointClose(); });
    }
}

void SkillScene::explainThen(const char* text, Callback lesson) {
    guide_->clear();
    guide_->dim();
    guide_->run({GuideOverlay::unfold(), act::call([this, text] { guide_->say(text, 1.5f); }), act::delay(2.6f),
                 guide_->fadeText(0.5f), act::delay(0.3f), act::call(std::move(lesson))});
}

void SkillScene::guidePointUpgrade() {
    guide_->say("Tap Here To Upgrade Hero Skill", 2);
    guide_->highlight("UpgradeSkill.png", {SkillRow::buttonPlace(0), kButtonScale});
    guide_->pointAt({554, 190});
    upgradeButtons_.front()->setEnabled(true);
}

void SkillScene::guidePointPrice() {
    gemCost_.button->setEnabled(false);
    guideCostLabel_->setText(std::to_string(book_.skills()[firstRow_].UpgradeCost));
    guideCostLabel_->setVisible(true);
    guide_->swap([this] {
        guide_->say("Tap Here Pay To Upgrade", 1.5f);
        guide_->highlight("CostButton.png", {{514, 188}});
        guide_->pointAt({544, 160});
        guideCostIcon_->setVisible(true);
    });
}

void SkillScene::guidePriceTapped() {
    guideStep_ = GuideStep::FirstFight;
    saved::guideStep.set(guideStep_);
    setShown({guideCostLabel_, guideCostIcon_}, false);
    SetTutorial();
}

void SkillScene::guidePointClose() {
    guide_->say("Tap Here To Back Fighting Map", 1.5f);
    guide_->highlight("Close-icon.png", {{624, 340}, {0.9f, 0.9f}}, 0.5f);
    guide_->pointAt({630, 310});
    for (MenuItem* button : upgradeButtons_)
        button->setEnabled(false);
    closeButton_->setEnabled(true);
}

}  // namespace qv
