// The groups of interface pictures, one source file each.
#pragma once

#include "core/catalogue.h"

namespace qv::art::ui {

void addBadges(Catalogue& catalogue);
void addBanners(Catalogue& catalogue);
void addButtons(Catalogue& catalogue);
void addCards(Catalogue& catalogue);
void addControls(Catalogue& catalogue);
void addFonts(Catalogue& catalogue);
void addHelp(Catalogue& catalogue);
void addPanels(Catalogue& catalogue);

}  // namespace qv::art::ui
