// Chance that comes out the same on every run and every machine.
#pragma once

#include <cstdint>
#include <string_view>

namespace qv::art {

// Draw from it in separate statements or inside braces: the order of a call's arguments differs between compilers.
class Random {
public:
    explicit Random(std::uint64_t seed) : state_(seed) {}
    explicit Random(std::string_view seed);

    // From 0 up to 1.
    double next();
    double between(double low, double high) { return low + (high - low) * next(); }
    // From 0 to `count` - 1.
    int below(int count) { return static_cast<int>(next() * count); }

private:
    std::uint64_t state_;
};

// Varies smoothly between -1 and 1, about once per unit. With a `period` it repeats every so many units of x.
double noise(int seed, double x, double y = 0, int period = 0);
// The same with finer and finer detail added.
double fractalNoise(int seed, int octaves, double x, double y = 0, int period = 0);

}  // namespace qv::art
