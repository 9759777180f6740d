/*
 * Checks which hero the selection screen opens on, given as an index into the list it is handed.
 */
#include "screens/select_hero/selection_rules.h"

#include <gtest/gtest.h>

namespace qv {
namespace {

TEST(HeroToShow, IsTheLastHeroOrElseTheFirstOwnedOne) {
    // kYes marks a hero still locked. Sorting puts the owned ones first, giving Goku 0, Verud 1,
    // Gohan 2.
    const std::vector<DataHero> owned = SortDataHeroByName({{.HeroName = "Gohan", .Unlock = kYes},
                                                            {.HeroName = "Goku", .Unlock = kNo},
                                                            {.HeroName = "Verud", .Unlock = kNo}});
    const std::vector<DataHero> none;
    const std::vector<DataHero> noneOwned{{.HeroName = "Gohan", .Unlock = kYes}, {.HeroName = "Goku", .Unlock = kYes}};
    // A locked last hero is still shown. Names match by case, so "verud" falls back to 0, and an
    // empty list gives no index.
    const std::tuple<const std::vector<DataHero>&, std::string_view, std::optional<int>> cases[] = {
        {owned, "Verud", 1},    {owned, "Gohan", 2},      {owned, "Goku", 0},
        {owned, "", 0},         {owned, "Nobody", 0},     {owned, "verud", 0},
        {noneOwned, "Goku", 1}, {noneOwned, "Nobody", 0}, {none, "Verud", std::nullopt}};
    for (const auto& [heroes, lastHero, shown] : cases)
        EXPECT_EQ(heroToShow(heroes, lastHero), shown) << lastHero;
    EXPECT_EQ(owned[0].HeroName, "Goku");
}

}  // namespace
}  // namespace qv
