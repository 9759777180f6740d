// Stored numbers in the rules' arithmetic. An edited or damaged save may hold any value that its column or key can, so
// a sum or a product of stored numbers is worked out wide and brought back into an int, and a stored real becomes an
// int by its whole part. Values that fit come out as plain int arithmetic and conversion would give them.
#pragma once

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstdint>

namespace qv {

// Stops at the limits of an int: cappedInt(std::int64_t{stars} * 100).
constexpr int cappedInt(std::int64_t value) {
    return static_cast<int>(std::clamp<std::int64_t>(value, INT_MIN, INT_MAX));
}

// Towards zero, and within what an int can hold and negate, whatever a damaged save holds.
inline int wholePart(double value) {
    constexpr double kLimit = 2e9;
    return std::isnan(value) ? 0 : static_cast<int>(std::clamp(value, -kLimit, kLimit));
}

}  // namespace qv
