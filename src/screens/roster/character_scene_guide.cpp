// The roster's lessons in the first-run guide: unlocking the first hero, paying for it and selecting it.
#include "common/guide_overlay.h"
#include "screens/roster/character_scene.h"

namespace qv {
namespace {

constexpr int kAboveShade = 200;
constexpr int kBelowShade = 100;

}  // namespace

// The guide's lessons on this screen.
struct CharacterScene::Lessons {
    using Lesson = GuideOverlay::Lesson;
    static constexpr Lesson kUnlock{.text = "Click Here Unlock New Hero",
                                    .seconds = 1.3f,
                                    .highlight = "UnlockHeroBt.png",
                                    .place = {{-490, 120}},
                                    .fadeSeconds = 0.8f,
                                    .hand = Vec2{-490, 80}};
    static constexpr Lesson kPurchase{.text = "You Can Buy Hero By Honors Or Gems",
                                      .highlight = "BlankBt.png",
                                      .place = {kGemRow, kTallButton},
                                      .hand = Vec2{-490, 40}};
    static constexpr Lesson kSelect{.text = "Now You Can Select Hero",
                                    .seconds = 1.3f,
                                    .highlight = "SelectHeroBt.png",
                                    .place = {{}, kTallButton},
                                    .hand = Vec2{-120, 120}};
};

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
        guide_->teach(Lessons::kUnlock);
    });
}

void CharacterScene::guidePurchase() {
    guide_->swap([this] {
        gemRow_.setPriceZ(kAboveShade);
        guide_->teach(Lessons::kPurchase);
    });
}

void CharacterScene::guideSelect() {
    selectHeroButton_->setEnabled(true);
    guide_->swap([this] {
        gemRow_.setPriceZ(kBelowShade);
        guide_->teach(Lessons::kSelect.highlightAt(selectButtonPlace(0)));
    });
}

}  // namespace qv
