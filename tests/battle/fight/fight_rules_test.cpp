/*
 * Checks the rules that set up a fight and drive the enemy's choices, without opening a battle.
 * Plans and titles are compared directly, while random decisions are drawn many times from a fixed
 * seed and turned into percentages. Missing results count as zero where the map is read with its
 * index operator.
 */
#include "battle/fight/fight_rules.h"

#include <gtest/gtest.h>

#include <limits>
#include <map>

#include "battle/fight/enemy_rules.h"
#include "engine/random.h"

namespace qv {
namespace {

// With this many draws a true 40 percent strays by about 0.35 points as a standard deviation, so
// the tolerance of 1.5 used below is wide.
constexpr int kDraws = 20000;

// How often each result comes, in percent.
template <class Draw>
auto oddsOf(Draw draw) {
    // The fixed seed makes each tally repeatable and independent of the tests that ran before.
    // Each draw then adds 0.005 percent.
    seedRandom(1);
    std::map<decltype(draw()), double> odds;
    for (int count = 0; count < kDraws; ++count)
        odds[draw()] += 100.0 / kDraws;
    return odds;
}

TEST(FightPlan, FollowsSagaMapStarsAndLegend) {
    // Neighbouring maps mark where the level changes: 14 gives 2 but 15 gives 1, and 98 gives 6
    // but 99 gives 7. Star counts of -1 and 9 still give a valid plan, with levels 1 and 6.
    const std::pair<FightPlan, FightPlan> cases[] = {{storyFight("Frieza", 14), {2, "nen1.png"}},
                                                     {storyFight("Frieza", 15), {1, "nen1.png"}},
                                                     {storyFight("Broly", 74), {6, "nen6.png"}},
                                                     {storyFight("Thalmyr", 98), {6, "nen1.png"}},
                                                     {storyFight("Thalmyr", 99), {7, "nen1.png"}},
                                                     {storyFight("Nowhere", 20), {1, "nen1.png"}},
                                                     {arenaFight(-1), {1, "nen1.png"}},
                                                     {arenaFight(2), {4, "nen2.png"}},
                                                     {arenaFight(9), {6, "nen5.png"}},
                                                     {legendFight("GokuOzt3"), {6, "nen2.png", 2}},
                                                     {legendFight("Nobody"), {6, "nen6.png", 2}}};
    for (const auto& [plan, expected] : cases)
        EXPECT_EQ(plan, expected) << plan.difficultyLevel << " " << plan.background;
}

TEST(FormTitle, GoesByHeroThenByForm) {
    EXPECT_EQ(formTitle("MajinBuu", "any", 2), "Super Buu");
    EXPECT_EQ(formTitle("GokuGod", "gokuGS2", 2), "Drovik OZTG2");
    EXPECT_EQ(formTitle("Goku", "any", 5), "Drovik OZT5");
}

TEST(EnemyOdds, OnlyAPlayerInFrontIsStruck) {
    const auto oddsIn = [](Situation situation) {
        return oddsOf([=] { return decideWithAttackWeight(weightsFor(temperamentOf(1), situation, 50)); });
    };
    // Not const, because the index operator inserts a zero for a decision that was never drawn.
    auto inFront = oddsIn(Situation::InFront);
    EXPECT_NEAR(inFront[AIDecision::Attack], 40, 1.5);
    EXPECT_EQ(inFront[AIDecision::Kame], 0);
    auto inReach = oddsIn(Situation::InReach);
    EXPECT_EQ(inReach[AIDecision::Attack], 0);
    EXPECT_NEAR(inReach[AIDecision::Charge], 35, 1.5);
    EXPECT_NEAR(inReach[AIDecision::Kame], 20, 1.5);
}

TEST(EnemyOdds, BlocksGrowWithTheLevelAndShrinkAlongAChain) {
    // Each row holds level, blows already in the chain and the expected percentage. At level 7 the
    // chance falls from 73 to 49 after four blows.
    const std::tuple<int, int, double> cases[] = {{1, 0, 0}, {2, 4, 13}, {7, 0, 73}, {7, 4, 49}};
    for (const auto& [level, blow, percent] : cases) {
        const Temperament& temperament = temperamentOf(level);
        const int chainCombo = blow;
        EXPECT_NEAR(oddsOf([&] { return decideOnBlock(temperament, chainCombo); })[AIDecision::Defend], percent, 1.5);
    }
}

TEST(EnemyOdds, ALevelBeyondTheTableTakesItsNearestRow) {
    const std::pair<int, int> cases[] = {
        {0, 1}, {-40, 1}, {std::numeric_limits<int>::min(), 1}, {8, 7}, {std::numeric_limits<int>::max(), 7}};
    // Comparing addresses shows that both calls return the very same row, not just equal values.
    // The extreme integers also catch arithmetic on the level before it is limited.
    for (const auto& [level, row] : cases)
        EXPECT_EQ(&temperamentOf(level), &temperamentOf(row)) << level;
}

TEST(EnemyOdds, WeightsThatLeaveNothingToDrawCloseIn) {
    // The first three rows sum to zero, zero and minus one, so there is no range to draw from and
    // Approach must be the answer.
    const std::pair<AttackWeights, std::map<AIDecision, double>> cases[] = {
        {{0, 0, 0, 0, 0, 0}, {{AIDecision::Approach, 100}}},
        {{-5, 5, 0, 0, 0, 0}, {{AIDecision::Approach, 100}}},
        {{-1, 0, 0, 0, 0, 0}, {{AIDecision::Approach, 100}}},
        {{0, 0, 0, 0, 0, 3}, {{AIDecision::Kame, 100}}},
    };
    for (const auto& [weights, expected] : cases) {
        const auto odds = oddsOf([&] { return decideWithAttackWeight(weights); });
        // The size must match too, since the loop below would not notice an extra decision.
        EXPECT_EQ(odds.size(), expected.size());
        for (const auto& [decision, percent] : expected)
            EXPECT_NEAR(odds.at(decision), percent, 0.01);
    }
}

}  // namespace
}  // namespace qv
