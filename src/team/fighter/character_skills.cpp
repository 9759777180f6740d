// A team fighter's three skills and its part in the final clash: power up, charge, fire, and the waves' flight.
#include "common/sound.h"
#include "common/widgets.h"
#include "team/fighter/character.h"

namespace qv {
namespace {

// The charging pose in chargeAndFire and the ball's gathering in chargeBeam both last this long,
// so the ball is complete just as the beam fires.
constexpr float kBeamChargeSeconds = 1.5f;
constexpr float kBeamStep = 100;  // A frame.
constexpr float kBeamRange = 1000;
constexpr float kClashGap = 60;  // In the clash a beam stops once it is this near the centre.

constexpr Vec2 kBallOverhead{0, 200};
constexpr Vec2 kRound3Flame{5, 70};

// Enemies that do not call out their third skill.
constexpr std::string_view kSilentAtThirdSkill[] = {"Frieza", "Cell", "MajinBuu", "KidBuu"};

ActionPtr resize(float seconds, float scale) {
    return scaleToDesign(seconds, {scale, scale});
}

}  // namespace

// Mirrored by facing: 1 gives (300, -240) and -1 gives (-300, -240). Kame2Action flies the ball
// here and update() tests its position for equality with this point, so both must take it from
// this function.
Vec2 ballTarget(int facing) {
    return layout::at({300.0f * facing, -240});
}

ActionPtr Character::chargeAndFire(Step charge, Step fire) {
    return act::sequence({call(charge), frames("kame", 1, 1, kBeamChargeSeconds), call(fire), frames("kame", 2, 1, 1)});
}

void Character::ActionKame1() {
    powerUpThen(act::sequence(
        {chargeAndFire(&Character::LuyenCauKame1, &Character::Kame1Action), call(&Character::IdleActions)}));
}

// The ball's moves in LuyenCauKame2 add up to 1.5 seconds (0.2 + 0.3 + 0.2 + 0.3 + 0.2 + 0.3), so
// the pose of 1.6 seconds lets it finish growing before Kame2Action.
void Character::ActionKame2() {
    powerUpThen(
        act::sequence({call(&Character::LuyenCauKame2), frames("kame", 3, 1, 1.6f), call(&Character::Kame2Action),
                       frames("kame", 4, 1, 0.5f), call(&Character::IdleActions)}));
}

void Character::ActionKame3() {
    powerUpThen(act::sequence(
        {chargeAndFire(&Character::LuyenCauKame3, &Character::Kame3Action), call(&Character::IdleActions)}));
}

void Character::ActionRound3() {
    isRound3_ = true;
    play(act::sequence({call(&Character::ShowRound3Flame), act::delay(0.3f), resize(0.5f, 1.2f), act::delay(0.1f),
                        resize(0.4f, 1), call(&Character::SettleRound3Flame)}));
    runAction(act::sequence({act::delay(0.3f), call(&Character::PlayPowerUpSounds), animations_.luyenLuc,
                             chargeAndFire(&Character::LuyenCauKame3, &Character::Kame3Action),
                             act::call([this] { flameSprite_->setVisible(false); })}));
}

// With the flag cleared, a later third beam runs its full range again and can reach End.
void Character::leaveClash() {
    isRound3_ = false;
    IdleActions();
}

void Character::ShowRound3Flame() {
    showFlame();
    flameSprite_->setScale(layout::scaled(1.1f));
    flameSprite_->setPosition(position() + layout::scaled(kRound3Flame));
    shadowSprite_->setScale(layout::scaled(1.2f));
    shadowSprite_->setPosition(position() + layout::scaled({10, -10}));
}

void Character::SettleRound3Flame() {
    flameSprite_->setScale(layout::factors());
    shadowSprite_->setScale(layout::factors());
    shadowSprite_->setPosition(position() + layout::scaled({10, 0}));
}

void Character::LuyenCauKame1() {
    chargeBeam(*teamKame1_, 1.2f);
}

void Character::LuyenCauKame3() {
    chargeBeam(*teamKame3_, 1.4f);
}

ChargePoints Character::checkCauKame() const {
    return chargePointsOf(beams_.hand, beams_.release, [this](Vec2 offset) { return ahead(offset); });
}

void Character::chargeBeam(Beam& beam, float ballScale) {
    sound::effect("changeBeam.wav");
    gatherBall(*beam.cauKame, layout::scaled(ballScale), checkCauKame(), kBeamChargeSeconds);
}

void Character::Kame1Action() {
    fireBeam(*teamKame1_);
    say(Voice::Kame1);
}

void Character::Kame3Action() {
    fireBeam(*teamKame3_);
    if (facing_ < 0 && std::ranges::count(kSilentAtThirdSkill, assets_.id) == 0) say(Voice::Kame3);
}

// The charge ball gives way to the beam, which starts at the fighter's place. Setting Move comes
// last and hands the beam over to advanceBeam().
void Character::fireBeam(Beam& beam) {
    sound::effect("kameBay.wav");
    beam.cauKame->setVisible(false);
    beam.setKamePos(position());
    beam.kameState = KameState::Move;
}

void Character::LuyenCauKame2() {
    sound::effect("changeBeam.wav");
    Sprite* ball = teamKame2_->quaKame2;
    ball->setScale(layout::factors());
    ball->setVisible(true);
    ball->setPosition(ahead({0, 80}));
    ball->runAction(act::sequence({act::moveTo(0.2f, ahead(kBallOverhead)), resize(0.3f, 1.2f), resize(0.2f, 1),
                                   resize(0.3f, 1.4f), resize(0.2f, 1.2f), resize(0.3f, 1.6f)}));
}

void Character::Kame2Action() {
    sound::effect("kameBay.wav");
    say(Voice::Kame2);
    // The flight begins at the point where LuyenCauKame2 left the charge ball, so the one seems to
    // turn into the other.
    teamKame2_->setKamePos(ahead(kBallOverhead));
    teamKame2_->kameState = KameState::Move;
    teamKame2_->attackKame2->setRotation(15.0f * facing_);
    teamKame2_->attackKame2->runAction(act::moveTo(0.4f, ballTarget(facing_)));
}

void Character::update(float seconds) {
    teamKame1_->update(seconds);
    teamKame2_->update(seconds);
    teamKame3_->update(seconds);
    advanceBeam(*teamKame1_, false);
    advanceBeam(*teamKame3_, isRound3_);
    if (teamKame2_->kameState == KameState::Move && teamKame2_->attackKame2->position() == ballTarget(facing_))
        teamKame2_->kameState = KameState::End;
}

// Moves a flying beam one step per call. An ordinary beam ends once it has gone 1000 design units
// from the fighter, about ten steps of 100. In the clash the negative range halts it 60 short of
// the centre, and it stays in Move, since the result is not looked at there.
void Character::advanceBeam(Beam& beam, bool stopsAtCentre) {
    if (beam.kameState != KameState::Move) return;
    const float sx = layout::factors().x;
    if (stopsAtCentre)
        advanceWithinRange(beam.kameSau, facing_, kBeamStep * sx, layout::at({}).x, -kClashGap * sx);
    else if (!advanceWithinRange(beam.kameSau, facing_, kBeamStep * sx, x(), kBeamRange * sx))
        beam.kameState = KameState::End;
    // Also runs in the step that sets End, so the last stretch of the body is not left out.
    beam.revealPassedBody();
}

}  // namespace qv
