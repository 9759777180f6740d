// Where the joints of a build lie in a pose, before the figure is scaled to its size.
#pragma once

#include "fighters/pose.h"

namespace qv::art::figure {

// Shoulder, elbow and wrist; or hip, knee and ankle.
struct Joints {
    Point root, middle, end;
};

class Skeleton {
public:
    Skeleton(const Build& build, const Pose& pose);

    // Carries a point of the upright standard trunk (hip at the origin, neck at 0,58) onto this bent, twisted one.
    Point onTrunk(Point local) const;
    const Joints& joints(Limb limb) const;

    Frame head;
    Joints nearArm, farArm, nearLeg, farLeg;

private:
    Joints placeArm(double side, const ArmPose& arm, const std::optional<Point>& grip) const;
    Joints placeLeg(double side, const LegPose& leg) const;
    Point stretched(Point point) const;

    Build build_;
    Trunk trunk_;
};

}  // namespace qv::art::figure
