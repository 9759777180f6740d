// The asset tool draws each fighter's charging frames with the hands where the battle shows the charge ball, and keeps
// the fighters apart by their outlines.
#include <gtest/gtest.h>

#include <algorithm>
#include <stdexcept>
#include <string>

#include "battle/fighter/asset_table.h"
#include "battle/fighter/beam_table.h"
#include "fighters/cast.h"

namespace qv {
namespace {

namespace figure = art::figure;

const figure::Role& roleOf(std::string_view id) {
    const auto cast = figure::cast();
    const auto role = std::ranges::find_if(
        cast, [&](const figure::Role& one) { return std::ranges::find(one.ids, id) != one.ids.end(); });
    if (role == cast.end()) throw std::invalid_argument("the tool draws no " + std::string(id));
    return *role;
}

TEST(FighterArtTest, TheHandsHoldTheBeamWhereTheBattleShowsTheBall) {
    for (const FighterAssets& fighter : allFighterAssets()) {
        const figure::Role& role = roleOf(fighter.id);
        const Vec2 hand = HeroKameStyle(fighter.id).hand;
        EXPECT_EQ(role.look.charge.x, hand.x) << fighter.id << " on " << role.sheet;
        EXPECT_EQ(role.look.charge.y, hand.y) << fighter.id << " on " << role.sheet;
    }
}

TEST(FighterArtTest, TheFormsOfOneFighterAreThoseThatShareAVoice) {
    const auto cast = figure::cast();
    const auto voice = [](const figure::Role& role) { return findFighterAssets(role.ids.front())->soundName; };
    for (const figure::Role& one : cast)
        for (const figure::Role& other : cast)
            EXPECT_EQ(figure::sameFighter(one.sheet, other.sheet), voice(one) == voice(other))
                << one.sheet << " and " << other.sheet;
}

// Beside a fighter, a look in other colours with some pieces more: only three pieces of the outline, or forms of one
// fighter, may stand side by side.
TEST(FighterArtTest, TheCastRefusesTwoFightersWhoseOutlinesDifferInFewerThanThreePieces) {
    using enum figure::Gear;
    const figure::Role& kid = roleOf("KidBuu");
    struct Case {
        std::string_view sheet;
        std::vector<figure::Gear> added;
        bool refused;
    };
    const Case cases[] = {
        {"twin", {}, true},
        {"twin", {Halo, LightWings, Breastplate, Circlet}, true},
        {"twin", {Mane, Sting, Halo}, true},
        {"twin", {Mane, Sting, Cape}, false},
        {"goBuu", {Mane, Sting}, false},
    };
    for (const Case& one : cases) {
        figure::Role twin = kid;
        twin.sheet = one.sheet;
        twin.look.palette.energy = 0xff4d5e;
        twin.look.gear.insert(twin.look.gear.end(), one.added.begin(), one.added.end());
        const std::vector<figure::Role> pair{kid, twin};
        if (one.refused)
            EXPECT_THROW(figure::checkCast(pair), std::logic_error) << one.sheet << " +" << one.added.size();
        else
            EXPECT_NO_THROW(figure::checkCast(pair)) << one.sheet << " +" << one.added.size();
    }
}

}  // namespace
}  // namespace qv
