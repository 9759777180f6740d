/*
 * Turns a look and a pose into a painted figure. Dresser places outlines, clothes and gear on the
 * bones of a Skeleton and stacks them as a cel, which drawFigure paints on a layer of its own
 * before it adds the smear and flare behind. drawBust goes through drawFigure too, after working
 * out where the feet must be for the head to land on a given point. Prints, seams and runes attach
 * to the last cut-out in the stack, so the order of calls inside Dresser matters for more than
 * depth.
 */
#include "fighters/figure.h"

#include "fighters/anatomy.h"
#include "fighters/cel.h"
#include "fighters/face.h"
#include "fighters/smear.h"

namespace qv::art::figure {
namespace {

// Several tones are mixed from the palette, so they follow a change of its colours: the lining is
// a darkened main colour, and steel takes on 18% of it. Dark leaves the switch for the colour at
// the end.
Color colorOf(const Palette& palette, Tone tone) {
    switch (tone) {
        case Tone::Skin: return rgb(palette.skin);
        case Tone::Pale: return mix(rgb(palette.skin), rgb(0xfff4dc), 0.62);
        case Tone::Hair: return rgb(palette.hair);
        case Tone::Main: return rgb(palette.main);
        case Tone::Lining: return mix(rgb(palette.main), kInk, 0.42);
        case Tone::Second: return rgb(palette.second);
        case Tone::Trim: return rgb(palette.trim);
        case Tone::Leather: return rgb(palette.leather);
        case Tone::Energy: return rgb(palette.energy);
        case Tone::Steel: return mix(rgb(0xb9c4dc), rgb(palette.main), 0.18);
        case Tone::Bone: return rgb(0xf6edd8);
        case Tone::Maw: return rgb(0x8c2438);
        case Tone::Dark: break;
    }
    return rgb(0x211733);
}

// The wrist is at the origin and the fingers point along x.
struct HandShape {
    // The wrist bend is in degrees and is added to the forearm's direction.
    Hand kind;
    double wristBend;
    Contour outline;
    std::vector<Contour> lines;
};

// Each kind of hand that a pose uses needs an entry, since the search result is used without a
// check.
const HandShape& shapeOf(Hand kind) {
    // clang-format off
    static const HandShape shapes[] = {
        {Hand::Fist, 0, "-2,-4.6 -2,4.6 3,7.4 11,8 15.4,5.4 16,-3 13.6,-7.6 4,-7.4",
            {"2,3 8,2.4 10.6,4.6 10,7.6", "10.6,1.2 15.6,1.4", "9.6,-2 15.6,-1.8", "9.4,-5 14.6,-4.8"}},
        {Hand::Palm, 52, "-2,-4.2 -2,4.2 3,6.4 8,10.6 13.6,11.6 11,4.6! 22,4.2 25.4,1 23,-3.4 14,-5.6 4,-5.8",
            {"14,1.4 24.6,1.6", "14,-2 23.6,-1.6"}},
        {Hand::Open, 0, "-2,-4.2 -2,4.2 3,6 7,11.4 11.6,14 12.4,12 9.6,5.6! 23,8.6 24,6 13,2.4! 26,2.2 26,-0.6 13,-1! "
                        "24.4,-4.4 23.6,-7 12,-4.2! 19.6,-9.4 18,-11.4 6,-6",
            {"4,4 6,0 4.6,-3"}},
        {Hand::Claw, -24, "-2,-4.4 -2,4.4 4,8.6 12,13 20,12.4 25,7! 18,8.6 13,6! 21,5.6 27,-1! 19,1.4 13.6,0! 20,-2.6 "
                        "23,-9.6! 17,-6 10,-4.2! 11,-9 15,-15! 7,-11.6 3,-6.6",
            {"4,4 6,0 4.6,-3"}},
    };
    // clang-format on
    return *std::ranges::find(shapes, kind, &HandShape::kind);
}

// Builds the cut-outs of one figure, from back to front.
class Dresser {
public:
    Dresser(const Look& look, const Pose& pose) : look_(look), pose_(pose), bones_(look.build, pose) {}

