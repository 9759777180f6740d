// The screen's lessons in the first-run guide: raising the first skill for honors, and the way back to the home screen.
#include "common/currency_bar.h"
#include "common/guide_overlay.h"
#include "screens/skills/skill_row.h"
#include "screens/skills/skill_scene.h"

namespace qv {

// The guide's lessons on this screen.
struct SkillScene::Lessons {
    using Lesson = GuideOverlay::Lesson;
    static constexpr Lesson kWhy{.text = "Upgrade Skill Make Hero Stronger"};
    static constexpr Lesson kStars{.text = "Upgrade 5 Stars To Unlock New Skill"};
    // Its position is left empty because guidePointUpgrade() fills in the top row's button place.
    // The scale is that of the real button, so that the highlight covers it.
    static constexpr Lesson kRaise{.text = "Tap Here To Upgrade Hero Skill",
                                   .seconds = 2,
                                   .highlight = "UpgradeSkill.png",
                                   .place = {{}, kButtonScale},
                                   .hand = Vec2{554, 190}};
    // The place is that of the honor price in the top row, 220 - 32 = 188, and has to move with
    // buttonPlace() and kPriceOffset.
    static constexpr Lesson kPay{.text = "Tap Here Pay To Upgrade",
                                 .highlight = "CostButton.png",
                                 .place = {{514, 188}},
                                 .hand = Vec2{544, 160}};
    static constexpr Lesson kBack{.text = "Tap Here To Back Fighting Map",
                                  .highlight = "Close-icon.png",
                                  .place = {{624, 340}, {0.9f, 0.9f}},
                                  .fadeSeconds = 0.5f,
                                  .hand = Vec2{630, 310}};
};

// Needs the finished screen, since SetTutorial() at once disables its buttons and looks at the
// book.
void SkillScene::createGuide() {
    constexpr int kAboveHighlight = 219;
    guide_ = add<GuideOverlay>();
    guideCostIcon_ = hidden(addSprite(currencyIcon(Currency::Honors), {.at = {570, 184}, .z = kAboveHighlight}));
    // Repeats the amount on the top row's honor price: 514 + 26 = 540 across and 188 - 4 = 184 up.
    // Both copies stay hidden until the price lesson.
    guideCostLabel_ = hidden(addLabel(font::kGold, "", {{540, 184}, kPriceScale, kAboveHighlight}, kMiddleRight));
    SetTutorial();
}

// Runs when the guide opens and again once the price was tapped. It locks all buttons first, then
// picks the lesson by the step.
void SkillScene::SetTutorial() {
    enableClick(false);
    // The raise may have been stored without the step that follows it: then that lesson is learnt.
    if (guideStep_ == GuideStep::UpgradeSkill && !book_.skills().empty() && book_.skills().front().SkillStar > 0) {
        guideStep_ = GuideStep::FirstFight;
        saved::guideStep.set(guideStep_);
    }
    if (guideStep_ == GuideStep::UpgradeSkill) {
        // Leaving stays possible during the upgrade lesson.
        closeButton_->setEnabled(true);
        explainThen(Lessons::kWhy, [this] { guidePointUpgrade(); });
    } else {
        explainThen(Lessons::kStars, [this] { guidePointClose(); });
    }
}

// Shows a text with nothing to tap, then starts the lesson that has a target. Both arguments are
// captured by value, because the actions run after this call has returned.
void SkillScene::explainThen(const GuideOverlay::Lesson& why, Callback lesson) {
    guide_->clear();
    guide_->dim();
    guide_->run({GuideOverlay::unfold(), act::call([this, why] { guide_->teach(why); }), act::delay(2.6f),
                 guide_->fadeText(0.5f), act::delay(0.3f), act::call(std::move(lesson))});
}

void SkillScene::guidePointUpgrade() {
    guide_->teach(Lessons::kRaise.highlightAt(SkillRow::buttonPlace(0)), upgradeButtons_.front());
}

// Reached after a tap on the top row's upgrade button, even if that tap was refused. The gem price
// is disabled because only the honor price moves the guide on.
void SkillScene::guidePointPrice() {
    gemCost_.button->setEnabled(false);
    // UpgradeCost is already the price in honors. The entry exists, since the tap that led here
    // has just read it.
    guideCostLabel_->setText(std::to_string(book_.skills()[firstRow()].UpgradeCost));
    guideCostLabel_->setVisible(true);
    guide_->swap([this] {
        guide_->teach(Lessons::kPay);
        guideCostIcon_->setVisible(true);
    });
}

void SkillScene::guidePriceTapped() {
    // The step is changed before SetTutorial() is called again, which would otherwise repeat the
    // upgrade lesson.
    guideStep_ = GuideStep::FirstFight;
    saved::guideStep.set(guideStep_);
    setShown({guideCostLabel_, guideCostIcon_}, false);
    SetTutorial();
}

void SkillScene::guidePointClose() {
    guide_->teach(Lessons::kBack);
    // Locked once more, because a message answered while the text was showing may have freed them.
    for (MenuItem* button : upgradeButtons_)
        button->setEnabled(false);
    closeButton_->setEnabled(true);
}

}  // namespace qv
