// The column at the left of the hero and item screens: a card above, a bar of three tabs below. It stands in the same
// place on all of them, so that going from tab to tab feels like one screen.
#pragma once

#include "common/widgets.h"

namespace qv::column {

inline constexpr Place kCard{{-490, 172}};
inline constexpr Place kStars{{-490, 300}};
inline constexpr Place kBar{{-490, -178}};

inline constexpr Place kTopTab{{-490, -100}, {0.9f, 1}};
inline constexpr Place kMiddleTab{{-490, -174}, {0.9f, 1}};
inline constexpr Place kBottomTab{{-490, -250}, {0.9f, 1}};

}  // namespace qv::column
