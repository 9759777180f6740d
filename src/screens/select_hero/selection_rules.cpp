/*
 * Holds the selection's decisions as functions of the rows passed in, without reading or storing
 * anything. The screen sorts first and then looks up its starting index in that sorted list, so
 * the index is valid for that list only.
 */
#include "screens/select_hero/selection_rules.h"

#include <cmath>

#include "common/hero_pictures.h"

namespace qv {
namespace {

struct Gate {
    std::string_view hero;
    int mapId;
};

constexpr Gate kGates[] = {
    {"Gohan", 13},  {"Vegeta", 15}, {"Frieza", 16}, {"Goku", 16},     {"Gotenks", 16}, {"Broly", 16},
    {"Gogeta", 16}, {"Vegito", 16}, {"Cell", 31},   {"MajinBuu", 46}, {"KidBuu", 61},
};

bool CheckLockHeroByMap(std::string_view hero, const std::vector<DataMap>& maps) {
    const Gate* gate = findRow(kGates, &Gate::hero, hero);
    // A hero without a gate always shows its own picture, even while locked.
    if (!gate) return false;
    const DataMap* map = findRow(maps, &DataMap::ID, gate->mapId);
    // A gate whose map is missing counts as closed.
    return !map || map->isLocked();
}

}  // namespace

std::vector<DataHero> SortDataHeroByName(const std::vector<DataHero>& heroes) {
    std::vector<DataHero> sorted;
    // One pass for each value keeps the table's order within both groups. A row with another value
    // in Unlock is left out.
    for (const char* lock : {kNo, kYes})
        for (const DataHero& hero : heroes)
            if (hero.Unlock == lock) sorted.push_back(hero);
    return sorted;
}

std::optional<int> heroToShow(const std::vector<DataHero>& sorted, std::string_view lastHero) {
    if (sorted.empty()) return std::nullopt;
    const DataHero* hero = findRow(sorted, &DataHero::HeroName, lastHero);
    // The found row lies inside `sorted`, so its distance from the start is its index.
    return hero ? static_cast<int>(hero - sorted.data()) : 0;
}

std::string ImageHero(const DataHero& hero, const std::vector<DataMap>& maps) {
    return hero.isLocked() && CheckLockHeroByMap(hero.HeroName, maps) ? kUnknownIcon : heroIcon(hero.HeroName);
}

bool CheckRaid(const DataHero& hero, const DataMap* map, int tickets) {
    // The fraction is dropped before comparing: 100.9 against a map of 100 counts as 100 and is
    // not enough.
    return map && map->MapStar == 3 && tickets > 0 && std::trunc(hero.OverAll) > static_cast<float>(map->MapOverAll);
}

}  // namespace qv
