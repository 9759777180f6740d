/*
 * Paints the energy effects that go with a pose: the trail of a striking limb, the shield of a
 * guard and the sparks of a power-up. Each shape is a stack of translucent fills, white first and
 * then the energy colour over it, so the order of the fills decides how bright the rim looks.
 * Trails and shields take their place from the skeleton's joints, while the sparks stand at fixed
 * points around the figure. Nothing is kept between calls.
 */
#include "fighters/smear.h"

namespace qv::art::figure {
namespace {

// Walks an arc around the pivot from the tip through the sweep, so the trail starts at the fist or
// foot and the sign of the sweep picks the side it lies on. Thickness must stay below the distance
// from pivot to tip, or the inner edge crosses over the pivot.
Path crescent(Point pivot, Point tip, double sweep, double thickness) {
    constexpr int kSteps = 12;
    const double radius = (tip - pivot).length();
    std::vector<Point> outer, inner;
    for (int step = 0; step <= kSteps; ++step) {
        const double share = static_cast<double>(step) / kSteps;
        const Point direction = heading(bearing(tip - pivot) + sweep * share);
        outer.push_back(pivot + direction * radius);
        // The full thickness stands at the tip and shrinks to nothing at the far end, faster than
        // a straight taper: with 42, halfway along leaves 42 * 0.5^1.5, about 15.
        inner.push_back(pivot + direction * (radius - thickness * std::pow(1 - share, 1.5)));
    }
    // The inner edge is added backwards so that the outline runs out along one arc and home along
    // the other; in forward order the polygon would cross itself.
    outer.insert(outer.end(), inner.rbegin(), inner.rend());
    return Path::polygon(outer);
}

// Body and haze share their outer edge, and the haze fills the hollow that the body leaves open on
// its inner side. The white edge lies within the body's outer line, so the energy fill tints it.
void drawWard(Canvas& canvas, const Skeleton& bones, Color energy) {
    static const Contour edge = "-6,62! 20,36 29,0 20,-36 -6,-62! 16,-34 24,0 16,34";
    static const Contour body = "-12,68! 22,40 33,0 22,-40 -12,-68! 10,-34 16,0 10,34";
    static const Contour haze = "-12,68! 22,40 33,0 22,-40 -12,-68! -8,0";
    // A fifth of the way from elbow to wrist. Only the origin comes from the arm, so the shield
    // moves with the forearm but does not turn with it.
    const Frame frame{mix(bones.farArm.middle, bones.farArm.end, 0.2)};
    canvas.fill(edge.mapped(frame).path(), kWhite.alpha(0.92));
    canvas.fill(body.mapped(frame).path(), energy.alpha(0.7));
    canvas.fill(haze.mapped(frame).path(), energy.alpha(0.28));
}

// Needs no skeleton: the sparks keep their places whatever the pose. Four are listed for one side
// and each is drawn twice, which makes eight.
void drawSurge(Canvas& canvas, Color energy) {
    static const Contour core = "0,0! 10,1.6! 46,0! 10,-1.6!", body = "-6,0! 10,4.5! 56,0! 10,-4.5!";
    constexpr Frame kSparks[] = {
        {{66, 6}, 52, {0.8, 1}}, {{58, 44}, 68}, {{76, 92}, 78, {0.7, 0.8}}, {{44, 160}, 74, {0.7, 0.8}}};
    for (const Frame& spark : kSparks) {
        // Mirrors across the line x = 0: a spark at 66,6 pointing to 52 degrees gets a twin at
        // -66,6 pointing to 128. Turning is enough only because both contours are symmetrical
        // about their own axis; a lopsided one would come out flipped.
        const Frame mirrored{{-spark.origin.x, spark.origin.y}, 180 - spark.degrees, spark.scale};
        for (const Frame& frame : {spark, mirrored}) {
            canvas.fill(core.mapped(frame).path(), kWhite.alpha(0.92));
            canvas.fill(body.mapped(frame).path(), energy.alpha(0.7));
        }
    }
}

}  // namespace

void drawSmear(Canvas& canvas, const Skeleton& bones, Smear smear, Color energy) {
    if (smear.limb == Limb::None) return;
    const Joints& limb = bones.joints(smear.limb);
    // A folded limb strikes with its middle joint.
    const bool folded = (limb.end - limb.root).length() < (limb.middle - limb.root).length() * 1.1;
    // A limb counts as folded when its end is hardly farther from the root than its middle joint
    // is. For an arm of 32 and 29 units the limit is 35.2: a right angle leaves 43 and still
    // strikes with the fist, along the forearm, while a tighter bend strikes along the upper arm.
    // The tip then lies 20 units beyond the chosen joint.
    const double direction = bearing(folded ? limb.middle - limb.root : limb.end - limb.middle);
    const Point tip = (folded ? limb.middle : limb.end) + heading(direction) * 20;
    // A swing leaves crescents centred on the limb's root; a sweep of exactly 0 means a straight
    // thrust and falls through to the wave below.
    if (smear.sweep != 0) {
        canvas.fill(crescent(limb.root, tip, smear.sweep, 9), kWhite.alpha(0.92));
        // All three crescents share the outer rim, since they have the same pivot and tip. The
        // wider ones stop earlier: for a sweep of 100 degrees they end at 95 and 80, so the far
        // end thins out to the white alone.
        canvas.fill(crescent(limb.root, tip, smear.sweep * 0.95, 22), energy.alpha(0.7));
        canvas.fill(crescent(limb.root, tip, smear.sweep * 0.8, 42), energy.alpha(0.28));
        return;
    }
    // Drawn with the tip at the origin and the strike along +x: the noses reach 6 and 9 units
    // ahead of the tip, and the wake trails 78 behind it.
    static const Contour wave = "-58,17! -14,20 6,0 -14,-20 -58,-17! -16,-14 -2,0 -16,14";
    static const Contour wake = "-78,12! -44,15! -50,25! -12,23 9,0 -12,-23 -50,-25! -44,-15! -78,-12! -30,0!";
    const Frame frame{tip, direction};
    canvas.fill(wave.mapped(frame).path(), kWhite.alpha(0.92));
    canvas.fill(wake.mapped(frame).path(), energy.alpha(0.5));
}

// A flare other than these two draws nothing. The skeleton matters only to the shield.
void drawFlare(Canvas& canvas, const Skeleton& bones, Flare flare, Color energy) {
    if (flare == Flare::Ward) drawWard(canvas, bones, energy);
    if (flare == Flare::Surge) drawSurge(canvas, energy);
}

}  // namespace qv::art::figure
