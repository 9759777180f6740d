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
constexpr float kBeamStep = 48;
constexpr float kSmallShotStep = 8;
constexpr float kBallHeight = 100;
constexpr float kBallArrivalMargin = 20;
constexpr float kLowAura = 20;
constexpr float kHighAura = 46;

constexpr float kSkillVoiceDelay = 0.9f;
constexpr float kBallFlightSeconds = 0.4f;
constexpr float kSmallShotLongestSeconds = 5;

void launch(Beam* beam, Vec2 origin) {
    beam->cauKame->setVisible(false);
    beam->setKamePos(origin);
    beam->kameState = KameState::Move;
}

}  // namespace

void Hero::luyenLuc() {
    if (startKiCharge(actions.luyenLucAction)) say(Voice::LuyenLuc);
}

void Hero::luyenLucHero() {
    startKiCharge(actions.luyenSp);
}

bool Hero::startKiCharge(const ActionPtr& action) {
    if (actionState != ActionState::Idle && actionState != ActionState::Walk) return false;
    startStanding(ActionState::KiCharge, action);
    luyen->setVisible(true);
    luyen->setScale(scale());
    sound::effect("aura.wav");
    return true;
}

void Hero::luyenKame() {
    if (!startCharge(ActionState::Kame1Charge, actions.kameLuyenAction)) return;
    flags.activeCombo = true;
    runAction(act::after(kSkillVoiceDelay, [this] { say(Voice::Kame1); }));
}

void Hero::luyenKame12() {
    if (startCharge(ActionState::Kame12Charge, actions.kameLuyenAction12)) flags.activeCombo = true;
}

void Hero::luyenKame2() {
    if (!startCharge(ActionState::Kame2Charge, actions.kameLuyenAction2)) return;
    flags.activeCombo = true;
    runAction(act::after(kSkillVoiceDelay, [this] { say(Voice::Kame2); }));
}

void Hero::luyenKameNho() {
    startCharge(ActionState::KameNhoCharge, actions.kameLuyenActionNho);
}

bool Hero::startCharge(ActionState state, const ActionPtr& action) {
    if (actionState == state) return false;
    say(Voice::LuyenLuc);
    startStanding(state, action);
    sound::effect("changeBeam.wav");
    return true;
}

void Hero::setLuyenPostion(float height) {
    luyen->setVisible(true);
    luyen->setPosition(x(), y() + height * sy);
}

void Hero::moveCauKame() {
    setLuyenPostion(kLowAura);
    luyen->setScale(scale());
    showBeamCharge(skillKame1, {0.9f * sx, 0.9f * sy}, 0);
}

void Hero::moveCauKameB() {
    setLuyenPostion(kHighAura);
    showBeamCharge(skillKame12, {1.5f * sx, 1.5f * sx}, 5);
}

Hero::ChargePoints Hero::checkCauKame() const {
    const FighterBeams& row = HeroKameStyle(assets_.id);
    const Vec2 hand = position() + scaleOf(row.hand.x, row.hand.y);
    return {hand, hand + scaleOf(row.release.x, row.release.y)};
}

void Hero::showBeamCharge(Beam* beam, Vec2 ballScale, float lift) {
    const auto [kameChargeStart, kameChargeEnd] = checkCauKame();
    Sprite* ball = beam->cauKame;
    ball->setScale(ballScale);
    ball->setVisible(true);
    ball->setPosition(kameChargeStart.x, kameChargeStart.y + lift * sy);
    ball->runAction(act::sequence({act::delay(kKameChargeSeconds), act::moveTo(0.12f, kameChargeEnd)}));
}

// The ball is aimed now, long before the throw.
void Hero::moveCauKame2() {
    kame2TargetHero_ = (targetActor ? targetActor->motion : motion).groundPosition;
    setLuyenPostion(kHighAura);
    Sprite* ball = skillKame2->quaKame2;
    ball->setScale(0.28f * sx, 0.3f * sy);
    ball->setVisible(true);
    ball->stopAllActions();
    ball->setPosition(x(), y() + 60 * sy);
    ball->runAction(act::sequence(
        {act::moveTo(0.12f, {x(), y() + kBallHeight * sy}), act::scaleTo(0.5f, {0.68f * sx, 0.68f * sx})}));
    ball->runAction(act::repeatForever(
        act::sequence({act::scaleTo(0.15f, {0.65f * sx, 0.65f * sy}), act::scaleTo(0.15f, {0.55f * sx, 0.55f * sy})})));
}

// The owner grows ball and shot while the charge lasts.
void Hero::moveCauKameNho() {
    if (actionState != ActionState::KameNhoCharge) {
        skillKameNho->kameState = KameState::End;
        return;
    }
    kame2TargetHero_ = position();
    setLuyenPostion(kHighAura);
    luyen->setScale(scale());
    skillKameNho->attackKame->setScale(0.01f * sx, 0.01f * sy);
    skillKameNho->quaKame->setScale(0);
    skillKameNho->quaKame->setVisible(true);
    skillKameNho->quaKame->setPosition(smallShotHand());
}

