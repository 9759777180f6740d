// Sound effects, voices and music.
#pragma once

#include "core/catalogue.h"

namespace qv::art {

void addSound(Catalogue& catalogue);

namespace sound {

void addMusic(Catalogue& catalogue);
void addEffects(Catalogue& catalogue);
void addVoices(Catalogue& catalogue);

}  // namespace sound
}  // namespace qv::art
