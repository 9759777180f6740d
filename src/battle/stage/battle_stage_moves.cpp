// The moves behind the pad and the buttons, and those that the enemy makes in the same way. The caller decides whether
// a move is allowed.
#include <array>
#include <utility>

#include "battle/hud/battle_units.h"
#include "battle/stage/battle_stage.h"
#include "engine/actions.h"

namespace qv {
namespace {

constexpr float kDoubleTapSeconds = 0.2f;
constexpr float kLaneChangeLockSeconds = 0.2f;
// Divides the gain in gainKi(), so a larger number means less energy for each press.
constexpr float kPressKiDivisor = 1000;
constexpr float kBeamPauseSeconds = 1.5f;

// The small shot's size: when it is released early, and at which it fires by itself.
constexpr float kTappedShotSize = 0.3f;
constexpr float kFullShotSize = 0.36f;
constexpr float kFullShotBonus = 1.3f;

// One row for each special combo. playerResetSeconds comes before endSeconds in every row, so the
// player's stage is lit again shortly before the buttons return.
struct SpecialCombo {
    void (Hero::*start)();
    float playerResetSeconds;  // The enemy's stage stays dark to the end.
    float endSeconds;
};
constexpr std::array<SpecialCombo, 4> kSpecialCombos{{{&Hero::comboSP1, 1.0f, 1.2f},
                                                      {&Hero::comboSP2, 1.8f, 2.0f},
                                                      {&Hero::comboSP3, 2.2f, 2.5f},
                                                      {&Hero::comboSP4, 2.2f, 2.5f}}};

bool isMoving(const Hero* fighter) {
    return fighter->state() == ActionState::Walk || fighter->state() == ActionState::Run;
}

}  // namespace

// Running does not count as free, unlike in canSteer().
bool BattleStage::isFree(const Hero* fighter) {
    return fighter->state() == ActionState::Idle || fighter->state() == ActionState::Walk;
}

// Wider than isFree(): a fighter in the middle of a blow may start a combo too, as long as it is
// not down.
bool BattleStage::canStartCombo(const Hero* fighter) {
    return !isDown(fighter->state());
}

// At exactly 20 units there is still room.
bool BattleStage::hasRoomToShoot() const {
    return khoangcach2diem(hero()->position(), boss()->position()) >= units(20).x;
}

bool BattleStage::canSteer() const {
    return hero()->state() == ActionState::Idle || isMoving(hero());
}

// Returns false and changes nothing when checkVitri() already accepts the height of the wanted
// lane. Otherwise the buttons stay off for 0.2 seconds.
bool BattleStage::changeLane(ActionDPadDirection upOrDown) {
    const bool up = upOrDown == ActionDPadDirection::Up;
    if (hero()->checkVitri(units(up ? kUpperLane : kGroundLane).y)) return false;
    up ? hero()->flyStand() : hero()->downStand();
    disableButton();
    afterInSpecial(kLaneChangeLockSeconds, [this] { enableButton(); });
    return true;
}

// The first tap to the right walks, notes the direction and starts the timer; a second one within
// 0.2 seconds runs. Only a walk sets lastDirection_ and the timer, so while running lastDirection_
// is still the way the run began.
void BattleStage::steer(ActionDPadDirection direction) {
    const Vec2 way = vectorForDirection(direction);
    const bool straight = direction == ActionDPadDirection::Right || direction == ActionDPadDirection::Left;
    // A signed difference of enumerators: the test below depends on the order of
    // ActionDPadDirection, and reordering it changes which turns keep the run going.
    const int turnBack = static_cast<int>(lastDirection_) - static_cast<int>(direction);
    if (doubleTapTimer_ > 0 && direction == lastDirection_ && straight) {
        hero()->runWithDirection(way);
    } else if (hero()->state() == ActionState::Run && turnBack <= 1) {
        hero()->moveWithDirection(way);
    } else {
        hero()->walkWithDirection(way);
        lastDirection_ = direction;
        doubleTapTimer_ = kDoubleTapSeconds;
    }
}

// Holding up or down does nothing here, so a held pad cannot change lanes again and again.
void BattleStage::holdDirection(ActionDPadDirection direction) {
    if (!isVertical(direction)) hero()->moveWithDirection(vectorForDirection(direction));
}

void BattleStage::actionDPadTouchEnded(ActionDPad*) {
    // Lifting the finger ends only a walk or a run; a blow or a charge in progress is not cut
    // short.
    if (isMoving(hero())) hero()->idle();
}

void BattleStage::haltIfMoving(Side side) {
    if (isMoving(fighter(side))) fighter(side)->idle();
}

void BattleStage::checkInvisSkill() {
    if (hud_->isSkillMenuOpen()) hud_->hideButtonSkill();
}

void BattleStage::gainKi(float divisor) {
    // With bootKi 500, ki 2 and a divisor of 1000 the gain is 1.
    addMp(Side::Hero, hero()->stats().bootKi / divisor * hero()->stats().ki);
}

// Every press gains energy, also when the fighter cannot strike.
void BattleStage::strike() {
    checkInvisSkill();
    comboImageArmed_ = true;
    hero()->attack({hero()->directionX(), 0});
    gainKi(kPressKiDivisor);
}

void BattleStage::bossAttackThuong() {
    boss()->attack({2 * boss()->directionX(), 0});
}

// Gives the gain of a single press; as long as the button is held, actionButtonIsHeld() adds more.
void BattleStage::startKiCharge() {
    hero()->soundHeroLuyen();
    gainKi(kPressKiDivisor);
    hero()->luyenLucHero();
}

void BattleStage::startGuard() {
    hero()->checkHuongKame();
    hero()->defendAttack();
    hud_->setPadLocked(true);
}

void BattleStage::endGuard() {
    // A blow may have ended the guard before the button was released, and then the new state must
    // stand.
    if (hero()->state() == ActionState::Defend) hero()->idle();
    // Back to the general lock instead of plain false, so that a pad locked for another reason
    // stays locked.
    hud_->setPadLocked(controlsLocked_);
}

// The state is tested as well as the button: once the charge is broken, holding on brings nothing.
void BattleStage::actionButtonIsHeld(ActionButton* button) {
    if (button->tagBT == HudButtonTag::LuyenKi && hero()->state() == ActionState::KiCharge)
        gainKi(setup_.heldKiDivisor);
    if (button->tagBT == HudButtonTag::KameNho && hero()->state() == ActionState::KameNhoCharge) growSmallShot();
}

void BattleStage::startSmallShot(Side side) {
    if (side == Side::Hero) hud_->fillSmallShotRing();
    fighter(side)->skillKameNho()->setVisible(true);
    fighter(side)->checkHuongKame();
    fighter(side)->luyenKameNho();
}

void BattleStage::growSmallShot() {
    Sprite* ball = hero()->skillKameNho()->quaKame;
    Sprite* shot = hero()->skillKameNho()->attackKame;
    // The ball is hidden until the charge has taken its first step; there is nothing to grow
    // before that.
    if (!ball->isVisible()) return;
    ball->setScale(ball->scale() + units(0.04f));
    shot->setScale(shot->scale() + units(0.02f));
    // Full size fires without a release. Dividing by the zoom cancels the multiplication in
    // fireSmallShot(), so a design scale of 0.36 gives a damage factor of 0.36 * 1.3 = 0.468.
    if (shot->scaleX() >= units(kFullShotSize).x)
        fireSmallShot(Side::Hero, designScale(*shot).y / layout::kBattleZoom, kFullShotBonus);
}

void BattleStage::releaseSmallShot() {
    // The shot may already have fired by itself at full size, or the charge may have been broken.
    if (hero()->state() != ActionState::KameNhoCharge) return;
    const auto fire = [this] { fireSmallShot(Side::Hero, kTappedShotSize); };
    // After the briefest tap the charge has not even taken its first step, which aims the shot.
    if (hero()->skillKameNho()->quaKame->isVisible())
        fire();
    else
        hero()->runAction(act::call(fire));
}

// Scales the damage by size and bonus, stores it with the shooter and lets the shot go. The state
// is tested here again because releaseSmallShot() can put the call off, and the charge may be over
// by then.
void BattleStage::fireSmallShot(Side side, float size, float bonus) {
    Hero* shooter = fighter(side);
    if (shooter->state() != ActionState::KameNhoCharge) return;
    HeroDamage damage = shooter->damage();
    // exchange() reads the old flag and sets it in one go: a side's first shot uses the damage as
    // it stands, each later one goes through repeatedShotDamage().
    if (std::exchange(hasFiredShot_[side], true)) damage.kameNhoAttackDamage = repeatedShotDamage(damage);
    damage.kameNhoAttackDamage *= size * layout::kBattleZoom * bonus;
    shooter->setSmallShotDamage(damage.kameNhoAttackDamage);
    shooter->skillKameNho()->setVisible(true);
    shooter->skillKameNho()->attackKame->setScale(units(size));
    shooter->kameAttackNho();
}

// `number` runs from 1 to 4 and is not checked. For the player's combo 1 the chain and the stage
// are reset after 1.0 second and the buttons return after 1.2; for the enemy's both the stage and
// the buttons wait for 1.2.
void BattleStage::startSpecialCombo(Side side, int number) {
    const SpecialCombo& combo = kSpecialCombos[number - 1];
    beginSpecial(side);
    (fighter(side)->*combo.start)();
    afterInSpecial(0.2f, [this, side] {
        // Asked only when the delay is over, so a combo that has been broken off by then does not
        // darken the stage.
        if (fighter(side)->flags().isCombo) specialArt_.enableBgSpecial(fighter(side)->position());
    });
    if (number == 1) afterInSpecial(setup_.hitStopDelay, [this, side] { pauseActionAllActionWithout(side, 0.1f); });
    if (side == Side::Hero) {
        comboImages_.showCombo(number);
        after(combo.playerResetSeconds, [this] { resetComboBt(); });
    }
    afterInSpecial(side == Side::Hero ? combo.playerResetSeconds : combo.endSeconds, [this] { resetAfterSpecial(); });
    afterInSpecial(combo.endSeconds, [this] { enableButton(); });
}

// The chain is kept in three places, the pictures, the fighter and the HUD, which must go back to
// zero together.
void BattleStage::resetComboBt() {
    comboImages_.reset();
    hero()->setChainCombo(0);
    hud_->setHeroChainCombo(0);
}

// Sets the stage for a beam and starts its charge. `lockSeconds` governs only the return of the
// buttons; the pause for everyone but the caster has its own fixed length.
void BattleStage::castBeam(Side side, float lockSeconds) {
    Hero* caster = fighter(side);
    const HeroSkill& skill = caster->stats().skills[0];
    caster->checkHuongKame();
    beginSpecial(side);
    specialArt_.enableBgSpecial(caster->position());
    pauseActionAllActionWithout(side, kBeamPauseSeconds);
    haltIfMoving(opponentOf(side));
    afterInSpecial(lockSeconds, [this] { enableButton(); });
    caster->luyenKame();
    runTitleSkill(side, skill.name);
    spendMp(side, skill.manaCost);
}

void BattleStage::runTitleSkill(Side side, std::string_view title) {
    specialArt_.runTitleSkill(side, *fighter(side), title, specialActive_);
}

}  // namespace qv
