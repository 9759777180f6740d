// How stats are named and written on the screens.
#pragma once

#include <string>

#include "data/items.h"

namespace qv {

// "Power", "Defence", "Heath" or "Ki".
const char* statName(Stat stat);
// "Pow", "Def", "Hp" or "Ki".
const char* statCaption(Stat stat);

// Towards zero, and within what an int can hold and negate, whatever a damaged save holds.
int wholePart(float value);
std::string wholeNumber(float value);

}  // namespace qv
