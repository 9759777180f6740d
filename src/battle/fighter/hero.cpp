// Creation, the frame step, the resting poses and the voice.
#include "battle/fighter/hero.h"

#include <fmt/core.h>

#include <algorithm>

#include "battle/fighter/beam_table.h"
#include "battle/fighter/fighter_rules.h"
#include "common/layout.h"
#include "engine/actions.h"
#include "engine/random.h"

namespace qv {
namespace {

// A form speaks with its own voice.
constexpr FighterCasting kDuelCasting{.formId = formIdOf, .standIn = "Xicor", .keepsBaseVoice = false};
constexpr float kToleranceRecoverTime = 5;

// These have no attack shouts.
constexpr std::string_view kQuietFighters[] = {"Frieza",  "KidBuu",   "MajinBuu",   "Cell",    "GoBuu",
                                               "EvilBuu", "SuperBuu", "BuuGotenks", "BuuGohan"};

// True on the frame on which `window` runs out.
bool runsOut(float& window, float seconds) {
    // A window already at 0 reports false, so the end is seen once. The clamp below makes the
    // exact comparison with 0 reliable.
    if (window <= 0) return false;
    window = std::max(window - seconds, 0.0f);
    return window == 0;
}

}  // namespace

Hero* Hero::initWithHeroType(bool isEnemy, HeroClass heroClass, GameMode mode) {
    std::optional<Contender> contender = isEnemy ? getDataEnemy(mode) : getDataHeroStat();
    return contender ? make<Hero>(std::move(*contender), isEnemy, heroClass) : nullptr;
}

// The sheet is added before the parts and actions that look up frames. setStatHero(1) leaves the
// four stats unchanged but is still needed: it derives the mana costs, the damage and the full
// health.
Hero::Hero(Contender contender, bool isEnemy, HeroClass form)
    : sx(layout::battleFactors().x),
      sy(layout::battleFactors().y),
      assets_(GetNamePlist(contender.heroId, form, kDuelCasting)),
      isPlayer_(!isEnemy),
      stats_(std::move(contender.stats)) {
    pictures::addSheet(assets_.sheet);
    createAurasAndShadow();
    createWaves();
    initAction();
    setStatHero(1);
}

void Hero::createAurasAndShadow() {
    pictures::addSheet("effectChar.plist");
    luaLuc_ = loopingSprite("luaLuc", 10, 0.08f);
    luyen_ = loopingSprite("luaLuc", 10, 0.05f);
    // Both auras start hidden; they differ in the frame delay they are made with.
    for (Sprite* aura : {luaLuc_.get(), luyen_.get()}) {
        aura->setScale(0.4f * sx, 0.4f * sy);
        aura->setVisible(false);
    }
    shadow_ = loopingSprite(fmt::format("bong{}", randomInt(1, 3)), 3, 0.1f);
    shadow_->setScale(0.48f * sx, 0.48f * sy);
}

void Hero::createWaves() {
    const KameStyles& styles = HeroKameStyle(assets_.id).styles;
    skillKame1_ = Kame1::createKame1(styles.kame1);
    skillKame2_ = Kame2::createKame2(styles.kame2);
    skillKame12_ = Kame12::createKame12(styles.kame12);
    skillKameNho_ = KameNho::createKameNho(1);
    // Starts hidden because the small shot is shown by the caller before luyenKameNho().
    skillKameNho_->setVisible(false);
}

std::array<Node*, 7> Hero::attachments() const {
    return {shadow_, luaLuc_, luyen_, skillKame1_, skillKame12_, skillKame2_, skillKameNho_};
}

std::array<Wave*, 4> Hero::waves() const {
    return {skillKame1_, skillKame12_, skillKame2_, skillKameNho_};
}

// The order matters: damage and health are read from the scaled stats. Calls multiply up, so a
// factor of 2 given twice makes 4. Rebuilding damage_ also replaces an amount set by
// setSmallShotDamage().
void Hero::setStatHero(float factor) {
    scaleStats(stats_, factor);
    damage_ = damageOf(stats_);
    health_.hitPoints = health_.maxHitPoints = stats_.heath;
    health_.hurtTolerance = health_.hurtLimit = stats_.heath;
    health_.hpPercent = 100;
}

// 45 of 60 hit points give 75. The result is not clamped, so hit points below 0 give a negative
// percentage; the test for a maximum of 0 avoids a division by zero.
void Hero::setHpProgress() {
    health_.hpPercent = health_.maxHitPoints > 0 ? health_.hitPoints / health_.maxHitPoints * 100 : 0;
}

// The fighter's own step comes first, and moveWaves() and dropAbandonedCharges() come last, so
// they work with the state this frame has produced.
void Hero::update(float seconds) {
    update1(seconds);
    for (Wave* wave : waves())
        wave->update(seconds);
    countDownWindows(seconds);
    // The refill is a share of the limit, not a fixed amount: with a limit of 900 and a frame of
    // 1/60 s it adds 3.
    const float refill = health_.hurtLimit * seconds / kToleranceRecoverTime;
    health_.hurtTolerance = std::min(health_.hurtTolerance + refill, health_.hurtLimit);
    moveWaves();
    dropAbandonedCharges();
}

// The end of the attack cooldown needs no reaction, so its result is dropped. When the chain
// window ends, the blow number and the connected mark are cleared together; the hit counter has a
// window of its own and can outlive the chain.
void Hero::countDownWindows(float seconds) {
    runsOut(chain_.attackCooldown, seconds);
    if (runsOut(chain_.chainWindow, seconds)) {
        chain_.chainCombo = 0;
        chain_.dHit = false;
    }
    if (runsOut(chain_.hitCounterWindow, seconds)) chain_.hitCombo = 0;
}

// Can be called repeatedly without restarting the idle loop. The combo flag is cleared even when
// the fighter is already Idle.
void Hero::idle() {
    flags_.isCombo = false;
    if (actionState_ != ActionState::Idle) restartIdle();
}

void Hero::restartIdle() {
    if (blurred_) endMotionShadowCombo();
    // The stored actions play once, so the loop is added here. The lane decides between standing
    // and hovering at this moment; a later change of lane needs a new call.
    startStanding(ActionState::Idle, act::repeatForever(isOnGround() ? actions_.idleAction : actions_.flyAction));
    flags_.isCombo = false;
    shadow_->setVisible(isOnGround());
    luyen_->setVisible(false);
    setOpacity(255);
}

// The state test keeps a repeated call from restarting the pose.
void Hero::defendAttack() {
    if (actionState_ != ActionState::Defend) startStanding(ActionState::Defend, actions_.defendAction);
}

// Sprite, foot point and this frame's target have to agree, or the next placement by the owner
// would move the fighter away again.
void Hero::putAt(Vec2 place) {
    setPosition(place);
    motion_.desiredPosition = place;
    setGroundPosition(place);
    motion_.jumpHeight = 0;
}

void Hero::showChargeAuraAt(Vec2 point) {
    luyen_->setVisible(true);
    luyen_->setPosition(point);
}

void Hero::growChargeAura(float seconds, Vec2 size) {
    luyen_->runAction(act::scaleTo(seconds, size));
}

void Hero::burstPose() {
    runAction(actions_.luyenLucAction);
}

void Hero::holdPowerPose() {
    runAction(actions_.luyenSp);
}

void Hero::hoverInPowerPose() {
    start(ActionState::Fly, actions_.luyenSp);
}

void Hero::startRunningIn() {
    actionState_ = ActionState::Enter;
    runAction(act::repeatForever(actions_.runAction));
}

// Does not stop running actions. The recover action ends in jumpLand(), which takes the fighter on
// from GetUp.
void Hero::getUpNow() {
    actionState_ = ActionState::GetUp;
    runAction(actions_.recoverAction);
}

// Stopping comes first, since it would otherwise cancel the new action too. It also drops stages
// still waiting from schedule(), which is how a new state cuts off a combo.
void Hero::start(ActionState state, const ActionPtr& action) {
    stopAllActions();
    actionState_ = state;
    runAction(action);
}

// Besides changing the pose, this halts the fighter and ends its attack cooldown.
void Hero::startStanding(ActionState state, const ActionPtr& action) {
    start(state, action);
    motion_.velocity = {};
    chain_.attackCooldown = 0;
}

ActionPtr Hero::call(Stage stage) {
    return callStep(this, stage);
}

// Earlier actions keep running, so several delays can wait side by side: comboSP3() has one of
// 0.05 s and one of 0.18 s.
void Hero::schedule(float seconds, Stage stage) {
    runAction(act::sequence({act::delay(seconds), call(stage)}));
}

void Hero::say(Voice voice) const {
    sayAs(assets_, voice);
}

// Only the player's fighter shouts as it attacks.
void Hero::shout(Voice voice) const {
    // The list is matched against the id of the form, by exact spelling.
    if (isPlayer_ && std::ranges::count(kQuietFighters, assets_.id) == 0) say(voice);
}

}  // namespace qv
