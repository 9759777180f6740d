/*
 * Follows the energy attacks from charge to flight to end, and checks that no picture of them
 * stays on the stage. The tests start a charge on a fighter, advance the clock until the wave or
 * the fighter reaches a state, and then count the visible pieces. The waves are driven by their
 * kameState, which a test may also set itself to end a beam that waits.
 */
#include "sparring.h"
#include "support/hero_probe.h"

namespace qv {
namespace {

using enum ActionState;

class EnergyTest : public SparringTest {
protected:
    // Counts the visible pieces of the four waves and adds one for the charge aura. A piece inside
    // a hidden wave isn't counted.
    int piecesShown() const {
        int count = 0;
        for (Node* wave :
             std::array<Node*, 4>{hero->skillKame1(), hero->skillKame12(), hero->skillKame2(), hero->skillKameNho()})
            for (const Node* piece : wave->children())
                count += piece->isVisibleInTree();
        return count + HeroProbe::chargeAura(*hero).isVisible();
    }

    void chargeSmallShot() {
        hero->skillKameNho()->setVisible(true);
        hero->luyenKameNho();
    }
};

TEST_F(EnergyTest, TheFirstBeamChargesFliesItsRangeAndFolds) {
    // Once to each side. With the enemy at 600 the charge gathers at 450, behind the hero, and the
    // beam reaches 1830; with the enemy at 400 these are 550 and -830.
    for (int side : {1, -1}) {
        newRound(500, 500 + 100 * side);
        Beam* beam = hero->skillKame1();
        hero->luyenKame();
        step();
        EXPECT_EQ(beam->cauKame->position(), (Vec2{500.f - 50 * side, kGroundY + 50}));
        EXPECT_NEAR(stepUntil([&] { return beam->kameState == KameState::Move; }), 1.9, 0.02);
        EXPECT_FALSE(beam->cauKame->isVisible());
        stepUntil([&] { return beam->kameState == KameState::End; });
        EXPECT_FLOAT_EQ(beam->kameSau->x(), 500 + 1330 * side);
        stepUntil(hero, Idle);
        EXPECT_EQ(piecesShown(), 0);
        EXPECT_THAT(sounds,
                    testing::ElementsAre("Verud_LuyenLuc.wav", "changeBeam.wav", "Verud_Kame1.wav", "doKame.wav"));
    }
}

TEST_F(EnergyTest, TheThirdBeamWaitsToBeTakenOver) {
    hero->luyenKame12();
    advance(4);
    EXPECT_EQ(hero->skillKame12()->kameState, KameState::Reached);
    EXPECT_GT(piecesShown(), 2);
    // The beam holds at its far end until its state is set from outside, as here.
    hero->skillKame12()->kameState = KameState::End;
    advance(0.5);
    EXPECT_EQ(piecesShown(), 0);
}

TEST_F(EnergyTest, TheBallFliesToWhereTheOpponentStoodAndArrivesForOneFrame) {
    Ball* ball = hero->skillKame2();
    hero->moveToKameSpecial();
    EXPECT_NEAR(stepUntil(hero, Kame2Charge), 1, 0.02);
    // The hero takes its place 625 to the left of the enemy at 600.
    EXPECT_EQ(hero->position(), (Vec2{600 - 625, 275}));
    step();
    // The enemy walks off once the ball is on its way, so an arrival near 600 shows that the
    // target was fixed before.
    enemy->walkWithDirection({1, 0});
    stepUntil([&] { return ball->kameState == KameState::End; });
    EXPECT_NEAR(ball->attackKame2->x(), 600, 50);
    EXPECT_TRUE(ball->attackKame2->isVisible());
    step();
    // End lasts a single step, so whatever wants to see the arrival must look in that step.
    EXPECT_EQ(ball->kameState, KameState::None);
    stepUntil(hero, Idle);
    EXPECT_EQ(piecesShown(), 0);
}

TEST_F(EnergyTest, TheSmallShotIsHeldUntilReleased) {
    newRound(500, 100);
    KameNho* shot = hero->skillKameNho();
    chargeSmallShot();
    advance(3);
    EXPECT_EQ(hero->state(), KameNhoCharge);
    hero->kameAttackNho();
    stepUntil([&] { return shot->kameState == KameState::End; });
    EXPECT_NEAR(shot->attackKame->x(), 500 - 1260, 10);
    // The enemy stands to the left, so the shot is mirrored as well as sent that way.
    EXPECT_LT(shot->attackKame->scaleX(), 0);
    stepUntil(hero, Idle);
    step();
    EXPECT_EQ(piecesShown(), 0);
}

TEST_F(EnergyTest, ABrokenChargeLeavesNothingBehind) {
    const std::function<void()> kCharges[] = {[this] { hero->luyenKame12(); }, [this] { chargeSmallShot(); }};
    for (const auto& charge : kCharges) {
        newRound();
        charge();
        advance(0.5);
        ASSERT_EQ(piecesShown(), 2);
        hero->knockoutWithDamage(1, {-1, 0});
        advance(3);
        EXPECT_EQ(piecesShown(), 0);
    }
}

TEST_F(EnergyTest, OnlyTheHeldKiChargeOutlastsASecond) {
    hero->luyenLucHero();
    enemy->luyenLuc();
    // Just past the second after which the enemy's charge ends by itself.
    advance(1.1);
    EXPECT_EQ(hero->state(), KiCharge);
    EXPECT_TRUE(HeroProbe::chargeAura(*hero).isVisible());
    EXPECT_EQ(enemy->state(), Idle);
    EXPECT_FALSE(HeroProbe::chargeAura(*enemy).isVisible());
}

}  // namespace
}  // namespace qv
