#include "sound/sound.h"

namespace qv::art {

void addSound(Catalogue&) {}

}  // namespace qv::art
