// Being hurt, lifted and knocked out; getting up, and death.
#include "battle/fighter/hero.h"
#include "common/sound.h"
#include "engine/actions.h"

namespace qv {
namespace {

constexpr float kLyingSeconds = 1;
constexpr float kLongestLiftSeconds = 6.8f;

}  // namespace

// A blow takes one of three ways: it breaks a reeling fighter's tolerance, knocks down one that is
// in the air, or merely hurts. Hit points are taken once on each way, here or in throwBack().
void Hero::hurtWithDamage(float amount, float push, Vec2 direction) {
    if (!canBeHurt(actionState_)) return;
    say(Voice::DinhDon);
    if (actionState_ == ActionState::Hurt && staggerIntoKnockout(amount, direction)) return;
    if (motion_.jumpHeight > 0) {
        knockoutWithDamage(amount, direction);
        return;
    }

    checkHuongKame();
    start(ActionState::Hurt, actions_.hurtAction);
    health_.hitPoints -= amount;
    motion_.desiredPosition = {x() + direction.x * push, y()};
    luyen_->setVisible(false);
}

// A blow on a fighter that is still reeling from the last. Returns whether it knocked the fighter out.
bool Hero::staggerIntoKnockout(float amount, Vec2 direction) {
    // Only blows landing during Hurt wear this down. With 30 left, blows of 12 leave 18, 6 and -6,
    // so the third knocks out. While isCombo is set, lack of hit points alone does not.
    health_.hurtTolerance -= amount;
    if (health_.hurtTolerance <= 0)
        knockoutWithDamage(amount, {2 * direction.x, direction.y});
    else if (health_.hitPoints <= 0 && !flags_.isCombo)
        knockoutWithDamage(amount, direction);
    // The state is asked, not the branch taken, because knockoutWithDamage() can decline to throw
    // the fighter.
    return actionState_ == ActionState::KnockedOut;
}

void Hero::knockoutWithDamage(float amount, Vec2 direction) {
    if (canBeKnockedOut(actionState_)) throwBack(amount, direction);
    // Also passes for a fighter that was already down and was not thrown again; its tolerance is
    // refilled all the same.
    if (actionState_ != ActionState::KnockedOut) return;
    health_.hurtTolerance = health_.hurtLimit;
    if (health_.hitPoints <= 0) say(Voice::Die);
}

void Hero::throwBack(float amount, Vec2 direction) {
    health_.hitPoints -= amount;
    start(ActionState::KnockedOut, actions_.knockedOutAction);
    flags_.isCombo = false;
    // Without this a fighter struck during its after-image would stay faded and squashed.
    if (blurred_) endMotionShadowCombo();

    const Vec2 speed = direction * runSpeed_;
    motion_.jumpVelocity = jumpForce_ / 2;
    // With speed.x at 240, a fighter above the ground lane flies at 240, one on it at 400.
    if (y() > kGroundLane * sy)
        motion_.velocity = {speed.x, speed.y / 2};
    else
        motion_.velocity = {static_cast<float>(2 * speed.x / 1.2), static_cast<float>(speed.y / 1.2)};
    // The velocity is negated so that the fighter faces the blow while flying backwards.
    flipSpriteForVelocity(-motion_.velocity);
    sound::effect("nga.wav");
    luyen_->setVisible(false);
}

void Hero::hurtComboWithDamage(float amount, Lift lift, Vec2 direction) {
    if (!canBeHurt(actionState_)) return;
    checkHuongKame();
    start(ActionState::HurtCombo, actions_.hurtCbAction);
    health_.hitPoints -= amount;
    // slide() lasts until this has dropped to a quarter of jumpForce_. From the full force that is
    // three times as long as from half.
    motion_.jumpVelocity = lift == Lift::High ? jumpForce_ : jumpForce_ / 2;
    motion_.velocity = {2 * direction.x * runSpeed_, direction.y * runSpeed_};
    flipSpriteForVelocity(-motion_.velocity);
    luyen_->setVisible(false);
    schedule(kLongestLiftSeconds, &Hero::checkFailCombo);
}

// A combo can take the last hit points and then miss its finisher.
void Hero::collapseIfSpent() {
    using enum ActionState;
    if (health_.hitPoints > 0 || (actionState_ != Idle && actionState_ != Walk && actionState_ != Defend)) return;
    checkHuongKame();
    // The fighter has just been turned to its opponent, so minus directionX_ throws it away from
    // there. The amount is 0 because the hit points are already gone.
    knockoutWithDamage(0, {-2 * directionX_, 0});
}

// Normally slide() has moved on to Helpless by then and the timer finds nothing to do.
void Hero::checkFailCombo() {
    if (actionState_ == ActionState::HurtCombo) idle();
}

void Hero::checkFailCombo3() {
    if (actionState_ == ActionState::Helpless) idle();
}

void Hero::stopMoving() {
    motion_.velocity = {};
    motion_.jumpHeight = 0;
    motion_.jumpVelocity = 0;
}

void Hero::die() {
    luaLuc_->setVisible(false);
    luyen_->setVisible(false);
    actionState_ = ActionState::Dead;
    stopMoving();
    // Blows subtract without a lower limit, so the value can be negative here.
    health_.hitPoints = 0;
    if (delegate_) delegate_->actionSpriteDidDie(this);
    runAction(actions_.dieAction);
}

// None marks the time on the ground. getUp() goes on only if that state still holds, and
// jumpLand() only from GetUp.
void Hero::recover() {
    actionState_ = ActionState::None;
    stopMoving();
    schedule(kLyingSeconds, &Hero::getUp);
}

void Hero::getUp() {
    if (actionState_ != ActionState::None) return;
    actionState_ = ActionState::GetUp;
    if (!flags_.notKnock) runAction(actions_.recoverAction);
}

void Hero::jumpLand() {
    if (actionState_ != ActionState::GetUp) return;
    stopMoving();
    actionState_ = ActionState::JumpLand;
    runAction(actions_.jumpLandAction);
}

}  // namespace qv
