// The ki charge, and the charging, firing and travel of the four waves.
#include <cmath>

#include "battle/fighter/beam_table.h"
#include "battle/fighter/hero.h"
#include "common/layout.h"
#include "common/sound.h"
#include "engine/actions.h"

namespace qv {
namespace {

// In battle units; steps are per frame.
constexpr float kWaveRange = 500;
// At 48 a frame a beam needs about 11 frames to cover kWaveRange; the small shot, at 8, needs
// about 63.
constexpr float kBeamStep = 48;
constexpr float kSmallShotStep = 8;
constexpr float kBallHeight = 100;
constexpr float kBallArrivalMargin = 20;
constexpr float kLowAura = 20;
constexpr float kHighAura = 46;

constexpr float kSkillVoiceDelay = 0.9f;
constexpr float kBallFlightSeconds = 0.4f;
constexpr float kSmallShotLongestSeconds = 5;

// The position is set before the state, because moveWaves() advances a visible wave as soon as its
// state is Move.
void launch(Beam* beam, Vec2 origin) {
    beam->cauKame->setVisible(false);
    beam->setKamePos(origin);
    beam->kameState = KameState::Move;
}

}  // namespace

// The voice is heard only if the charge really began, so a call in the middle of an attack stays
// silent.
void Hero::luyenLuc() {
    if (startKiCharge(actions_.luyenLucAction)) say(Voice::LuyenLuc);
}

void Hero::luyenLucHero() {
    startKiCharge(actions_.luyenSp);
}

// Outside Idle and Walk this returns false and changes nothing.
bool Hero::startKiCharge(const ActionPtr& action) {
    if (actionState_ != ActionState::Idle && actionState_ != ActionState::Walk) return false;
    startStanding(ActionState::KiCharge, action);
    luyen_->setVisible(true);
    luyen_->setScale(scale());
    sound::effect("aura.wav");
    return true;
}

// A call during the charge returns early, so neither the animation nor the delayed voice is
// started a second time.
void Hero::luyenKame() {
    if (!startCharge(ActionState::Kame1Charge, actions_.kameLuyenAction)) return;
    flags_.activeCombo = true;
    runAction(act::after(kSkillVoiceDelay, [this] { say(Voice::Kame1); }));
}

void Hero::luyenKame12() {
    if (startCharge(ActionState::Kame12Charge, actions_.kameLuyenAction12)) flags_.activeCombo = true;
}

void Hero::luyenKame2() {
    if (!startCharge(ActionState::Kame2Charge, actions_.kameLuyenAction2)) return;
    flags_.activeCombo = true;
    runAction(act::after(kSkillVoiceDelay, [this] { say(Voice::Kame2); }));
}

void Hero::luyenKameNho() {
    startCharge(ActionState::KameNhoCharge, actions_.kameLuyenActionNho);
}

// Refuses only the state that is already running. No other state is checked here, so the caller
// decides when a charge may begin.
bool Hero::startCharge(ActionState state, const ActionPtr& action) {
    if (actionState_ == state) return false;
    say(Voice::LuyenLuc);
    startStanding(state, action);
    sound::effect("changeBeam.wav");
    return true;
}

void Hero::setLuyenPostion(float height) {
    luyen_->setVisible(true);
    luyen_->setPosition(x(), y() + height * sy);
}

void Hero::moveCauKame() {
    setLuyenPostion(kLowAura);
    luyen_->setScale(scale());
    showBeamCharge(skillKame1_, {0.9f * sx, 0.9f * sy}, 0);
}

void Hero::moveCauKameB() {
    setLuyenPostion(kHighAura);
    showBeamCharge(skillKame12_, {1.5f * sx, 1.5f * sx}, 5);
}

// Turns the table's hand and release offsets into points around the fighter. scaleOf() mirrors the
// x offset with the facing, so one row serves both sides.
ChargePoints Hero::checkCauKame() const {
    const FighterBeams& row = HeroKameStyle(assets_.id);
    return chargePointsOf(row.hand, row.release,
                          [this](Vec2 offset) { return position() + scaleOf(offset.x, offset.y); });
}

// The lift raises only the point where the ball starts to gather; the release point stays as the
// table gives it.
void Hero::showBeamCharge(Beam* beam, Vec2 ballScale, float lift) {
    ChargePoints points = checkCauKame();
    points.start.y += lift * sy;
    gatherBall(*beam->cauKame, ballScale, points, kKameChargeSeconds);
}

// The ball is aimed now, long before the throw.
void Hero::moveCauKame2() {
    // The aim is the opponent's ground position, not that of its sprite. Without an opponent the
    // fighter's own spot is used. moveCauKameNho() stores something else in the same field.
    kame2TargetHero_ = (targetActor_ ? targetActor_->motion_ : motion_).groundPosition;
    setLuyenPostion(kHighAura);
    Sprite* ball = skillKame2_->quaKame2;
    ball->setScale(0.28f * sx, 0.3f * sy);
    ball->setVisible(true);
    // The pulse below repeats forever, so the one from the previous charge has to be stopped
    // before a new one starts.
    ball->stopAllActions();
    ball->setPosition(x(), y() + 60 * sy);
    // The ball rises from 60 to kBallHeight, the height at which beginKameAttack2() releases it.
    // If the two differed, the ball would jump at the throw.
    ball->runAction(act::sequence(
        {act::moveTo(0.12f, {x(), y() + kBallHeight * sy}), act::scaleTo(0.5f, {0.68f * sx, 0.68f * sx})}));
    ball->runAction(act::repeatForever(
        act::sequence({act::scaleTo(0.15f, {0.65f * sx, 0.65f * sy}), act::scaleTo(0.15f, {0.55f * sx, 0.55f * sy})})));
}

// The owner grows ball and shot while the charge lasts.
void Hero::moveCauKameNho() {
    // The charge may have been broken off before this step is reached. The wave is then ended
    // instead of being shown.
    if (actionState_ != ActionState::KameNhoCharge) {
        skillKameNho_->kameState = KameState::End;
        return;
    }
    // Not a target here: it is the origin from which moveWaves() measures the small shot's range,
    // kept so that later movement of the fighter does not shift it.
    kame2TargetHero_ = position();
    setLuyenPostion(kHighAura);
    luyen_->setScale(scale());
    skillKameNho_->attackKame->setScale(0.01f * sx, 0.01f * sy);
    skillKameNho_->quaKame->setScale(0);
    skillKameNho_->quaKame->setVisible(true);
    skillKameNho_->quaKame->setPosition(smallShotHand());
}

Vec2 Hero::smallShotHand() const {
    return position() + scaleOf(50, 25);
}

// A charge that was broken off must not leave its ball hanging in the air.
void Hero::dropAbandonedCharges() {
    using enum ActionState;
    // Each ball may show only in its own charge and the attack that follows. A fighter hurt during
    // Kame1Charge is in Hurt, which is neither, so cauKame is hidden. The wave's kameState is left
    // alone.
    const auto keepOnlyIn = [this](Sprite* ball, ActionState charging, ActionState firing) {
        if (actionState_ != charging && actionState_ != firing) ball->setVisible(false);
    };
    keepOnlyIn(skillKame1_->cauKame, Kame1Charge, Kame1Attack);
    keepOnlyIn(skillKame12_->cauKame, Kame12Charge, Kame12Attack);
    keepOnlyIn(skillKame2_->quaKame2, Kame2Charge, Kame2Attack);
    keepOnlyIn(skillKameNho_->quaKame, KameNhoCharge, KameNhoAttack);
}

void Hero::kameAttack() {
    fire(ActionState::Kame1Attack, actions_.kameAttackAction);
}

void Hero::kameAttackB() {
    fire(ActionState::Kame12Attack, actions_.kameAttackAction12);
}

void Hero::kameAttack2() {
    fire(ActionState::Kame2Attack, actions_.kameAttackAction2);
}

// Unlike the other three, this shot can only follow its own charge.
void Hero::kameAttackNho() {
    if (actionState_ != ActionState::KameNhoCharge) return;
    Sprite* shot = skillKameNho_->attackKame;
    // Mirrors the shot to the side kept in huongKame. This must happen once per shot: with
    // huongKame -1 a scale of 0.8 becomes -0.8, and a second pass would turn it back. The state
    // check above prevents that, since fire() leaves KameNhoCharge.
    shot->setScaleX(shot->scaleX() * skillKameNho_->huongKame);
    fire(ActionState::KameNhoAttack, actions_.kameAttackActionNho);
}

// A repeated call in the same attack is ignored, so the animation and sound do not restart.
void Hero::fire(ActionState state, const ActionPtr& action) {
    if (actionState_ == state) return;
    startStanding(state, action);
    sound::effect("doKame.wav");
}

void Hero::beginKameAttack() {
    launch(skillKame1_, position());
}

void Hero::beginKameAttackB() {
    shout(Voice::Kame3);
    // scaleX() carries the sign that face() gave it, which puts the 46 ahead of the fighter on
    // either side.
    launch(skillKame12_, {x() + 46 * layout::kBattleZoom * scaleX(), y() + 20 * sy});
}

void Hero::beginKameAttack2() {
    skillKame2_->setKamePos({x(), y() + kBallHeight * sy});
    // Ready only arms the ball; moveBall() starts the flight and switches to Move.
    skillKame2_->kameState = KameState::Ready;
    const float opponentY = targetActor_ ? targetActor_->y() : y();
    // Tilts by 30 when the fighter is above its opponent, by -15 when below and by 1 when level or
    // without an opponent. The product with huongKame mirrors it: above and facing left gives -30.
    const float tilt = y() > opponentY ? 30 : y() < opponentY ? -15 : 1;
    skillKame2_->attackKame2->setRotation(tilt * skillKame2_->huongKame);
}

// A fighter that has left KameNhoAttack before the release loses the shot.
void Hero::beginKameAttackNho() {
    if (actionState_ != ActionState::KameNhoAttack) {
        skillKameNho_->kameState = KameState::End;
        return;
    }
    skillKameNho_->setKameNhoPos(smallShotHand());
    skillKameNho_->kameState = KameState::Ready;
    skillKameNho_->attackKame->setRotation(skillKameNho_->huongKame);
    schedule(kSmallShotLongestSeconds, &Hero::checkEndKameNho);
}

// Ends a small shot that is still showing when its longest time is up. With shot and ball both
// hidden nothing changes.
void Hero::checkEndKameNho() {
    if (skillKameNho_->attackKame->isVisible() || skillKameNho_->quaKame->isVisible())
        skillKameNho_->kameState = KameState::End;
}

// The state check keeps a late call from pulling the fighter out of whatever it has begun since.
void Hero::idleKameNho() {
    if (actionState_ == ActionState::KameNhoAttack) idle();
}

void Hero::endKameAttack() {
    // moveSpecial() shrinks the aura, and moveCauKameB() and moveCauKame2() show it without
    // setting a scale, so the size is put back here.
    luyen_->setScale(scale());
    luyen_->setVisible(false);
}

// Waves follow the facing of the moment: turning round reverses them.
void Hero::moveWaves() {
    // The step is not multiplied by elapsed time, so speed follows the number of calls. A wave is
    // moved only while visible and in its travelling state, and takes atRange once
    // advanceWithinRange() returns false.
    const auto move = [this](Wave* wave, KameState travelling, Sprite* piece, float step, float fromX,
                             KameState atRange) {
        if (!wave->isVisible() || wave->kameState != travelling) return;
        if (!advanceWithinRange(piece, facing(), step * sx, fromX, kWaveRange * sx)) wave->kameState = atRange;
    };
    move(skillKame1_, KameState::Move, skillKame1_->kameSau, kBeamStep, x(), KameState::End);
    move(skillKame12_, KameState::Move, skillKame12_->kameSau, kBeamStep, x(), KameState::Reached);
    // Beams measure their range from where the fighter stands now, the small shot from the origin
    // stored at its charge.
    move(skillKameNho_, KameState::Ready, skillKameNho_->attackKame, kSmallShotStep, kame2TargetHero_.x,
         KameState::End);
    skillKame1_->revealPassedBody();
    skillKame12_->revealPassedBody();
    if (skillKame2_->isVisible()) moveBall();
}

void Hero::moveBall() {
    Sprite* ball = skillKame2_->attackKame2;
    // Leaving Ready at once ensures that the flight is started a single time. The arrival test
    // below runs in the same call and compares x alone, so a ball already within 20 units of its
    // target ends immediately.
    if (skillKame2_->kameState == KameState::Ready) {
        ball->runAction(act::moveTo(kBallFlightSeconds, kame2TargetHero_));
        skillKame2_->kameState = KameState::Move;
    }
    if (skillKame2_->kameState == KameState::Move &&
        std::abs(ball->x() - kame2TargetHero_.x) <= kBallArrivalMargin * sx)
        skillKame2_->kameState = KameState::End;
}

}  // namespace qv
