#include "common/stat_texts.h"

#include <algorithm>
#include <cmath>

namespace qv {

const char* statName(Stat stat) {
    constexpr const char* kNames[] = {"Power", "Defence", "Heath", "Ki"};
    return kNames[static_cast<int>(stat)];
}

const char* statCaption(Stat stat) {
    constexpr const char* kCaptions[] = {"Pow", "Def", "Hp", "Ki"};
    return kCaptions[static_cast<int>(stat)];
}

int wholePart(float value) {
    constexpr float kLimit = 2e9f;
    return std::isnan(value) ? 0 : static_cast<int>(std::clamp(value, -kLimit, kLimit));
}

std::string wholeNumber(float value) {
    return std::to_string(wholePart(value));
}

}  // namespace qv
