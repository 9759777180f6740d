// Stages, scenery, energy effects, items and skill icons.
#pragma once

#include "core/catalogue.h"

namespace qv::art {

void addWorld(Catalogue& catalogue);

namespace world {

void addStages(Catalogue& catalogue);
void addBeams(Catalogue& catalogue);
void addImpacts(Catalogue& catalogue);
void addItems(Catalogue& catalogue);
void addGoods(Catalogue& catalogue);
void addSkills(Catalogue& catalogue);

}  // namespace world
}  // namespace qv::art
