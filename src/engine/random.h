// The game's one source of chance. The same seed gives the same numbers on every platform.
#pragma once

#include <cstdint>

namespace qv {

// Both ends are included, and may be equal.
int randomInt(int low, int high);
float randomFloat(float low, float high);
// Unless this is called, every run differs.
void seedRandom(std::uint64_t seed);

}  // namespace qv
