// The round: intro, frame, timer, pause menu and end.
#include "battle/fight/game_layer.h"

#include <string>

#include "battle/hud/battle_units.h"
#include "battle/stage/stage_art.h"
#include "common/fight_end.h"
#include "common/fonts.h"
#include "common/routes.h"
#include "common/sound.h"
#include "data/admob_helper.h"

namespace qv {
namespace {

constexpr int kWarningSeconds = 10;

using OpenScreen = void (*)();

OpenScreen mapOf(GameMode mode) {
    return mode == GameMode::Story ? openStoryMap : mode == GameMode::Arena ? openArenaMap : openLegendMap;
}

}  // namespace

// temperament_ refers to a row of a constant table, so it outlives the plan. struggle_ is handed
// specialBeam_ and must stay declared after it.
GameLayer::GameLayer(GameMode mode, const FightPlan& plan, Duel duel)
    : BattleStage({.mode = mode,
                   .background = plan.background,
                   .musicOff = sound::isOff(),
                   .enemyStart = 765,
                   .titleBannerScale = {0.68f, 0.72f},
                   .hitStopDelay = 0.22f,
                   .heldKiDivisor = 1200},
                  std::move(duel)),
      temperament_(temperamentOf(plan.difficultyLevel)),
      round_{.rageLives = plan.rageLives},
      pauseMenu_(*this),
      roundTimeLabel_(
          addHidden(*this, Label::create(font::kHit, "100"), 10, units(0.6f), unitsFromBottomCentre(0, 212))),
      specialBeam_(stageLayer()),
      struggle_(*this, stageLayer(), specialBeam_) {}

void GameLayer::onEnterTransitionDidFinish() {
    BattleStage::onEnterTransitionDidFinish();
    pauseMenu_.addControls(*hud());
    struggle_.addControls(*hud());
    initloading(0.5f);
}

void GameLayer::loadingDone() {
    runIn(Side::Hero, 268);
    runIn(Side::Enemy, 568);
    hud()->showCoreButton();
    pauseMenu_.show(PauseMenu::View::PauseButton);
    roundTimeLabel_->setVisible(true);
    after(1.2f, [this] { battleBegin(); });
}

void GameLayer::battleBegin() {
    Sprite* banner = addChild(Sprite::create("Battle.png"), 5);
    banner->setScale(layout::factors());
    banner->setPosition(unitsFromBottomCentre(0, 170));
    banner->runAction(act::sequence({act::repeat(pulse(0.25f), 3), act::fadeOut(0.25f), act::removeSelf()}));
}

void GameLayer::update(float seconds) {
    // Until the intro is over nothing moves under this update, the clock included.
    if (battleState() == BattleState::Intro) return;
    // A special stops the clock, while the fighters and the beam go on below.
    if (isSpecialActive()) {
        roundTimeLabel_->setVisible(false);
        for (Side side : kSides)
            fighter(side)->showShadow(false);
    } else {
        updateRoundTimer(seconds);
    }
    hero()->update(seconds);
    updatePositionHero();
    // The mind runs before the boss's update, so that the update already sees what was decided.
    // enemySkillRunning holds it off until controlsDidUnlock clears it.
    if (!mind_.enemySkillRunning) updateAI(seconds);
    boss()->update(seconds);
    updatePositionBoss();
    updateView(seconds);
    updateKameVS(seconds);
    // After both fighters' updates, so that a fall in this frame is seen in it.
    updateEvent();
    checkComboImage();
}

void GameLayer::updateRoundTimer(float seconds) {
    round_.roundTimeAccum += seconds;
    if (round_.roundTimeAccum >= 1) {
        // Reset rather than reduced: a frame takes off one second at most, even one that lasted
        // 2.5 seconds.
        round_.roundTimeAccum = 0;
        round_.roundTime = std::max(round_.roundTime - 1, 0);
        // May run below 0; a charge pays only while it is above.
        --mind_.enemyKiChargeTime;
        roundTimeLabel_->setText(std::to_string(round_.roundTime));
        if (round_.roundTime > 0 && round_.roundTime <= kWarningSeconds) {
            roundTimeLabel_->stopAllActions();
            roundTimeLabel_->runAction(act::repeat(pulse(0.16f), 3));
            playSound("ticktack.wav");
        }
    }
    // Paid every frame, not once a tick, while ticks are left and the enemy still charges.
    if (mind_.enemyKiChargeTime > 0 && boss()->state() == ActionState::KiCharge)
        addMp(Side::Enemy, boss()->stats().bootKi / 1000 * boss()->stats().ki);
    // Asked every frame, so a clock that reaches 0 outside Fighting ends the round once Fighting
    // is back.
    if (round_.roundTime == 0 && battleState() == BattleState::Fighting) endRound(Verdict::TimeOut);
}

// When both have fallen, the enemy's fall counts.
void GameLayer::updateEvent() {
    if (battleState() != BattleState::Fighting || isSpecialActive()) return;
    // Rage is set at once, because the enemy may still lie dead in the next frames and each would
    // take another life. With the 2 lives of a legend, the third fall ends the round.
    if (boss()->state() == ActionState::Dead && round_.rageLives > 0) {
        --round_.rageLives;
        setBattleState(BattleState::Rage);
        after(1, [this] { bossRageSk(); });
    } else if (boss()->state() == ActionState::Dead) {
        endRound(Verdict::YouWin);
    } else if (hero()->state() == ActionState::Dead) {
        endRound(Verdict::GameOver);
    }
}

// The result is stored at once; what follows only shows it.
void GameLayer::endRound(Verdict verdict) {
    // Comes first: the timer and updateEvent end a round only while Fighting, so this keeps it
    // from ending twice.
    setBattleState(BattleState::Over);
    disableButton();
    roundTimeLabel_->setVisible(false);
    hud()->showMessage(verdict);
    // A time-out counts as a loss and settles with 0 stars through gameOver.
    verdict == Verdict::YouWin ? checkStarWin() : gameOver();
    if (verdict == Verdict::TimeOut) {
        after(2, [this] { winGame(); });
        return;
    }
    // After a knock-out the fighters go back to their normal size. The facing goes into the scale,
    // so that each keeps the side it looks to.
    for (Side side : kSides)
        fighter(side)->setScale(units(kFighterScale * fighter(side)->facing(), kFighterScale));
    after(4, [this] { winGame(); });
}

// The stars are those of the health left at the knock-out.
void GameLayer::checkStarWin() {
    settleDuel(mode(), true, starsFor(hero()->health().hpPercent));
}

void GameLayer::gameOver() {
    settleDuel(mode(), false, 0);
}

// Follows every verdict, lost ones too. The frame updates stop here, so the fighters stand still
// until finishGame leaves.
void GameLayer::winGame() {
    unscheduleUpdate();
    hero()->setOpacity(255);
    after(0.5f, [this] { finishGame(); });
}

void GameLayer::finishGame() {
    AdmobHelper::hideBannerTopAd();
    if (saved::showAd.get() && saved::guideStep.get() == GuideStep::Finished) AdmobHelper::showFullscreenAd();
    after(1.5f, [this] { leave([] { openRouter(Passage::BattleEnd); }); });
}

void GameLayer::controlsDidLock() {
    pauseMenu_.show(PauseMenu::View::Nothing);
}

void GameLayer::controlsDidUnlock() {
    // Lets updateAI run again; without this the enemy would decide nothing more after a skill of
    // its own.
    mind_.enemySkillRunning = false;
    hud()->restoreSmallShotButton();
    hud()->restoreSkillMenuButton();
    pauseMenu_.show(PauseMenu::View::PauseButton);
}

void GameLayer::onKeyReleased(Key key) {
    if (key != Key::Back) return;
    // The back key ends the game even in mid-fight, and the duel is not settled.
    if (AdmobHelper::IsAdShowing()) AdmobHelper::hideBannerBotAd();
    saved::loadAdv.set(false);
    director().end();
}

bool GameLayer::onTouchBegan(const Touch& touch) {
    // Outside Fighting and Rage a touch is claimed but does nothing, so there is no pausing during
    // the intro or after the end.
    if (battleState() != BattleState::Fighting && battleState() != BattleState::Rage) return true;
    switch (pauseMenu_.choiceAt(touch.location)) {
        case PauseMenu::Choice::Pause: selectPause(); break;
        case PauseMenu::Choice::Resume: selectUnPause(); break;
        case PauseMenu::Choice::Home: goHome(); break;
        case PauseMenu::Choice::Help: selectHelp(); break;
        case PauseMenu::Choice::None: break;
    }
    checkInvisSkill();
    // Reached by every touch in those two states, the menu's too. The ratio is the enemy's power
    // over the player's.
    struggle_.tapVSKameSpecial(touch.location, boss()->stats().power / hero()->stats().power);
    return true;
}

void GameLayer::selectPause() {
    disableButton();
    pauseMenu_.show(PauseMenu::View::Panel);
    // The pause lasts through the help view as well, until selectUnPause or goHome resumes.
    director().pause();
}

void GameLayer::selectHelp() {
    // selectUnPause shows again what is hidden here.
    hud()->hideProgesHPandMP();
    roundTimeLabel_->setVisible(false);
    pauseMenu_.show(PauseMenu::View::Help);
}

void GameLayer::selectUnPause() {
    hud()->showProgesHPandMP();
    roundTimeLabel_->setVisible(true);
    enableButton();
    pauseMenu_.show(PauseMenu::View::PauseButton);
    director().resume();
}

// Leaves without a result.
void GameLayer::goHome() {
    // Undoes selectPause's pause first. Over then makes onTouchBegan ignore further touches, so
    // that the menu cannot be chosen from twice. The leave is scheduled after stopAllActions,
    // where the stop cannot reach it.
    director().resume();
    setBattleState(BattleState::Over);
    unscheduleUpdate();
    stopAllActions();
    AdmobHelper::hideBannerTopAd();
    after(1, [this] { leave(mapOf(mode())); });
}

}  // namespace qv
