/*
 * Looks up a fight's difficulty, background and rage lives in constant tables, by story map, arena
 * stars or legend. chosenFight picks the table by the game mode and takes the saved choice, or the
 * stars it is given. The stars of a win and the titles of transformations are worked out here too.
 */
#include "battle/fight/fight_rules.h"

#include <fmt/core.h>

#include <algorithm>
#include <array>

#include "common/chapters.h"

namespace qv {
namespace {

// By chapter.
constexpr std::array<FightPlan, kChapters.size()> kSagaFights{{{1, "nen1.png"},
                                                               {2, "nen4.png"},
                                                               {3, "nen5.png"},
                                                               {4, "nen3.png"},
                                                               {5, "nen6.png"},
                                                               {5, "nen2.png"},
                                                               {6, "nen1.png"},
                                                               {6, "nen6.png"}}};

// These maps are harder than their saga.
struct HardMaps {
    int first;
    int last;
    int difficultyLevel;
};
// Both ends count. Map 14 is fought at level 2 and maps 74 to 98 at level 6, whatever the saga; a
// map in no range keeps its saga's level.
constexpr HardMaps kHardMaps[] = {{14, 14, 2}, {29, 29, 3}, {44, 44, 4}, {59, 59, 5}, {74, 98, 6}, {99, 120, 7}};

// By the opponent's stars, from 0.
constexpr std::array<FightPlan, 6> kArenaFights{
    {{1, "nen1.png"}, {2, "nen1.png"}, {4, "nen2.png"}, {5, "nen3.png"}, {6, "nen4.png"}, {6, "nen5.png"}}};

struct Lair {
    std::string_view legend;
    std::string_view background;
};
constexpr Lair kLairs[] = {{"Frieza", "nen1.png"}, {"Cell", "nen4.png"},      {"MajinBuu", "nen5.png"},
                           {"KidBuu", "nen3.png"}, {"BrolyOzt3", "nen6.png"}, {"GokuOzt3", "nen2.png"}};
constexpr FightPlan kLegendFight{6, "nen6.png", 2};

struct NamedForms {
    std::string_view heroId;
    std::array<std::string_view, 3> titles;
};
constexpr NamedForms kNamedForms[] = {{"MajinBuu", {"Evil Buu", "Super Buu", "Kid Buu"}},
                                      {"KidBuu", {"Buu Gotenks", "Buu Gohan", "Buu Goku"}}};
constexpr std::string_view kGodForms[] = {"gokuGS1", "gokuGS2", "gokuGS3", "vegeGS1", "vegeGS2", "vegeGS3"};

}  // namespace

FightPlan storyFight(std::string_view saga, int map) {
    FightPlan plan = kSagaFights[chapterOf(saga)];
    for (const HardMaps& maps : kHardMaps)
        if (map >= maps.first && map <= maps.last) plan.difficultyLevel = maps.difficultyLevel;
    return plan;
}

FightPlan arenaFight(int stars) {
    // 9 stars fight as 5, and a negative count as 0.
    return kArenaFights[std::clamp<int>(stars, 0, kArenaFights.size() - 1)];
}

FightPlan legendFight(std::string_view legend) {
    // A legend without a lair keeps nen6.png; level 6 and the two rage lives hold for all.
    FightPlan plan = kLegendFight;
    for (const Lair& lair : kLairs)
        if (lair.legend == legend) plan.background = lair.background;
    return plan;
}

FightPlan chosenFight(GameMode mode, int arenaStars) {
    if (mode == GameMode::Story) return storyFight(saved::lastSaga.get(), saved::lastMap.get());
    if (mode == GameMode::Legend) return legendFight(saved::lastLegend.get());
    // The stars matter for this mode alone; the other two read their choice from the save.
    return arenaFight(arenaStars);
}

int starsFor(float hpPercent) {
    // Both bounds belong to the better rating: 70 gives 3 stars, 30 gives 2. It never gives 0,
    // which GameLayer settles a loss with.
    return hpPercent >= 70 ? 3 : hpPercent >= 30 ? 2 : 1;
}

// `transformation` must be at least 1, since the titles are indexed from transformation - 1. Form
// 2 of MajinBuu is "Super Buu"; form 4 has no title there and gets the numbered one, with a G
// where the frame prefix is among kGodForms.
std::string formTitle(std::string_view heroId, std::string_view framePrefix, int transformation) {
    for (const NamedForms& forms : kNamedForms)
        if (forms.heroId == heroId && transformation <= std::ssize(forms.titles))
            return std::string(forms.titles[transformation - 1]);
    const bool god = std::ranges::count(kGodForms, framePrefix) > 0;
    return fmt::format("Drovik OZT{}{}", god ? "G" : "", transformation);
}

}  // namespace qv
