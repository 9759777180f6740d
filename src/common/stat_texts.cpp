/*
 * Turns stats into fixed texts by table, and values into their whole part.
 */
#include "common/stat_texts.h"

namespace qv {

const char* statName(Stat stat) {
    // The stat's value is an unchecked index, so both tables must follow the order of Stat and
    // cover it.
    constexpr const char* kNames[] = {"Power", "Defence", "Heath", "Ki"};
    return kNames[static_cast<int>(stat)];
}

const char* statCaption(Stat stat) {
    constexpr const char* kCaptions[] = {"Pow", "Def", "Hp", "Ki"};
    return kCaptions[static_cast<int>(stat)];
}

std::string wholeNumber(float value) {
    return std::to_string(wholePart(value));
}

}  // namespace qv
