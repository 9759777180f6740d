// Fonts, buttons, panels, bars and the other furniture of the screens.
#pragma once

#include "core/catalogue.h"

namespace qv::art {

void addInterface(Catalogue& catalogue);

}  // namespace qv::art
