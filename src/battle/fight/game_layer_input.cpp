// When the pad and the buttons act, and which buttons the player is offered.
#include "battle/fight/game_layer.h"

namespace qv {

// The guard window is offered before canSteer is asked, so a player who cannot move at the moment
// may still get the chance to defend. The pad also works in states declared after Fighting,
// whereas the buttons need Fighting itself.
void GameLayer::actionDPadDidChangeDirection(ActionDPad*, ActionDPadDirection direction) {
    if (battleState() < BattleState::Fighting) return;
    checkInvisSkill();
    enableDefendHero(boss()->stats().power / 4);
    if (!canSteer()) return;
    if (isVertical(direction))
        changeLane(direction);
    else
        steer(direction);
}

void GameLayer::actionDPadIsHoldingDirection(ActionDPad*, ActionDPadDirection direction) {
    holdDirection(direction);
}

void GameLayer::actionButtonWasPressed(ActionButton* button) {
    using enum HudButtonTag;
    if (battleState() != BattleState::Fighting) return;
    const HudButtonTag tag = button->tagBT;
    // These three are handled before the isFree check because they must work while the hero is
    // busy, as in the middle of a chain or under a third skill.
    if (tag == Fight) return strike();
    if (tag == Combo) return pressCombo();
    if (tag == Counter) return pressCounter();

    if (!isFree(hero())) return;
    if (tag == KameNho && hasRoomToShoot() && canBeHurt(boss()->state())) startSmallShot(Side::Hero);
    if (tag == LuyenKi && hud()->checkHeroMp()) startKiCharge();
    if (tag == Defend) startGuard();
    if (tag >= Skill1 && tag <= Skill3 && hasRoomToShoot()) pressSkill(tag);
    // The first transform button leads to form 2 and the fifth to form 6; changeHeroForm subtracts
    // one again to find the entry in trans.
    if (tag >= Trans1 && tag <= Trans5) effectChangeForm(static_cast<int>(tag) - static_cast<int>(Trans1) + 2);
}

// Whatever a press began, its release ends, in any state of the battle.
void GameLayer::actionButtonWasReleased(ActionButton* button) {
    const bool live = battleState() == BattleState::Fighting && !button->isSpecial;
    switch (button->tagBT) {
        case HudButtonTag::KameNho: releaseSmallShot(); break;
        case HudButtonTag::Defend: endGuard(); break;
        case HudButtonTag::LuyenKi: releaseKiCharge(live); break;
        case HudButtonTag::SkillMenu:
            if (!live || !button->isEnable) break;
            disarmComboImage();
            hud()->showButtonSkill();
            break;
        default: break;
    }
}

void GameLayer::releaseKiCharge(bool live) {
    const ActionState state = hero()->state();
    const bool inControl = live && isBetween(state, ActionState::Attack1, ActionState::KiCharge);
    // checkHeroMp is also what allows a charge to start, so forms are offered at the point where
    // another charge would be refused.
    if (inControl && !hud()->checkHeroMp()) offerForms();
    // A hero still in KiCharge is sent to idle even when the battle is no longer live, or the
    // charge would outlast its button.
    if (inControl || state == ActionState::KiCharge) hero()->idle();
}

void GameLayer::pressCombo() {
    const int number = hero()->chain().chainCombo;
    if (number < 1 || number > 4 || boss()->state() == ActionState::Defend || !canStartCombo(hero())) return;
    startSpecialCombo(Side::Hero, number);
}

void GameLayer::pressSkill(HudButtonTag tag) {
    if (tag == HudButtonTag::Skill1) {
        castBeam(Side::Hero, 2.5f);
    } else if (tag == HudButtonTag::Skill2) {
        castBall(Side::Hero);
        // The cost is paid at the press, while the enemy's ball is paid for 0.55 s into its cast.
        spendMp(Side::Hero, hero()->stats().skills[1].manaCost);
        after(0.65f, [this] { actionSkill2(); });
        afterInSpecial(3.5f, [this] { enableButton(); });
    } else if (boss()->health().hitPoints > 0) {
        // The third skill stands its target up, which must not save one that is falling for good.
        beginSkillAction(Side::Hero);
        // The boss settles its answer now, by whether it can pay for its own third skill.
        // takeOverBeam reads that answer once the beam has left the screen.
        boss()->armCounter(boss()->stats().skills[2].manaCost <= enemyEnergy());
    }
}

// Arming only records the wish to counter; takeOverBeam acts on it later. The window closes at
// once, as one press is enough.
void GameLayer::pressCounter() {
    hero()->armCounter(true);
    disableDefendKame();
}

void GameLayer::checkComboImage() {
    const int chainCombo = hero()->chain().chainCombo;
    // A hit with chain number 0 shows the image but leaves the button alone. The other branch asks
    // whether an image is shown, so that an idle chain does not reset the button on every call.
    if (isComboImageArmed() && hero()->chain().dHit) {
        showChainImage(chainCombo);
        if (chainCombo > 0) showChainButton(chainCombo);
    } else if (chainCombo == 0 && isChainImageShown()) {
        resetChainImage();
        showChainButton(0);
    }
}

// While the place is taken or the controls are away, the HUD catches up when they return.
void GameLayer::showChainButton(int chainCombo) {
    // The number is stored even when the button cannot be shown, so that the HUD has the current
    // one later.
    hud()->setHeroChainCombo(chainCombo);
    if (!areControlsLocked() && !hud()->isSkillMenuOpen()) hud()->showButtonCombo();
}

// Generous on purpose: the bar counts in percent, so almost any energy will do.
bool GameLayer::hasEnergyToDefend(float cost) const {
    // With 50 percent and a ki of 200 the product is 10000, far above a cost of, say, 60. At 0
    // percent any positive cost is still refused.
    return hud()->heroMpPercentage() * hero()->stats().ki >= cost;
}

void GameLayer::enableDefendHero(float cost) {
    // Too little energy only keeps the window from opening; one that is already open is left as it
    // is.
    if (hasEnergyToDefend(cost)) hud()->openWindow(HudButtonTag::Defend);
}

void GameLayer::enableDefendKame(float cost) {
    if (hasEnergyToDefend(cost)) hud()->openWindow(HudButtonTag::Counter);
}

void GameLayer::disableDefendKame() {
    hud()->closeWindow(HudButtonTag::Counter);
}

}  // namespace qv
