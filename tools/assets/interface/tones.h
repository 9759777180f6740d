// The interface's palette. A tone is one material: its lit, plain and shaded colours.
#pragma once

#include <cstdint>

namespace qv::art::ui {

// Each colour is a packed 24-bit number without opacity, which users add through rgb, as
// panels.cpp does with kGold.base at 0.75.
struct Tone {
    std::uint32_t light, base, dark;
};

namespace tone {
inline constexpr Tone kGold{0xfff6b8, 0xffc933, 0xc9700f};
inline constexpr Tone kOrange{0xffc957, 0xff861c, 0xb93f0a};
inline constexpr Tone kRed{0xff9484, 0xf03a3f, 0x96122e};
inline constexpr Tone kPink{0xffc4ee, 0xff62c0, 0xa81d86};
inline constexpr Tone kViolet{0xcda6ff, 0x8f4ff0, 0x4c209e};
inline constexpr Tone kBlue{0x8fd4ff, 0x2f8cf5, 0x1842a8};
inline constexpr Tone kCyan{0xdcffff, 0x4fe0ff, 0x1486c9};
inline constexpr Tone kGreen{0xb4f777, 0x3fc443, 0x14702f};
inline constexpr Tone kEmerald{0xcaffe0, 0x2fe88f, 0x0a8f62};
inline constexpr Tone kIndigo{0x7470d8, 0x433d9f, 0x241e62};
// captionBand in panels.cpp repeats the plain and shaded colours as literals, so a change here has
// to be made there too.
inline constexpr Tone kNight{0x352e80, 0x211b58, 0x141038};
inline constexpr Tone kSteel{0xeef2ff, 0xa5afd2, 0x59618c};
inline constexpr Tone kSlate{0x8488ad, 0x535679, 0x2d2e4b};
// Lit and plain are the same white, so only the dark colour gives any shading.
inline constexpr Tone kSnow{0xffffff, 0xffffff, 0xc6d2f5};
inline constexpr Tone kWood{0xe8ab66, 0xb06c33, 0x6b3a1c};
inline constexpr Tone kShadow{0x1b1545, 0x141038, 0x0d0924};
}  // namespace tone

}  // namespace qv::art::ui
