// Stages, scenery, energy effects, items and skill icons.
#pragma once

#include "core/catalogue.h"

namespace qv::art {

void addWorld(Catalogue& catalogue);

}  // namespace qv::art
