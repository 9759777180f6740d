// The instruments of the music. A pitch is in semitones, with 69 at 440 Hz; a note rings a little past `seconds`.
#pragma once

#include "sound/synth.h"

namespace qv::art::sound {

using Instrument = Samples (*)(int pitch, double seconds);

Samples bass(int pitch, double seconds);
Samples strings(int pitch, double seconds);
// Plays the fifth above as well.
Samples guitar(int pitch, double seconds);
Samples harp(int pitch, double seconds);
Samples brass(int pitch, double seconds);
Samples reed(int pitch, double seconds);
Samples flute(int pitch, double seconds);

struct Drums {
    Drums();

    Samples kick, snare, hat, tom, crash;
};

}  // namespace qv::art::sound
