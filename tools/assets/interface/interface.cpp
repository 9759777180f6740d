/*
 * Passes one catalogue to eight ui functions in turn; a new group needs its own call here.
 */
#include "interface/interface.h"

#include "interface/parts.h"

namespace qv::art {

void addInterface(Catalogue& catalogue) {
    ui::addHelp(catalogue);
    ui::addFonts(catalogue);
    ui::addControls(catalogue);
    ui::addPanels(catalogue);
    ui::addCards(catalogue);
    ui::addBanners(catalogue);
    ui::addButtons(catalogue);
    ui::addBadges(catalogue);
}

}  // namespace qv::art