    // Callable only on a temporary, because it moves the finished stack out and leaves the Dresser
    // spent.
    Cel dress() && {
        // The far arm normally lies behind legs and trunk. When it grips and its hand is left of
        // its own shoulder, it reaches across the body and is drawn after the trunk instead.
        const bool crossesChest = pose_.farGrip && bones_.farArm.end.x < bones_.farArm.root.x;
        pinToTrunk(Slot::Back);
        pinToHead(Slot::Nape);
        if (!crossesChest) arm(bones_.farArm, pose_.farArm, 1);
        leg(bones_.farLeg, pose_.farLeg);
        // With the hip at height 60, a knee above 48 counts as raised, and the near leg then
        // covers the trunk instead of being covered by it.
        const bool kneeRaised = bones_.nearLeg.middle.y > bones_.nearLeg.root.y - 12;
        if (!kneeRaised) leg(bones_.nearLeg, pose_.nearLeg);
        trunk();
        if (kneeRaised) leg(bones_.nearLeg, pose_.nearLeg);
        pinToTrunk(Slot::Waist);
        pinToTrunk(Slot::Collar);
        if (crossesChest) arm(bones_.farArm, pose_.farArm, 1);
        // An arm that reaches up would hide the face, so it passes behind the head.
        const bool armRaised = bones_.nearArm.middle.y > bones_.nearArm.root.y - 4;
        if (armRaised) arm(bones_.nearArm, pose_.nearArm, -1);
        head();
        if (!armRaised) arm(bones_.nearArm, pose_.nearArm, -1);
        return std::move(cel_);
    }

private:
    Color color(Tone tone) const { return colorOf(look_.palette, tone); }

    template <class Mapping>
    void solid(const Contour& contour, const Mapping& place, Tone tone, double depth) {
        cel_.push_back({contour.mapped(place).path(), color(tone), Finish::Matte, depth});
    }

    // Lines join the last cut-out pushed, so this must directly follow the part they belong to.
    // They are open curves and take their colour from that part.
    template <class Mapping>
    void seams(std::span<const Contour> lines, const Mapping& place) {
        for (const Contour& line : lines)
            cel_.back().seams.push_back(line.mapped(place).path(false));
    }

    template <class Mapping>
    void runes(std::span<const Contour> marks, const Mapping& place) {
        if (!look_.wears(Gear::Runes)) return;
        for (const Contour& mark : marks) {
            cel_.back().patches.push_back({mark.mapped(place).path(), color(Tone::Energy).lighter(0.25)});
        }
    }

    // Bends a hanging piece about its first knot: back to the vertical against `tilt`, and up with the wind.
    Contour trailing(const Piece& piece, double tilt) const {
        const Point root = piece.contour.knots.front().at;
        // With a flex of 1 and no wind, a trunk leaning 30 degrees forward gives a tilt of -30 and
        // a swing of 30, which hangs the piece upright again. Wind turns it the other way, so its
        // loose end trails to the left.
        const double swing = -piece.flex * (pose_.wind * 0.75 + std::clamp(tilt, -45.0, 20.0));
        return piece.contour.mapped([&](Point point) {
            const double distance = (point - root).length();
            // The ripple varies with the distance from the root, which bends the piece in a wave.
            // The turn fades in from nothing at the root to its full angle 60 units away, so the
            // attached end stays put.
            const double ripple = piece.flex * 4 * std::sin(distance / 14 + pose_.wind * 0.3);
            return root + turned(point - root, (swing + ripple) * std::min(1.0, distance / 60));
        });
    }

    template <class Mapping>
    void pin(std::span<const Piece> pieces, Slot slot, const Mapping& place, double tilt = 0) {
        for (const Piece& piece : pieces) {
            if (piece.slot != slot || !look_.wears(piece.gear)) continue;
            // Bending happens in the piece's own coordinates, before it is placed. The ground is
            // at height 0 and depths below it shrink to 8%: a knot at -10 ends up at -0.8, while
            // one above the ground stays where it is.
            Contour contour = (piece.flex > 0 ? trailing(piece, tilt) : piece.contour).mapped(place);
            // What would sink into the ground lies on it.
            for (Knot& knot : contour.knots)
                knot.at.y = std::max(knot.at.y, knot.at.y * 0.08);
            add(piece, contour.path(piece.style != Style::Seam));
        }
    }

