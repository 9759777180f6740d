// The pictures that show fighters outside a battle.
#pragma once

#include <string_view>

#include "core/catalogue.h"

namespace qv::art::figure {

// Avatars, roster icons, hero portraits, legend cards and the window's icon.
void addPortraits(Catalogue& catalogue);

// The avatar of one fighter id, on a canvas of 156 × 156.
void drawAvatar(Canvas& canvas, std::string_view id);

// The four illustrated buttons of the home screen.
void addHomeCards(Catalogue& catalogue);

}  // namespace qv::art::figure
