// The asset tool draws each fighter's charging frames with the hands where the battle shows the charge ball.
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

}  // namespace
}  // namespace qv
