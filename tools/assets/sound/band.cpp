/*
 * Renders single notes of the pitched instruments, and the drum hits once when a Drums object is
 * built. For a note, hertzOf turns the pitch into a frequency, and a lambda that render calls with
 * the time computes each sample and shapes it with an envelope. Oscillators and filters are local
 * to the call and carry their state from sample to sample, so notes do not affect each other. Bass
 * and guitar end at `seconds`, while the others add a tail of 0.03 to 0.3 s.
 */
#include "sound/band.h"

#include "core/noise.h"

namespace qv::art::sound {
namespace {

// Twelve semitones double the frequency, so 81 gives 880 Hz and 57 gives 220.
double hertzOf(int pitch) {
    return 440 * std::exp2((pitch - 69) / 12.0);
}

// A held note starts straight and then begins to sing.
double singing(double hertz, double time) {
    // The depth stays zero for 0.15 s and is full from 0.4 s, where the pitch swings 0.7 % either
    // way 5.6 times a second, about 3 Hz for a note at 440.
    return hertz * (1 + 0.007 * std::clamp(4 * time - 0.6, 0.0, 1.0) * std::sin(2 * kPi * 5.6 * time));
}

}  // namespace

Samples bass(int pitch, double seconds) {
    const double hertz = hertzOf(pitch);
    Oscillator edge, body(0.5);
    Filter filter;
    return render(seconds, [&](double time) {
        filter.tune(380 + 1500 * std::exp(-16 * time), 1.2);
        return std::tanh(filter.low(1.2 * edge.saw(hertz)) + 0.5 * body.sine(hertz)) *
               envelope(time, 0.004, seconds, 0.03);
    });
}

Samples strings(int pitch, double seconds) {
    const double hertz = hertzOf(pitch), length = seconds + 0.3;
    Oscillator flat, middle(0.37), sharp(0.71);
    Filter filter(2100);
    return render(length, [&](double time) {
        return filter.low(flat.saw(0.995 * hertz) + middle.saw(hertz) + sharp.saw(1.006 * hertz)) / 2 *
               envelope(time, 0.15, length, 0.4);
    });
}

Samples guitar(int pitch, double seconds) {
    const double hertz = hertzOf(pitch);
    Oscillator root, fifth(0.2), octave(0.6);
    Filter cabinet(2900, 0.9), thin(140);
    return render(seconds, [&](double time) {
        const double plucked = root.saw(hertz) + fifth.saw(1.498 * hertz) + 0.6 * octave.saw(2.005 * hertz);
        // The drive falls from 4.2 towards 1.2 as the note rings. The distortion has to come
        // before the cabinet filter, which then softens the harmonics it adds.
        return thin.high(cabinet.low(std::tanh(plucked * (1.2 + 3 * std::exp(-9 * time))))) *
               envelope(time, 0.003, seconds, 0.05);
    });
}

Samples harp(int pitch, double seconds) {
    const double hertz = hertzOf(pitch), length = seconds + 0.3;
    Oscillator wire, overtone;
    return render(length, [&](double time) {
        // Time is taken relative to the length, so a note of any length falls to exp(-3.5), about
        // 3 %, by its end. Squaring it below makes the overtone die sooner than the loudness.
        const double fade = std::exp(-3.5 * time / length);
        return wire.sine(hertz * (1 + 0.9 * fade * fade * overtone.sine(3 * hertz))) * fade *
               envelope(time, 0.002, length, 0.1);
    });
}

Samples brass(int pitch, double seconds) {
    const double hertz = hertzOf(pitch), length = seconds + 0.04;
    Oscillator first, second(0.25), below;
    Filter filter;
    return render(length, [&](double time) {
        const double sung = singing(hertz, time);
        filter.tune(hertz + 3400 * std::min(1.0, time / 0.04) * (0.7 + 0.3 * std::exp(-6 * time)), 1);
        return 0.7 * filter.low(first.saw(sung) + 0.7 * second.saw(1.005 * sung) + 0.4 * below.saw(sung / 2)) *
               envelope(time, 0.012, length, 0.07);
    });
}

Samples reed(int pitch, double seconds) {
    const double hertz = hertzOf(pitch), length = seconds + 0.03;
    Oscillator tongue;
    Filter filter(3800, 1.1);
    return render(length, [&](double time) {
        const double scoop = 1 - 0.03 * std::exp(-45 * time);
        return 0.6 * filter.low(tongue.pulse(singing(hertz, time) * scoop, 0.33 + 0.1 * std::sin(4 * time))) *
               envelope(time, 0.006, length, 0.06);
    });
}

Samples flute(int pitch, double seconds) {
    const double hertz = hertzOf(pitch), length = seconds + 0.08;
    Oscillator first, second, third;
    Filter air(2 * hertz, 4);
    // Seeding with the pitch gives a note the same breath noise on each run.
    Random random(pitch);
    return render(length, [&](double time) {
        const double sung = singing(hertz, time);
        const double tone = first.sine(sung) + 0.3 * second.sine(2 * sung) + 0.12 * third.sine(3 * sung);
        return 0.7 * (tone + 0.4 * air.band(random.between(-1, 1))) * envelope(time, 0.04, length, 0.14);
    });
}

using enum Source;

Drums::Drums()
    : kick(
          renderLayers({{Sine, 0, 0.24, 72, 42, 1}, {Sine, 0, 0.05, 260, 70, 0.8}, {Hiss, 0, 0.015, 3500, 2000, 0.4}})),
      snare(renderLayers(
          {{Sine, 0, 0.11, 240, 165, 0.7}, {Hiss, 0, 0.22, 2600, 1900, 0.8}, {Hiss, 0, 0.16, 7000, 6000, 0.6}})),
      hat(renderLayers({{Hiss, 0, 0.06, 10500, 9500, 1}})),
      tom(renderLayers({{Sine, 0, 0.26, 170, 88, 1}, {Hiss, 0, 0.04, 1500, 800, 0.4}})),
      crash(renderLayers({{Hiss, 0, 1.9, 8500, 6500, 1}, {Hiss, 0, 0.9, 4300, 3800, 0.5}})) {}

}  // namespace qv::art::sound