    // The shadow side grows with the narrower dimension of the piece within limits: 20 by 60 gives
    // 2.8, while a width of 5 is raised to 1.2 and one of 50 is held at 5. Prints and seams add no
    // cut-out of their own, so they must come after the piece they decorate.
    void add(const Piece& piece, const Path& shape) {
        const Color tone = color(piece.tone);
        const Rect bounds = shape.bounds();
        const double depth = std::clamp(std::min(bounds.width, bounds.height) * 0.14, 1.2, 5.0);
        switch (piece.style) {
            case Style::Solid: cel_.push_back({shape, tone, Finish::Matte, depth}); break;
            case Style::Shiny: cel_.push_back({shape, tone, Finish::Gloss, depth}); break;
            case Style::Light: cel_.push_back({shape, tone, Finish::Glow}); break;
            case Style::Print: cel_.back().patches.push_back({shape, tone}); break;
            case Style::Seam: cel_.back().seams.push_back(shape); break;
        }
    }

    void pinToTrunk(Slot slot) {
        // Pieces in the trunk slot slide sideways with the twist, by 4.5 units at a twist of 0.5.
        // The other slots stay on the centre line.
        const double shift = slot == Slot::Trunk ? 9 * pose_.trunk.twist : 0;
        const auto place = [&](Point point) { return bones_.onTrunk(point + Point{shift, 0}); };
        pin(bodyPieces(), slot, place, -pose_.trunk.lean);
    }

    void pinToHead(Slot slot) { pin(headPieces(), slot, bones_.head, bones_.head.degrees); }

    void trunk() {
        static const Contour man =
            "-14,3! -13,14 -16,26 -22,39 -22,51 -14,57 -7,62! -6,72! 8,72! 8,61! 14,57 21,51 23,40 17,28 13,16 14,3! "
            "0,0";
        static const Contour woman =
            "-16,3! -12,16 -14,28 -20,41 -21,51 -13,56 -5.5,60! -5,72! 7,72! 7,59! 14,55 20,49 25,38 17,29 12,17 16,3! "
            "0,0";
        static const Contour muscles[] = {"-14,38 -6,33 4,37", "4,50 5,37 13,33 20,37", "5,33 4,14", "-3,26 4,25 11,26",
                                          "-3,19 4,18 10,19",  "-11,54 2,52",           "7,52 15,54"};
        static const Contour folds[] = {"-13,36 -7,31 -1,31", "-11,15 -5,19", "12,31 18,33"};
        static const Contour marks[] = {"-20,46! -6,44! 1,38! -8,41!", "22,46! 13,44! 8,38! 14,41!"};
        const auto place = [&](Point point) { return bones_.onTrunk(point); };
        // Suggests a turning chest by squeezing the markings and shifting them: at a twist of 0.5,
        // x = -20 moves to -13 while x = 20 stays at 20.
        const auto front = [&](Point point) {
            return place({point.x * (1 - 0.35 * std::abs(pose_.trunk.twist)) + 7 * pose_.trunk.twist, point.y});
        };
        solid(look_.build.feminine ? woman : man, place, Tone::Skin, 8);
        runes(marks, front);
        pinToTrunk(Slot::Trunk);
        // The lines go on after the garments, so they land on the last one pinned: folds on
        // covered trunks, muscles on bare ones.
        const bool covered = look_.wearsAny({Gear::Shirt, Gear::Vest, Gear::Wrap, Gear::Jacket});
        seams(covered ? std::span<const Contour>(folds) : muscles, front);
    }

    void head() {
        static const Contour man =
            "-15,6 -11,16 1,19.5 12,15 16.4,6 16,1 16.6,-5 14.6,-13 11,-19.5! 4,-19.5! -7,-13 -12,-5";
        static const Contour woman = "-15,6 -11,16 1,19.5 12,15 16.4,6 16.2,1 16.6,-5 13.6,-13 8,-18.6! -4,-14 -12,-5";
        static const Contour ear = "-7.5,1 -11,3.5 -14,0 -12,-6 -8,-7";
        static const Contour earFold[] = {"-9.5,0.5 -11.6,-0.5 -10,-4"};
        static const Contour marks[] = {"-5,-3.5! 3,-5! -1,-6.5! -3,-12!", "12.5,-4.6! 17,-3.5! 15,-10!"};
        // Whether the stack has grown tells if gear supplied its own skull. If it has, the human
        // head, its runes and its ear are left out.
        const size_t before = cel_.size();
        pinToHead(Slot::Skull);
        const bool human = cel_.size() == before;
        if (human) solid(look_.build.feminine ? woman : man, bones_.head, Tone::Skin, 4);
        pinToHead(Slot::Face);
        if (human) {
            runes(marks, bones_.head);
            solid(ear, bones_.head, Tone::Skin, 1);
            seams(earFold, bones_.head);
        }
        // A living face is drawn before the jaw and brow gear, which may cover it; burning eyes
        // wait until after both.
        if (!hasBurningEyes(look_)) addFace(cel_, look_, bones_.head, pose_.mood);
        // Jaw pieces appear only in the moods that open the mouth wide.
        if (pose_.mood == Mood::Shout || pose_.mood == Mood::Wince) pinToHead(Slot::Jaw);
        pinToHead(Slot::Brow);
        if (hasBurningEyes(look_)) addFace(cel_, look_, bones_.head, pose_.mood);
    }

