// The game's bitmap fonts.
#pragma once

namespace qv::font {

// These are constant pointers to literal paths, inline so that all files including the header
// share one definition of each instead of having a copy of their own.
inline constexpr const char* kBlue = "fonts/BlueFont.fnt";
inline constexpr const char* kCombo = "fonts/ComboFont.fnt";
inline constexpr const char* kGold = "fonts/GoldFont.fnt";
inline constexpr const char* kGray = "fonts/GrayFont.fnt";
inline constexpr const char* kGreen = "fonts/GreenFont.fnt";
inline constexpr const char* kHit = "fonts/HitText.fnt";
inline constexpr const char* kPink = "fonts/PinkFont.fnt";
inline constexpr const char* kRed = "fonts/RedFont.fnt";

}  // namespace qv::font
