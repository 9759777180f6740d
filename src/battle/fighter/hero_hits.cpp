// Being hurt, lifted and knocked out; getting up, and death.
#include "battle/fighter/hero.h"
#include "common/sound.h"
#include "engine/actions.h"

namespace qv {
namespace {

constexpr float kLyingSeconds = 1;
constexpr float kLongestLiftSeconds = 6.8f;

}  // namespace

void Hero::hurtWithDamage(float amount, float push, Vec2 direction) {
    if (!canBeHurt(actionState)) return;
    say(Voice::DinhDon);
    if (actionState == ActionState::Hurt && staggerIntoKnockout(amount, direction)) return;
    if (motion.jumpHeight > 0) {
        knockoutWithDamage(amount, direction);
        return;
    }

    checkHuongKame();
    start(ActionState::Hurt, actions.hurtAction);
    health.hitPoints -= amount;
    motion.desiredPosition = {x() + direction.x * push, y()};
    luyen->setVisible(false);
}

// A blow on a fighter that is still reeling from the last. Returns whether it knocked the fighter out.
bool Hero::staggerIntoKnockout(float amount, Vec2 direction) {
    health.hurtTolerance -= amount;
    if (health.hurtTolerance <= 0)
        knockoutWithDamage(amount, {2 * direction.x, direction.y});
    else if (health.hitPoints <= 0 && !flags.isCombo)
        knockoutWithDamage(amount, direction);
    return actionState == ActionState::KnockedOut;
}

void Hero::knockoutWithDamage(float amount, Vec2 direction) {
    if (canBeKnockedOut(actionState)) throwBack(amount, direction);
    if (actionState != ActionState::KnockedOut) return;
    health.hurtTolerance = health.hurtLimit;
    if (health.hitPoints <= 0) say(Voice::Die);
}

void Hero::throwBack(float amount, Vec2 direction) {
    health.hitPoints -= amount;
    start(ActionState::KnockedOut, actions.knockedOutAction);
    flags.isCombo = false;
    if (blurred_) endMotionShadowCombo();

    const Vec2 speed = direction * runSpeed_;
    motion.jumpVelocity = jumpForce_ / 2;
    if (y() > kGroundLane * sy)
        motion.velocity = {speed.x, speed.y / 2};
    else
        motion.velocity = {static_cast<float>(2 * speed.x / 1.2), static_cast<float>(speed.y / 1.2)};
    flipSpriteForVelocity(-motion.velocity);
    sound::effect("nga.wav");
    luyen->setVisible(false);
}

void Hero::hurtComboWithDamage(float amount, Lift lift, Vec2 direction) {
    if (!canBeHurt(actionState)) return;
    checkHuongKame();
    start(ActionState::HurtCombo, actions.hurtCbAction);
    health.hitPoints -= amount;
    motion.jumpVelocity = lift == Lift::High ? jumpForce_ : jumpForce_ / 2;
    motion.velocity = {2 * direction.x * runSpeed_, direction.y * runSpeed_};
    flipSpriteForVelocity(-motion.velocity);
    luyen->setVisible(false);
    schedule(kLongestLiftSeconds, &Hero::checkFailCombo);
}

// A combo can take the last hit points and then miss its finisher.
void Hero::collapseIfSpent() {
    using enum ActionState;
    if (health.hitPoints > 0 || (actionState != Idle && actionState != Walk && actionState != Defend)) return;
    checkHuongKame();
    knockoutWithDamage(0, {-2 * directionX, 0});
}

void Hero::checkFailCombo() {
    if (actionState == ActionState::HurtCombo) idle();
}

void Hero::checkFailCombo3() {
    if (actionState == ActionState::Helpless) idle();
}

void Hero::stopMoving() {
    motion.velocity = {};
    motion.jumpHeight = 0;
    motion.jumpVelocity = 0;
}

void Hero::die() {
    luaLuc->setVisible(false);
    luyen->setVisible(false);
    actionState = ActionState::Dead;
    stopMoving();
    health.hitPoints = 0;
    if (delegate) delegate->actionSpriteDidDie(this);
    runAction(actions.dieAction);
}

void Hero::recover() {
    actionState = ActionState::None;
    stopMoving();
    schedule(kLyingSeconds, &Hero::getUp);
}

void Hero::getUp() {
    if (actionState != ActionState::None) return;
    actionState = ActionState::GetUp;
    if (!flags.notKnock) runAction(actions.recoverAction);
}

void Hero::jumpLand() {
    if (actionState != ActionState::GetUp) return;
    stopMoving();
    actionState = ActionState::JumpLand;
    runAction(actions.jumpLandAction);
}

}  // namespace qv
