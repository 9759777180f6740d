// The poses of the jointed figure. It faces right with its chest half turned to the viewer, so the near arm and leg
// are the rear ones and the far arm and leg lead. Lengths are pixels of the standard athlete above the ground;
// angles are degrees, 0 pointing right and 90 up.
#pragma once

#include <optional>
#include <span>
#include <string_view>

#include "fighters/contour.h"
#include "fighters/look.h"

namespace qv::art::figure {

constexpr double kFeetBelowMiddle = 70;

enum class Mood { Stern, Grin, Grit, Shout, Wince, Out };
enum class Hand { Fist, Palm, Open, Claw };
enum class Limb { None, NearArm, FarArm, NearLeg, FarLeg };
// Energy that belongs to the pose: a shield before the arms, or sparks rising round the body.
enum class Flare { None, Ward, Surge };

struct Trunk {
    Point hip;
    double lean = 0;   // forwards, at the hip
    double curl = 0;   // further forwards, at the neck
    double nod = 0;    // of the head, forwards from upright
    double twist = 0;  // 1 has brought the near shoulder to the front
};

struct ArmPose {
    double upper = 0;
    double fore = 0;
    Hand hand = Hand::Fist;
};

struct LegPose {
    Point ankle;
    double foot = 0;
    bool splayed = false;  // knee and toes turned out towards the viewer
};

// The trail of a striking limb: an arc reaching back `sweep` degrees, or straight streaks when that is 0.
struct Smear {
    Limb limb = Limb::None;
    double sweep = 0;
};

struct Pose {
    std::string_view name;
    Trunk trunk;
    ArmPose nearArm, farArm;
    LegPose nearLeg, farLeg;
    Mood mood = Mood::Stern;
    double wind = 0;  // how far cloth and hair are lifted backwards, in degrees
    Smear smear;
    // Where the hands must be whatever the build, in pixels from between the feet; overrides the arm angles.
    std::optional<Point> nearGrip, farGrip;
    Flare flare = Flare::None;
};

// The frames of a sheet; each name is the end of the frame's name.
std::span<const Pose> sheetPoses();

// The named pose as this fighter strikes it.
Pose poseFor(const Look& look, std::string_view name);

}  // namespace qv::art::figure