    // Adds the worn tubes of one limb in table order, so later ones cover earlier ones. Depth
    // grows with the girth, which keeps the shadow in proportion on thick limbs.
    void clothe(const Joints& joints, Member member, double girth) {
        static const Contour creases[] = {"29,5 36,1 41,-4", "14,-7 24,-3"};
        for (const Tube& tube : tubes()) {
            if (tube.member != member || !look_.wears(tube.gear)) continue;
            const bool hard = tube.from >= 1 && (tube.gear == Gear::Gauntlets || tube.gear == Gear::Greaves);
            cel_.push_back({limbOutline(joints, tube, girth), color(tube.tone), hard ? Finish::Gloss : Finish::Matte,
                            (member == Member::Leg ? 5.5 : 4) * girth});
            // Only a tube that starts at the root and passes the middle joint gets creases, set in
            // the frame of the upper bone.
            if (tube.from == 0 && tube.to > 1) seams(creases, boneFrame(joints.root, joints.middle, 45, girth));
        }
    }

    // `outward` is -1 for the near arm, whose outer side is the left one.
    void arm(const Joints& joints, const ArmPose& pose, double outward) {
        static const Contour muscles[] = {"11,7 15,1 13,-5", "18,0 24,1 29,4"};
        static const Contour marks[] = {"2,-9! 9,0! 2,9! 5,0!", "17,-8! 23,0! 17,8! 19.5,0!"};
        const double girth = look_.build.arms;
        const Frame upper = boneFrame(joints.root, joints.middle, 32, girth);
        cel_.push_back({limbOutline(joints, {.member = Member::Arm, .to = 2}, girth), color(Tone::Skin), Finish::Matte,
                        4 * girth});
        if (!look_.build.feminine) seams(muscles, upper);
        // Runes must be added before the sleeves: they belong to the bare limb and are hidden
        // wherever clothing covers it.
        runes(marks, upper);
        clothe(joints, Member::Arm, girth);
        pin(bodyPieces(), Slot::Forearm, boneFrame(joints.middle, joints.end, 29, girth));
        hand(joints, pose.hand);
        // Shoulder armour follows the arm only half way, so that it stays on top.
        const double hanging = -90 - pose_.trunk.lean;
        // Brings the difference into the range from -180 to 180, so that the armour turns the
        // short way. An upper arm at 170 degrees on an upright trunk gives 260, which becomes
        // -100; the armour then turns by -35 from hanging.
        const double lift = std::remainder(upper.degrees - hanging, 360);
        const double size = 0.3 + 0.7 * girth;
        // The y scale changes sign with the side, which mirrors the same armour pieces for the far
        // arm.
        pin(bodyPieces(), Slot::Shoulder, Frame{joints.root, hanging + lift * 0.35, {size, -outward * size}});
    }

    void hand(const Joints& joints, Hand kind) {
        // Hands grow more slowly than arms: an arm girth of 1 gives 1.02, and a girth of 2 gives
        // 1.58.
        const double size = 0.46 + 0.56 * look_.build.arms;
        const double forearm = bearing(joints.end - joints.middle);
        const HandShape& shape = shapeOf(kind);
        const Frame frame{joints.end, forearm + shape.wristBend, {size, size}};
        const bool gloved = look_.wears(Gear::Gloves) || look_.wears(Gear::Gauntlets);
        solid(shape.outline, frame, gloved ? Tone::Leather : Tone::Skin, 2.4);
        seams(shape.lines, frame);
    }

