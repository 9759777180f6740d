// The last step of every sound: brought to its loudness, measured, and written as WAV or MP3.
#pragma once

#include <string>
#include <vector>

#include "core/output.h"
#include "sound/synth.h"

namespace qv::art::sound {

// `loudness` is that of the loudest tenth of a second, in decibels below full scale. The extension of `name` picks
// the format. Throws if the result is too short, misses its loudness or clips, so that no such sound is ever built.
void publish(Output& output, const std::string& name, std::vector<Samples> channels, double loudness);

}  // namespace qv::art::sound