Vec2 Hero::smallShotHand() const {
    return position() + scaleOf(50, 25);
}

// A charge that was broken off must not leave its ball hanging in the air.
void Hero::dropAbandonedCharges() {
    using enum ActionState;
    const auto keepOnlyIn = [this](Sprite* ball, ActionState charging, ActionState firing) {
        if (actionState != charging && actionState != firing) ball->setVisible(false);
    };
    keepOnlyIn(skillKame1->cauKame, Kame1Charge, Kame1Attack);
    keepOnlyIn(skillKame12->cauKame, Kame12Charge, Kame12Attack);
    keepOnlyIn(skillKame2->quaKame2, Kame2Charge, Kame2Attack);
    keepOnlyIn(skillKameNho->quaKame, KameNhoCharge, KameNhoAttack);
}

void Hero::kameAttack() {
    fire(ActionState::Kame1Attack, actions.kameAttackAction);
}

void Hero::kameAttackB() {
    fire(ActionState::Kame12Attack, actions.kameAttackAction12);
}

void Hero::kameAttack2() {
    fire(ActionState::Kame2Attack, actions.kameAttackAction2);
}

void Hero::kameAttackNho() {
    if (actionState != ActionState::KameNhoCharge) return;
    Sprite* shot = skillKameNho->attackKame;
    shot->setScaleX(shot->scaleX() * skillKameNho->huongKame);
    fire(ActionState::KameNhoAttack, actions.kameAttackActionNho);
}

void Hero::fire(ActionState state, const ActionPtr& action) {
    if (actionState == state) return;
    startStanding(state, action);
    sound::effect("doKame.wav");
}

void Hero::beginKameAttack() {
    launch(skillKame1, position());
}

void Hero::beginKameAttackB() {
    shout(Voice::Kame3);
    launch(skillKame12, {x() + 46 * layout::kBattleZoom * scaleX(), y() + 20 * sy});
}

void Hero::beginKameAttack2() {
    skillKame2->setKamePos({x(), y() + kBallHeight * sy});
    skillKame2->kameState = KameState::Ready;
    const float opponentY = targetActor ? targetActor->y() : y();
    const float tilt = y() > opponentY ? 30 : y() < opponentY ? -15 : 1;
    skillKame2->attackKame2->setRotation(tilt * skillKame2->huongKame);
}

void Hero::beginKameAttackNho() {
    if (actionState != ActionState::KameNhoAttack) {
        skillKameNho->kameState = KameState::End;
        return;
    }
    skillKameNho->setKameNhoPos(smallShotHand());
    skillKameNho->kameState = KameState::Ready;
    skillKameNho->attackKame->setRotation(skillKameNho->huongKame);
    schedule(kSmallShotLongestSeconds, &Hero::checkEndKameNho);
}

void Hero::checkEndKameNho() {
    if (skillKameNho->attackKame->isVisible() || skillKameNho->quaKame->isVisible())
        skillKameNho->kameState = KameState::End;
}

void Hero::idleKameNho() {
    if (actionState == ActionState::KameNhoAttack) idle();
}

void Hero::endKameAttack() {
    luyen->setScale(scale());
    luyen->setVisible(false);
}

// Waves follow the facing of the moment: turning round reverses them.
void Hero::moveWaves() {
    const auto move = [this](Wave* wave, KameState travelling, Sprite* piece, float step, float fromX,
                             KameState atRange) {
        if (!wave->isVisible() || wave->kameState != travelling) return;
        if (!advanceWithinRange(piece, facing(), step * sx, fromX, kWaveRange * sx)) wave->kameState = atRange;
    };
    move(skillKame1, KameState::Move, skillKame1->kameSau, kBeamStep, x(), KameState::End);
    move(skillKame12, KameState::Move, skillKame12->kameSau, kBeamStep, x(), KameState::Reached);
    move(skillKameNho, KameState::Ready, skillKameNho->attackKame, kSmallShotStep, kame2TargetHero_.x, KameState::End);
    skillKame1->revealPassedBody();
    skillKame12->revealPassedBody();
    if (skillKame2->isVisible()) moveBall();
}

void Hero::moveBall() {
    Sprite* ball = skillKame2->attackKame2;
    if (skillKame2->kameState == KameState::Ready) {
        ball->runAction(act::moveTo(kBallFlightSeconds, kame2TargetHero_));
        skillKame2->kameState = KameState::Move;
    }
    if (skillKame2->kameState == KameState::Move && std::abs(ball->x() - kame2TargetHero_.x) <= kBallArrivalMargin * sx)
        skillKame2->kameState = KameState::End;
}

}  // namespace qv
