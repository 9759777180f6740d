/*
 * Keeps the table of poses for the standard athlete and fits a named one to a fighter. poseFor
 * copies a row and changes the copy in a fixed order: the stance for the idle frames, then the
 * grips of kame_01, which depend on the fighter's charge, and last the upright posture for short
 * fighters, which looks at whether a grip is set. sheetPoses gives the bare rows, without any of
 * these changes.
 */
#include "fighters/pose.h"

#include <stdexcept>
#include <string>

namespace qv::art::figure {
namespace {

using enum Mood;
using enum Hand;
using enum Limb;

constexpr bool kOut = true;
// Pixels of a frame to one unit of the battle.
constexpr double kBattleUnit = 2.38;
constexpr double kShort = 0.85;

// clang-format off
const Pose kPoses[] = {
    // name          hip     lean curl nod twist  near arm          far arm          near leg               far leg
    {"idle_00",     {{-2, 90},  5,  4,  2, 0},   {-118, -8},       {-48, 58},       {{-35, 10}, 0, kOut},  {{30, 10}},        Stern, 6},
    {"idle_01",     {{-2, 87},  6,  6,  3, 0},   {-121, -12},      {-52, 54},       {{-35, 10}, 0, kOut},  {{30, 10}},        Stern, 13},
    {"walk_01",     {{0, 92},   9,  3,  3, .15}, {-105, 10},       {-62, 48},       {{-34, 15}, -28},      {{30, 10}},        Stern, 16},
    {"walk_02",     {{2, 96},   8,  3,  2, .05}, {-122, -14},      {-44, 62},       {{8, 10}},             {{-14, 25}, -40},  Stern, 24},
    {"run_00",      {{-8, 86}, 36,  4, 10, .1},  {-172, -95},      {-35, 50},       {{26, 36}, -25},       {{-76, 34}, -95},  Grit, 62},
    {"run_01",      {{-6, 84}, 40,  4, 12, .7},  {-40, 35},        {-175, -110},    {{-78, 38}, -105},     {{30, 24}, -8},    Grit, 74},
    {"bay_01",      {{0, 102},  6,  2,  2, 0},   {-122, -40},      {-55, 35},       {{-16, 17}, -58},      {{4, 44}, -52},    Stern, 22},
    {"bay_02",      {{0, 105},  5,  2,  1, 0},   {-126, -48},      {-51, 39},       {{-19, 21}, -64},      {{2, 45}, -58},    Stern, 32},
    {"jump_00",     {{0, 104},  8,  0,  0, 0},   {-150, -105},     {-25, 55},       {{-20, 20}, -62},      {{14, 62}, -40},   Stern, 50},
    {"nhay_00",     {{-4, 100}, 22, 10, 8, .1},  {-165, -120},     {-20, 45},       {{-34, 58}, -85},      {{20, 60}, -30},   Grit, 46},
    {"dochuong_00", {{-14, 78}, -2, 10, 12, .15}, {-62, 18},       {-14, 92},       {{-52, 10}, 0, kOut},  {{30, 10}},        Grit, 34, {}, {}, {}, Flare::Ward},
    {"hurt_00",     {{-6, 90}, -12, -16, -32, 0}, {-150, -95, Open}, {-20, 25, Open}, {{-34, 10}, 0, kOut}, {{32, 15}, 22},   Wince, -22},
    {"hurt_01",     {{-22, 86}, 20, 26, 30, .3}, {-85, -5, Open},  {-70, -35, Open}, {{-42, 10}, 0, kOut}, {{16, 10}},        Wince, -8},
    {"knockdown_01", {{6, 92}, -34, -16, -58, 0}, {-165, -120, Open}, {20, 50, Open}, {{34, 24}, -25},     {{66, 58}, 10},    Wince, -50},
    {"knockdown_02", {{10, 58}, -74, -8, -92, 0}, {-50, -5, Open}, {70, 35, Open},  {{84, 52}, 25},        {{78, 92}, 55},    Wince, -80},
    {"knockdown_03", {{8, 16}, -84, -2, -84, .5} , {-22, -2, Open}, {-4, -22, Open}, {{96, 10}, 62},      {{68, 10}, 8},     Out, 0},
    {"getup_01",    {{0, 15}, -42, 16, -4, .1},  {-128, -20},      {-15, 10},       {{82, 10}, 55},        {{50, 10}},        Wince, 0},
    {"getup_02",    {{-12, 48}, 32, 12, 18, .2}, {-92, -78},       {-62, -5},       {{-54, 16}, -62},      {{28, 10}},        Grit, 6},
    {"getup_03",    {{-8, 72}, 22, 6, 8, .1},    {-125, -45},      {-62, 25},       {{-40, 10}, 0, kOut},  {{28, 10}},        Stern, 12},
    {"luyenluc_00", {{0, 78}, -3, -6, -16, -.2}, {-140, 118},      {-38, 64},       {{-48, 10}, 0, kOut},  {{46, 10}},        Shout, 95, {}, {}, {}, Flare::Surge},
    {"kame_01",     {{-8, 80},  4,  6,  6, 0},   {0, 0, Claw},     {0, 0, Claw},    {{-52, 10}, 0, kOut},  {{38, 10}},        Grit, 48, {}, {}, {}, Flare::Surge},
    {"kame_02",     {{0, 76},  16,  0,  4, .6},  {0, 0, Palm},     {0, 0, Palm},    {{-60, 10}, 0, kOut},  {{42, 10}},        Shout, 78, {}, Point{72, 112}, Point{72, 126}},
    {"kame_03",     {{0, 96},  -3, -4, -20, -.1}, {128, 88, Palm}, {58, 92, Palm},  {{-30, 10}, 0, kOut},  {{28, 10}},        Grit, 60},
    {"kame_04",     {{6, 82},  24, 12, 12, .8},  {18, 8, Open},    {-160, -125, Open}, {{-56, 16}, -38},   {{42, 10}},        Shout, 58},
    {"kame_05",     {{2, 86},   6,  2,  2, -.1}, {-140, -30},      {0, 0, Palm},    {{-44, 10}, 0, kOut},  {{36, 10}},        Grit, 36, {}, {}, Point{84, 128}},
    {"tongluc_01",  {{12, 84}, 18,  4,  6, -.1}, {-150, -20},      {6, 4},          {{-46, 12}, -20},      {{44, 10}},        Shout, 44, {FarArm}},
    {"tongluc_02",  {{14, 82}, 26,  8, 10, 1},   {-2, -4},         {-150, -30},     {{-50, 17}, -42},      {{42, 10}},        Grit, 58, {NearArm}},
    {"tongluc_03",  {{20, 102}, -14, 14, 6, .7}, {-150, -120},     {-15, 70},       {{46, 76}, -70},       {{-4, 15}, -35},   Shout, 36, {NearLeg, -75}},
    {"tongluc_04",  {{16, 84}, 22,  6,  8, .9},  {5, 38},          {-135, -10},     {{-44, 16}, -38},      {{44, 10}},        Shout, 50, {NearArm, -60}},
    {"tongluc_05",  {{10, 98}, -26, 6, -4, 0},   {-160, -90},      {-70, 20},       {{-6, 10}, 0, kOut},   {{100, 116}, 60},  Grit, 30, {FarLeg, -55}},
    {"tongluc_06",  {{16, 78}, 26,  4,  8, .6},  {-12, -4, Palm},  {10, 8, Palm},   {{-52, 14}, -30},      {{48, 10}},        Shout, 66, {FarArm}},
    {"damngang_01", {{-8, 86},  0,  4,  4, .25}, {-110, 30},       {-85, 40},       {{-38, 10}, 0, kOut},  {{30, 10}},        Grit, 4},
    {"damngang_02", {{12, 84}, 18,  4,  6, -.15}, {-135, 10},      {2, 0},          {{-48, 12}, -20},      {{44, 10}},        Shout, 48, {FarArm}},
    {"damngang_03", {{-10, 84}, -4, -2, 4, -.25}, {-175, -25},     {-15, 22, Open}, {{-42, 10}, 0, kOut},  {{34, 10}},        Grit, 2},
    {"damngang_04", {{16, 82}, 28,  8, 10, 1},   {2, 1},           {-155, -40},     {{-52, 17}, -42},      {{44, 10}},        Shout, 62, {NearArm}},
    {"damlen_01",   {{-4, 68}, 24, 12, 10, -.1}, {-150, -50},      {-50, 62},       {{-42, 10}, 0, kOut},  {{32, 10}},        Grit, 6},
    {"damlen_02",   {{22, 96}, 12, -12, -16, .9}, {22, 66},        {-140, -60},     {{-22, 20}, -52},      {{40, 10}},        Shout, 30, {NearArm, -95}},
    {"damlen_03",   {{-2, 66}, 28, 12, 12, .4},  {-110, 30},       {-100, -25},     {{-42, 10}, 0, kOut},  {{32, 10}},        Grit, 8},
    {"damlen_04",   {{22, 104}, 10, -14, -20, -.1}, {-135, -70},   {38, 66},        {{-6, 19}, -58},       {{40, 56}, -38},   Shout, 16, {FarArm, -100}},
    {"damxuong_01", {{-4, 96}, -10, -10, -8, -.1}, {150, 75},      {-10, 20, Open}, {{-32, 10}, 0, kOut},  {{30, 22}, -15},   Grit, -6},
    {"damxuong_02", {{14, 76}, 38, 16, 26, 1},   {-24, -36},       {170, -130},     {{-50, 17}, -45},      {{44, 10}},        Shout, 70, {NearArm, 85}},
    {"dangang_01",  {{-4, 98}, -8,  8,  2, .1},  {-125, -10},      {-55, 55},       {{-12, 10}, 0, kOut},  {{26, 72}, -25},   Grit, 8},
    {"dangang_02",  {{12, 98}, -36, 10, -6, -.1}, {-150, -30},     {-35, 40},       {{-8, 10}, 0, kOut},   {{108, 110}, 78},  Shout, 34, {FarLeg}},
    {"dangang_03",  {{4, 98},  -4, 10,  4, .6},  {-140, -90},      {-40, 70},       {{6, 68}, -65},        {{12, 10}},        Grit, 20},
    {"dangang_04",  {{20, 99}, -30, 8, -2, .8},  {-150, -125},     {-20, 85},       {{104, 126}, 10},      {{14, 12}, -15},   Shout, 40, {NearLeg, -60}},
    {"dangang_05",  {{-4, 100}, 14, 12, 8, .2},  {-150, -70},      {-40, 50},       {{-24, 40}, -60},      {{22, 66}, -15},   Grit, 30},
    {"dangang_06",  {{14, 100}, -32, 18, 2, 0},  {-170, -140},     {-45, 45},       {{22, 66}, -50},       {{110, 98}, 68},   Shout, 66, {FarLeg}},
    {"dalen_01",    {{-4, 88}, 16,  6,  6, .2},  {-100, 25},       {-55, 50},       {{-52, 34}, -80},      {{14, 10}},        Grit, 14},
    {"dalen_02",    {{20, 99}, -36, 4, -18, .3}, {-150, -110},     {-70, -10},      {{6, 10}, 0, kOut},    {{82, 170}, 78},   Shout, 20, {FarLeg, -85}},
    {"daxuong_01",  {{4, 100}, -24, 6, -10, .2}, {-160, -115},     {-60, 10},       {{-2, 11}, 0, kOut},   {{44, 182}, 125},  Grit, 4},
    {"daxuong_02",  {{16, 92},  2, 18, 18, .2},  {165, -150},      {-20, 50},       {{-22, 14}, -30},      {{104, 58}, 35},   Shout, 56, {FarLeg, 80}},
};

// The arms and the height of each stance; its second frame sinks a little, as the standard one does.
struct StanceRow {
    Stance stance;
    // Added to the hip height and lean of the idle row, whereas the arms replace those of the row.
    // Claws turns the hip height 90 and lean 5 of idle_00 into 83 and 13.
    double rise, lean;
    ArmPose nearArm, farArm;
};
// Boxer is absent and so keeps the idle rows of kPoses as they are, arms included.
constexpr StanceRow kStances[] = {
    {Stance::Palms,  -4,  -2, {-112, 2, Palm},    {-42, 30, Palm}},
    {Stance::Claws,  -7,   8, {-140, -28, Claw},  {-34, 66, Claw}},
    {Stance::Proud,   5,  -7, {-138, -52},        {-68, 12}},
    {Stance::Mystic,  5,  -5, {-128, -112, Open}, {-58, 48, Palm}},
};
// clang-format on

void takeStance(Pose& pose, const StanceRow& row) {
    // The arms alone need this: the hip already drops from 90 to 87 between the two idle rows, and
    // the same rise is added to both. With Palms the near arm goes from -112 and 2 to -116 and -2,
    // and the far forearm from 30 to 26.
    const double breath = pose.name == "idle_01" ? -4 : 0;
    pose.trunk.hip.y += row.rise;
    pose.trunk.lean += row.lean;
    // Both arms are replaced whole, hands included, while legs, mood and wind stay those of the
    // idle row.
    pose.nearArm = {row.nearArm.upper + breath, row.nearArm.fore + breath, row.nearArm.hand};
    pose.farArm = {row.farArm.upper, row.farArm.fore + breath, row.farArm.hand};
}

// A short fighter straightens up, or the hands would be over the face at the height where beams leave.
void standTall(Pose& pose) {
    // Grips do not shrink with the build, so on a short body the hands end up higher beside the
    // head. The hip height is set outright, while the lean keeps its share: in kame_02 they go
    // from 76 to 96 and from 16 to 8.
    pose.trunk.hip.y = 96;
    pose.trunk.lean /= 2;
    // A higher hip needs the feet closer together. In standard proportions, kame_02 with its hip
    // at 96 and the near ankle left at -60 would need a leg of about 99, more than two bones of
    // 45; at -30 it needs about 87.
    pose.nearLeg.ankle.x = -30;
    pose.farLeg.ankle.x = 28;
}

}  // namespace

std::span<const Pose> sheetPoses() {
    return kPoses;
}

// The result is a copy that the caller may change. Its name still points at the literal in the
// table, not at the argument.
Pose poseFor(const Look& look, std::string_view name) {
    const Pose* found = std::ranges::find(kPoses, name, &Pose::name);
    // The match is exact, so a wrong or empty name ends here instead of giving a default pose.
    if (found == std::end(kPoses)) throw std::invalid_argument("no such pose: " + std::string(name));
    Pose pose = *found;
    for (const StanceRow& row : kStances) {
        if (row.stance == look.stance && name.starts_with("idle")) takeStance(pose, row);
    }
    // The arm angles in this row are mere zeros, since the grips override them; just the Claw
    // hands are used from there. kame_02 and kame_05 have fixed grips in the table instead.
    if (name == "kame_01") {
        // Goes from battle units around the frame's middle to pixels from between the feet. A
        // charge of {-20, 5} becomes {-47.6, 11.9 + 70} = {-47.6, 81.9}.
        const Point ball = look.charge * kBattleUnit + Point{0, kFeetBelowMiddle};
        // The near hand goes 18 below the ball's middle and the far one 14 above it, both shifted
        // towards the body: to the right when the ball is behind, to the left when it is in front
        // or at 0. For a ball at {-47.6, 81.9} the hands are at {-41.6, 63.9} and {-33.6, 95.9}.
        pose.nearGrip = ball + Point{look.charge.x < 0 ? 6.0 : -20.0, -18};
        pose.farGrip = ball + Point{look.charge.x < 0 ? 14.0 : -8.0, 14};
    }
    // Has to follow the kame_01 block, which sets the grip tested here. The other poses with a far
    // grip are kame_02 and kame_05.
    if (pose.farGrip && look.build.size * look.build.legLength < kShort) standTall(pose);
    return pose;
}

}  // namespace qv::art::figure
