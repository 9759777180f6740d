// The two ways in which a fighter grows stronger in mid-battle: the player transforms, and a legend rises in rage.
#include "battle/fight/game_layer.h"
#include "battle/hud/battle_units.h"
#include "battle/stage/stage_art.h"

namespace qv {
namespace {

constexpr float kRageFactor = 2;

void showAura(Hero& fighter) {
    fighter.showChargeAuraAt(fighter.position() + units(0, 20));
}

// The pose ends in idle after a second.
void burstWithPower(Hero& fighter, int blinks) {
    fighter.checkHuongKame();
    fighter.setOpacity(255);
    fighter.burstPose();
    fighter.runAction(act::repeat(pulse(0.1f), blinks));
    showAura(fighter);
}

}  // namespace

// The next form in the ki-charge place, and the highest above it.
void GameLayer::offerForms() {
    const auto& trans = hero()->stats().trans;
    if (formNumber() <= std::ssize(trans) && trans[formNumber() - 1].unlocked) {
        formOffered_[formNumber() - 1] = true;
        hud()->showTransform(formNumber(), OfferPlace::KiCharge);
        hud()->showTransformBt(formNumber());
    }
    for (int number = trans.size(); number >= std::max(formNumber(), 2); --number) {
        if (!trans[number - 1].unlocked || formOffered_[number - 1]) continue;
        hud()->showTransform(number, OfferPlace::Upper);
        break;
    }
}

void GameLayer::gatherPower(Side side, float pauseSeconds) {
    Hero& gatherer = *fighter(side);
    beginSpecial(side);
    enableBgSpecial(gatherer.position());
    pauseActionAllActionWithout(side, pauseSeconds);
    gatherer.stopAllActions();
    gatherer.checkHuongKame();
    gatherer.setOpacity(255);
    gatherer.holdPowerPose();
    gatherer.runAction(act::repeatForever(pulse(0.1f)));
    showAura(gatherer);
}

// All of it happens within one pause of the stage, so its steps are timers, which no pause holds.
void GameLayer::effectChangeForm(int form) {
    setFormNumber(form);
    hero()->idle();
    gatherPower(Side::Hero, 2.5f);
    scheduleOnce(0.7f, [this] { changeHeroForm(); });
    scheduleOnce(2.2f, [this] { resetAfterSpecial(); });
    scheduleOnce(2.3f, [this] { hero()->restartIdle(); });
    scheduleOnce(2.5f, [this] { enableButton(); });
}

// The new fighter keeps the old one's share of health.
void GameLayer::changeHeroForm() {
    const int transformation = formNumber() - 1;
    const float savedHpPercent = hero()->health().hpPercent;
    intHeroWithClass(static_cast<HeroClass>(transformation), hero()->position());
    empower(Side::Hero, hero()->stats().trans[transformation - 1].statPercent / 100);
    hero()->keepHealthShare(savedHpPercent);
    showHealth(Side::Hero);
    hud()->setTranFromAvatar(hero()->profile());

    burstWithPower(*hero(), 2);
    hero()->soundChangeForm();
    runTitleSkill(Side::Hero, formTitle(saved::pickHero.get(), hero()->avString(), transformation));
}

void GameLayer::bossRageSk() {
    effectBossRage();
    after(1, [this] { beginBossRage(); });
}

void GameLayer::effectBossRage() {
    gatherPower(Side::Enemy, 3.5f);
}

void GameLayer::beginBossRage() {
    setBossRageStat();
    burstWithPower(*boss(), 3);
    after(1.5f, [this] { resetAfterSpecial(); });
    after(2, [this] { endBossRage(); });
    afterInSpecial(2.5f, [this] { enableButton(); });
}

void GameLayer::setBossRageStat() {
    empower(Side::Enemy, kRageFactor);
    hud()->rageHpBoss();
}

void GameLayer::endBossRage() {
    showHealth(Side::Enemy);
    boss()->idle();
    setBattleState(BattleState::Fighting);
}

}  // namespace qv
