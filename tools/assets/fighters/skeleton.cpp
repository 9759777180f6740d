/*
 * Turns a build and a pose into the positions of the joints. The constructor stretches the hip
 * first, because the head, shoulders and tops of the legs are all placed from it through onTrunk.
 * Arms follow their angles unless a grip is given; gripping arms and both legs are solved
 * backwards from where they must end.
 */
#include "fighters/skeleton.h"

namespace qv::art::figure {
namespace {

constexpr double kTrunkHeight = 58;
constexpr double kUpperArm = 32;
constexpr double kForearm = 29;
constexpr double kLegBone = 45;
constexpr double kAnkleHeight = 10;
constexpr double kHand = 18;
constexpr double kArmClearance = 7;
constexpr Point kToe{22, -9};
constexpr double kHeadScale = 1.08;

// Two equal bones from `root` towards `target`. The joint swings out anticlockwise, by `swing` of the true amount.
Joints reach(Point root, Point target, double bone, double swing) {
    const Point along = heading(bearing(target - root));
    // A limb may stretch by 4% before it falls short of its target. With bones of 45, a target 80
    // away puts the joint 20.6 off the line; one 100 away is reached only to 93.6, with the limb
    // straight.
    const double half = std::min((target - root).length() / 2, bone * 1.04);
    const double out = std::sqrt(std::max(0.0, bone * bone - half * half));
    return {root, root + along * half + leftOf(along) * (out * swing), root + along * (2 * half)};
}

// The direction of a bone of this length, turned up as far as it takes to keep its end out of the ground.
Point aboveGround(Point root, double degrees, double length) {
    const Point wanted = heading(degrees);
    // The least sine that keeps the end at the clearance. The cap at 1 points the bone straight up
    // when even that is too low, and keeps the root below from going negative.
    const double lowest = std::min((kArmClearance - root.y) / length, 1.0);
    if (wanted.y >= lowest) return wanted;
    return {std::copysign(std::sqrt(1 - lowest * lowest), wanted.x), lowest};
}

}  // namespace

Skeleton::Skeleton(const Build& build, const Pose& pose) : build_(build), trunk_(pose.trunk) {
    trunk_.hip = stretched(trunk_.hip);
    const double size = build.head * kHeadScale;
    const double nod = trunk_.nod;
    head = {onTrunk({1, kTrunkHeight + 2}) + turned({2, 17 * size}, -nod), -nod, {size, size}};
    nearArm = placeArm(-1, pose.nearArm, pose.nearGrip);
    farArm = placeArm(1, pose.farArm, pose.farGrip);
    nearLeg = placeLeg(-1, pose.nearLeg);
    farLeg = placeLeg(1, pose.farLeg);
}

Point Skeleton::onTrunk(Point local) const {
    const double height = std::clamp(local.y / kTrunkHeight, 0.0, 1.0);
    const double width = std::lerp(build_.waist, build_.chest, std::clamp((local.y - 16) / 26, 0.0, 1.0));
    const double across = local.x * width * (1 - 0.16 * std::abs(trunk_.twist) * height);
    // The spine takes half the curl and the line across it the whole, as on an evenly bent curve:
    // at the neck, lean 5 and curl 4 give 7 and 9 degrees.
    const Point spine = turned({0, local.y}, -(trunk_.lean + trunk_.curl * height / 2));
    return trunk_.hip + spine + heading(-(trunk_.lean + trunk_.curl * height)) * across;
}

const Joints& Skeleton::joints(Limb limb) const {
    switch (limb) {
        case Limb::NearArm: return nearArm;
        case Limb::FarArm: return farArm;
        case Limb::NearLeg: return nearLeg;
        default: return farLeg;
    }
}

Joints Skeleton::placeArm(double side, const ArmPose& arm, const std::optional<Point>& grip) const {
    const Point shoulder = onTrunk({side * std::lerp(19.0, -10.0, trunk_.twist), 48});
    if (grip) {
        // Undoes the build's size, so that the grip holds in final pixels: at size 0.8, x 72
        // becomes 90.
        const Point wrist = *grip * (1 / build_.size);
        // The sign follows the side of the wrist so that the elbow hangs below the arm either way.
        return reach(shoulder, wrist, (kUpperArm + kForearm) / 2, wrist.x > shoulder.x ? -1 : 1);
    }
    const Point elbow = shoulder + aboveGround(shoulder, arm.upper, kUpperArm) * kUpperArm;
    // The hand's length counts towards the clearance, though the joint returned is the wrist.
    return {shoulder, elbow, elbow + aboveGround(elbow, arm.fore, kForearm + kHand) * kForearm};
}

Joints Skeleton::placeLeg(double side, const LegPose& leg) const {
    Point ankle = stretched(leg.ankle);
    // Lifts the ankle until the toe is off the ground: with the foot at -42 the toe lies about
    // 21.4 lower, so an ankle at 17 rises to 21.4.
    ankle.y = std::max(ankle.y, -turned(kToe, leg.foot).y);
    return reach(onTrunk({side * 6.5, -3}), ankle, kLegBone * build_.legLength, leg.splayed ? -0.45 : 1);
}

Point Skeleton::stretched(Point point) const {
    // Heights scale from the ankle, so a standing foot stays at 10 whatever the leg length; at
    // 0.81 a hip at 90 comes down to 74.8.
    return {point.x * std::sqrt(build_.legLength), kAnkleHeight + (point.y - kAnkleHeight) * build_.legLength};
}

}  // namespace qv::art::figure
