// The names of the pictures that stand for a hero, its stars and any fighter.
#pragma once

#include <string>
#include <string_view>

namespace qv {

inline constexpr const char* kUnknownPortrait = "UnknowAvt.png";
inline constexpr const char* kUnknownIcon = "UnknowIcon.png";
inline constexpr const char* kUnknownAvatar = "UnknowAvatar.png";

// The unknown one for a name that is none of the sixteen heroes'.
std::string heroPortrait(std::string_view heroName);
std::string heroIcon(std::string_view heroName);

// The face of any fighter or form.
std::string avatarPicture(std::string_view fighterId);

// The strip under a portrait, of 1 to 5 stars; any other number shows one.
std::string starStrip(int stars);
// The small strip under an icon; any number but 1 to 5 shows none.
std::string smallStarStrip(int stars);

}  // namespace qv