    void leg(const Joints& joints, const LegPose& pose) {
        const double girth = look_.build.legs;
        cel_.push_back({limbOutline(joints, {.member = Member::Leg, .to = 2}, girth), color(Tone::Skin), Finish::Matte,
                        5 * girth});
        // The foot comes before the clothes, so trouser legs and greaves overlap the ankle.
        foot(joints.end, pose);
        clothe(joints, Member::Leg, girth);
        pin(bodyPieces(), Slot::Shin, boneFrame(joints.middle, joints.end, 45, pose.splayed ? -girth : girth));
    }

    void foot(Point ankle, const LegPose& pose) {
        static const Contour boot = "-6,4 5,4 10,-1 19,-3 24,-7 23,-10.5! -8,-10.5! -8.5,-4";
        static const Contour sole = "-12,-7.6! 28,-7.6! 28,-14! -12,-14!";
        static const Contour toeCap[] = {"14,-2.4 12.6,-5 13,-7.6"};
        static const Contour toes[] = {"15,-5 18,-7 18,-10", "10,-6 13,-8 13,-10"};
        static const Contour talon = "17,-4! 25,-5 30,-11! 18,-10.5!";
        // A splayed foot is mirrored and shortened to 0.8 of its length. Only the length follows
        // the girth of the leg; the height stays as drawn.
        const double length = (0.4 + 0.6 * look_.build.legs) * (pose.splayed ? -0.8 : 1);
        const Frame frame{ankle, pose.foot, {length, 1}};
        const bool shod = look_.wears(Gear::Boots) || look_.wears(Gear::Greaves);
        solid(boot, frame, shod ? Tone::Leather : Tone::Skin, 2);
        // The sole reaches beyond the boot on purpose of clipping: as a patch it shows only inside
        // the outline, as a strip along the bottom.
        if (shod) cel_.back().patches.push_back({sole.mapped(frame).path(), color(Tone::Trim)});
        seams(shod ? std::span<const Contour>(toeCap) : toes, frame);
        if (look_.wears(Gear::Talons)) solid(talon, frame, Tone::Bone, 1);
    }

    const Look& look_;
    const Pose& pose_;
    Skeleton bones_;
    Cel cel_;
};

}  // namespace

// The feet are given in canvas coordinates. A negative zoom mirrors the figure from left to right
// but never turns it upside down, and zero is not allowed because the line width divides by a
// power of the scale: the ink factor is 1.1 at scale 1 and about 0.63 at scale 4.
void drawFigure(Canvas& canvas, const Look& look, const Pose& pose, Point feet, double zoom) {
    const double scale = std::abs(zoom) * look.build.size;
    const Color energy = rgb(look.palette.energy);
    // A separate, empty layer is needed because cast shadows fall on anything already painted, and
    // because the effects blended behind the figure would otherwise end up behind the canvas's own
    // background.
    Canvas layer(canvas.width(), canvas.height());
    {
        const auto scope = layer.scope();
        layer.translate(feet);
        layer.scale(zoom * look.build.size, -scale);
        // Enlarged figures get finer lines than their size alone would give.
        paintCel(layer, Dresser(look, pose).dress(), energy.lighter(0.45), 1.1 * std::pow(scale, -0.4));
        layer.blend(Blend::Behind);
        // Built from the same build and pose as the Dresser's skeleton, so smear and flare line up
        // with the painted limbs.
        const Skeleton bones(look.build, pose);
        drawSmear(layer, bones, pose.smear, energy);
        drawFlare(layer, bones, pose.flare, energy);
    }
    canvas.draw(layer);
}

// Dividing by the head's size makes heads of different builds equally large. With zoom 2, a head
// size of 1.25 and the head at 4, 100 above the feet, the scale is 1.6 and the feet lie 6.4 to the
// left of the head and 160 below it.
void drawBust(Canvas& canvas, const Look& look, const Pose& pose, Point head, double zoom) {
    const Point fromFeet = Skeleton(look.build, pose).head.origin;
    const double scale = zoom / look.build.head;
    const Point feet = head + Point{-fromFeet.x * scale, fromFeet.y * std::abs(scale)};
    // drawFigure multiplies by the build's size again, so it is divided out here.
    drawFigure(canvas, look, pose, feet, scale / look.build.size);
}

}  // namespace qv::art::figure
