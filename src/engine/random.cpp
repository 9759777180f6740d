#include "engine/random.h"

#include <random>

#include "engine/log.h"

namespace qv {
namespace {

// The standard fixes this generator's output but not that of its distributions, so the ranges are cut here.
std::mt19937_64 generator{std::random_device{}()};

}  // namespace

int randomInt(int low, int high) {
    if (!check(low <= high, "a random range is not empty")) return low;
    const auto count = static_cast<std::uint64_t>(std::int64_t{high} - low + 1);
    return static_cast<int>(low + static_cast<std::int64_t>(generator() % count));
}

float randomFloat(float low, float high) {
    constexpr int kLargest = (1 << 24) - 1;
    return low + (high - low) * (static_cast<float>(randomInt(0, kLargest)) / kLargest);
}

void seedRandom(std::uint64_t seed) {
    generator.seed(seed);
}

}  // namespace qv
