/*
 * Turns layers into samples and gives a finished sound its room. Each layer is rendered from
 * silence with its own oscillators, filter and noise, then added to a buffer that grows to fit.
 * Reflections come back as a separate buffer without the dry sound, so the caller chooses how much
 * of them to mix in.
 */
#include "sound/synth.h"

#include "core/noise.h"

namespace qv::art::sound {
namespace {

Samples renderLayer(const Layer& layer) {
    Oscillator first, second(0.3), third(0.7), flutter;
    Filter filter;
    // Seeded from the layer itself, so the same layer gives the same noise each time.
    Random random(static_cast<std::uint64_t>(layer.fromHertz));
    const auto source = [&](double hertz, double time) {
        switch (layer.source) {
            case Source::Sine: return first.sine(hertz);
            case Source::Bell:
                return first.sine(hertz) + 0.4 * std::exp(-9 * time) * second.sine(2 * hertz) +
                       0.25 * std::exp(-22 * time) * third.sine(4.2 * hertz);
            case Source::Buzz:
                filter.tune(7 * hertz, 1.2);
                return 0.6 * filter.low(first.saw(hertz) + second.saw(1.012 * hertz) + 0.6 * third.saw(0.497 * hertz));
            case Source::Hiss: filter.tune(hertz, 1.3); break;
            case Source::Rumble: filter.tune(hertz, 0.9); break;
        }
        // A narrower band holds less of the noise.
        const double white = random.between(-1, 1) * std::sqrt(7000 / hertz);
        return layer.source == Source::Hiss ? filter.band(white) : filter.low(white);
    };
    return render(layer.length, [&](double time) {
        // Glides by equal ratios in equal times: from 400 to 1600 Hz it passes 800 halfway. Both
        // ends must be above zero.
        const double hertz = layer.fromHertz * std::pow(layer.toHertz / layer.fromHertz, time / layer.length);
        // The share of the fall still to come. Its power of 2.5 is the level, 0.18 halfway down.
        // `length` must exceed `attack`.
        const double left = (layer.length - time) / (layer.length - layer.attack);
        const double level = time < layer.attack ? time / layer.attack : left * left * std::sqrt(left);
        return layer.gain * level * (1 + 0.45 * flutter.sine(layer.flutterHertz)) * source(hertz, time);
    });
}

}  // namespace

Samples renderLayers(const std::vector<Layer>& layers) {
    Samples whole;
    for (const Layer& layer : layers)
        mixInto(whole, renderLayer(layer), layer.start);
    return whole;
}

void mixInto(Samples& whole, const Samples& part, double seconds, double gain) {
    // `seconds` must not be negative, as the result is an unsigned index.
    const std::size_t start = sampleCount(seconds);
    whole.resize(std::max(whole.size(), start + part.size()));
    for (std::size_t i = 0; i < part.size(); ++i)
        whole[start + i] += static_cast<float>(part[i] * gain);
}

Samples reflections(const Samples& dry, double seconds, double size) {
    // The tail is cut at 0.7 of the ringing time, where the echoes are already below a hundredth
    // of their strength.
    Samples wet(dry.size() + sampleCount(0.7 * seconds));
    for (double delay : {0.0253, 0.0297, 0.0341, 0.0371, 0.0419, 0.0467}) {
        Samples line(sampleCount(delay * size));
        // Each trip round the line loses enough to reach a thousandth after `seconds`: a delay of
        // 0.038 s in a room of 1.7 s keeps 0.857.
        const float feedback = static_cast<float>(std::pow(0.001, delay * size / seconds));
        float dulled = 0;
        for (std::size_t i = 0, at = 0; i < wet.size(); ++i, at = at + 1 == line.size() ? 0 : at + 1) {
            // Takes some treble out on each trip, so the echoes grow duller as they fade.
            dulled += 0.45F * (line[at] - dulled);
            wet[i] += dulled / 6;
            line[at] = (i < dry.size() ? dry[i] : 0) + dulled * feedback;
        }
    }
    // All-pass stages, one after another: they smear the echoes into a denser tail without
    // favouring any pitch.
    for (double delay : {0.0113, 0.0051, 0.0017}) {
        Samples line(sampleCount(delay * size));
        std::size_t at = 0;
        for (float& sample : wet) {
            const float stored = line[at];
            line[at] = sample + 0.6F * stored;
            sample = stored - 0.6F * line[at];
            at = at + 1 == line.size() ? 0 : at + 1;
        }
    }
    return wet;
}

}  // namespace qv::art::sound
