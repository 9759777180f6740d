// Where each chapter puts its fifteen maps, in the order in which they are played.
#pragma once

#include <array>

#include "common/chapters.h"
#include "engine/geometry.h"

namespace qv {

// Places are indexed by node, from 0 for the first map to 14 for the boss. A list that is too
// short still compiles and leaves the last maps at a default place.
struct ChapterLayout {
    std::array<Vec2, kMapsPerChapter> places;
    int raisedAvatar = -1;  // The map whose enemy stands a little higher than the others.

    // In kPathA node 8 stands at -220, so its enemy is at -116 instead of -120. The default of -1
    // matches no node.
    constexpr Vec2 avatarPlace(int node) const { return places[node] + Vec2{0, node == raisedAvatar ? 104.f : 100.f}; }
    constexpr Vec2 starsPlace(int node) const { return places[node] + Vec2{0, -40}; }
};

// clang-format off
inline constexpr ChapterLayout kPathA{{{
    {-560, 0}, {-610, -140}, {-470, -230}, {-360, -200}, {-300, -100}, {-180, -120}, {-76, -50}, {-40, -170},
    {70, -220}, {196, -160}, {260, -40}, {314, -150}, {440, -230}, {570, -180}, {580, -10}}}, 8};
// Serves the second and the eighth chapter, so a change here moves both.
inline constexpr ChapterLayout kPathB{{{
    {-580, -50}, {-600, -190}, {-460, -230}, {-340, -160}, {-290, -40}, {-140, 40}, {10, 0}, {-40, -130},
    {-150, -220}, {50, -220}, {180, -200}, {306, -140}, {400, -30}, {470, -154}, {580, -210}}}};
// Serves the third and the sixth chapter.
inline constexpr ChapterLayout kPathC{{{
    {-580, -120}, {-510, -220}, {-390, -230}, {-280, -140}, {-240, -20}, {-174, -154}, {-80, -240}, {30, -194},
    {80, -90}, {200, -104}, {260, 0}, {324, -120}, {430, -70}, {470, -190}, {590, -210}}}};
inline constexpr ChapterLayout kPathD{{{
    {-580, -220}, {-470, -170}, {-420, -50}, {-350, -160}, {-250, -220}, {-142, -140}, {-80, -20}, {-30, -160},
    {80, -220}, {214, -130}, {260, 0}, {410, 40}, {580, -20}, {580, -174}, {450, -210}}}};
// Ends on the same four places as kPathD but visits them in another order, so the boss stands at
// {580, -20} here and at {450, -210} there.
inline constexpr ChapterLayout kPathE{{{
    {-580, -60}, {-530, -180}, {-430, -230}, {-320, -150}, {-290, -30}, {-170, -100}, {-70, -10}, {-36, -150},
    {80, -220}, {250, -180}, {260, 0}, {580, -174}, {450, -210}, {410, 40}, {580, -20}}}};
// clang-format on

inline constexpr std::array<ChapterLayout, kChapters.size()> kChapterLayouts{kPathA, kPathB, kPathC, kPathD,
                                                                             kPathE, kPathC, kPathA, kPathB};

}  // namespace qv
