// The five pieces of music, as scores.
//
// A tune has eight signs to the bar: 1-7 are the steps of the scale, a-g the same an octave up, '-' holds and '.'
// rests. Chords are one step a bar. A groove has sixteen signs to the bar: in the bass and the harp they count from
// the chord's root, and in the others 'x' is a stroke and 'o' a soft one.
#pragma once

#include <array>
#include <string_view>

#include "sound/band.h"

namespace qv::art::sound {

using Scale = std::array<int, 7>;
constexpr Scale kMajor{0, 2, 4, 5, 7, 9, 11};
constexpr Scale kMinor{0, 2, 3, 5, 7, 8, 10};
constexpr Scale kDorian{0, 2, 3, 5, 7, 9, 10};

struct Groove {
    std::string_view kick, snare, hat, bass, guitar, harp;
};

// Eight bars, or four where it has four chords.
struct Passage {
    std::string_view chords, tune;
    Groove groove;
};

struct Song {
    const char* name;
    bool loops;
    double loudness;
    double beatsPerMinute;
    int key;  // The pitch of the tune's step 1.
    Scale scale;
    Instrument lead, answer;  // `answer` takes the tune in passage C, and doubles it when a passage comes back.
    std::string_view form;    // The order of the passages A to D.
    std::array<Passage, 4> passages;
};

// clang-format off
constexpr Groove kStroll {"x.......x.o.....", "", "..o...o...o...oo", "1-----1-5---1---", "", "1.5.a.c.e.c.a.5."};
constexpr Groove kMarch  {"x.....o.x.......", "....o.......o...", "o.o.o.o.o.o.o.oo", "1--1--5-1---5-a-", "", "1.5.a.5.c.a.e.a."};
constexpr Groove kHush   {"x.........o.....", "", "..o...o...o...o.", "1-------1---5---", "", "15ac5acea5ca5ca5"};
constexpr Groove kDrive  {"x.....x.x.......", "....x.......x...", "x.o.x.o.x.o.x.o.", "1-1-1-1-1-1-5-a-", "x-.o.ox-.o.ox-o.", ""};
constexpr Groove kSoar   {"x...x...x...x...", "....x.......x...", "o.x.o.x.o.x.o.xo", "1-a-1-a-1-a-5-a-", "x-----x-----x---", "a5cae5cag5eac5a5"};
constexpr Groove kGallop {"x..xx...x..xx...", "....x.......x..o", "x.oox.oox.oox.oo", "1-111-111-115-a-", "x.oox.oox.oox---", ""};
constexpr Groove kSwagger{"x..x..x...x.....", "....x..o....x...", "xoxoxoxoxoxoxoxo", "1--1--a-.15-7-a-", "x-.x-.x-..o.x-..", "..e...c...a..c.."};
constexpr Groove kStomp  {"x.x...x...x..x..", "........x.......", "x...x...x...x.o.", "1-1---1---1--5--", "x-x---x---x--x--", "1.5.a.5.1.5.a.c."};

constexpr Song kSongs[] = {
    {"BgSound.mp3", true, -17, 104, 62, kMajor, flute, harp, "ABCAB", {{
        {"14651425", "3-5-a--7 6---4-6- a--76-3- 5-----.. 3-5-a--b c-a-6--- 4-6-b-a- 7---5-..", kStroll},
        {"45364511", "a--ba-6- 7--ab-5- 7-5-3-57 6-----67 a-c-d-c- b--a7-b- c--ba--- ------..", kMarch},
        {"6425", "c-a-6-a- d-c-a--- b-6-4-6- 7-b-e---", kHush}}}},
    {"BattleTrack1.mp3", false, -14, 152, 64, kMinor, brass, reed, "DABCABCBD", {{
        {"11671145", "1--5--43 5---.345 6--5--3- 4---2-.. 1--5--43 5---.57a 6--a--6- 7-5-----", kDrive},
        {"67316751", "a--ba-6- b--cb-7- c-b-c-e- c--ba-.7 a--ba-c- d--cb-7- b-5-7-b- a-----..", kSoar},
        {"4657", "4-6-a--- 3-6-c--- b--7--5- 4-7-b---", kHush},
        {"11671167", "", kStomp}}}},
    {"BattleTrack2.mp3", false, -14, 168, 62, kMinor, reed, brass, "DABCABCABD", {{
        {"13741365", "5.5a-75- 3-5-7--- 4.47-42- 4-6-4-.. 5.5a-7a- c-b-7-5- 6-a-c-a- b---7-5-", kGallop},
        {"46374655", "d--c--a- c--a--6- 7-c-e-dc b-----7a d--c--a- c--d--e- e-d-b-7- b-----..", kSoar},
        {"66446677", "3---6--- a--76--- 4---6--- d--ca--- c---a--- 6-a-c--- d---b--- 7-b-d---", kHush},
        {"1137", "", kGallop}}}},
    {"nhacnen3.mp3", false, -14, 136, 65, kDorian, reed, flute, "DABCABBD", {{
        {"11441174", "1.34-5.7 -5-4-3-- 4.6a-6.4 -6-5-4-- 1.34-5.7 -a-7-5-- 7-4-2-47 6---4-..", kSwagger},
        {"37413755", "7--c--b- b-7-4-7- a--6--a- 5----.57 c--e--d- d-b-7-b- b--7--5- 7-b---..", kSoar},
        {"14143755", "a---5-7- 6---4--- a---c-b- a-6----- 7---c--- b---d--- e--d--b- 7---5---", kHush},
        {"1144", "", kSwagger}}}},
    {"nhacnen4.mp3", false, -14, 144, 60, kMinor, brass, flute, "DABCABAB", {{
        {"16141657", "5-----a- c--b-a6- 5--3--5- 4---6-a- 5-----a- c--d-ca- b--7--5- 7-b-d---", kStomp},
        {"13674151", "e--c--a- 7-c-e--- f--e--c- d-b-7-b- d--ca-d- c--ba-5- 7-5-7-b- a-----..", kDrive},
        {"4167", "a---6-4- 5---3-5- 6-a-c--- b---d---", kHush},
        {"11661177", "", kSoar}}}},
};
// clang-format on

}  // namespace qv::art::sound
