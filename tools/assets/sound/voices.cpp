// The fighters' shouts: a buzzing throat shaped by the resonances of a mouth. A voice is one row, and so is a cry.
#include <fmt/core.h>

#include <array>

#include "core/noise.h"
#include "sound/mastering.h"
#include "sound/sound.h"

namespace qv::art::sound {
namespace {

struct Voice {
    const char* base;
    // The pitch that a syllable's three pitch factors multiply.
    double hertz;
    double mouth;  // Above 1 is a smaller mouth.
    double growl;
    double breath;
    // Stretches the starts and lengths of syllables, but not the layers of a cry: at 1.2, a
    // syllable of 0.3 s takes 0.36 s.
    double pace = 1;
    // From 0, which leaves the voice as it is, to 1, which multiplies it fully by a low hum.
    double metal = 0;
};

constexpr Voice kVoices[] = {
    {"Goku", 205, 1.04, 0.25, 0.15},
    {"Vegeta", 168, 0.98, 0.5, 0.2, 0.95},
    {"Verud", 186, 1.0, 0.35, 0.12, 1.03},
    {"Trunk", 196, 1.02, 0.2, 0.25, 0.92},
    {"Gohan", 232, 1.08, 0.15, 0.18},
    {"Xicor", 150, 0.96, 0.45, 0.3, 1.08},
    {"Gotenks", 288, 1.18, 0.15, 0.12, 0.88},
    {"Broly", 104, 0.84, 0.85, 0.25, 1.18},
    {"Gogeta", 176, 0.99, 0.3, 0.1, 1.05},
    {"Vegito", 190, 0.97, 0.4, 0.16, 0.97},
    {"MajinBuu", 138, 1.1, 0.1, 0.08, 1.15},
    {"EvilBuu", 126, 0.95, 0.6, 0.5, 1.1},
    {"SuperBuu", 118, 0.9, 0.65, 0.2, 1.05},
    {"KidBuu", 310, 1.14, 0.6, 0.25, 0.85},
    {"BuuGotenks", 142, 0.93, 0.55, 0.15, 0.96},
    {"BuuGohan", 130, 0.91, 0.45, 0.12, 1.02},
    {"Piccolo", 134, 0.92, 0.4, 0.28},
    {"Guldo", 254, 1.06, 0.5, 0.35, 0.9},
    {"PuiPui", 222, 1.12, 0.45, 0.2, 0.86},
    {"Zarbon", 182, 1.05, 0.1, 0.3, 1.06},
    {"Jeice", 214, 1.03, 0.3, 0.2, 0.9},
    {"Burter", 160, 1.01, 0.55, 0.4, 0.84},
    {"Recoome", 112, 0.87, 0.5, 0.12, 1.2},
    {"Ginyus", 146, 0.94, 0.6, 0.18, 1.07},
    {"Frieza", 244, 1.1, 0.35, 0.38, 1.04},
    {"DrGero", 156, 1.0, 0.5, 0.5, 1.1, 0.25},
    {"Android16", 98, 0.88, 0.15, 0.05, 1.12, 0.6},
    {"Android17", 200, 1.05, 0.1, 0.1, 0.94, 0.35},
    {"Android18", 330, 1.2, 0.05, 0.22, 0.95, 0.25},
    {"Cell2", 122, 0.89, 0.7, 0.35, 1.1, 0.15},
    {"Cell", 140, 0.95, 0.35, 0.15, 1.04, 0.15},
    {"Dabura", 108, 0.86, 0.6, 0.35, 1.12},
    {"KaioShin", 238, 1.11, 0.05, 0.3, 1.02},
    {"Goten", 345, 1.26, 0.05, 0.15, 0.86},
    {"Trunks", 318, 1.22, 0.12, 0.18, 0.9},
    {"MajinVegeta", 158, 0.96, 0.75, 0.25},
    {"Paragus", 128, 0.94, 0.4, 0.42, 1.08},
    {"KingVegeta", 136, 0.9, 0.35, 0.14, 1.14},
    {"Chilled", 262, 1.13, 0.4, 0.45, 0.97},
    {"Bardock", 164, 0.95, 0.55, 0.3, 0.98},
};

// The three lowest resonances of the mouth.
using Vowel = std::array<double, 3>;
// In hertz, for a mouth of 1; the voice's `mouth` multiplies them.
constexpr Vowel kAh{800, 1250, 2650}, kEh{610, 1800, 2600}, kEe{340, 2150, 2900};
constexpr Vowel kOh{540, 900, 2550}, kOo{370, 800, 2400}, kUh{640, 1180, 2500};

// Times are in seconds at a pace of 1, except `breathOnly`, which the pace leaves alone.
struct Syllable {
    double start, length;
    double breathOnly;  // How long the opening "h" lasts.
    Vowel from, to;
    std::array<double, 3> pitch;  // At the start, the top and the end, times the voice's own.
    // Has to lie between 0 and 1, as pitchAt() divides by it and by what remains.
    double top = 0.3;             // Where the top is, as a share of the length.
};

struct Cry {
    const char* name;
    double loudness;
    double strain;  // Added to the voice's growl.
    std::vector<Syllable> syllables;
    std::vector<Layer> layers;  // The swish of a blow, or its impact.
};

using enum Source;

// clang-format off
const Cry kCries[] = {
    {"Dam1", -18, 0, {{0.01, 0.17, 0.03, kUh, kAh, {1.05, 1.25, 0.95}}}, {{Hiss, 0, 0.14, 700, 3200, 0.5, 0.07}}},
    {"Dam2", -18, 0.05, {{0.01, 0.2, 0.02, kEh, kEe, {1.15, 1.38, 1.05}}}, {{Hiss, 0, 0.16, 2800, 600, 0.5, 0.06}}},
    {"Dam3", -17, 0.15, {{0.01, 0.3, 0.025, kEe, kAh, {1.1, 1.5, 1}}}, {{Hiss, 0, 0.22, 400, 2600, 0.6, 0.11}}},
    {"DinhDon", -14, 0.25, {{0.04, 0.2, 0.01, kUh, kOo, {1.25, 1.3, 0.75}, 0.15}},
        {{Sine, 0, 0.17, 190, 52, 2.2}, {Hiss, 0, 0.06, 3000, 1000, 2.2}, {Rumble, 0, 0.16, 1300, 200, 1.3}}},
    {"Die", -16, 0.25, {{0, 1.15, 0.02, kAh, kOh, {1.3, 1.65, 0.62}, 0.14}}, {}},
    {"Kame1", -16, 0.15, {{0, 0.16, 0.03, kOh, kOo, {1, 1.15, 1.05}}, {0.19, 0.65, 0.03, kEh, kAh, {1.25, 1.55, 1.15}}}, {}},
    {"Kame2", -16, 0.15, {{0, 0.2, 0.02, kEh, kEe, {1.1, 1.3, 1.25}}, {0.21, 0.55, 0.01, kEe, kOh, {1.3, 1.5, 1}}}, {}},
    {"Kame3", -15, 0.3, {{0, 0.24, 0.02, kOo, kOh, {0.95, 1.15, 1.1}}, {0.28, 1.15, 0.05, kUh, kAh, {1.3, 1.75, 1.35}, 0.5}}, {}},
    {"LuyenLuc", -18, 0.3, {{0, 1.25, 0.08, kOo, kAh, {0.75, 1.35, 1.2}, 0.8}}, {{Rumble, 0, 1.3, 180, 520, 0.35, 0.6, 11}}},
};
// clang-format on

double pitchAt(const Syllable& syllable, double share) {
    const auto& [start, top, end] = syllable.pitch;
    // The rise slows down into the top and the fall starts slowly from it, so the pitch has no
    // kink there. From 1.25 to 0.95, halfway through the fall, it is still 1.175.
    if (share < syllable.top) return std::lerp(start, top, std::sin(share / syllable.top * kPi / 2));
    const double fall = (share - syllable.top) / (1 - syllable.top);
    return std::lerp(top, end, fall * fall);
}

// The air leaving the throat: pulses that are never quite regular, every other one weaker in a growl.
Samples throat(const Voice& voice, const Syllable& syllable, double growl, Random& random) {
    const double length = syllable.length * voice.pace;
    // Drawn anew for each syllable. It and the two numbers after it pick separate noise curves for
    // drift, roughness of pitch and roughness of level.
    const int seed = random.below(10000);
    Oscillator cords, undertone, vibrato;
    Filter soften(3200);
    return render(length, [&](double time) {
        // Three kinds of unsteadiness: a slow drift, a fast jitter that grows with the growl, and
        // a vibrato that starts at nothing and widens with time.
        const double waver = 0.02 * noise(seed, time * 24) + (0.015 + 0.05 * growl) * noise(seed + 1, time * 170) +
                             0.02 * time * vibrato.sine(6.2);
        const double hertz = voice.hertz * pitchAt(syllable, time / length) * (1 + waver);
        const double pulse = cords.saw(hertz);
        // A sine at half the pitch changes sign from one pulse to the next, which is what weakens
        // every other one. Without growl the factor is 1.
        const double rough = 1 + growl * (0.5 * undertone.sine(hertz / 2) + 0.45 * noise(seed + 2, time * 90));
        // Stays 0 through the opening breath, then rises to 1 within 0.02 s, so the voice sets in
        // without a click.
        const double voiced = std::clamp((time - syllable.breathOnly) / 0.02, 0.0, 1.0);
        // Before the voice sets in the noise has a fixed strength; afterwards it swells and sinks
        // with each pulse, between about 0.2 and 2.2 times `breath`.
        const double air = random.between(-1, 1) * std::lerp(0.7, voice.breath * (1.2 + pulse), voiced);
        return soften.low(pulse * rough * voiced + air) * envelope(time, 0.012, length, 0.4 * length);
    });
}

// Works in place on one syllable, with filters that start from rest, so nothing rings over from
// the syllable before.
void shapeByMouth(Samples& samples, const Voice& voice, const Syllable& syllable) {
    // Between two peaks neighbouring resonances have opposite phases. Alternating signs make them
    // add up there instead of cancelling; `ring` carries the pattern on with its minus.
    constexpr double kWeights[] = {1, -1.1, 0.9};
    std::array<Filter, 3> resonances;
    // `ring` adds a fixed brightness above the vowel, and `chest` brings back the lowest tones,
    // which the resonances let through weakly.
    Filter ring(3500 * voice.mouth, 7), chest(1.5 * voice.hertz);
    Oscillator machine;
    for (std::size_t i = 0; i < samples.size(); ++i) {
        // The mouth reaches the second vowel after 1 / 1.8, or 56 %, of the syllable and then
        // holds it.
        const double glide = std::min(1.0, 1.8 * static_cast<double>(i) / samples.size());
        double sum = 0.12 * chest.low(samples[i]) - 0.6 * ring.band(samples[i]);
        for (std::size_t k = 0; k < resonances.size(); ++k) {
            resonances[k].tune(voice.mouth * std::lerp(syllable.from[k], syllable.to[k], glide), 5.0 + 3 * k);
            sum += kWeights[k] * resonances[k].band(samples[i]);
        }
        // tanh keeps the sum within -1 and 1, however strongly the resonances ring, and roughens
        // loud moments.
        samples[i] = static_cast<float>(std::tanh(2.2 * sum) * std::lerp(1.0, machine.sine(83), voice.metal));
    }
}

// `random` is a copy that runs on through the syllables, so each of them gets different noise.
Samples shout(const Voice& voice, const Cry& cry, Random random) {
    Samples whole = renderLayers(cry.layers);
    for (const Syllable& syllable : cry.syllables) {
        // Capped, because a growling voice and a strained cry can add up to more than 1.
        Samples samples = throat(voice, syllable, std::min(1.0, voice.growl + cry.strain), random);
        shapeByMouth(samples, voice, syllable);
        mixInto(whole, samples, syllable.start * voice.pace);
    }
    // Short cries get a short room: 0.2 s of sound rings for 0.14 s, and from about 0.86 s on the
    // limit of 0.6 holds.
    const double room = std::min(0.6, 0.7 * whole.size() / kRate);
    mixInto(whole, reflections(whole, room), 0, 0.4);
    return whole;
}

}  // namespace

void addVoices(Catalogue& catalogue) {
    for (const Voice& voice : kVoices) {
        for (const Cry& cry : kCries) {
            const std::string name = fmt::format("{}_{}.wav", voice.base, cry.name);
            // `name` is copied because it ends with this turn of the loop, while the two tables
            // outlive the callback. Seeding with the name gives each file its own noise, and the
            // same again on the next build.
            catalogue.add(name, [name, &voice, &cry](Output& output) {
                publish(output, name, {shout(voice, cry, Random(name))}, cry.loudness);
            });
        }
    }
}

}  // namespace qv::art::sound
