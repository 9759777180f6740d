// The pictures that show fighters outside a battle.
#pragma once

#include "core/catalogue.h"

namespace qv::art::figure {

// Avatars, roster icons, hero portraits, legend cards and the window's icon.
void addPortraits(Catalogue& catalogue);

// The four illustrated buttons of the home screen.
void addHomeCards(Catalogue& catalogue);

}  // namespace qv::art::figure
