// The odds by which the enemy decides what to do next.
#pragma once

#include <array>

namespace qv {

enum class AIDecision { Attack, KameNho, Approach, Reposition, Charge, Defend, Wait, Kame };

// One row for each difficulty level.
struct Temperament {
    int kameNhoWeight;
    int approachWeight;
    int repositionWeight;
    int chargeWeight;
    int attackWeight;  // Goes to whatever is the most aggressive choice in the situation.
    int kameWeight;
    int defendBonus;
    int defendRate;  // With the bonus, the chance in percent of blocking the first blow of a chain.
};

const Temperament& temperamentOf(int difficultyLevel);

// Where the player stands, as the enemy sees it.
enum class Situation { Far, OtherLane, InReach, InFront };

// For Attack, KameNho, Approach, Reposition, Charge and Kame.
using AttackWeights = std::array<int, 6>;

AttackWeights weightsFor(const Temperament& temperament, Situation situation, float mpPercent);
AIDecision decideWithAttackWeight(const AttackWeights& weights);

// Defend or Wait. The deeper the player is in its chain, the rarer a block.
AIDecision decideOnBlock(const Temperament& temperament, int chainCombo);

enum class SkillChoice { None, Beam, Ball, Special, Approach, Charge };

// `affordable` counts the skills that the enemy's energy covers. A beam needs the player in its lane.
SkillChoice chooseSkill(int affordable, bool level, bool lanesApart);

}  // namespace qv
