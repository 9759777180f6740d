/*
 * Checks how a hero and form become a set of assets, and where the charge ball starts and ends.
 */
#include "battle/fighter/fighter_parts.h"

#include <gtest/gtest.h>

namespace qv {
namespace {

TEST(FighterParts, TheCastingChoosesTheVoiceOfAFormAndTheStandIn) {
    using enum HeroClass;
    const FighterCasting ownVoice{.formId = formIdOf, .standIn = "Xicor", .keepsBaseVoice = false};
    const FighterCasting baseVoice{.formId = formIdOf, .standIn = "Verud", .keepsBaseVoice = true};
    const struct {
        std::string_view hero;
        HeroClass form;
        const FighterCasting& casting;
        std::string_view id;
        std::string_view voice;
    } cases[] = {
        {"MajinBuu", Class4, ownVoice, "KidBuu", "KidBuu"}, {"MajinBuu", Class4, baseVoice, "KidBuu", "MajinBuu"},
        {"Goku", Class1, ownVoice, "Goku", "Goku"},         {"Frieza", Class3, ownVoice, "Frieza", "Frieza"},
        {"Nobody", Class2, ownVoice, "Xicor", "Xicor"},     {"Nobody", Class1, baseVoice, "Verud", "Verud"},
    };
    for (const auto& test : cases) {
        const FighterAssets assets = GetNamePlist(test.hero, test.form, test.casting);
        EXPECT_EQ(assets.id, test.id) << test.hero;
        EXPECT_EQ(assets.soundName, test.voice) << test.hero;
        EXPECT_EQ(assets.sheet, findFighterAssets(test.id)->sheet) << test.hero;
    }
}

// The second offset counts from the hand, not from the fighter: 20 + 160 and 10 + 18 make {180,
// 28}, which facing left turns into {100 - 180, 50 + 28}.
TEST(FighterParts, TheBallGathersInTheHandAndMovesBeyondIt) {
    const auto facingLeft = [](Vec2 offset) { return Vec2{100, 50} + Vec2{-offset.x, offset.y}; };
    const ChargePoints points = chargePointsOf({20, 10}, {160, 18}, facingLeft);
    EXPECT_EQ(points.start, (Vec2{80, 60}));
    EXPECT_EQ(points.end, (Vec2{-80, 78}));
}

}  // namespace
}  // namespace qv
