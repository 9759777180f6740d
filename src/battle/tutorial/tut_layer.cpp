// The tutorial's stage, its overlay of text and hand, and its ways out.
#include "battle/tutorial/tut_layer.h"

#include <algorithm>

#include "battle/hud/battle_units.h"
#include "battle/stage/stage_art.h"
#include "common/routes.h"
#include "data/admob_helper.h"

namespace qv {

TutLayer::TutLayer(Duel duel)
    : BattleStage({.mode = GameMode::Story,
                   .background = "nen1.png",
                   .musicOff = false,
                   .enemyStart = 736,
                   .titleBannerScale = {0.8f, 0.6f},
                   .hitStopDelay = 0.2f,
                   .heldKiDivisor = 50},
                  std::move(duel)),
      bar_(*this,
           TextBar::Raw{
               .at = unitsFromCentre(0, 0), .scale = units(0.5f), .textScale = units(0.35f), .z = 100, .textZ = 200}),
      homeButton_(addHidden(*this, Sprite::create("btnhome.png"), 5, units(0.5f), unitsFromBottomCentre(0, 260))),
      skipButton_(addHidden(*this, Sprite::create("SkipBt.png"), 10, units(0.6f), unitsFromBottomCentre(212, 200))) {
    setShown({bar_.bar(), bar_.label()}, false);
    bar_.bar()->setOpacity(150);
    boss()->showShadow(false);
}

void TutLayer::onEnter() {
    BattleStage::onEnter();
    initloading(1);
}

// The script starts 1.2 s after the run-in begins; until battleBegin() sets a lesson, lesson_ is
// None and the buttons do nothing.
void TutLayer::loadingDone() {
    runIn(Side::Hero, 368);
    skipButton_->setVisible(true);
    homeButton_->setVisible(true);
    after(1.2f, [this] { battleBegin(); });
}

void TutLayer::update(float seconds) {
    if (battleState() == BattleState::Intro) return;
    // Nobody falls for good here: the lessons need both fighters.
    const auto keepStanding = [](Hero& fighter) { fighter.spareLastHitPoint(); };
    keepStanding(*hero());
    hero()->update(seconds);
    updatePositionHero();
    keepStanding(*boss());
    boss()->update(seconds);
    updatePositionBoss();
    updateView(seconds);
    // A wave stays in End only until its next update() puts it away, so this is checked in each
    // frame, after the hero's update.
    if (hero()->skillKame1()->kameState == KameState::End && isDark()) resetAfterSpecial();
    if (isComboImageArmed() && hero()->chain().dHit) showChainImage(std::min(hero()->chain().chainCombo, 2));
}

// controlsDidUnlock() is empty here, so the home button does not come back with the controls.
void TutLayer::controlsDidLock() {
    homeButton_->setVisible(false);
}

void TutLayer::say(std::string_view text) {
    bar_.show(text);
}

// A new freeze replaces the one still pending, so the delay counts from the latest call.
void TutLayer::freezeAfter(float seconds) {
    stopAction(pendingFreeze_);
    pendingFreeze_ = after(seconds, [this] { pauseActionAllAction(); });
}

// Timers started with a plain after() are not tracked here and run on; what they do must still be
// right after an early press.
void TutLayer::proceed() {
    stopAction(pendingFreeze_);
    stopAction(pendingStep_);
    resumeAction();
}

// lesson_ is None during the wait, so presses meant for the old lesson find nothing to do. A
// caller that wants input in that time sets lesson_ again after this call, as blowDidLand() does.
void TutLayer::passLesson(float seconds, Step next) {
    proceed();
    lesson_ = Lesson::None;
    hud()->hideHand();
    pendingStep_ = after(seconds, [this, next] { (this->*next)(); });
}

bool TutLayer::onTouchBegan(const Touch& touch) {
    if (battleState() != BattleState::Fighting) return true;
    if (isHit(*skipButton_, touch.location) || isHit(*homeButton_, touch.location)) {
        goHome();
    } else if (hud()->isSkillMenuOpen() && !isPaused()) {
        // A touch on the field closes the menu, so its lesson comes again.
        hud()->hideButtonSkill();
        hud()->putAway(HudButtonTag::KameNho);
        // The menu opens 0.1 s before tutKame1() is due. Without this, that step could still run
        // and point at a skill in a closed menu.
        proceed();
        tutKameMenu();
    }
    return true;
}

void TutLayer::onKeyReleased(Key key) {
    if (key != Key::Back || battleState() == BattleState::Over) return;
    if (AdmobHelper::IsAdShowing()) AdmobHelper::hideBannerBotAd();
    stopInput();
    leave(openStoryMap);
}

// The touch, key and pad handlers check the battle state, but actionButtonWasPressed() looks at
// the lesson alone, so both have to be reset.
void TutLayer::stopInput() {
    setBattleState(BattleState::Over);
    lesson_ = Lesson::None;
    moveLesson_ = false;
}

void TutLayer::goHome() {
    stopInput();
    // Drops the script's pending steps. The timer for leaving has to be set after this, or it
    // would be dropped with them; the stage is woken in between because the touch may come while
    // it is frozen.
    stopAllActions();
    resumeAction();
    unscheduleUpdate();
    after(1, [this] { leave(openStoryMap); });
}

}  // namespace qv
