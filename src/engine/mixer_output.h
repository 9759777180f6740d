// Sound through SDL_mixer.
#pragma once

#include <memory>

#include "engine/audio.h"

namespace qv {

// Null when there is no sound device.
std::unique_ptr<AudioOutput> openMixerOutput();

}  // namespace qv
