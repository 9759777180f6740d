/*
 * Passes the one catalogue to each group of world pictures in turn, stages first.
 */
#include "world/world.h"

namespace qv::art {

void addWorld(Catalogue& catalogue) {
    world::addStages(catalogue);
    world::addBeams(catalogue);
    world::addImpacts(catalogue);
    world::addItems(catalogue);
    world::addGoods(catalogue);
    world::addSkills(catalogue);
}

}  // namespace qv::art
