// The roster's lessons in the first-run guide: unlocking the first hero, paying for it and selecting it.
#include "common/guide_overlay.h"
#include "screens/roster/character_scene.h"

namespace qv {
namespace {

constexpr int kAboveShade = 200;
constexpr int kBelowShade = 100;

}  // namespace

void CharacterScene::SetTutorial() {
    // The hero may have been stored without the step that follows it: then that lesson is learnt.
    if (guideStep_ == GuideStep::UnlockHero && !roster_.CheckUnlockHero(heroName_)) advanceGuide(GuideStep::SelectHero);
    if (guideStep_ == GuideStep::UnlockHero)
        guideUnlock();
    else
        guideSelect();
}

void CharacterScene::guideUnlock() {
    guide_->swap([this] {
        setShown(unlockButton_, true);
        guide_->say("Click Here Unlock New Hero", 1.3f);
        guide_->highlight("UnlockHeroBt.png", {{-490, 120}}, 0.8f);
        guide_->pointAt({-490, 80});
    });
}

void CharacterScene::guidePurchase() {
    guide_->swap([this] {
        guide_->say("You Can Buy Hero By Honors Or Gems", 1.5f);
        gemRow_.setPriceZ(kAboveShade);
        guide_->highlight("BlankBt.png", {kGemRow, kTallButton});
        guide_->pointAt({-490, 40});
    });
}

void CharacterScene::guideSelect() {
    selectHeroButton_->setEnabled(true);
    guide_->swap([this] {
        guide_->say("Now You Can Select Hero", 1.3f);
        gemRow_.setPriceZ(kBelowShade);
        guide_->highlight("SelectHeroBt.png", {selectButtonPlace(0), kTallButton});
        guide_->pointAt({-120, 120});
    });
}

}  // namespace qv
