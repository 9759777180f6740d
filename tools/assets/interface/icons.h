// The interface's icons, as layers of outlines in a box of 100 x 100 with y down.
// Outlines use the commands that `trace` in paint.h reads.
#pragma once

#include <vector>

#include "interface/tones.h"

namespace qv::art::ui {

// The kind also decides the outer rim: drawIcon lays ink behind Body layers only, so a Detail that
// reaches past them has no edge of its own.
enum class LayerKind {
    Body,    // shaded and outlined in ink
    Detail,  // flat, in the tone's plain colour
};

// Layers are painted in list order, later ones on top. Widths are in units of the 100 box and grow
// with the icon. The outline is a bare pointer, so it must outlive the layer, as string literals
// do.
struct IconLayer {
    const char* outline;
    Tone tone;
    double lineWidth = 0;  // 0 fills the outline
    LayerKind kind = LayerKind::Body;
};

using Icon = std::vector<IconLayer>;

namespace icon {
using namespace tone;

// A detail is painted with the tone's base alone, so its light and dark values can be left at 0.
constexpr IconLayer detail(const char* outline, Tone tone, double lineWidth = 0) {
    return {outline, tone, lineWidth, LayerKind::Detail};
}

// Signs.
inline const Icon kCheck{{"M8 54 L22 39 L40 57 L79 14 L94 28 L41 88 Z", kSnow}};
inline const Icon kCross{
    {"M12 27 L27 12 L50 35 L73 12 L88 27 L65 50 L88 73 L73 88 L50 65 L27 88 L12 73 L35 50 Z", kSnow}};
// The arms are 24 wide, from 38 to 62, and reach from 10 to 90.
inline const Icon kPlus{
    {"M38 10 L62 10 L62 38 L90 38 L90 62 L62 62 L62 90 L38 90 L38 62 L10 62 L10 38 L38 38 Z", kSnow}};
// This is the level arm of kPlus: x 10 to 90, y 38 to 62. Changing one alone would make the pair
// uneven.
inline const Icon kMinus{{"R10 38 80 24", kSnow}};
inline const Icon kLeft{{"M58 6 L84 6 L48 50 L84 94 L58 94 L18 50 Z", kGold}};
// Mirror image of kLeft, with each x replaced by 100 - x.
inline const Icon kRight{{"M42 6 L16 6 L52 50 L16 94 L42 94 L82 50 Z", kGold}};
// The outline touches both sides of the box, so its ink rim falls outside. drawIcon does not clip,
// but a canvas cut to exactly the icon's size would lose it.
inline const Icon kUp{{"M0 58 L0 82 L50 48 L100 82 L100 58 L50 20 Z", kGold}};
inline const Icon kDown{{"M0 42 L0 18 L50 52 L100 18 L100 42 L50 80 Z", kGold}};
// Shared by kRaise and kGain, which differ in tone alone. kArrowDownOutline is the same arrow with
// each y replaced by 100 - y.
inline constexpr const char* kArrowUpOutline = "M50 6 L90 52 L66 52 L66 92 L34 92 L34 52 L10 52 Z";
inline constexpr const char* kArrowDownOutline = "M50 94 L90 48 L66 48 L66 8 L34 8 L34 48 L10 48 Z";
inline const Icon kRaise{{kArrowUpOutline, kSnow}};
inline const Icon kGain{{kArrowUpOutline, kGreen}};
inline const Icon kLoss{{kArrowDownOutline, kRed}};
inline const Icon kMarker{{kArrowDownOutline, kGold}};
// The arrow points left, and the two bars trail behind it at x 73 and 90. All three are one layer
// and so share one gradient.
inline const Icon kBecomes{{"M4 50 L44 12 L44 34 L66 34 L66 66 L44 66 L44 88 Z R73 34 10 32 R90 34 6 32", kGold}};
// The second arrow is the first turned half round the centre: 94 30 becomes 6 70.
inline const Icon kSwap{{"M8 22 L60 22 L60 6 L94 30 L60 54 L60 38 L8 38 Z", kSnow},
                        {"M92 62 L40 62 L40 46 L6 70 L40 94 L40 78 L92 78 Z", kGold}};
// A layer is either stroked or filled, so the open arc and its solid head need one layer each.
inline const Icon kReplay{{"M82 58 C76 96 18 96 17 53 C17 24 50 12 70 30", kSnow, 15},
                          {"M88 8 L90 46 L52 42 Z", kSnow}};
inline const Icon kSkip{{"M6 16 L48 50 L6 84 Z", kSnow}, {"M48 16 L92 50 L48 84 Z", kSnow}};
inline const Icon kPausePlay{{"M6 20 L50 50 L6 80 Z", kSnow}, {"R56 20 14 60 R79 20 14 60", kSnow}};
inline const Icon kHome{{"M50 8 L96 52 L82 52 L82 90 L60 90 L60 62 L40 62 L40 90 L18 90 L18 52 L4 52 Z", kSnow}};
// The hook is a stroked line and the dot a filled circle, hence two layers.
inline const Icon kQuestion{{"M29 32 C30 4 74 6 72 32 C71 47 50 46 50 62", kSnow, 16}, {"O50 87 10", kSnow}};
inline const Icon kWarning{{"M44 10 Q50 2 56 10 L95 80 Q98 90 88 90 L12 90 Q2 90 5 80 Z", kGold},
                           detail("M43 32 L57 32 L54 64 L46 64 Z O50 76 6.5", kShadow)};
// The bar's ends lie about 40 from the centre, inside the band that the ring covers from 36.5 to
// 45.5, so the two join.
inline const Icon kMuted{{"O50 50 41", kRed, 9}, {"M22 22 L78 78", kRed, 9}};

// Currencies.
inline const Icon kGem{{"M26 14 L74 14 L96 40 L50 94 L4 40 Z", kEmerald},
                       detail("M68 40 L95 40 L50 92 Z M50 15 L73 15 L68 40 Z", {0, 0x0fae72, 0}),
                       detail("M27 15 L50 15 L32 40 L6 40 Z", {0, 0xe4fff0, 0}),
                       detail("M32 40 L68 40 L50 90 Z", {0, 0x5cf7ae, 0})};
// The numbers after S are centre, outer radius, inner radius and points: here a star at 50 52 with
// radii 30 and 14 and five points.
inline const Icon kHonor{
    {"O50 50 44", kGold}, detail("O50 50 33", {0, 0xcf7410, 0}), detail("S50 52 30 14 5", {0, 0xfff6c8, 0})};
inline const Icon kPoint{
    {"M50 4 L90 27 L90 73 L50 96 L10 73 L10 27 Z", kBlue},
    detail("M50 20 L76 42 L76 56 L50 36 L24 56 L24 42 Z M50 48 L72 66 L66 76 L50 63 L34 76 L28 66 Z", kSnow)};
// The shaft starts at 44 44, under the head, which is drawn later and hides its end. The eye is a
// dark patch rather than a hole, so no background shows through.
inline const Icon kKey{{"M44 44 L88 88 M68 68 L56 80 M82 82 L71 93", kPink, 12},
                       {"S32 32 31 25 4", kPink},
                       detail("S32 32 14 9 4", kShadow)};
// The two curves bite a notch into each short end, so the outline has to be changed at both.
inline const Icon kTicket{{"M2 42 L78 10 L85 27 C73 33 79 47 91 42 L98 58 L22 90 L15 73 C27 67 21 53 9 58 Z", kOrange},
                          detail("M54 26 L35 57 L48 55 L47 75 L67 43 L53 45 Z", kSnow)};

// Things.
inline const Icon kStar{{"S50 54 50 25 5", kGold},
                        detail("M50 54 L50 9 L37 35 Z M50 54 L7 40 L28 61 Z M50 54 L93 40 L64 35 Z", {0, 0xfffbe0, 0})};
// The outer star matches kStar's, so one can replace the other without a jump. The smaller dark
// star leaves a steel border.
inline const Icon kEmptyStar{{"S50 54 50 25 5", kSteel}, detail("S50 54 37 18 5", {0, 0x2d2e4b, 0})};
// The shackle ends at y 48 but the box begins at 44, so the box must come second to cover the
// ends.
inline const Icon kLock{{"M31 48 L31 32 C31 4 69 4 69 32 L69 48", kSteel, 11},
                        {"M22 44 L78 44 L85 51 L85 86 L78 93 L22 93 L15 86 L15 51 Z", kGold},
                        detail("O50 63 8 M46 64 L54 64 L56 82 L44 82 Z", kShadow)};
// Only the left foot of the shackle reaches the box; the right one stops at y 34, beyond the box's
// side at x 70. The box is narrower than kLock's, 64 against 70, to make room.
inline const Icon kUnlock{{"M52 48 L52 28 C52 2 88 2 88 28 L88 34", kSteel, 11},
                          {"M13 44 L63 44 L70 51 L70 86 L63 93 L13 93 L6 86 L6 51 Z", kGold},
                          detail("O38 63 8 M34 64 L42 64 L44 82 L32 82 Z", kShadow)};
// Painted back to front: wrist, palm, four fingers from right to left, then the thumb across them.
// Neighbouring fingers overlap by 1, so the seam of each later one draws the line between them.
inline const Icon kFist{{"R30 74 42 20", kRed},
                        {"M14 40 L86 40 L86 58 Q84 72 72 79 L30 79 Q16 72 14 58 Z", kSnow},
                        {"M68 26 Q68 18 77 18 Q87 18 87 26 L87 48 Q77 57 68 48 Z", kSnow},
                        {"M50 19 Q50 11 59 11 Q69 11 69 19 L69 48 Q59 57 50 48 Z", kSnow},
                        {"M32 16 Q32 8 41 8 Q51 8 51 16 L51 48 L32 48 Z", kSnow},
                        {"M14 21 Q14 13 23 13 Q33 13 33 21 L33 48 L14 48 Z", kSnow},
                        {"M8 48 Q8 40 18 40 L48 42 Q57 50 48 59 L32 60 L28 70 Q10 64 8 48 Z", kSnow}};
// The second sword mirrors the first about x 50. Being later, it passes over the first where they
// cross.
inline const Icon kSwords{{"M94 6 L90 26 L36 76 L24 64 L74 10 Z", kSteel},
                          {"M16 56 L44 84 M28 72 L11 89", kGold, 9},
                          {"M6 6 L10 26 L64 76 L76 64 L26 10 Z", kSnow},
                          {"M84 56 L56 84 M72 72 L89 89", kGold, 9}};
// The darker half repeats the right edge of the blue field, so the two outlines must change
// together.
inline const Icon kShield{{"M50 5 Q68 18 89 18 Q92 72 50 96 Q8 72 11 18 Q32 18 50 5 Z", kSnow},
                          detail("M50 18 Q63 27 78 28 Q78 66 50 84 Q22 66 22 28 Q37 27 50 18 Z", kBlue),
                          detail("M50 18 Q63 27 78 28 Q78 66 50 84 Z", {0, 0x1842a8, 0}),
                          detail("S50 49 20 7 4", kSnow)};
inline const Icon kBolt{{"M46 4 L78 4 L60 36 L84 36 L30 97 L43 55 L19 55 Z", kGold}};
// The pole comes last to cover the flag's left edge, which lies at x 24 while the pole reaches
// 24.5.
inline const Icon kFlag{{"M24 14 Q42 2 56 14 Q72 26 92 14 L92 56 Q72 68 56 56 Q42 44 24 56 Z", kSnow},
                        {"M20 8 L20 92", kWood, 9}};
// Stems and heads share a layer so that no ink seam parts them. Each head's right edge lines up
// with its stem, as in 26 + 16 = 42.
inline const Icon kNote{{"M32 16 L88 6 L88 70 L78 70 L78 28 L42 35 L42 80 L32 80 Z E26 80 16 13 E72 70 16 13", kCyan}};
inline const Icon kTrophy{{"M26 20 L9 20 Q9 48 32 50 M74 20 L91 20 Q91 48 68 50", kGold, 7},
                          {"M24 8 L76 8 Q78 54 56 63 L56 76 L44 76 L44 63 Q22 54 24 8 Z", kGold},
                          {"M32 76 L68 76 L74 93 L26 93 Z", kWood},
                          detail("S50 33 15 7 5", kOrange)};
inline const Icon kHorn{{"M28 60 L44 60 L50 90 L36 90 Z", kSteel},
                        {"M36 34 L76 10 L76 86 L36 62 Z", kSnow},
                        {"M14 34 L36 34 L36 62 L14 62 Q2 48 14 34 Z R74 8 9 80", kRed},
                        {"M92 36 Q98 48 92 60", kGold, 5}};
// Order gives the depth: the green piece reaches down to y 76, and the gold bar from 72 hides its
// tip.
inline const Icon kStall{
    {"R14 40 72 50", kWood},
    detail("R22 46 56 24", kShadow),
    {"M42 52 L58 52 L65 60 L50 76 L35 60 Z", kEmerald},
    {"R9 72 82 9", kGold},
    {"M16 10 L84 10 L97 36 Q88 52 78 38 Q69 52 59 38 Q50 52 41 38 Q31 52 22 38 Q12 52 3 36 Z", kRed},
    detail("M30 12 L43 12 L41 37 Q31 49 22 37 Z M57 12 L70 12 L78 37 Q69 49 59 37 Z", kSnow)};
inline const Icon kHelmet{{"M28 44 L2 12 L6 46 L22 64 Z M72 44 L98 12 L94 46 L78 64 Z", kGold},
                          {"M20 48 C20 8 80 8 80 48 L78 78 L60 95 L40 95 L22 78 Z", kSteel},
                          detail("M25 46 L50 56 L75 46 L73 62 L57 68 L56 93 L44 93 L43 68 L27 62 Z", kShadow),
                          detail("M31 54 L44 59 L42 63 L32 59 Z M69 54 L56 59 L58 63 L68 59 Z", kCyan),
                          {"M50 4 L60 28 L50 47 L40 28 Z", kRed}};
// The three bars stand on one line: y plus height is 92 for each.
inline const Icon kChart{{"R8 58 24 34", kCyan}, {"R38 36 24 56", kGreen}, {"R68 10 24 82", kOrange}};
inline const Icon kArmor{
    {"M28 14 L38 12 Q50 28 62 12 L72 14 L78 48 L70 66 L73 86 L50 95 L27 86 L30 66 L22 48 Z", kSteel},
    {"M32 12 Q4 12 3 44 L24 44 Z M68 12 Q96 12 97 44 L76 44 Z R28 68 44 9", kGold},
    {"M50 32 L60 45 L50 59 L40 45 Z", kCyan}};
inline const Icon kChest{{"M8 48 C8 22 18 14 30 14 L70 14 C82 14 92 22 92 48 Z", kWood},
                         {"R8 48 84 40", kWood},
                         {"R20 14 10 74 R70 14 10 74", kGold},
                         {"R5 44 90 9", kGold},
                         {"M39 38 L61 38 L61 60 L50 69 L39 60 Z", kSteel},
                         detail("O50 49 4.5 R48 50 4 10", kShadow)};
// The liquid stays inside the glass outline. The stopper reaches y 17 and the neck starts at 14,
// so it is drawn last to lie over the neck.
inline const Icon kFlask{{"M39 14 L61 14 L61 38 L88 80 Q92 94 78 94 L22 94 Q8 94 12 80 L39 38 Z", kSnow},
                         detail("M33 56 Q42 50 50 56 Q59 62 68 57 L83 82 Q85 89 77 89 L23 89 Q15 89 17 82 Z", kPink),
                         detail("O42 76 5 O60 70 3.5 O58 82 2.5", kSnow),
                         {"R33 6 34 11", kWood}};
inline const Icon kAnvil{
    {"M2 48 L94 48 L94 62 Q68 64 68 76 L82 86 L82 95 L24 95 L24 86 L38 76 Q38 68 28 66 Q10 64 2 48 Z", kSteel},
    {"M53 2 L78 26 L63 26 L63 41 L43 41 L43 26 L28 26 Z", kGreen},
    {"S16 26 12 4 4 S89 30 9 3 4", kGold}};
// The lid overlaps the box by 3, and the upright ribbon covers both, from the lid's top at 29 to
// the box's bottom at 93.
inline const Icon kGift{{"M50 28 C30 -6 4 14 28 29 Z M50 28 C70 -6 96 14 72 29 Z", kGold},
                        {"R15 46 70 47", kRed},
                        {"R8 29 84 20", kRed},
                        {"R41 29 18 64", kGold}};
// The two adjacent literals join into one outline. The creases are a stroked detail, so they stay
// flat and get no ink edge.
inline const Icon kHand{{"M54 82 L84 56 L95 69 L66 95 Z", kOrange},
                        {"M8 18 C0 8 12 -1 20 8 L38 28 C42 18 52 20 55 27 C60 18 70 22 72 30 C78 24 86 30 86 40 "
                         "Q88 52 83 60 L58 82 Q40 82 18 66 C8 58 16 47 26 52 L40 58 Z",
                         kSnow},
                        detail("M38 28 L47 39 M55 27 L61 35 M72 30 L74 34", kShadow, 3)};
inline const Icon kCrystal{{"M28 92 L6 52 L12 36 L28 42 L46 92 Z M72 92 L94 46 L88 30 L72 38 L54 92 Z", kViolet},
                           {"M50 2 L70 26 L62 96 L38 96 L30 26 Z", kCyan},
                           detail("M50 4 L68 26 L61 94 L50 94 Z", {0, 0x1a9ad8, 0}),
                           detail("M50 4 L50 34 L32 26 Z", kSnow)};
inline const Icon kWing{
    {"M96 78 Q60 96 30 80 Q50 78 58 72 Q28 76 12 56 Q34 60 48 56 Q14 50 2 16 Q40 40 76 42 Q98 48 96 78 Z", kGold},
    detail("M86 68 Q70 76 58 72 M84 58 Q64 62 48 56", {0, 0xc9700f, 0}, 2)};

// Moves.
inline const Icon kShot{{"M66 24 L14 26 L34 37 L2 50 L34 63 L14 74 L66 76 C101 74 101 26 66 24 Z", kCyan},
                        detail("O67 50 17", kSnow)};
inline const Icon kFlame{
    {"M50 2 Q60 22 68 34 L78 18 Q98 56 84 78 Q72 96 50 96 Q28 96 16 78 Q2 56 22 20 L32 36 Q44 22 50 2 Z", kGold},
    detail("M50 38 Q72 64 66 78 Q62 88 50 88 Q38 88 34 78 Q28 64 50 38 Z", kSnow)};
// The last layer runs the white of the ball and the streak together, hiding the seam where the two
// shapes meet.
inline const Icon kBeam{{"M20 58 L72 2 L74 18 L96 4 L82 26 L98 28 L42 80 Z", kCyan},
                        {"S30 70 30 21 10", kCyan},
                        detail("O30 70 14 M28 64 L80 20 L36 72 Z", kSnow)};
// The gold line follows the ball and its highlight, so it passes in front of both.
inline const Icon kSphere{{"O50 50 35", kPink},
                          detail("O46 44 21", kSnow),
                          {"M18 56 C-8 76 14 84 56 64 C98 44 108 22 80 28", kGold, 7},
                          {"S14 18 13 4 4 S86 82 11 4 4", kSnow}};
// Three stars on one centre. The four long points have radius 52 and so stick out of the box by 2.
inline const Icon kNova{{"S50 50 40 20 8", kOrange}, {"S50 50 52 14 4", kGold}, detail("S50 50 28 8 4", kSnow)};
// The lower chevron is the upper one moved down by 38.
inline const Icon kAscend{{"M50 42 L88 72 L88 94 L50 66 L12 94 L12 72 Z", kGold},
                          {"M50 4 L88 34 L88 56 L50 28 L12 56 L12 34 Z", kSnow}};
// Each chevron starts 25 after the last and its band is 18 wide, leaving 7 between them for the
// ink.
inline const Icon kCombo{{"M4 16 L22 16 L44 50 L22 84 L4 84 L26 50 Z", kOrange},
                         {"M29 16 L47 16 L69 50 L47 84 L29 84 L51 50 Z", kGold},
                         {"M54 16 L72 16 L96 50 L72 84 L54 84 L76 50 Z", kSnow}};
}  // namespace icon

}  // namespace qv::art::ui
