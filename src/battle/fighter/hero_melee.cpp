// The chain of five blows, the run attack, and what any blow does when it connects.
#include <algorithm>

#include "battle/effects/damage_number.h"
#include "battle/fighter/fighter_rules.h"
#include "battle/fighter/hero.h"
#include "common/stat_texts.h"

namespace qv {
namespace {

constexpr int kChainLength = 5;
constexpr float kChainHitDelay = 0.4f;
constexpr float kChainEndDelay = 0.8f;
// How long after a blow has connected the chain, and the hit counter, can go on.
constexpr float kWindowSeconds = 1;

// Pointers to members let one constant table serve every fighter: each blow is looked up in the
// fighter's own actions_.
struct ChainBlow {
    ActionState state;
    ActionPtr HeroActions::*firstSet;
    ActionPtr HeroActions::*secondSet;
    Voice voice;
};

// Row order is chain order, as chainCombo minus 1 is the index.
constexpr ChainBlow kChain[kChainLength] = {
    {ActionState::Attack1, &HeroActions::damNgangAction, &HeroActions::daNgangAction, Voice::Dam1},
    {ActionState::Attack2, &HeroActions::daNgangAction, &HeroActions::damNgangAction, Voice::Dam2},
    {ActionState::Attack3, &HeroActions::damNgangAction, &HeroActions::daNgangAction, Voice::Dam1},
    {ActionState::Attack4, &HeroActions::daLenAction, &HeroActions::damLenAction, Voice::Dam2},
    {ActionState::Attack5, &HeroActions::damXuongAction, &HeroActions::daXuongAction, Voice::Dam3},
};

}  // namespace

void Hero::attack(Vec2 direction) {
    if (actionState_ == ActionState::Run) {
        runAttack();
    } else if ((actionState_ == ActionState::Idle || actionState_ == ActionState::Walk) && chain_.attackCooldown <= 0) {
        // The chain goes on only while the window of a connected blow is open. After blow 2
        // connects, a timely attack plays blow 3 and a late one blow 1. Blow 5 is followed by blow
        // 1 as well.
        const bool goesOn = chain_.chainWindow > 0 && chain_.dHit && chain_.chainCombo < kChainLength;
        chain_.chainCombo = goesOn ? chain_.chainCombo + 1 : 1;
        randomAtackFirst(direction);
    }
}

// Plays blow number chainCombo.
void Hero::randomAtackFirst(Vec2 direction) {
    // chainCombo must be 1 to 5 here, which attack() ensures; 0 would read before the table.
    const ChainBlow& blow = kChain[chain_.chainCombo - 1];
    strike(blow.state, x() + direction.x * attackForce_, actions_.*(chain_.secondSet ? blow.secondSet : blow.firstSet),
           blow.voice);

    const bool isLast = chain_.chainCombo == kChainLength;
    chain_.attackCooldown = isLast ? kChainEndDelay : kChainHitDelay;
    // The sets swap only after a fifth blow, so a chain that breaks off earlier starts again with
    // the same set.
    if (isLast) chain_.secondSet = !chain_.secondSet;
}

void Hero::strike(ActionState state, float atX, const ActionPtr& action, Voice voice) {
    start(state, action);
    motion_.desiredPosition = {atX, y()};
    shout(voice);
}

// It keeps the speed of the run.
void Hero::runAttack() {
    start(ActionState::RunAttack, actions_.runAttackAction);
}

// Blows are timed by the animation: showing a hit frame is what reports the attack. The state is
// checked too, so a hit frame shown outside an attack does nothing. The owner's answer opens the
// window that attack() reads for the next blow.
void Hero::setSpriteFrame(const SpriteFrame* frame) {
    Sprite::setSpriteFrame(frame);
    if (!delegate_ || !isAttacking(actionState_) || std::ranges::count(hitFrames_, frame) == 0) return;
    if (delegate_->actionSpriteDidAttack(this)) chain_.chainWindow = kWindowSeconds;
}

bool Hero::checkSpriteAttack(Hero* target, DamageNumber* number) {
    const bool isChainBlow = !isComboStrike(actionState_) && actionState_ != ActionState::RunAttack;
    // With no chain begun there is no blow to deal.
    if (isChainBlow && chain_.chainCombo == 0) return false;

    // An amount of 0 leaves target and counters untouched and returns false, yet the number is
    // still shown and the health bar refreshed.
    const float amount = blowDamage(actionState_, damage_, target->stats_.defence);
    if (amount > 0) {
        applyBlow(target, amount);
        chain_.dHit = true;
        ++chain_.hitCombo;
        chain_.hitCounterWindow = kWindowSeconds;
    }
    if (number) number->showWithValue(wholePart(amount), target->position());
    target->setHpProgress();
    return amount > 0;
}

// The attacker's state selects the reaction: combo strikes that finish knock out, those that lift
// use hurtComboWithDamage(), and the push goes the way the attacker faces.
void Hero::applyBlow(Hero* target, float amount) {
    using enum ActionState;
    const Vec2 ahead{directionX_, 0};
    const Vec2 comboPush = ahead * 2.75f;
    switch (actionState_) {
        case ComboSP1:
        case ComboSP2Hit:
        case ComboSP3End: target->knockoutWithDamage(amount, comboPush); break;
        case ComboSP: target->hurtComboWithDamage(amount, Lift::High, comboPush); break;
        case ComboSP3Hit: target->hurtComboWithDamage(amount, Lift::Low, comboPush); break;
        case ComboSP4Hit: target->hurtWithDamage(amount, attackForce_, ahead); break;
        default:
            // An ordinary blow knocks out when it is a run attack, the fifth of the chain, or
            // takes the last hit points: 12 left against a blow of 12 is enough.
            if (actionState_ == RunAttack || chain_.chainCombo == kChainLength || target->health_.hitPoints <= amount)
                target->knockoutWithDamage(amount, ahead * 2);
            else
                target->hurtWithDamage(amount, attackForce_, ahead);
    }
}

}  // namespace qv
