// The four special combos. Each stage does its work and schedules the next:
//
//   1: one heavy strike.
//   2: lift, hop, finisher.
//   3: lift, hop, three strikes, hop, finisher.
//   4: lift, hop, lift, hop, flurry, finisher.
//
// A hop takes the fighter to the far side of its opponent, or ends the combo if the last strike did not connect.
#include "battle/fighter/hero.h"
#include "engine/actions.h"
#include "engine/random.h"

namespace qv {
namespace {

constexpr float kLiftSeconds = 0.18f;
constexpr float kStrikeSeconds = 0.25f;
constexpr float kFlurrySeconds = 1.2f;
constexpr float kFinisherSeconds = 0.5f;
// Short enough to look like a jump in place, but still an action, so stopAllActions() cancels it
// too.
constexpr float kDashSeconds = 0.01f;
constexpr float kGiveUpSeconds = 0.1f;

}  // namespace

// The defaults fit the hop after a lift. The hidden and the reappearing time add up: 0.35 s pass
// before the next strike, both by default and with combo 2's 0.15 and 0.2.
struct Hero::Hop {
    ActionState opponentMustBe = ActionState::HurtCombo;
    // In battle units, and scaled again by directionX_: at a size of 0.42, 193 puts the fighter
    // about 81 units past the opponent.
    float distance = 193;  // Beyond the opponent.
    float hiddenSeconds = 0.2f;
    float reappearSeconds = 0.15f;
    float giveUpSeconds = kGiveUpSeconds;
    Stage nextStrike;
};

// Needs no scheduled end, since both variants finish with idle(), which also clears isCombo.
void Hero::comboSP1() {
    if (!canStartCombo() || actionState_ == ActionState::Hurt || isOpponentIn(ActionState::Defend)) return;
    flags_.isCombo = true;
    comboVariant_ = randomInt(1, 2);
    // Steps from the fighter's own place: twice 0.42 times 10, or 8.4 battle units, in the
    // direction it faces.
    strike(ActionState::ComboSP1, x() + 2 * directionX_ * attackForce_,
           byVariant(actions_.combat1Action, actions_.combat1aAction), Voice::Dam1);
}

// isCombo is not set here but by the hop, once the lift has connected.
void Hero::comboSP2() {
    if (!canStartCombo() || actionState_ == ActionState::Hurt || isOpponentIn(ActionState::Defend)) return;
    comboVariant_ = randomInt(1, 2);
    strike(ActionState::ComboSP, besideOpponent(), byVariant(actions_.combat2Action, actions_.damLenAction),
           Voice::Dam2);
    shadowMotion(0.05f);
    schedule(kLiftSeconds, &Hero::comboSP2End);
}

void Hero::comboSP2End() {
    hop({.hiddenSeconds = 0.15f, .reappearSeconds = 0.2f, .nextStrike = &Hero::attackCbSp2});
}

void Hero::attackCbSp2() {
    // The hop has turned the fighter round, so this step leads back towards the opponent.
    strike(ActionState::ComboSP2Hit, x() + directionX_ * attackForce_,
           byVariant(actions_.daXuongAction, actions_.combat2Action), Voice::Dam2);
    schedule(kFinisherSeconds, &Hero::idle);
}

// Combos 3 and 4 can answer a blow: they start while the fighter is hurt.
void Hero::comboSP3() {
    // A guarding opponent blocks the combo unless the fighter is answering a blow, that is, unless
    // it is Hurt itself.
    if (!canStartCombo() || (isOpponentIn(ActionState::Defend) && actionState_ != ActionState::Hurt)) return;
    comboVariant_ = randomInt(1, 2);
    strike(ActionState::ComboSP, besideOpponent(), byVariant(actions_.combat2Action, actions_.daNgangAction),
           Voice::Dam3);
    schedule(0.05f, &Hero::motionActionSp);
    schedule(kLiftSeconds, &Hero::comboSP3Begin);
}

void Hero::comboSP3Begin() {
    // The opponent is held just when the lift has connected. A successful hop has also proved that
    // targetActor_ is set.
    if (hop({.nextStrike = &Hero::attackCbSp3})) targetActor_->directionX_ = 0;
}

// The three strikes start at 0, 0.25 and 0.5 s, and the next hop is tried at 0.75 s.
void Hero::attackCbSp3() {
    strike(ActionState::ComboSP3Hit, besideOpponent(), byVariant(actions_.combat2Action, actions_.combat8Action),
           Voice::Dam3);
    schedule(kStrikeSeconds, &Hero::attackCbSp3p1);
}

void Hero::attackCbSp3p1() {
    if (!continuesCombo3()) return;
    strike(ActionState::ComboSP3Hit, besideOpponent(), byVariant(actions_.combat5Action, actions_.combat3Action),
           Voice::Dam2);
    schedule(kStrikeSeconds, &Hero::attackCbSp3p2);
}

void Hero::attackCbSp3p2() {
    if (!continuesCombo3()) return;
    strike(ActionState::ComboSP3Hit, besideOpponent(), byVariant(actions_.combat6Action, actions_.combat9Action),
           Voice::Dam3);
    schedule(kStrikeSeconds, &Hero::goAttackSp3);
}

// Looks at the fighter's own state, not the opponent's: a state other than ComboSP3Hit means that
// something took over between two strikes. The after-images are then cleared a tenth of a second
// later.
bool Hero::continuesCombo3() {
    if (actionState_ == ActionState::ComboSP3Hit) return true;
    schedule(kGiveUpSeconds, &Hero::endShadowMotion);
    return false;
}

void Hero::goAttackSp3() {
    // By now the opponent has to be Helpless, not merely in HurtCombo as after a lift.
    hop({.opponentMustBe = ActionState::Helpless,
         .distance = 114,
         .hiddenSeconds = 0.1f,
         .nextStrike = &Hero::attackCbSp3End});
}

// The finisher of combos 3 and 4.
void Hero::attackCbSp3End() {
    // byVariant() gives its first action for 1 alone, so 2 and 3 both choose combat7Action.
    comboVariant_ = randomInt(1, 3);
    // Combo 4 arrives here with its flurry still looping; without this stop it would play on under
    // the finisher.
    stopAllActions();
    actionState_ = ActionState::ComboSP3End;
    runAction(act::moveTo(kDashSeconds, {besideOpponent(), y()}));
    runAction(byVariant(actions_.combat6Action, actions_.combat7Action));
    shout(Voice::Dam2);
    schedule(kFinisherSeconds, &Hero::idle);
}

void Hero::comboSP4() {
    if (!canStartCombo() || actionState_ == ActionState::Defend) return;
    // Holds the opponent from the start, whereas combo 3 waits for the first hop. canStartCombo()
    // has ruled out a null opponent.
    targetActor_->directionX_ = 0;
    strike(ActionState::ComboSP, besideOpponent(), actions_.combat2Action, Voice::Dam2);
    schedule(0.05f, &Hero::motionActionSp);
    schedule(kLiftSeconds, &Hero::comboSP4Begin);
}

void Hero::comboSP4Begin() {
    hop({.giveUpSeconds = 0.18f, .nextStrike = &Hero::comboSP4p2});
}

// The second lift is struck from the far side, and the hop after it brings the fighter back to the
// side it came from.
void Hero::comboSP4p2() {
    strike(ActionState::ComboSP, besideOpponent(), actions_.combat2Action, Voice::Dam3);
    motionActionSp();
    schedule(kLiftSeconds, &Hero::comboSP4p2End);
}

void Hero::comboSP4p2End() {
    hop({.giveUpSeconds = 0.18f, .nextStrike = &Hero::actionSP4});
}

// Every frame of the flurry is a hit frame.
void Hero::actionSP4() {
    // The loop has no end of its own; attackCbSp3End() stops it.
    strike(ActionState::ComboSP4Hit, besideOpponent(), act::repeatForever(actions_.attackAction), Voice::Dam1);
    schedule(kFlurrySeconds, &Hero::attackCbSp3End);
}

// A failed hop leaves state and pose alone and just schedules the cleanup. A successful one goes
// through start(), which drops everything still scheduled, so the plan's nextStrike is the one way
// on.
bool Hero::hop(const Hop& plan) {
    if (!isOpponentIn(plan.opponentMustBe)) {
        schedule(plan.giveUpSeconds, &Hero::endShadowMotion);
        return false;
    }
    start(ActionState::Fly, actions_.jumpFallAction);
    flags_.isCombo = true;
    // Has to be worked out before directionX_ is flipped below, or the fighter would land on the
    // near side.
    runAction(act::moveTo(kDashSeconds, {targetActor_->x() + plan.distance * sx * directionX_, y()}));
    // The sprite's scale and directionX_ change sign together, so that facing() and the steps of
    // later strikes agree.
    setScaleX(-scaleX());
    directionX_ = -directionX_;
    // The plan is captured by value: the callers pass a temporary that is gone when the delay
    // ends.
    runAction(act::after(plan.hiddenSeconds, [this, plan] { reappear(plan.reappearSeconds, plan.nextStrike); }));
    return true;
}

void Hero::reappear(float seconds, Stage nextStrike) {
    endMotionShadowCombo();
    motionActionSp();
    runAction(act::after(seconds, [this, nextStrike] {
        // Comes before the strike because it idles, and idling afterwards would stop the strike's
        // actions.
        endShadowMotion();
        flags_.isCombo = true;  // It has only passed through Idle.
        (this->*nextStrike)();
    }));
}

void Hero::motionActionSp() {
    shadowMotion(0.04f);
}

// Callers rely on this check before they use targetActor_ directly.
bool Hero::canStartCombo() const {
    return targetActor_ && !isDown(actionState_);
}

// False without an opponent. The reference is weak and the stages run later, so each hop asks
// again.
bool Hero::isOpponentIn(ActionState state) const {
    return targetActor_ && targetActor_->actionState_ == state;
}

// Slightly past the opponent in the facing direction: with sx 1, a size of 0.42 and the opponent
// at 300, this is 304.2 facing right and 295.8 facing left. Without an opponent it counts from the
// fighter's own x.
float Hero::besideOpponent() const {
    return (targetActor_ ? targetActor_->x() : x()) + directionX_ * attackForce_;
}

// Returns a reference to one of its arguments, so pass members of actions_ and not temporaries.
const ActionPtr& Hero::byVariant(const ActionPtr& first, const ActionPtr& other) const {
    return comboVariant_ == 1 ? first : other;
}

}  // namespace qv
