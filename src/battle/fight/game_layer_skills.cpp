// The second skill, and the third with its answer and its struggle, for either side.
//
// A third skill goes like this. Its actor fills the screen, charges and fires. When the beam has left the screen the
// battle takes over: a defender that counters does the same, and the two beams meet in a struggle. The beam that goes
// through then finds its victim alone on the screen, and a second later both fighters are back where they stood.
#include "battle/fight/game_layer.h"
#include "battle/hud/battle_units.h"
#include "engine/actions.h"
#include "engine/random.h"

namespace qv {
namespace {

constexpr float kCloseUpScale = 0.8f;
constexpr float kCloseUpSeconds = 0.8f;
constexpr float kCloseUpHeight = -80;  // From the screen's centre.
constexpr float kBeamHeight = 22;

void setShown(Hero& fighter, bool shown) {
    fighter.setVisible(shown);
    fighter.showChargeAura(shown);
}

// Back to its usual size, and down to the ground.
void resetHeroSpecial(Hero& fighter) {
    fighter.setScale(units(kFighterScale * fighter.facing(), kFighterScale));
    fighter.fitChargeAura();
    fighter.downStand();
}

// A fighter may be caught falling or between the lanes.
Vec2 restingPlaceOf(const Hero& fighter) {
    const bool high = fighter.motion().groundPosition.y > units((kGroundLane + kUpperLane) / 2).y;
    return {fighter.x(), units(high ? kUpperLane : kGroundLane).y};
}

}  // namespace

void GameLayer::castBall(Side side) {
    Hero* caster = fighter(side);
    caster->checkHuongKame();
    beginSpecial(side);
    caster->moveToKameSpecial();
    after(0.6f, [this, side] { runTitleSkill(side, fighter(side)->stats().skills[1].name); });
    after(side == Side::Hero ? 0.65f : 0.6f, [this, side] {
        enableBgSpecial(fighter(side)->position());
        moveAvA(side, *fighter(side));
    });
}

// The enemy's answer to the player's ball, whose hit ends the guard.
void GameLayer::actionSkill2() {
    haltIfMoving(Side::Enemy);
    if (canBossReact() && enemyEnergy() > boss()->stats().skills[1].manaCost && randomInt(1, 5) % 2 == 1)
        boss()->defendAttack();
    pauseActionAllActionWithoutHero(2);
}

void GameLayer::beginSkillAction(Side actor) {
    thirdSkill_ = {.actor = actor, .posBeforeSpecial = {restingPlaceOf(*hero()), restingPlaceOf(*boss())}};
    Hero* performer = fighter(actor);
    performer->checkHuongKame();
    beginSpecial(actor);
    enableBgSpecialVS(*performer);

    const Side defender = opponentOf(actor);
    fighter(defender)->putAt(thirdSkill_.posBeforeSpecial[defender]);
    fighter(defender)->restartIdle();
    chargeThirdSkill(actor);
    after(1, [this] { kameSpecialActor(); });
}

void GameLayer::enableBgSpecialVS(const Hero& performer) {
    setSpecialActive();
    enableBgSpecial({performer.x(), unitsFromCentre(0, -50).y}, 2.8f);
    setViewpointCenter(performer.position());
}

// The fighter has the screen to itself, and backs away while it grows.
void GameLayer::chargeThirdSkill(Side side) {
    Hero* performer = fighter(side);
    const HeroSkill& skill = performer->stats().skills[2];
    spendMp(side, skill.manaCost);
    setShown(*performer, true);
    setShown(*fighter(opponentOf(side)), false);

    const float facing = performer->facing();
    performer->setY(unitsFromCentre(0, kCloseUpHeight).y);
    performer->hoverInPowerPose();
    performer->runAction(act::scaleTo(kCloseUpSeconds, units(kCloseUpScale * facing, kCloseUpScale)));
    performer->runAction(act::moveTo(kCloseUpSeconds, performer->position() - units(150 * facing, 0)));
    performer->growChargeAura(kCloseUpSeconds, units(kCloseUpScale));

    after(2, [this, side, &skill] {
        moveAvA(side, *fighter(side));
        runTitleSkill(side, skill.name);
    });
}

void GameLayer::updateKameVS(float seconds) {
    for (Side side : kSides)
        watchWaves(side);
    specialBeam_.revealSegments();

    VsStep& step = thirdSkill_.vsStep;
    if (step == VsStep::Flying && specialBeam_.flyThrough(fighter(opponentOf(thirdSkill_.shooter))->x()))
        hitWithThirdSkill();
    if (step == VsStep::ClosingIn && specialBeam_.closeIn()) {
        struggle_.begin(thirdSkill_.actor);
        step = VsStep::Struggle;
    }
    if (step == VsStep::Struggle)
        if (const auto winner = struggle_.update(seconds)) sendBeamThrough(*winner, 280);
}

// A skill's staging ends with its wave.
void GameLayer::watchWaves(Side side) {
    Hero* owner = fighter(side);
    const bool ballHasLanded = owner->skillKame2()->kameState == KameState::End;
    const bool beamHasEnded = owner->skillKame1()->kameState == KameState::End;
    if ((ballHasLanded || beamHasEnded) && isDark()) resetAfterSpecial();
    if (ballHasLanded) resetHeroSpecial(*owner);
    if (owner->skillKame12()->kameState == KameState::Reached) takeOverBeam(side);
}

void GameLayer::takeOverBeam(Side side) {
    Beam* beam = fighter(side)->skillKame12();
    hidePose(side);
    disableDefendKame();
    if (side != thirdSkill_.actor) {
        beam->kameState = KameState::End;
        after(0.5f, [this] { counterKameSpecial(); });
        return;
    }

    beam->kameState = KameState::VS;
    after(0.3f, [beam] { beam->kameState = KameState::End; });
    if (fighter(opponentOf(side))->takeCounter())
        after(0.5f, [this] { defenderCounterKame(); });
    else
        after(0.5f, [this, side] { notDefendSpecialKame(side); });
}

void GameLayer::notDefendSpecialKame(Side actor) {
    sendBeamThrough(actor, 200);
}

// The defender takes the actor's place on the screen.
void GameLayer::defenderCounterKame() {
    const Hero* actor = fighter(thirdSkill_.actor);
    Hero* defender = fighter(opponentOf(thirdSkill_.actor));
    defender->setX(actor->x() + units(184 * actor->facing()).x);
    defender->checkHuongKame();
    chargeThirdSkill(opponentOf(thirdSkill_.actor));
    after(1, [this] { kameSpecialDefender(); });
}

void GameLayer::counterKameSpecial() {
    const Hero* actor = fighter(thirdSkill_.actor);
    const Vec2 start = actor->position() + units(actor->facing() > 0 ? -140 : 200, kBeamHeight);
    specialBeam_.setKamePosSpecial(start, actor->facing(), actor->skillKame12()->kameStyle());
    specialBeam_.addAnswer(fighter(opponentOf(thirdSkill_.actor))->skillKame12()->kameStyle());
    for (Side side : kSides)
        setShown(*fighter(side), false);
    thirdSkill_.vsStep = VsStep::ClosingIn;
}

void GameLayer::sendBeamThrough(Side shooterSide, float startBehind) {
    Hero* shooter = fighter(shooterSide);
    Hero* victim = fighter(opponentOf(shooterSide));
    victim->putAt(shooter->position() + units(168 * designScale(*shooter).x, 0));
    victim->setScale(-shooter->scaleX(), units(kCloseUpScale).y);
    victim->setVisible(true);
    setShown(*shooter, false);

    const int facing = shooter->facing();
    specialBeam_.setKamePosSpecial(shooter->position() + units(-startBehind * facing, kBeamHeight), facing,
                                   shooter->skillKame12()->kameStyle());
    thirdSkill_.shooter = shooterSide;
    thirdSkill_.vsStep = VsStep::Flying;
}

void GameLayer::hitWithThirdSkill() {
    const Side victimSide = opponentOf(thirdSkill_.shooter);
    const Hero* shooter = fighter(thirdSkill_.shooter);
    Hero* victim = fighter(victimSide);
    const float damage =
        waveDamage(WaveKind::Beam, shooter->damage().kame12AttackDamage, shooter->stats(), victim->stats());
    victim->holdDown(true);
    victim->knockoutWithDamage(std::max(damage, 0.0f), {designScale(*shooter).x, 0});
    showHealth(victimSide);
    trungDonKame(WaveKind::Beam, damage, victim->position());

    specialBeam_.fold();
    thirdSkill_.vsStep = VsStep::None;
    after(1, [this] { endVSKame(); });
}

void GameLayer::endVSKame() {
    roundTimeLabel_->setVisible(true);
    for (Side side : kSides) {
        Vec2 place = thirdSkill_.posBeforeSpecial[side];
        // One that will not get up again must not be left lying in the air.
        if (fighter(side)->health().hitPoints <= 0) place.y = units(kGroundLane).y;
        fighter(side)->putAt(place);
        fighter(side)->setVisible(true);
    }
    for (Side side : kSides) {
        fighter(side)->checkHuongKame();
        fighter(side)->fitChargeAura();
    }
    resetAfterSpecial();
    after(0.6f, [this, winner = thirdSkill_.shooter] { winner == Side::Hero ? heroWin() : bossWin(); });
    enableButton();
}

// The winner may have moved on already, since the controls are back.
void GameLayer::standUpAfterSpecial(Side winner) {
    if (fighter(winner)->state() == ActionState::Idle) fighter(winner)->restartIdle();

    Hero* loser = fighter(opponentOf(winner));
    loser->holdDown(false);
    if (loser->state() != ActionState::None && loser->state() != ActionState::GetUp) return;
    loser->showShadow(loser->checkVitri(units(kGroundLane).y));
    loser->getUpNow();
}

}  // namespace qv
