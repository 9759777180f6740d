// The fighters' sheets, their portraits and the cards that show them.
#pragma once

#include "core/catalogue.h"

namespace qv::art {

void addFighters(Catalogue& catalogue);

}  // namespace qv::art
