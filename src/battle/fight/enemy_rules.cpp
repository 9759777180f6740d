/*
 * Turns a difficulty level and the state of the fight into random choices for the enemy.
 * temperamentOf picks a row, weightsFor spreads it over six decisions for the situation, and
 * decideWithAttackWeight draws one of them. decideOnBlock and chooseSkill roll on their own.
 */
#include "battle/fight/enemy_rules.h"

#include <algorithm>
#include <numeric>

#include "engine/random.h"

namespace qv {
namespace {

constexpr std::array<Temperament, 7> kTemperaments{{
    {20, 18, 7, 15, 20, 20, 0, 0},
    {18, 18, 7, 15, 21, 21, 3, 10},
    {16, 18, 6, 16, 22, 22, 6, 20},
    {12, 20, 6, 16, 23, 23, 9, 30},
    {8, 20, 7, 15, 25, 25, 12, 40},
    {3, 20, 4, 16, 33, 24, 15, 50},
    {1, 20, 4, 15, 36, 34, 18, 55},
}};

// In the order of AttackWeights, because the drawn index picks from here.
constexpr std::array kWeighedDecisions{AIDecision::Attack,     AIDecision::KameNho, AIDecision::Approach,
                                       AIDecision::Reposition, AIDecision::Charge,  AIDecision::Kame};

bool oneIn(int chances) {
    return randomInt(1, chances) == 1;
}

}  // namespace

const Temperament& temperamentOf(int difficultyLevel) {
    return kTemperaments[std::clamp<int>(difficultyLevel, 1, kTemperaments.size()) - 1];
}

AttackWeights weightsFor(const Temperament& temperament, Situation situation, float mpPercent) {
    const auto& [shot, approach, reposition, charge, attack, kame, defendBonus, defendRate] = temperament;
    switch (situation) {
        // From afar and across lanes the temperament is ignored: little energy favours charging,
        // more favours approaching.
        case Situation::Far:
            if (mpPercent <= 60) return {0, 2, 25, 5, 50, 18};
            return {0, 2, 50, 8, 10, 30};
        case Situation::OtherLane:
            if (mpPercent <= 60) return {0, 5, 20, 10, 50, 20};
            return {0, 5, 40, 15, 10, 30};
        case Situation::InReach:
            if (mpPercent <= 50) return {0, shot, approach, reposition, charge + attack, kame};
            return {0, shot, approach + attack / 2, reposition, charge, kame + attack / 2};
        case Situation::InFront: break;
    }
    return {attack + kame, shot, approach, reposition, charge, 0};
}

// Walks the weights with a draw up to their sum, which need not be 100. For {40, 20, 18, 7, 15, 0}
// a draw of 65 leaves 25 after Attack and 5 after KameNho, which falls in Approach.
AIDecision decideWithAttackWeight(const AttackWeights& weights) {
    const int total = std::reduce(weights.begin(), weights.end());
    if (total <= 0) return AIDecision::Approach;  // With nothing to weigh, the enemy closes in.
    int draw = randomInt(1, total);
    std::size_t index = 0;
    while (index + 1 < weights.size() && draw > weights[index])
        draw -= weights[index++];
    return kWeighedDecisions[index];
}

// Below a rate of 30 the chain does not matter. At level 7, 55 + 18 is 73; a chain of 3 at 6 lost
// per blow leaves 55 percent. A chance of 0 or less never blocks.
AIDecision decideOnBlock(const Temperament& temperament, int chainCombo) {
    const int lostPerBlow = temperament.defendRate >= 30 ? randomInt(4, 8) : 0;
    const int chance = temperament.defendRate + temperament.defendBonus - chainCombo * lostPerBlow;
    return randomInt(1, 100) <= chance ? AIDecision::Defend : AIDecision::Wait;
}

SkillChoice chooseSkill(int affordable, bool level, bool lanesApart) {
    using enum SkillChoice;
    switch (affordable) {
        case 0: return None;
        case 1: return !level ? Charge : oneIn(3) ? Beam : Approach;
        case 2:
            if (lanesApart) return oneIn(3) ? Ball : Approach;
            return oneIn(5) ? Ball : level ? Beam : Charge;
        // With three skills or more the lanes do not matter: three times in four it is the
        // special.
        default: return oneIn(4) ? Ball : Special;
    }
}

}  // namespace qv
