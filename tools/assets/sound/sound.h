// Sound effects, voices and music.
#pragma once

#include "core/catalogue.h"

namespace qv::art {

void addSound(Catalogue& catalogue);

}  // namespace qv::art
