// How blows and waves land.
#include "battle/hud/battle_units.h"
#include "battle/stage/battle_stage.h"

namespace qv {
namespace {

// How hard a wave shoves, along its direction.
constexpr float kHeavyPush = 0.5f;
constexpr float kLightPush = 0.3f;

// The share of energy left scales the guard: half the mpPercent gives half the value, and with no
// energy it is 0.
float guardOf(const Hero& fighter) {
    return fighter.health().mpPercent * fighter.stats().ki;
}

// endShot() undoes both conditions, so a shot that has struck or clashed is passed over by the
// next meetWaves().
bool isFlying(const KameNho& shot) {
    return shot.kameState == KameState::Ready && shot.attackKame->isVisible();
}

void endShot(KameNho& shot) {
    shot.kameState = KameState::End;
    shot.attackKame->setVisible(false);
}

// A little behind a flying shot.
Vec2 tailOf(const Sprite& shot) {
    // The sign of the x scale picks the side: with a negative scale the subtracted offset turns
    // positive, and the point lies to the right of the shot.
    return shot.position() - units(10 * designScale(shot).x, 0);
}

}  // namespace

// Call it once the damage is dealt. hpPercent is read after setHpProgress() has run; keep that
// order.
void BattleStage::showHealth(Side side) {
    fighter(side)->setHpProgress();
    hud_->setHitPoints(side, fighter(side)->health().hpPercent);
}

// Returns whether the blow did damage; a guard, a target that cannot be hurt and a miss all give
// false. Whoever is not hero() counts as the enemy's side.
bool BattleStage::actionSpriteDidAttack(Hero* attacker) {
    const Side side = attacker == hero() ? Side::Hero : Side::Enemy;
    Hero* target = fighter(opponentOf(side));
    // A guard stops a blow at any distance.
    if (target->state() == ActionState::Defend) {
        blockBlow(side);
        return false;
    }
    if (!canBeHurt(target->state())) return false;
    const auto contact = collisionBetweenAttacker(attacker->position(), attacker->facing(), target->position());
    if (!contact) return false;

    // getDamageNumber() gives null here when all numbers are busy.
    const bool didDamage = attacker->checkSpriteAttack(target, feedback_.getDamageNumber());
    showHealth(opponentOf(side));
    feedback_.showSpark(*contact);
    hud_->showHitWithValue(attacker->chain().hitCombo, side);
    blowDidLand(side);
    return didDamage;
}

// The attacker loses its chain, and the guard pays in energy: 50 attack against 20 defence asks
// spendMp() for 30.
void BattleStage::blockBlow(Side attacker) {
    const Hero* guard = fighter(opponentOf(attacker));
    fighter(attacker)->setChainCombo(0);
    sounds_.play("DoDon.mp3");
    feedback_.showSpark(guard->position() + units(30 * designScale(*guard).x, 15));
    spendMp(opponentOf(attacker), fighter(attacker)->damage().attackDamage - guard->stats().defence);
    blowWasBlocked(attacker);
}

void BattleStage::actionSpriteDidDie(Hero* fallen) {
    if (fallen == hero()) disableButton();
}

// Tests the three waves of one side against the other side's fighter, so one call can land
// several. The opposite direction needs a call of its own.
void BattleStage::meetWaves(Side targetSide) {
    const Side side = opponentOf(targetSide);
    const Hero* attacker = fighter(side);
    const Hero* target = fighter(targetSide);

    const Beam* beam = attacker->skillKame1();
    // `<= Defend` leans on the order of ActionState: a state listed after Defend lets the beam
    // pass. A guarding target is still struck, and damageKame() softens the wave.
    if (beam->kameState == KameState::Move && target->isVisible() && target->state() <= ActionState::Defend &&
        beamReaches(beam->kameSau->position(), attacker->position(), attacker->facing(), target->position()))
        applyWave(side, WaveKind::Beam, attacker->damage().kame1AttackDamage, beam->huongKame);

    // A ball that has arrived hits, wherever its target has gone.
    const Ball* ball = attacker->skillKame2();
    if (ball->kameState == KameState::End && ball->attackKame2->isVisible() && canBeHurt(target->state()) &&
        (target->isVisible() || side == Side::Hero))
        applyWave(side, WaveKind::Ball, attacker->damage().kame2AttackDamage, ball->huongKame);

    if (isFlying(*attacker->skillKameNho()) && target->isVisible()) meetSmallShot(side);
}

// The first match ends the shot: the fighter, then the opposing small shot, then, for the player's
// shot alone, the enemy's beam, which carries on.
void BattleStage::meetSmallShot(Side attacker) {
    const Hero* target = fighter(opponentOf(attacker));
    KameNho& shot = *fighter(attacker)->skillKameNho();
    KameNho& otherShot = *target->skillKameNho();
    const auto touches = [&](const Node& other) {
        return other.isVisible() && shotTouches(shot.attackKame->position(), other.position());
    };

    if (target->state() <= ActionState::Defend && touches(*target)) {
        // Ended before the damage is dealt, so that it cannot strike again on the next call.
        // huongKame stays readable, since endShot() changes only state and visibility.
        endShot(shot);
        applyWave(attacker, WaveKind::SmallShot, smallShotDamage(*fighter(attacker)), shot.huongKame);
        smallShotDidHit();
    } else if (touches(*otherShot.attackKame)) {
        endShot(shot);
        endShot(otherShot);
        feedback_.showClash(attacker == Side::Hero ? tailOf(*otherShot.attackKame)
                                                   : otherShot.attackKame->position() - units(10, 0));
    } else if (attacker == Side::Hero && touches(*target->skillKame1()->kameSau)) {
        endShot(shot);
        feedback_.showClash(tailOf(*shot.attackKame));
    }
}

void BattleStage::applyWave(Side attacker, WaveKind kind, float attackDamage, int direction) {
    const Side targetSide = opponentOf(attacker);
    Hero& target = *fighter(targetSide);
    float damage = waveDamage(kind, attackDamage, fighter(attacker)->stats(), target.stats());
    // damageKame() takes its damage by value, so its reduction for a guard does not come back here
    // and is worked out again below for the number on show.
    if (damageKame(*fighter(attacker), kind, damage < 0 ? 1 : damage, target, direction)) {
        if (target.health().hitPoints > 0) feedback_.showEffDefKame(target);
        spendMp(targetSide, static_cast<float>(kGuardedShare * damage));
        damage = guardedDamage(damage, guardOf(target));
    }
    showHealth(targetSide);
    feedback_.trungDonKame(kind, damage, target.position());
}

// Returns whether the target was guarding.
bool BattleStage::damageKame(const Hero& attacker, WaveKind kind, float damage, Hero& target, int direction) {
    // For direction -1 this is (-0.5, 0). Only the small shot has a softer flinch, (-0.3, 0); for
    // beam and ball the two are the same.
    const Vec2 heavy{kHeavyPush * direction, 0};
    const Vec2 flinch = kind == WaveKind::SmallShot ? Vec2{kLightPush * direction, 0} : heavy;
    // Read before any damage is dealt, as being hurt can change the state.
    const bool guarding = target.state() == ActionState::Defend;
    if (guarding) {
        sounds_.play("DoKame.mp3");
        damage = guardedDamage(damage, guardOf(target));
        target.hurtWithDamage(damage, attacker.attackForce(), flinch);
    } else if (damage > 1 && kind == WaveKind::SmallShot) {
        target.hurtWithDamage(damage, attacker.attackForce(), heavy);
    } else if (damage > 1) {
        target.knockoutWithDamage(damage, heavy);
    }

    // A fatal wave ends in a knockout, guarded or not. An unguarded survivor is hurt once more for
    // 1; at a damage of 1 or less that is its only hurt, because the branches above ask for more
    // than 1.
    if (target.health().hitPoints <= 0)
        target.knockoutWithDamage(damage, heavy);
    else if (!guarding)
        target.hurtWithDamage(1, attacker.attackForce(), flinch);
    return guarding;
}

}  // namespace qv
