/*
 * Turns a limb's joints and the tube around it into closed outlines. limbOutline splits the tube
 * at the middle joint and has boneOutline trace each part from the width tables, where `at` runs
 * from 0 to 1 on the first bone and on to 2 on the second. boneFrame gives the place, turn and
 * scale for drawing along one bone.
 */
#include "fighters/anatomy.h"

namespace qv::art::figure {
namespace {

// Half widths at a place along the limb. The front of a hanging limb faces right.
struct Section {
    double at, front, back;
};

constexpr Section kArm[] = {{0, 8.4, 8.4}, {0.2, 9, 9.4},    {0.42, 7.4, 7.8}, {0.66, 8.8, 7.6},
                            {1, 5.4, 5.6}, {1.28, 7.6, 7.2}, {1.7, 5.2, 5.2},  {2, 4.4, 4.4}};
constexpr Section kLeg[] = {{0, 10.6, 11},   {0.35, 12.4, 11}, {0.75, 9.8, 8.2}, {1, 7.2, 6.8},
                            {1.3, 6.8, 9.6}, {1.75, 5, 5.2},   {2, 4.8, 4.8}};

// Interpolates between neighbours, so a profile needs two or more entries with rising `at`. On the
// arm, 0.1 lies halfway from 0 to 0.2 and gives a front of 8.7 and a back of 8.9.
Section sectionAt(std::span<const Section> profile, double at) {
    size_t next = 1;
    while (next + 1 < profile.size() && profile[next].at < at)
        ++next;
    const Section &low = profile[next - 1], &high = profile[next];
    const double share = (at - low.at) / (high.at - low.at);
    return {at, std::lerp(low.front, high.front, share), std::lerp(low.back, high.back, share)};
}

// The part of the tube on one bone, 0 or 1. It is rounded where it ends on a joint and cut off elsewhere.
Contour boneOutline(Point start, Point end, double bone, const Tube& tube, double girth) {
    const auto profile = tube.member == Member::Arm ? std::span<const Section>(kArm) : kLeg;
    const double from = std::max(tube.from, bone), to = std::min(tube.to, bone + 1);
    std::vector<Section> sections{sectionAt(profile, from)};
    for (const Section& section : profile) {
        // Entries within 0.08 of an end are left out, since the end has a section of its own and
        // the knots would crowd.
        if (section.at > from + 0.08 && section.at < to - 0.08) sections.push_back(section);
    }
    sections.push_back(sectionAt(profile, to));

    const Point along = heading(bearing(end - start));
    std::vector<Knot> front, back;
    for (const Section& section : sections) {
        // The share runs from 0 to 2 over the whole tube, not over this bone, so both parts have
        // the same margin where they meet at the joint.
        const double share = 2 * (section.at - tube.from) / (tube.to - tube.from);
        const double margin = share < 1 ? std::lerp(tube.marginFrom, tube.marginMiddle, share)
                                        : std::lerp(tube.marginMiddle, tube.marginTo, share - 1);
        const Point middle = mix(start, end, section.at - bone);
        front.push_back({middle + leftOf(along) * (section.front * girth + margin)});
        back.push_back({middle - leftOf(along) * (section.back * girth + margin)});
    }
    const auto cap = [&](Knot& one, Knot& other, bool round, double direction) {
        one.corner = other.corner = !round;
        const double bulge = (one.at - other.at).length() * (round ? 0.5 * direction : 0.1);
        return Knot{mix(one.at, other.at, 0.5) + along * bulge};
    };
    // Both caps have to be made before the knots are copied below, because cap also sets `corner`
    // on the end knots of `front` and `back`.
    const Knot nearCap = cap(front.front(), back.front(), from == bone, -1);
    const Knot farCap = cap(front.back(), back.back(), to == 1, 1);
    Contour outline;
    outline.knots = front;
    outline.knots.push_back(farCap);
    outline.knots.insert(outline.knots.end(), back.rbegin(), back.rend());
    outline.knots.push_back(nearCap);
    return outline;
}

}  // namespace

Path limbOutline(const Joints& joints, const Tube& tube, double girth) {
    Path outline;
    // A tube that starts or ends exactly at 1 gets one part only, so no part has zero length.
    if (tube.from < 1) outline.add(boneOutline(joints.root, joints.middle, 0, tube, girth).path());
    if (tube.to > 1) outline.add(boneOutline(joints.middle, joints.end, 1, tube, girth).path());
    return outline;
}

Frame boneFrame(Point from, Point to, double length, double girth) {
    return {from, bearing(to - from), {(to - from).length() / length, girth}};
}

}  // namespace qv::art::figure
