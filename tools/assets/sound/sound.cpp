/*
 * Hands the catalogue to the music, the effects and the voices in turn.
 */
#include "sound/sound.h"

namespace qv::art {

void addSound(Catalogue& catalogue) {
    sound::addMusic(catalogue);
    sound::addEffects(catalogue);
    sound::addVoices(catalogue);
}

}  // namespace qv::art
