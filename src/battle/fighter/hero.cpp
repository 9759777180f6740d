// Creation, the frame step, the resting poses and the voice.
#include "battle/fighter/hero.h"

#include <fmt/core.h>

#include <algorithm>

#include "battle/fighter/beam_table.h"
#include "battle/fighter/fighter_rules.h"
#include "common/layout.h"
#include "common/sound.h"
#include "engine/actions.h"
#include "engine/random.h"

namespace qv {
namespace {

constexpr std::string_view kStandInFighter = "Xicor";
constexpr float kToleranceRecoverTime = 5;

// These have no attack shouts.
constexpr std::string_view kQuietFighters[] = {"Frieza",  "KidBuu",   "MajinBuu",   "Cell",    "GoBuu",
                                               "EvilBuu", "SuperBuu", "BuuGotenks", "BuuGohan"};

// True on the frame on which `window` runs out.
bool runsOut(float& window, float seconds) {
    if (window <= 0) return false;
    window = std::max(window - seconds, 0.0f);
    return window == 0;
}

}  // namespace

Hero* Hero::initWithHeroType(bool isEnemy, HeroClass heroClass, GameMode mode) {
    return make<Hero>(isEnemy ? getDataEnemy(mode) : getDataHeroStat(), isEnemy, heroClass);
}

Hero::Hero(Contender contender, bool isEnemy, HeroClass form)
    : sx(layout::battleFactors().x),
      sy(layout::battleFactors().y),
      stats(std::move(contender.stats)),
      assets_(GetNamePlist(contender.heroId, form)),
      isPlayer_(!isEnemy) {
    pictures::addSheet(assets_.sheet);
    createAurasAndShadow();
    createWaves();
    initAction();
    setStatHero(1);
}

const FighterAssets& Hero::GetNamePlist(std::string_view heroId, HeroClass form) {
    const FighterAssets* assets = findFighterAssets(formIdOf(heroId, form));
    return assets ? *assets : *findFighterAssets(kStandInFighter);
}

void Hero::createAurasAndShadow() {
    pictures::addSheet("effectChar.plist");
    luaLuc = loopingSprite("luaLuc", 10, 0.08f);
    luyen = loopingSprite("luaLuc", 10, 0.05f);
    for (Sprite* aura : {luaLuc.get(), luyen.get()}) {
        aura->setScale(0.4f * sx, 0.4f * sy);
        aura->setVisible(false);
    }
    shadow = loopingSprite(fmt::format("bong{}", randomInt(1, 3)), 3, 0.1f);
    shadow->setScale(0.48f * sx, 0.48f * sy);
}

void Hero::createWaves() {
    const KameStyles& styles = HeroKameStyle(assets_.id).styles;
    skillKame1 = Kame1::createKame1(styles.kame1);
    skillKame2 = Kame2::createKame2(styles.kame2);
    skillKame12 = Kame12::createKame12(styles.kame12);
    skillKameNho = KameNho::createKameNho(1);
    skillKameNho->setVisible(false);
}

std::array<Node*, 7> Hero::attachments() const {
    return {shadow, luaLuc, luyen, skillKame1, skillKame12, skillKame2, skillKameNho};
}

std::array<Wave*, 4> Hero::waves() const {
    return {skillKame1, skillKame12, skillKame2, skillKameNho};
}

void Hero::setStatHero(float factor) {
    scaleStats(stats, factor);
    damage = damageOf(stats);
    health.hitPoints = health.maxHitPoints = stats.heath;
    health.hurtTolerance = health.hurtLimit = stats.heath;
    health.hpPercent = 100;
}

void Hero::setHpProgress() {
    health.hpPercent = health.maxHitPoints > 0 ? health.hitPoints / health.maxHitPoints * 100 : 0;
}

void Hero::update(float seconds) {
    update1(seconds);
    for (Wave* wave : waves())
        wave->update(seconds);
    countDownWindows(seconds);
    const float refill = health.hurtLimit * seconds / kToleranceRecoverTime;
    health.hurtTolerance = std::min(health.hurtTolerance + refill, health.hurtLimit);
    moveWaves();
    dropAbandonedCharges();
}

void Hero::countDownWindows(float seconds) {
    runsOut(chain.attackCooldown, seconds);
    if (runsOut(chain.chainWindow, seconds)) {
        chain.chainCombo = 0;
        chain.dHit = false;
    }
    if (runsOut(chain.hitCounterWindow, seconds)) chain.hitCombo = 0;
}

void Hero::idle() {
    flags.isCombo = false;
    if (actionState != ActionState::Idle) restartIdle();
}

void Hero::restartIdle() {
    if (blurred_) endMotionShadowCombo();
    startStanding(ActionState::Idle, act::repeatForever(isOnGround() ? actions.idleAction : actions.flyAction));
    flags.isCombo = false;
    shadow->setVisible(isOnGround());
    luyen->setVisible(false);
    setOpacity(255);
}

void Hero::defendAttack() {
    if (actionState != ActionState::Defend) startStanding(ActionState::Defend, actions.defendAction);
}

void Hero::start(ActionState state, const ActionPtr& action) {
    stopAllActions();
    actionState = state;
    runAction(action);
}

void Hero::startStanding(ActionState state, const ActionPtr& action) {
    start(state, action);
    motion.velocity = {};
    chain.attackCooldown = 0;
}

ActionPtr Hero::call(Stage stage) {
    return act::call([this, stage] { (this->*stage)(); });
}

void Hero::schedule(float seconds, Stage stage) {
    runAction(act::sequence({act::delay(seconds), call(stage)}));
}

void Hero::say(Voice voice) const {
    sound::effect(voiceFile(assets_.soundName, voice));
}

// Only the player's fighter shouts as it attacks.
void Hero::shout(Voice voice) const {
    if (isPlayer_ && std::ranges::count(kQuietFighters, assets_.id) == 0) say(voice);
}

}  // namespace qv
