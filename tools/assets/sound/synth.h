// What every sound is built from: oscillators, a filter, swept layers and a room.
#pragma once

#include <algorithm>
#include <cmath>
#include <vector>

#include "core/geometry.h"

namespace qv::art::sound {

constexpr int kRate = 44100;

// One channel, between -1 and 1 once it is mastered.
using Samples = std::vector<float>;

inline std::size_t sampleCount(double seconds) {
    return static_cast<std::size_t>(std::lround(seconds * kRate));
}

// Calls `sample` with each moment in seconds, in order.
template <typename Function>
Samples render(double seconds, Function sample) {
    Samples samples(sampleCount(seconds));
    for (std::size_t i = 0; i < samples.size(); ++i)
        samples[i] = static_cast<float>(sample(static_cast<double>(i) / kRate));
    return samples;
}

// Rises over `attack`, holds, and falls over the last `release` of `length`.
inline double envelope(double time, double attack, double length, double release) {
    return std::clamp(std::min(time / attack, (length - time) / release), 0.0, 1.0);
}

// Each call advances by one sample.
class Oscillator {
public:
    explicit Oscillator(double phase = 0) : phase_(phase) {}

    double sine(double hertz) { return std::sin(2 * kPi * advance(hertz)); }
    double saw(double hertz) { return ramp(advance(hertz), hertz / kRate); }
    double pulse(double hertz, double width) {
        const double phase = advance(hertz), shifted = phase + width;
        return ramp(phase, hertz / kRate) - ramp(shifted >= 1 ? shifted - 1 : shifted, hertz / kRate);
    }

private:
    double advance(double hertz) {
        phase_ += hertz / kRate;
        return phase_ -= phase_ >= 1;
    }
    // The jump is rounded over two samples, or high notes would ring with false tones.
    static double ramp(double phase, double step) {
        const double after = std::max(0.0, 1 - phase / step), before = std::max(0.0, 1 - (1 - phase) / step);
        return 2 * phase - 1 + after * after - before * before;
    }

    double phase_;
};

// A two-pole filter that can be retuned while it runs. Use one of its three outputs.
class Filter {
public:
    explicit Filter(double hertz = 1000, double resonance = 0.7) { tune(hertz, resonance); }

    void tune(double hertz, double resonance = 0.7) {
        slope_ = std::tan(kPi * std::min(hertz, 0.45 * kRate) / kRate);
        damping_ = 1 / resonance;
        gain_ = 1 / (1 + slope_ * (slope_ + damping_));
    }
    double low(double input) { return step(input).low; }
    double band(double input) { return step(input).band * damping_; }
    double high(double input) { return step(input).high; }

private:
    struct Outputs {
        double low, band, high;
    };
    Outputs step(double input) {
        const double high = (input - (slope_ + damping_) * first_ - second_) * gain_;
        const double band = slope_ * high + first_, low = slope_ * band + second_;
        first_ = slope_ * high + band;
        second_ = slope_ * band + low;
        return {low, band, high};
    }

    double slope_ = 0, damping_ = 0, gain_ = 0, first_ = 0, second_ = 0;
};

enum class Source {
    Sine,
    Bell,
    Buzz,    // Detuned saws.
    Hiss,    // Noise around the pitch.
    Rumble,  // Noise below the pitch.
};

// One ingredient of an effect. It glides from one pitch to another, swells for `attack` and then dies away.
struct Layer {
    Source source;
    double start, length;
    double fromHertz, toHertz;
    double gain;
    double attack = 0.002;
    double flutterHertz = 0;
};

Samples renderLayers(const std::vector<Layer>& layers);

// Adds `part` from `seconds` on; `whole` grows as needed.
void mixInto(Samples& whole, const Samples& part, double seconds = 0, double gain = 1);
// Only the reflections of `dry`, in a room that rings for `seconds`. Another `size` gives another pattern.
Samples reflections(const Samples& dry, double seconds, double size = 1);

}  // namespace qv::art::sound
