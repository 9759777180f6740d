// The sounds of the interface and of battle, each a list of layers.
#include "sound/mastering.h"
#include "sound/sound.h"

namespace qv::art::sound {
namespace {

using enum Source;

// A row becomes a file in four steps: its layers are rendered together, reflections are added, the
// level is set and the result is encoded. Rows are filled by position, so the whole table depends
// on the order of these fields.
struct Effect {
    // Serves as the job's name and the file's name, and publish picks the encoding by it: MP3 for
    // an ending of .mp3, WAV for anything else.
    const char* name;
    // In decibels against full scale, measured over the loudest 0.1 s and not at the peak. At -12
    // the explosion is 9 dB above a click at -21, about 2.8 times its amplitude.
    double loudness;
    double room;  // How long it rings on, in seconds.
    // Start times count from the start of the effect, so ticktack.wav has its second stroke at
    // 0.25. publish sets the overall level later, which leaves the gains here to balance the
    // layers against each other.
    std::vector<Layer> layers;
};

// The frequency is passed twice because a layer glides from one to the other, and a chime holds
// its pitch. In Collect.mp3 the first lasts 0.3 s, so it still sounds when the others enter at
// 0.06, 0.12 and 0.18.
Layer chime(double start, double hertz, double length = 0.3, double gain = 1) {
    return {Bell, start, length, hertz, hertz, gain};
}

Layer horn(double start, double hertz, double length) {
    return {Buzz, start, length, hertz, hertz, 0.5, 0.025};
}

// clang-format off
const Effect kEffects[] = {
    {"BtClick.mp3", -21, 0.12, {{Sine, 0, 0.07, 520, 880, 1}, {Hiss, 0, 0.02, 3600, 2400, 0.4}, chime(0.02, 1175, 0.09, 0.35)}},
    {"Back.mp3", -21, 0.15, {chime(0, 784, 0.1), chime(0.06, 523, 0.15), {Hiss, 0, 0.12, 2400, 700, 0.15, 0.02}}},
    {"Select.mp3", -21, 0.2, {chime(0, 880, 0.09), chime(0.045, 1319, 0.16, 0.8)}},
    {"SelectUpGrade.mp3", -20, 0.25, {{Sine, 0, 0.08, 260, 170, 0.8}, chime(0.01, 988, 0.12), chime(0.07, 1480, 0.22, 0.7)}},
    {"Remove.mp3", -21, 0.15, {{Sine, 0, 0.16, 700, 220, 1}, {Hiss, 0, 0.14, 2600, 600, 0.4, 0.01}}},
    {"Warning.mp3", -19, 0.15, {{Buzz, 0, 0.16, 311, 305, 1, 0.008}, {Buzz, 0.13, 0.3, 233, 224, 1, 0.008}}},
    {"Collect.mp3", -19, 0.45, {chime(0, 1047), chime(0.06, 1175), chime(0.12, 1568), chime(0.18, 2349, 0.45, 0.7)}},
    {"PaidCoin.mp3", -19, 0.35, {{Hiss, 0, 0.05, 6000, 4500, 0.6}, chime(0, 2217, 0.12), chime(0.05, 2794, 0.1, 0.7),
        chime(0.085, 2489, 0.12, 0.8), chime(0.15, 3136, 0.14, 0.6), chime(0.19, 2093, 0.4), {Sine, 0.19, 0.1, 240, 150, 0.7}}},
    {"MixItem.mp3", -17, 0.7, {{Hiss, 0, 0.55, 400, 5000, 0.6, 0.4, 18}, {Sine, 0, 0.5, 220, 880, 0.4, 0.35, 14},
        chime(0.42, 880, 0.7), chime(0.48, 1109, 0.7), chime(0.54, 1661, 0.8, 0.7), {Sine, 0.42, 0.2, 150, 60, 1}}},
    {"UpSkill.mp3", -17, 0.6, {{Hiss, 0, 0.4, 900, 7000, 0.35, 0.25}, chime(0, 587), chime(0.07, 880), chime(0.14, 1175),
        chime(0.21, 1319), chime(0.28, 1760, 0.7), horn(0.28, 440, 0.55)}},
    {"UpCLass.mp3", -15, 0.9, {horn(0, 294, 0.25), horn(0.12, 440, 0.25), horn(0.24, 392, 0.25), horn(0.36, 494, 0.25),
        horn(0.5, 587, 1.3), horn(0.5, 440, 1.3), horn(0.5, 370, 1.3), horn(0.5, 147, 1.3), chime(0.5, 1175, 1, 0.4),
        chime(0.6, 1760, 1, 0.3), {Hiss, 0.5, 1, 8000, 6000, 0.2}, {Sine, 0.5, 0.3, 130, 55, 1}}},
    {"ticktack.wav", -20, 0.15, {{Sine, 0, 0.05, 1500, 1350, 1}, {Hiss, 0, 0.02, 3500, 3000, 0.6},
        {Sine, 0.25, 0.06, 1000, 900, 0.8}, {Hiss, 0.25, 0.02, 2400, 2000, 0.5}}},
    {"DoDon.mp3", -16, 0.2, {{Sine, 0, 0.11, 260, 120, 1}, {Hiss, 0, 0.06, 2800, 1400, 1}, chime(0, 620, 0.13, 0.35),
        chime(0, 905, 0.1, 0.3)}},
    {"DoKame.mp3", -16, 0.4, {{Sine, 0, 0.25, 170, 70, 1}, {Hiss, 0, 0.6, 4500, 1200, 0.7, 0.005, 42},
        {Buzz, 0, 0.55, 196, 165, 0.5, 0.01, 30}, chime(0, 1245, 0.4, 0.3)}},
    {"nga.wav", -13, 0.35, {{Sine, 0, 0.3, 150, 42, 1.3}, {Hiss, 0, 0.09, 2400, 700, 1.2}, {Rumble, 0, 0.45, 900, 120, 0.9},
        {Sine, 0.2, 0.2, 100, 45, 0.6}, {Hiss, 0.2, 0.3, 1500, 500, 0.25, 0.01, 27}}},
    {"explosion.wav", -12, 0.8, {{Sine, 0, 0.7, 120, 30, 1.2}, {Hiss, 0, 0.14, 3500, 900, 1.2}, {Rumble, 0, 1.3, 2200, 70, 1.3},
        {Hiss, 0.1, 1, 2600, 600, 0.25, 0.05, 23}}},
    {"kameNho.wav", -17, 0.25, {{Buzz, 0, 0.26, 1100, 170, 0.8}, {Sine, 0, 0.2, 1700, 260, 0.6}, {Hiss, 0, 0.25, 5000, 900, 0.6},
        {Sine, 0, 0.1, 180, 80, 0.7}}},
    {"doKame.wav", -13, 0.6, {{Sine, 0, 0.4, 160, 45, 1.1}, {Buzz, 0, 0.35, 900, 140, 0.6}, {Buzz, 0, 1.5, 116, 82, 0.9, 0.08, 26},
        {Hiss, 0, 1.4, 3400, 900, 0.8, 0.03}, {Rumble, 0, 1.5, 700, 200, 0.7, 0.1}}},
    {"kameBay.wav", -14, 0.5, {{Sine, 0, 0.3, 150, 50, 0.9}, {Hiss, 0, 1.1, 3800, 500, 1, 0.12, 19},
        {Buzz, 0, 1.1, 330, 92, 0.8, 0.05, 22}, {Rumble, 0, 1.1, 500, 160, 0.6, 0.1}}},
    {"changeBeam.wav", -17, 0.5, {{Buzz, 0, 1.35, 70, 330, 0.7, 1.05, 13}, {Sine, 0, 1.35, 280, 1500, 0.35, 1.1, 21},
        {Hiss, 0, 1.35, 500, 5500, 0.55, 1.1}, {Sine, 0, 0.6, 70, 110, 0.4, 0.08}}},
    {"aura.wav", -16, 0.5, {{Sine, 0, 0.3, 120, 50, 0.9}, {Rumble, 0, 1.5, 260, 700, 1, 0.15, 9}, {Hiss, 0, 1.5, 900, 3200, 0.5, 0.35, 12},
        {Buzz, 0, 1.5, 62, 98, 0.6, 0.3, 7}}},
};
// clang-format on

}  // namespace

// Only registers jobs; the rendering waits until the catalogue runs them with an Output.
void addEffects(Catalogue& catalogue) {
    for (const Effect& effect : kEffects) {
        // Capturing by reference works because the rows live in a static table that outlasts the
        // jobs. A table local to this function would be gone by the time they run.
        catalogue.add(effect.name, [&effect](Output& output) {
            Samples samples = renderLayers(effect.layers);
            // The argument is computed before mixInto changes `samples`, so the reflections come
            // from the dry sound. Mixing has to precede publish, whose loudness measurement must
            // include them.
            mixInto(samples, reflections(samples, effect.room), 0, 0.35);
            publish(output, effect.name, {samples}, effect.loudness);
        });
    }
}

}  // namespace qv::art::sound
