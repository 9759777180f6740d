// How stats are named and written on the screens.
#pragma once

#include <string>

#include "data/items.h"
#include "data/numbers.h"

namespace qv {

// "Power", "Defence", "Heath" or "Ki".
const char* statName(Stat stat);
// "Pow", "Def", "Hp" or "Ki".
const char* statCaption(Stat stat);

// The whole part of a stat, written out.
std::string wholeNumber(float value);

}  // namespace qv
