/*
 * Makes repeatable random numbers, and smooth noise from them. Each lattice point gets its value
 * from a generator seeded with the noise seed and its coordinates, so nothing is stored and the
 * order of calls does not matter. Noise blends the four lattice points around a position.
 */
#include "core/noise.h"

#include <cmath>

namespace qv::art {
namespace {

double lattice(int seed, int x, int y, int period) {
    // Wraps negative columns too: with a period of 4, -1 becomes 3.
    if (period > 0) x = (x % period + period) % period;
    return Random(seed * 1000003ULL + x * 7919ULL + y * 15485863ULL).between(-1, 1);
}

// Its slope is 0 at both ends, so cells join without a crease.
double ease(double share) {
    return share * share * (3 - 2 * share);
}

}  // namespace

Random::Random(std::string_view seed) : state_(0) {
    for (char letter : seed)
        state_ = state_ * 131 + static_cast<unsigned char>(letter);
}

double Random::next() {
    std::uint64_t bits = state_ += 0x9e3779b97f4a7c15;
    bits = (bits ^ bits >> 30) * 0xbf58476d1ce4e5b9;
    bits = (bits ^ bits >> 27) * 0x94d049bb133111eb;
    return static_cast<double>((bits ^ bits >> 31) >> 11) * 0x1p-53;
}

double noise(int seed, double x, double y, int period) {
    const int left = static_cast<int>(std::floor(x)), top = static_cast<int>(std::floor(y));
    const auto along = [&](int row) {
        return std::lerp(lattice(seed, left, row, period), lattice(seed, left + 1, row, period), ease(x - left));
    };
    return std::lerp(along(top), along(top + 1), ease(y - top));
}

double fractalNoise(int seed, int octaves, double x, double y, int period) {
    double sum = 0, weights = 0;
    for (int octave = 0; octave < octaves; ++octave) {
        const int detail = 1 << octave;
        // The period grows with the detail, so each layer repeats over the same stretch of x.
        sum += noise(seed + 31 * octave, x * detail, y * detail, period * detail) / detail;
        weights += 1.0 / detail;
    }
    // Dividing by the weights, 1.75 for three octaves, keeps the result between -1 and 1.
    return sum / weights;
}

}  // namespace qv::art
