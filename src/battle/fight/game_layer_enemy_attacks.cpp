// The enemy's attacks, and the windows in which the player may defend against them.
#include "battle/fight/game_layer.h"
#include "battle/hud/battle_units.h"
#include "engine/actions.h"
#include "engine/random.h"

namespace qv {
namespace {

// With 2, the first blocked blow only sends the boss back to idle; the second clears the count and
// starts the counter-chain.
constexpr int kBlocksBeforeCounter = 2;
constexpr float kShotSize = 0.5f;
constexpr float kShotChargeSeconds = 0.2f;
constexpr float kSkillLockSeconds = 2.5f;

}  // namespace

// This is a range test over ActionState, so it depends on the order in which the states are
// declared. A state added between Attack1 and Defend would let the boss attack a player in that
// state too.
bool GameLayer::mayBossAttack() const {
    return isFree(boss()) && isBetween(hero()->state(), ActionState::Attack1, ActionState::Defend);
}

void GameLayer::bossAttack() {
    if (mayBossAttack()) startBossChain(4);
}

void GameLayer::blowWasBlocked(Side attacker) {
    if (attacker == Side::Enemy) return;
    showChainButton(0);
    boss()->idle();
    if (++mind_.blockedHits < kBlocksBeforeCounter) return;
    mind_.blockedHits = 0;
    bossPhanDon();
}

// The counter moves the boss forward by its attack force before the chain starts, and caps the
// combo at 2 where an ordinary attack allows 4.
void GameLayer::bossPhanDon() {
    if (!mayBossAttack()) return;
    boss()->checkHuongKame();
    boss()->setDesiredPosition(boss()->position() + Vec2{boss()->directionX() * boss()->attackForce(), 0});
    startBossChain(2);
}

// The guard window opens before the first blow, which lands its call at 0.25 s and the second at
// 0.55 s. The combo is tried at 0.7 s, so that both blows have had their chance to hurt the
// player.
void GameLayer::startBossChain(int highestCombo) {
    enableDefendHero(boss()->stats().power / 4);
    after(0.25f, [this] { bossAttackThuong(); });
    after(0.55f, [this] { bossAttackThuong(); });
    after(0.7f, [this, highestCombo] { bossCombo(highestCombo); });
}

// Only after a chain that has hurt the player.
void GameLayer::bossCombo(int highestCombo) {
    if (hero()->state() != ActionState::Hurt || !canStartCombo(boss())) return;
    if (battleState() != BattleState::Fighting || mind_.enemySkillRunning) return;
    boss()->checkHuongKame();
    boss()->setChainCombo(randomInt(1, highestCombo));
    mind_.enemySkillRunning = true;
    startSpecialCombo(Side::Enemy, boss()->chain().chainCombo);
}

void GameLayer::bossSkillKameNho() {
    if (!mayBossAttack()) return;
    startSmallShot(Side::Enemy);
    // The growth takes exactly as long as the delay before firing, and ends at the size that is
    // fired. Change the two together.
    boss()->skillKameNho()->quaKame->runAction(act::scaleTo(kShotChargeSeconds, units(kShotSize)));
    after(kShotChargeSeconds, [this] { bossKameNhoAttk(); });
}

void GameLayer::bossKameNhoAttk() {
    fireSmallShot(Side::Enemy, kShotSize);
}

void GameLayer::bossSkillKame1() {
    if (!mayBossAttack()) return;
    mind_.enemySkillRunning = true;
    castBeam(Side::Enemy, kSkillLockSeconds);
    // The price of guarding is taken from the player's own matching skill, not from the boss's.
    enableDefendHero(hero()->stats().skills[0].manaCost);
    after(kSkillLockSeconds, [this] { disableDefendHero(); });
}

void GameLayer::bossSkillKame2() {
    if (!mayBossAttack()) return;
    mind_.enemySkillRunning = true;
    hero()->stopAllActions();
    castBall(Side::Enemy);
    after(0.55f, [this] {
        spendMp(Side::Enemy, boss()->stats().skills[1].manaCost);
        enableDefendHero(hero()->stats().skills[1].manaCost);
        // This timer starts inside another, so the guard window closes 0.55 + 2.5 = 3.05 s after
        // the cast.
        after(kSkillLockSeconds, [this] { disableDefendHero(); });
        afterInSpecial(kSkillLockSeconds, [this] { enableButton(); });
    });
    // The stage is stopped just after the enemy steps that castBall sets for 0.6 s.
    after(0.65f, [this] {
        pauseActionAllActionWithoutBoss(2);
        haltIfMoving(Side::Hero);
    });
}

void GameLayer::bossSkillKameSpecial() {
    if (!mayBossAttack()) return;
    mind_.enemySkillRunning = true;
    beginSkillAction(Side::Enemy);
    enableDefendKame(hero()->stats().skills[2].manaCost);
}

}  // namespace qv
