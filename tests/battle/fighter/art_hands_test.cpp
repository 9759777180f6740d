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

bool drawnApart(const figure::Role& role) {
    const auto apart = figure::handsApart();
    return std::ranges::find(apart, role.sheet, &figure::HandsApart::sheet) != apart.end();
}

TEST(FighterArtTest, TheHandsHoldTheBeamWhereTheBattleShowsTheBall) {
    for (const FighterAssets& fighter : allFighterAssets()) {
        const figure::Role& role = roleOf(fighter.id);
        const Vec2 hand = HeroKameStyle(fighter.id).hand;
        const bool same = role.look.charge.x == hand.x && role.look.charge.y == hand.y;
        // A sheet known to be drawn apart that now agrees leaves the list.
        EXPECT_EQ(same, !drawnApart(role)) << fighter.id << " on " << role.sheet;
    }
}

TEST(FighterArtTest, EverySheetDrawnApartIsOneTheGameShows) {
    for (const figure::HandsApart& apart : figure::handsApart()) {
        EXPECT_TRUE(std::ranges::any_of(figure::cast(), [&](const figure::Role& role) {
            return role.sheet == apart.sheet &&
                   std::ranges::any_of(role.ids, [](std::string_view id) { return findFighterAssets(id) != nullptr; });
        })) << apart.sheet;
    }
}

}  // namespace
}  // namespace qv
