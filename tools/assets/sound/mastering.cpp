/*
 * Turns raw samples into a finished sound file at a wanted loudness. publish measures the first
 * channel, applies one gain to all channels, bends the peaks down with limit, and lets check throw
 * on a result that missed its target before anything is encoded or written. The encoders need at
 * least one channel and equal lengths, since they take the sample count from the first.
 */
#include "sound/mastering.h"

#include <fmt/core.h>
#include <lame/lame.h>

#include <memory>
#include <mutex>
#include <stdexcept>

namespace qv::art::sound {
namespace {

// Peaks are bent from the knee on, and stay under a ceiling that leaves room for an MP3's overshoot.
constexpr float kKnee = 0.5F;
constexpr float kCeiling = 0.8F;
constexpr double kShortest = 0.05;
constexpr double kLoudnessTolerance = 2;

// A running sum adds each new square and drops the one that leaves the 0.1 s window, so one pass
// finds the loudest stretch. A steady 0.5 measures about -6 dB. Silence gives minus infinity,
// which publish turns into NaN samples that check rejects.
double loudnessOf(const Samples& samples) {
    const std::size_t window = std::min(sampleCount(0.1), samples.size());
    double energy = 0, loudest = 0;
    for (std::size_t i = 0; i < samples.size(); ++i) {
        energy += samples[i] * samples[i];
        if (i >= window) energy -= samples[i - window] * samples[i - window];
        loudest = std::max(loudest, energy);
    }
    return 10 * std::log10(loudest / window);
}

// The curve leaves the knee with slope 1, so it has no corner there. An input of 0.8 is 0.3 over,
// and 0.5 + 0.3 * tanh(1) gives about 0.73.
float limit(float sample) {
    constexpr float kRoom = kCeiling - kKnee;
    const float over = std::abs(sample) - kKnee;
    return over <= 0 ? sample : std::copysign(kKnee + kRoom * std::tanh(over / kRoom), sample);
}

void check(const Samples& samples, double wanted) {
    const double seconds = static_cast<double>(samples.size()) / kRate, loudness = loudnessOf(samples);
    const bool inRange = std::ranges::all_of(samples, [](float sample) { return std::abs(sample) <= kCeiling; });
    if (seconds >= kShortest && inRange && std::abs(loudness - wanted) <= kLoudnessTolerance) return;
    throw std::runtime_error(
        fmt::format("{:.2f} s at {:.1f} dB, not {} dB{}", seconds, loudness, wanted, inRange ? "" : ", clipped"));
}

std::string encodeWav(const std::vector<Samples>& channels) {
    std::string bytes;
    const auto put = [&](std::size_t value, int width) {
        for (int i = 0; i < width; ++i)
            bytes += static_cast<char>(value >> 8 * i);
    };
    const std::size_t frameSize = 2 * channels.size(), dataSize = frameSize * channels.front().size();
    bytes += "RIFF";
    // The size leaves out the 8 bytes up to and including itself, so the 44-byte header counts for
    // 36.
    put(36 + dataSize, 4);
    bytes += "WAVEfmt ";
    put(16, 4);  // The size of the format block,
    put(1, 2);   // which describes plain samples.
    put(channels.size(), 2);
    put(kRate, 4);
    put(kRate * frameSize, 4);
    put(frameSize, 2);
    put(16, 2);
    bytes += "data";
    put(dataSize, 4);
    // Channels are interleaved sample by sample. A negative value wraps in the cast to size_t, and
    // its low two bytes are then its two's complement form: -1 is stored as FF FF.
    for (std::size_t i = 0; i < channels.front().size(); ++i)
        for (const Samples& channel : channels)
            put(static_cast<std::size_t>(std::lround(channel[i] * 32767)), 2);
    return bytes;
}

std::string encodeMp3(const std::vector<Samples>& channels) {
    // The encoder fills shared tables as it starts, so only one may run at a time.
    static std::mutex encoderInUse;
    const std::lock_guard lock(encoderInUse);
    const std::unique_ptr<lame_global_flags, decltype(&lame_close)> encoder(lame_init(), lame_close);
    lame_t lame = encoder.get();
    lame_set_in_samplerate(lame, kRate);
    // Without this LAME may choose a lower rate to suit the bit rate.
    lame_set_out_samplerate(lame, kRate);
    lame_set_num_channels(lame, static_cast<int>(channels.size()));
    lame_set_brate(lame, channels.size() == 1 ? 96 : 160);
    lame_set_quality(lame, 7);
    if (lame_init_params(lame) < 0) throw std::runtime_error("cannot start the MP3 encoder");

    const int count = static_cast<int>(channels.front().size()), room = count + 16384;
    std::vector<unsigned char> bytes(room);
    int size =
        lame_encode_buffer_ieee_float(lame, channels.front().data(), channels.back().data(), count, bytes.data(), room);
    if (size < 0) throw std::runtime_error("cannot encode the MP3");
    // The encoder holds back its last samples until flushed, so without this the end of the sound
    // would be lost.
    size += lame_encode_flush(lame, bytes.data() + size, room - size);
    // This first frame tells a player how much padding to skip, which lets a loop close without a gap.
    lame_get_lametag_frame(lame, bytes.data(), size);
    return {bytes.begin(), bytes.begin() + size};
}

}  // namespace

void publish(Output& output, const std::string& name, std::vector<Samples> channels, double loudness) {
    // Dividing by 20 turns decibels into an amplitude factor: from -22 to -16 is 6 dB, a gain of
    // about 2. One gain for all channels keeps their balance.
    const auto gain = static_cast<float>(std::pow(10, (loudness - loudnessOf(channels.front())) / 20));
    for (Samples& channel : channels) {
        for (float& sample : channel)
            sample = limit(sample * gain);
        check(channel, loudness);
    }
    output.write(name, name.ends_with(".mp3") ? encodeMp3(channels) : encodeWav(channels));
}

}  // namespace qv::art::sound
