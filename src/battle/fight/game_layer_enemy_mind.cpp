// What the enemy does next. On every frame it either reacts to the player at once or, when it is free and its last
// decision has run out, draws a new one.
#include <algorithm>
#include <cmath>

#include "battle/fight/game_layer.h"
#include "battle/hud/battle_units.h"
#include "engine/actions.h"
#include "engine/random.h"

namespace qv {
namespace {

// In battle units.
constexpr float kRunInFrom = 600;
// Added on each call of continueRunningIn, whatever time the frame took.
constexpr float kRunInStep = 5;
constexpr float kNear = 240;
constexpr float kStrikingDistance = 80;
constexpr float kSkillRange = 550;

constexpr float kGuardSeconds = 3;

bool isOnItsFeet(const Hero* fighter) {
    return isBetween(fighter->state(), ActionState::Attack1, ActionState::Defend);
}

}  // namespace

// Both timers run down before the battle state is looked at, so they also expire while the AI is
// paused or no fighting goes on. The branches below are in order of priority and at most one runs
// per frame: a reaction always comes before a fresh decision.
void GameLayer::updateAI(float seconds) {
    if (mind_.reactionTimer > 0) mind_.reactionTimer -= seconds;
    if (mind_.defendCooldown > 0) mind_.defendCooldown -= seconds;
    if (battleState() != BattleState::Fighting || aiPaused) return;

    using enum ActionState;
    const ActionState player = hero()->state();
    const ActionState own = boss()->state();
    const bool alert = mind_.reactionTimer <= 0;
    // Anything that takes the boss out of Enter ends the run, including the idle call in
    // continueRunningIn. For the same reason startRunningIn has to leave the boss in Enter, or the
    // run is dropped on the next frame.
    if (own != Enter) mind_.runningIn = false;

    if (player == Kame1Attack && alert)
        reactToBeam();
    else if (mind_.runningIn)
        continueRunningIn();
    else if (player == KameNhoAttack && alert && isOnItsFeet(boss()) && !mind_.dodgedKameNho && areLevel())
        reactToSmallShot();
    else if (isAttacking(player) && (own == Idle || own == Hurt) && mind_.defendCooldown <= 0)
        setRateDef();
    else if (isOnItsFeet(boss()) && isBetween(player, Idle, Defend) && !hero()->flags().activeCombo)
        decide(seconds);
}

// Enter is admitted as well, so a boss that is still running in can answer a beam.
bool GameLayer::canBossReact() const {
    return canBeHurt(boss()->state()) || boss()->state() == ActionState::Enter;
}

void GameLayer::reactToBeam() {
    // Set before the checks, so that a beam which calls for no answer also waits a second before
    // it is looked at again, instead of being drawn for on every frame.
    mind_.reactionTimer = 1;
    if (!areLevel() || !canBossReact()) return;
    const bool canGuard = boss()->health().mpPercent >= 30 && hero()->stats().skills[0].manaCost < enemyEnergy();
    // Two draws lead to an answer: 2 of 4, or half, when the boss can afford to guard, and 2 of 5
    // when it can only dodge.
    if (randomInt(1, canGuard ? 4 : 5) > 2) return;
    canGuard ? goDefendAttack() : dodge();
    mind_.reactionTimer = 1.5f;
}

// One draw in eight guards, one dodges, and the other six do nothing for half a second, after
// which a shot still in progress is drawn for again. Either answer sets dodgedKameNho, which
// blocks further ones until decide clears it.
void GameLayer::reactToSmallShot() {
    mind_.reactionTimer = 0.5f;
    const int draw = randomInt(1, 8);
    if (draw > 2) return;
    draw == 1 ? goDefendAttack() : dodge();
    mind_.reactionTimer = 1;
    mind_.dodgedKameNho = true;
}

// The lane is read from the player, which works because both callers come here only when the
// fighters are level.
void GameLayer::dodge() {
    hero()->checkVitri(units(kGroundLane).y) ? boss()->flyStand() : boss()->downStand();
}

void GameLayer::goDefendAttack() {
    boss()->defendAttack();
    after(kGuardSeconds, [this] {
        // The guard may have ended earlier, and calling idle then would cut short whatever the
        // boss has begun since.
        if (boss()->state() == ActionState::Defend) boss()->idle();
    });
}

void GameLayer::continueRunningIn() {
    const float near = units(kNear).x;
    const float way = hero()->x() - boss()->x();
    if (std::abs(way) > near) boss()->setX(boss()->x() + std::copysign(units(kRunInStep).x, way));
    // Distance is counted along the way the boss faces, so a player who has got behind it gives a
    // negative number and ends the run too.
    if ((hero()->x() - boss()->x()) * boss()->facing() <= near) boss()->idle();
}

void GameLayer::setRateDef() {
    const int chainCombo = hero()->chain().chainCombo;
    // This return sets no cooldown, so the chain is looked at again on the next frame.
    if (chainCombo > 4) return;
    checkDecision(decideOnBlock(temperament_, chainCombo));
    mind_.defendCooldown = randomFloat(0.35f, 0.7f);
}

void GameLayer::decide(float seconds) {
    mind_.dodgedKameNho = false;
    if (!isFree(boss())) return;
    if (khoangcach2diem(boss()->position(), hero()->position()) >= units(kRunInFrom).y) {
        mind_.runningIn = true;
        boss()->stopAllActions();
        boss()->startRunningIn();
        boss()->checkHuongKame();
    }

    const Situation situation = sizeUp();
    const bool onItsWay = mind_.decision == AIDecision::Approach || mind_.decision == AIDecision::KameNho;
    // An approach or a shot gives way to an attack as soon as the player is within reach in front,
    // without waiting for its time to run out.
    if (situation == Situation::InFront && onItsWay) checkDecision(AIDecision::Attack);
    // Time runs down only on frames where the boss is free, so a busy boss keeps the rest of its
    // hold. Defend and Wait set no time, and the next call that gets here draws again.
    if (mind_.decisionDuration > 0)
        mind_.decisionDuration -= seconds;
    else
        checkDecision(decideWithAttackWeight(weightsFor(temperament_, situation, boss()->health().mpPercent)));
}

Situation GameLayer::sizeUp() const {
    const Vec2 way = hero()->motion().groundPosition - boss()->motion().groundPosition;
    if (way.length() > units(kNear).x) return Situation::Far;
    if (std::abs(way.y) > boss()->laneTolerance()) return Situation::OtherLane;
    const float ahead = (hero()->x() - boss()->x()) * boss()->facing();
    // With the boss at 300 facing left (-1) and the player at 250, ahead is (250 - 300) * -1 = 50,
    // which is in front; at 200 it is 100, only in reach. The small negative limit still accepts a
    // player slightly behind.
    const bool inFront = areLevel() && ahead <= units(kStrikingDistance).x && ahead >= -units(10).x;
    return inFront ? Situation::InFront : Situation::InReach;
}

void GameLayer::holdDecision(float shortest, float longest) {
    mind_.decisionDuration = randomFloat(shortest, longest);
}

// A decision that cannot be carried out turns into one that leads up to it.
void GameLayer::checkDecision(AIDecision decision) {
    // Handlers may call back with another decision, so this ends up holding the last one passed
    // in. Charge at full energy becomes Kame, for example, and Kame from too far away becomes
    // Approach. Since Charge and Kame can each lead to the other, chooseSkill must not answer
    // Charge at full energy, or the calls would not end.
    mind_.decision = decision;
    switch (decision) {
        case AIDecision::Attack: bossAttack(); return holdDecision(1.0f, 1.5f);
        case AIDecision::KameNho: return shootIfLevel();
        case AIDecision::Approach: return approach();
        case AIDecision::Reposition: return reposition();
        case AIDecision::Charge: return luyenKi();
        case AIDecision::Defend: return goDefendAttack();
        case AIDecision::Wait: return;
        case AIDecision::Kame: return attackKame();
    }
}

void GameLayer::shootIfLevel() {
    if (!areLevel()) return checkDecision(AIDecision::Approach);
    bossSkillKameNho();
    holdDecision(1.0f, 1.2f);
}

void GameLayer::approach() {
    if (areLevel()) {
        // One unit less than kStrikingDistance, so the point aimed for lies within striking range.
        walkBesidePlayer(79);
        holdDecision(0.35f, 0.7f);
    } else {
        boss()->y() > hero()->y() ? boss()->downStand() : boss()->flyStand();
        holdDecision(0.5f, 0.7f);
    }
}

void GameLayer::reposition() {
    if (!areLevel() || randomInt(1, 10) == 1) return shootIfLevel();
    walkBesidePlayer(randomFloat(50, 150));
    holdDecision(0.25f, 0.6f);
}

// Always to the player's right.
void GameLayer::walkBesidePlayer(float distance) {
    const float targetX = hero()->motion().groundPosition.x + units(distance).x;
    // Only the sign of the difference is used; how far the boss walks depends on how long the
    // decision holds. With the player at 200 and the boss at 300, a distance of 50 aims at 250 and
    // walks left, while 150 aims at 350 and walks right.
    boss()->walkWithDirection({targetX > boss()->motion().groundPosition.x ? 1.0f : -1.0f, 0});
}

void GameLayer::luyenKi() {
    if (boss()->health().mpPercent >= 100) return checkDecision(AIDecision::Kame);
    if (isFree(boss())) {
        boss()->luyenLuc();
        mind_.enemyKiChargeTime = 2;
    }
    holdDecision(2.5f, 3.0f);
}

void GameLayer::attackKame() {
    if (khoangcach2diem(boss()->position(), hero()->position()) >= units(kSkillRange).x)
        return checkDecision(AIDecision::Approach);
    const auto isAffordable = [this](const HeroSkill& skill) { return skill.manaCost <= enemyEnergy(); };
    // Only the number of affordable skills is passed on, not which ones, so it stands for the
    // first few only as long as costs rise from skill to skill.
    const int affordable = std::ranges::count_if(boss()->stats().skills, isAffordable);
    const bool lanesApart = std::abs(boss()->y() - hero()->y()) >= units(10).y;
    switch (chooseSkill(affordable, areLevel(), lanesApart)) {
        case SkillChoice::None: return;
        case SkillChoice::Approach: return checkDecision(AIDecision::Approach);
        case SkillChoice::Charge: return checkDecision(AIDecision::Charge);
        case SkillChoice::Beam: bossSkillKame1(); return holdDecision(1, 1);
        case SkillChoice::Ball: bossSkillKame2(); return holdDecision(1.0f, 1.5f);
        case SkillChoice::Special: bossSkillKameSpecial(); return holdDecision(1.0f, 1.5f);
    }
}

}  // namespace qv
