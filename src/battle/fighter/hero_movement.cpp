// Walking and running, the motion step, lane changes, facing, and the after-image that goes with every teleport.
#include "battle/fighter/hero.h"
#include "engine/actions.h"

namespace qv {
namespace {

constexpr float kLaneMargin = 5;
constexpr float kHelplessSeconds = 4;
// The last value is the size at which becomePower() leaves the fighter.
constexpr float kPowerPulse[] = {0.47f, 0.42f, 0.52f, 0.47f, 0.57f, 0.52f, 0.58f};

}  // namespace

// A fighter that already walks only gets the new direction, so its animation is not restarted on
// each call.
void Hero::walkWithDirection(Vec2 direction) {
    if (actionState_ == ActionState::Idle || actionState_ == ActionState::Run)
        start(ActionState::Walk, act::repeatForever(actions_.walkAction));
    if (actionState_ == ActionState::Walk) moveWithDirection(direction);
}

void Hero::runWithDirection(Vec2 direction) {
    if (actionState_ != ActionState::Idle && actionState_ != ActionState::Walk) return;
    start(ActionState::Run, act::repeatForever(actions_.runAction));
    moveWithDirection(direction);
}

void Hero::moveWithDirection(Vec2 direction) {
    // walkWithDirection() sets Walk and calls back here, so the detour happens once and ends in
    // the branch below.
    if (actionState_ == ActionState::Idle) {
        walkWithDirection(direction);
    } else if (actionState_ == ActionState::Walk || actionState_ == ActionState::Run) {
        const float speed = actionState_ == ActionState::Run ? runSpeed_ : walkSpeed_;
        // Running speeds up only the x axis; y keeps the walking speed.
        motion_.velocity = {direction.x * speed, direction.y * walkSpeed_};
        flipSpriteForVelocity(motion_.velocity);
    }
}

void Hero::enterFromWithDuration(Vec2 from, Vec2 to, float seconds) {
    // `from` serves only to choose the facing. The move itself starts wherever the sprite is.
    face(to.x > from.x ? 1 : -1);
    start(ActionState::Enter, act::repeatForever(actions_.runAction));
    // followSprite() comes last before idle, so that the ground position matches the point of
    // arrival.
    runAction(thenIdle(act::sequence({act::moveTo(seconds, to), call(&Hero::followSprite)})));
}

void Hero::update1(float seconds) {
    using enum ActionState;
    // Done before the switch, so a spent fighter already falls in this same update.
    collapseIfSpent();
    switch (actionState_) {
        case Walk:
        case Run:
        case RunAttack: travel(seconds); break;
        case KnockedOut: fall(seconds); break;
        case HurtCombo: slide(seconds); break;
        case Enter:
        case Fly: followSprite(); break;
        default: break;
    }
}

void Hero::travel(float seconds) {
    motion_.desiredPosition = motion_.groundPosition + motion_.velocity * seconds;
}

// While an action moves the sprite, the owner's placement must not undo that.
void Hero::followSprite() {
    setGroundPosition(position());
    motion_.desiredPosition = position();
}

// From the upper lane too, the fall ends on the ground lane.
void Hero::fall(float seconds) {
    travel(seconds);
    motion_.jumpVelocity -= gravity_ * seconds;
    motion_.jumpHeight += motion_.jumpVelocity * seconds;
    // Landing needs both: the sprite down at the ground lane and the jump height used up.
    if (y() > kGroundLane * sy || motion_.jumpHeight > 0) return;

    // Both branches clear velocity and jump through stopMoving(). The delegate hears of a death
    // before the fighter is set on the lane below.
    if (health_.hitPoints <= 0)
        die();
    else
        recover();
    // Only y is corrected; x stays where travel() carried it. The shadow is shown again because a
    // move to the upper lane hides it.
    motion_.desiredPosition.y = kGroundLane * sy;
    setGroundPosition(motion_.desiredPosition);
    setPosition(motion_.groundPosition);
    shadow_->setVisible(true);
}

// The lift only times the slide: the fighter does not leave its lane.
void Hero::slide(float seconds) {
    travel(seconds);
    motion_.jumpVelocity -= gravity_ * seconds;
    if (motion_.jumpVelocity > jumpForce_ / 4) return;
    actionState_ = ActionState::Helpless;
    // The fighter stays Helpless for this long, unless another state replaces it first.
    schedule(kHelplessSeconds, &Hero::checkFailCombo3);
}

void Hero::setGroundPosition(Vec2 point) {
    motion_.groundPosition = point;
    shadow_->setPosition(point);
    const auto follow = [&](Sprite* aura, float height) {
        if (!aura->isVisible()) return;
        aura->setPosition(point.x, point.y + height * sx);
        aura->setScaleX(scaleX());
    };
    follow(luaLuc_, 20);
    // The aura's own scale tells which height it needs: up to 0.6 it sits at 20, above that at 46,
    // matching kLowAura and kHighAura.
    follow(luyen_, luyen_->scaleY() <= 0.6 * sy ? 20 : 46);
}

// Both ends count: with sy at 1, a lane at 100 accepts 95 to 105.
bool Hero::checkVitri(float laneY) const {
    return y() >= laneY - kLaneMargin * sy && y() <= laneY + kLaneMargin * sy;
}

void Hero::flyStand() {
    changeLane(kUpperLane);
}

void Hero::downStand() {
    changeLane(kGroundLane);
}

void Hero::changeLane(float lane) {
    if (checkVitri(lane * sy) || actionState_ == ActionState::Fly) return;
    vanish();
    runAction(act::after(0.15f, [this, lane] { moveToLane(lane); }));
    schedule(0.4f, &Hero::endShadowMotion);
}

void Hero::moveToLane(float lane) {
    const Vec2 target{x(), lane * sy};
    if (lane == kUpperLane) shadow_->setVisible(false);
    runAction(act::moveTo(0.15f, target));
    if (luaLuc_->isVisible()) luaLuc_->runAction(act::moveTo(0.2f, target));
}

// An opponent's combo may have left directionX_ at 0, which must not become the scale.
void Hero::flipSpriteForVelocity(Vec2 velocity) {
    // Standing still keeps the current side. With velocity and directionX_ both 0, a negative
    // scaleX() still gives -1; if all three are 0 the result is 1.
    const float lead = velocity.x != 0 ? velocity.x : directionX_ != 0 ? directionX_ : scaleX();
    face(lead < 0 ? -1 : 1);
}

// Sets directionX_ and the scale together so that they agree. side must be 1 or -1, since 0 would
// flatten the sprite.
void Hero::face(int side) {
    directionX_ = kFighterScale * side;
    setScaleX(directionX_ * sx);
}

// An opponent at exactly the same x counts as being on the left. Setting both scales also undoes
// the size left by becomePower(), and the waves take over the new side.
void Hero::checkHuongKame() {
    const int side = !targetActor_ ? facing() : targetActor_->x() > x() ? 1 : -1;
    face(side);
    setScaleY(kFighterScale * sy);
    for (Wave* wave : waves())
        wave->huongKame = side;
}

// Serves for offsets and for scales alike; the facing in the width keeps a scaled sprite turned
// the right way.
Vec2 Hero::scaleOf(float width, float height) const {
    return {width * sx * facing(), height * sy};
}

void Hero::vanish() {
    start(ActionState::Fly, actions_.jumpFallAction);
    shadowMotion(0.1f);
}

void Hero::shadowMotion(float stepSeconds) {
    // Lets throwBack() know that there is an after-image to undo.
    blurred_ = true;
    setOpacity(255);
    runAction(act::fadeTo(0.25f, 1));
    const ActionPtr squash = act::scaleTo(stepSeconds, scaleOf(0.5f, 0.2f));
    const ActionPtr stretch = act::scaleTo(stepSeconds, scaleOf(0.25f, 0.6f));
    runAction(act::repeat(facing() > 0 ? act::sequence({squash, stretch}) : act::sequence({stretch, squash}), 3));
}

void Hero::endMotionShadowCombo() {
    blurred_ = false;
    setScale(scaleOf(kFighterScale, kFighterScale));
    // In the upper lane the shadow stays hidden.
    if (isOnGround()) shadow_->setVisible(true);
    setOpacity(255);
}

void Hero::endShadowMotion() {
    endMotionShadowCombo();
    idle();
}

void Hero::moveToKameSpecial() {
    vanish();
    schedule(0.15f, &Hero::moveSpecial);
    schedule(0.5f, &Hero::becomePower);
    schedule(1, &Hero::luyenKame2);
}

// To a spot between the lanes, on this side of the opponent.
void Hero::moveSpecial() {
    const float opponentX = targetActor_ ? targetActor_->x() : x();
    // With sx at 1 and the opponent at 600, a fighter at 100 goes to 350 and one at 800 goes to
    // 850. Without an opponent it moves 250 to the left.
    const Vec2 target{opponentX + (opponentX >= x() ? -250 : 250) * sx, 110 * sy};
    shadow_->setVisible(false);
    runAction(act::moveTo(0.05f, target));
    luyen_->setVisible(true);
    luyen_->runAction(act::moveTo(0.05f, target));
    luyen_->runAction(act::scaleTo(0.05f, {0.6f * sx, 0.6f * sy}));
}

// The fighter stays enlarged until it next turns to its opponent.
void Hero::becomePower() {
    // This resets the scale, so it has to come before the pulse.
    endMotionShadowCombo();
    runAction(actions_.luyenLucAction);
    std::vector<ActionPtr> pulse;
    for (float size : kPowerPulse)
        pulse.push_back(act::scaleTo(0.03f, scaleOf(size, size)));
    runAction(act::sequence(std::move(pulse)));
}

}  // namespace qv
