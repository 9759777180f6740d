/*
 * Checks the close fight: the chain of blows, the run attack, the four combos, the frames that
 * count as hits and the shouts. A blow lands when a hit frame is shown during an attack; the ring
 * then counts a swing and, if blowsConnect is set, the opponent reacts. Tests either play whole
 * attacks by stepping the clock, or put a state in through HeroProbe and show a frame by hand. The
 * numbers of hero and enemy come from SparringTest.
 */
#include <limits>

#include "battle/effects/damage_number.h"
#include "sparring.h"
#include "support/hero_probe.h"

namespace qv {
namespace {

using MeleeTest = SparringTest;
using enum ActionState;
using testing::Contains;
using testing::ElementsAre;

TEST_F(MeleeTest, FiveBlowsKnockOutAndTheNextChainIsTheOtherSet) {
    std::vector<std::string> poses;
    std::vector<ActionState> reactions;
    // One blow more than the chain holds, to see how the next chain begins.
    for (int blow = 0; blow < 6; ++blow) {
        hero->attack({hero->directionX(), 0});
        step();
        hero->attack({hero->directionX(), 0});  // Too early: dropped.
        poses.emplace_back(hero->pictureName());
        // Read one step after the attack, so the blow must land at once.
        reactions.push_back(enemy->state());
        stepUntil(hero, Idle);
    }
    // The first five are one chain. The sixth opens with another pose than the first did, as the
    // sets alternate.
    EXPECT_THAT(poses, ElementsAre("verud_damngang_02.png", "verud_dangang_02.png", "verud_damngang_02.png",
                                   "verud_dalen_02.png", "verud_damxuong_02.png", "verud_dangang_02.png"));
    EXPECT_THAT(reactions, ElementsAre(Hurt, Hurt, Hurt, Hurt, KnockedOut, KnockedOut));
    // The sixth blow finds the enemy on the ground and costs it nothing.
    EXPECT_NEAR(enemy->health().hitPoints, kEnemyHealth - 5 * kBlow, 0.01);
    EXPECT_NEAR(enemy->health().hpPercent, 98.52, 0.01);
    EXPECT_THAT(sounds, Contains("Verud_Dam3.wav"));

    // A second without a blow that connects ends the chain and clears both counts.
    advance(1);
    EXPECT_EQ(hero->chain().chainCombo, 0);
    EXPECT_EQ(hero->chain().hitCombo, 0);
}

// As a damaged save can make them: numbers beyond what an int holds, and beyond float range.
TEST_F(MeleeTest, ABlowOfAnySizeShowsAWholeNumber) {
    constexpr float kInfinite = std::numeric_limits<float>::infinity();
    // The text stays at 2000000000, which an int can hold. Infinity less infinity is no number and
    // shows as 0, and 25.9 - 5 = 20.9 is cut to 20, not rounded.
    const std::tuple<float, float, const char*> cases[] = {{kInfinite, 0, "+ 2000000000"},
                                                           {kInfinite, kInfinite, "+ 0"},
                                                           {1e30f, 5, "+ 2000000000"},
                                                           {std::numeric_limits<float>::quiet_NaN(), 0, "+ 0"},
                                                           {25.9f, 5, "+ 20"}};
    for (const auto& [attack, defence, shown] : cases) {
        newRound();
        DamageNumber* number = ring->addChild(DamageNumber::create());
        HeroProbe::damage(*hero).attackDamage = attack;
        HeroProbe::stats(*enemy).defence = defence;
        // State and chain are put in directly, so the blow can be checked without playing its
        // animation.
        HeroProbe::state(*hero) = Attack1;
        HeroProbe::chain(*hero).chainCombo = 1;
        hero->checkSpriteAttack(enemy, number);
        EXPECT_EQ(number->text(), shown) << attack << " " << defence;
    }
}

TEST_F(MeleeTest, ABlowThatDoesNoDamageStartsNoChain) {
    HeroProbe::stats(*enemy).defence = 20;
    for (int blow = 0; blow < 2; ++blow) {
        hero->attack({});
        stepUntil(hero, Idle);
    }
    // The first swing did no damage, so the second is again number 1 and not number 2.
    EXPECT_EQ(hero->chain().chainCombo, 1);
    EXPECT_EQ(enemy->health().hitPoints, kEnemyHealth);
}

TEST_F(MeleeTest, ARunAttackMustBeatTheDefenceButLosesHalfOfIt) {
    // Against 10 the attack loses 5 and costs 15. Against 20 it would still have 10 left after
    // losing half, but it doesn't beat the whole defence and so does nothing.
    for (const auto& [defence, lost] : {std::pair{10.f, 15.f}, {20.f, 0.f}}) {
        newRound();
        HeroProbe::stats(*enemy).defence = defence;
        hero->runWithDirection({1, 0});
        hero->attack({});
        stepUntil(hero, Idle);
        EXPECT_FLOAT_EQ(enemy->health().hitPoints, kEnemyHealth - lost);
        EXPECT_EQ(isDown(enemy->state()), lost > 0);
        EXPECT_GT(hero->x(), 750);
    }
}

TEST_F(MeleeTest, EachComboRunsItsCourseAndKnocksOut) {
    constexpr int kBlows[] = {1, 2, 5, 8};
    constexpr double kFinisherAt[] = {0.25, 0.53, 1.65, 2.38};
    // The combo changes each round and the side every four rounds, so each combo runs three times
    // from either side.
    for (int round = 0; round < 24; ++round) {
        const int combo = round % 4;
        SCOPED_TRACE(combo + 1);
        newRound(500, round % 8 < 4 ? 600 : 400);
        std::invoke(kCombos[combo], hero);
        EXPECT_NEAR(stepUntil(enemy, KnockedOut), kFinisherAt[combo], 0.06);
        EXPECT_TRUE(hero->flags().isCombo);
        EXPECT_NEAR(enemy->health().hitPoints, kEnemyHealth - kBlows[combo] * kBlow, 0.01);
        // Multiplied by the facing, this is above 0 only if the enemy flies away from the hero,
        // whichever side it stands on.
        EXPECT_GT(enemy->motion().velocity.x * hero->facing(), 0);

        // Measured from the knock-out, not from the start of the combo.
        EXPECT_LT(stepUntil(hero, Idle), 0.52);
        EXPECT_FALSE(hero->flags().isCombo);
        expectNormalLook(hero);
    }
}

TEST_F(MeleeTest, AComboThatMissesLeavesTheFighterAsItWas) {
    ring->blowsConnect = false;
    // No new round in between, so anything a combo leaves behind, such as a wrong scale or
    // opacity, is carried into the next and shows up.
    for (int round = 0; round < 24; ++round) {
        SCOPED_TRACE(round % 4 + 1);
        std::invoke(kCombos[round % 4], hero);
        EXPECT_LT(stepUntil(hero, Idle), 0.52);
        EXPECT_FALSE(hero->flags().isCombo);
        expectNormalLook(hero);
    }
    enemy->walkWithDirection({});
    expectNormalLook(enemy);
}

TEST_F(MeleeTest, CombosAreRefusedByState) {
    struct Case {
        ActionState own, opponent;
        std::array<bool, 4> starts;
    };
    // Each row holds the two states and whether combos 1 to 4 start. An empty list means that none
    // does. Only the fourth works against a defending enemy, and it is also the one refused while
    // defending.
    constexpr Case kCases[] = {
        {Idle, Defend, {false, false, false, true}},
        {Hurt, Idle, {false, false, true, true}},
        {Hurt, Defend, {false, false, true, true}},
        {Defend, Idle, {true, true, true, false}},
        {None, Idle, {}},
        {KnockedOut, Idle, {}},
        {GetUp, Idle, {}},
        {Dead, Idle, {}},
    };
    for (const Case& test : kCases) {
        for (int combo = 0; combo < 4; ++combo) {
            // Set again for each combo, because one that starts leaves both fighters in other
            // states.
            HeroProbe::state(*hero) = test.own;
            HeroProbe::state(*enemy) = test.opponent;
            std::invoke(kCombos[combo], hero);
            // A combo that is refused leaves the state as it was, so any change means that it
            // started.
            EXPECT_EQ(hero->state() != test.own, test.starts[combo])
                << "combo " << combo + 1 << " in state " << static_cast<int>(test.own);
        }
    }
}

TEST_F(MeleeTest, OnlyAHitFrameShownInAnAttackIsReported) {
    constexpr const char* kHitFrames[] = {
        "verud_tongluc_01.png", "verud_tongluc_02.png",  "verud_tongluc_03.png",  "verud_dalen_02.png",
        "verud_dangang_02.png", "verud_dangang_04.png",  "verud_dangang_06.png",  "verud_daxuong_02.png",
        "verud_run_01.png",     "verud_damlen_02.png",   "verud_damngang_02.png", "verud_damngang_04.png",
        "verud_damlen_04.png",  "verud_damxuong_02.png", "verud_tongluc_04.png",  "verud_tongluc_05.png",
        "verud_tongluc_06.png",
    };
    ring->blowsConnect = false;
    // None of these is an attack, so even a hit frame must not count as a swing.
    for (const ActionState state : {Idle, Walk, Hurt, Kame1Attack, Fly}) {
        HeroProbe::state(*hero) = state;
        hero->setFrame(kHitFrames[0]);
    }
    EXPECT_EQ(ring->swings, 0);

    for (const ActionState state : {Attack1, Attack5, RunAttack, ComboSP1, ComboSP4Hit}) {
        HeroProbe::state(*hero) = state;
        // A frame that isn't in the list must add nothing, as the sum below allows for the 17 hit
        // frames in each of the five states and no more.
        hero->setFrame("verud_idle_00.png");
        for (const char* frame : kHitFrames)
            hero->setFrame(frame);
    }
    EXPECT_EQ(ring->swings, 5 * 17);

    // Only a blow that connects opens the window for the next one.
    HeroProbe::state(*hero) = Attack1;
    HeroProbe::chain(*hero).chainCombo = 1;
    // Half a window is left, so a miss that keeps it can be told from a hit that refills it to 1.
    HeroProbe::chain(*hero).chainWindow = 0.5f;
    hero->setFrame(kHitFrames[4]);
    EXPECT_FLOAT_EQ(hero->chain().chainWindow, 0.5f);
    ring->blowsConnect = true;
    hero->setFrame(kHitFrames[4]);
    EXPECT_FLOAT_EQ(hero->chain().chainWindow, 1);
}

TEST_F(MeleeTest, OnlyThePlayerShoutsAndOnlyWithTheSoundOn) {
    ring->blowsConnect = false;
    enemy->attack({});
    hero->attack({});
    // The list is exact: the enemy attacked first and made no sound.
    EXPECT_THAT(sounds, ElementsAre("Verud_Dam1.wav"));

    // The shout depends on the saved hero. With Cell saved, the same attack is silent.
    saved::lastHero.set("Cell");
    newRound();
    hero->attack({});
    // With the sound off, even a deadly blow is silent. The list must be empty after both steps.
    saved::musicOff.set(true);
    enemy->knockoutWithDamage(9999, {1, 0});
    EXPECT_TRUE(sounds.empty());
}

}  // namespace
}  // namespace qv
