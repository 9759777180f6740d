/*
 * Stages each battle effect and the damage number, shows it at a known point, then checks its
 * scale, its place and how long it plays. One helper decides when a show is over: the node must
 * hide and drop its action at its own time.
 */
#include "battle/effects/damage_number.h"
#include "battle/effects/effect.h"
#include "support/engine_test.h"

namespace qv {
namespace {

class EffectsTest : public EngineTest {
protected:
    // The pools rely on this.
    static void expectBusyFor(const Node* node, double seconds) {
        // Looks 0.05 seconds before and 0.05 after the expected end, so a 0.5 second effect is
        // checked at 0.45 and 0.55.
        advance(seconds - 0.05);
        EXPECT_TRUE(node->isVisible());
        EXPECT_EQ(node->runningActionCount(), 1);
        advance(0.1);
        EXPECT_FALSE(node->isVisible());
        EXPECT_EQ(node->runningActionCount(), 0);
    }
};

TEST_F(EffectsTest, EachPlaysOnceAtItsOwnSizeAndPlace) {
    Kame1Effect* impact = stage(Kame1Effect::create());
    impact->showEffectKameNhoAtPosition({});
    EXPECT_FLOAT_EQ(impact->scaleX(), 1.45f);
    advance(0.3);

    struct Case {
        Effect* effect;
        float scale;
        Vec2 place;
        double seconds;
    };
    // The first case reuses the impact shown above, so its old scale of 1.45 and any action left
    // over must give way.
    for (const Case& test :
         {Case{impact, 2.5f, {87.5f, 125}, 5.0 / 6}, Case{stage(HitEffect::create()), 3, {120, 125}, 0.5},
          Case{stage(Kame2Effect::create()), 2.5f, {62.5f, 125}, 1}}) {
        test.effect->showEffectAtPosition({100, 100});
        EXPECT_FLOAT_EQ(test.effect->scaleY(), test.scale);
        EXPECT_EQ(test.effect->position(), test.place);
        expectBusyFor(test.effect, test.seconds);
    }
}

TEST_F(EffectsTest, ANumberThatIsShownAgainStartsOver) {
    DamageNumber* number = stage(DamageNumber::create());
    number->showWithValue(7, {});
    // Stops 0.05 seconds short of the number's 0.6, so an old action that survived the second call
    // would hide it far too early.
    advance(0.55);
    number->showWithValue(0, {10, 20});
    EXPECT_EQ(number->text(), "+ 0");
    EXPECT_FLOAT_EQ(number->scaleX(), 1.5f);
    expectBusyFor(number, 0.6);
    EXPECT_EQ(number->position(), (Vec2{10, 20 + 325}));
}

}  // namespace
}  // namespace qv
