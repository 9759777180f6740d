/*
 * Passes hero writes on to the shared change functions and returns their success unchanged to the
 * caller.
 */
#include "screens/roster/hero_store.h"

#include "data/changes.h"

namespace qv {

bool grantHero(std::string_view name) {
    return unlockHero(name);
}

bool UpdateDataHero(const DataHero& hero) {
    return storeHeroStats(hero);
}

bool ResetCharacter(const DataHero& hero) {
    return resetHero(hero.HeroName);
}

}  // namespace qv
