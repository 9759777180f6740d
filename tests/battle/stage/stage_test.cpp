/*
 * Pins down when a blow, a beam or a shot counts as a hit and what a wave costs, then what a hit
 * shows and how the scenery follows the camera. The rules are plain functions fed with design
 * units through units(). The feedback tests need the sheet loaded and a staged layer before they
 * build a HitFeedback. The camera test reads the screen boxes of the layer's first two children
 * after each glide.
 */
#include <limits>

#include "battle/effects/damage_number.h"
#include "battle/hud/battle_units.h"
#include "battle/stage/camera.h"
#include "battle/stage/hit_feedback.h"
#include "battle/stage/stage_rules.h"
#include "support/engine_test.h"

namespace qv {
namespace {

using StageTest = EngineTest;

TEST_F(StageTest, ABlowReachesSeventyUnitsAheadAndFiveBehind) {
    // The back edge is no exact mirror: facing right, a target at -5 is still hit, but facing left
    // 4 is hit and 5 is not.
    const std::tuple<int, Vec2, bool> cases[] = {
        {1, {70, 0}, true},  {1, {71, 0}, false},  {1, {-5, 0}, true},    {1, {-6, 0}, false}, {1, {30, 5}, true},
        {1, {30, 6}, false}, {-1, {-70, 0}, true}, {-1, {-71, 0}, false}, {-1, {4, 0}, true},  {-1, {5, 0}, false}};
    for (const auto& [facing, target, hits] : cases)
        EXPECT_EQ(collisionBetweenAttacker({}, facing, units(target.x, target.y)).has_value(), hits)
            << facing << " " << target.x << " " << target.y;
}

TEST_F(StageTest, WavesHitWithinTheirBand) {
    // The band is lopsided: 30 below the beam is a hit, while 20 above is already a miss and 19 is
    // not.
    EXPECT_TRUE(beamReaches(units(400, 0), {}, 1, units(100, -30)));
    EXPECT_FALSE(beamReaches(units(400, 0), {}, 1, units(100, 20)));
    EXPECT_FALSE(beamReaches(units(90, 0), {}, 1, units(100, 0)));
    EXPECT_FALSE(beamReaches(units(400, 0), {}, 1, units(-1, 0)));
    EXPECT_TRUE(beamReaches(units(-400, 0), {}, -1, units(-100, 19)));
    EXPECT_TRUE(shotTouches({}, units(9, 0)));
    EXPECT_FALSE(shotTouches({}, units(-10, 0)));
}

TEST(WaveDamage, CountsDefenceTheLeadInKiAndTheGuard) {
    const HeroStats strong{.defence = 50, .ki = 500};
    const HeroStats weak{.defence = 20, .ki = 100};
    EXPECT_EQ(waveDamage(WaveKind::Beam, 200, strong, weak), 110);
    EXPECT_EQ(waveDamage(WaveKind::SmallShot, 200, strong, weak), 95);
    EXPECT_EQ(waveDamage(WaveKind::Ball, 200, weak, strong), 75);
    EXPECT_EQ(guardedDamage(100, 500), 20);
    EXPECT_EQ(guardedDamage(100, 50), 50);
}

TEST_F(StageTest, AFullPoolLeavesThePictureOut) {
    pictures::addSheet("hieuung.plist");
    Layer* layer = stage(Layer::create());
    HitFeedback feedback(*layer, {Layer::create(), Layer::create()});
    // No time passes between the hits, so no number comes back to the pool, and the later calls
    // must cope with finding none.
    for (int hit = 0; hit < 60; ++hit) {
        feedback.showSpark({});
        feedback.trungDonKame(static_cast<WaveKind>(hit % 3), 10, {});
    }
    EXPECT_EQ(feedback.getDamageNumber(), nullptr);
    advance(1);
    EXPECT_NE(feedback.getDamageNumber(), nullptr);
}

TEST_F(StageTest, AWaveOfAnySizeShowsAWholeNumber) {
    constexpr float kInfinite = std::numeric_limits<float>::infinity();
    // Converting a float outside the range of int, or NaN, is undefined in C++, so these need
    // limits of their own; 3e9 is above 2147483647. An ordinary value is cut, not rounded: 12.7
    // shows 12.
    const std::pair<float, const char*> cases[] = {{kInfinite, "+ 2000000000"},
                                                   {-kInfinite, "+ 1"},
                                                   {std::numeric_limits<float>::quiet_NaN(), "+ 0"},
                                                   {3e9f, "+ 2000000000"},
                                                   {12.7f, "+ 12"}};
    pictures::addSheet("hieuung.plist");
    Layer* layer = stage(Layer::create());
    HitFeedback feedback(*layer, {Layer::create(), Layer::create()});
    for (const auto& [damage, shown] : cases) {
        // Asking for a number does not use it up: the hit on the next line must write into this
        // same one.
        DamageNumber* number = feedback.getDamageNumber();
        feedback.trungDonKame(WaveKind::Ball, damage, {});
        EXPECT_EQ(number->text(), shown) << damage;
    }
}

class OddScreenTest : public EngineTest {
protected:
    OddScreenTest() : EngineTest({1920, 1080}) {}
};

TEST_F(OddScreenTest, TheSceneryAlwaysCoversTheScreen) {
    Layer* layer = stage(Layer::create());
    // Near a million a float moves in steps of 1/16 or coarser, so rounding could open a gap
    // between the two pictures.
    const float start = units(1'000'000).x;
    Camera camera(*layer, "nen1.png", start);
    camera.jumpTo({start, 0});
    for (int frame = 0; frame < 3000; ++frame) {
        if (frame % 500 == 499) camera.jumpTo({start + frame, 2000});
        camera.glideTo({frame < 1000 ? 2 * start : 0, 0}, 8);
        // Either picture may be the left one, hence the min and max below.
        const Rect one = layer->children()[0]->screenBox();
        const Rect other = layer->children()[1]->screenBox();
        ASSERT_TRUE(one.overlaps(other) && std::min(one.left, other.left) <= 0 &&
                    std::max(one.right, other.right) >= 1920 && one.bottom <= 0 && one.top >= 1080)
            << frame;
    }
}

}  // namespace
}  // namespace qv
