/*
 * Adds the features of a face to a figure's cel as flat cut-outs, placed through the head's frame.
 * addFace picks the features by the gear that is worn, and FacePainter shapes them by mood, build
 * and rank. Since each feature is pushed on top of the last, the order of the calls decides what
 * covers what.
 */
#include "fighters/face.h"

namespace qv::art::figure {
namespace {

// Each eye is drawn as the near one, whose inner corner points right.
constexpr Frame kEyes[] = {{{1.4, -0.6}, 0, {1, 1}}, {{13, -0.6}, 0, {-0.62, 1}}};

// Teeth and tongue may be left empty, and the mouth is then drawn without them.
struct Mouth {
    Mood mood;
    Contour lips, teeth, tongue;
};

// The table is parsed once, on the first call. Each mood that is drawn needs a row, since the
// result of the search is used without a check.
const Mouth& mouthFor(Mood mood) {
    static const Mouth mouths[] = {
        {Mood::Stern, "3.5,-12.6! 7.5,-11.2 11.6,-11.8! 7.5,-12.3"},
        {Mood::Grin, "1.5,-9.4! 7,-10.6 12.6,-10! 10.5,-13.4 5.5,-13.6",
         "2.8,-10.3! 7,-11.2 11.6,-10.7! 10,-12.7 5.6,-12.8"},
        {Mood::Grit, "1.6,-10.6 7,-10 12.6,-10 12,-14 7,-14 1.6,-14.4",
         "2.5,-11.2 7,-10.8 11.8,-10.7 11.3,-13.2 7,-13.2 2.5,-13.6"},
        {Mood::Shout, "2,-9.6 7.5,-8.8 13,-9.2 11.6,-16.6 7,-17.8 2.6,-16", "3,-9.8! 12.2,-9.5! 11.8,-11.2! 3.2,-11.4!",
         "3.6,-15.5 7,-13.8 10.8,-15.6 7,-17"},
        {Mood::Wince, "1.4,-12 6,-9.6 12.4,-10.4 11,-15 6.5,-14.6 2,-16",
         "3,-11.6! 6,-10.4 11.6,-11! 11.2,-12.4! 3,-13!"},
        {Mood::Out, "5,-12 8,-10.8 10.6,-12.4 8,-15"},
    };
    return *std::ranges::find(mouths, mood, &Mouth::mood);
}

class FacePainter {
public:
    FacePainter(Cel& cel, const Look& look, const Frame& head, Mood mood)
        : cel_(cel), look_(look), head_(head), mood_(mood) {}

    // A shut eye becomes a narrow slit and loses the halo round it.
    void burningEye(const Frame& eye) {
        static const Contour open = "-5,3! 4.4,0.4! 2,-2 -3,-1.6", narrow = "-5,0.6! 4.4,0.4! 0,-1";
        const Color energy = rgb(look_.palette.energy);
        const Contour shape = (isShut() ? narrow : open).mapped(eye);
        if (!isShut()) flat(Contour::oval(eye.origin, 7, 4.6), energy.alpha(0.28));
        flat(shape, energy.lighter(0.55));
    }

    // The eye is taken by value because its height is changed here; the brow drawn after it still
    // gets the unstretched frame.
    void livingEye(Frame eye) {
        static const Contour white = "-5,2.4! 0,2.4 4.6,0.4! 3,-2.5 -2.8,-2.6";
        static const Contour lid = "-6.4,3! 0,3.5 5.2,0.6! 4.6,-0.2! 0,1.9 -4.3,1.6! -3.6,-2! -5.2,0";
        static const Contour lashes = "-8,4.6! -3,3.4! -5,0.6!";
        static const Contour shut = "-5.4,2.6! 4.8,-0.6! -4.8,-2.8! 0.6,-0.4!",
                             asleep = "-5.4,0.4! 0,-1 4.8,0.4! 0,-2.4";
        if (isShut()) return flat((mood_ == Mood::Out ? asleep : shut).mapped(eye), kInk);

        // A feminine build or a large head has taller eyes, and a shout opens them further: both
        // together give 1.3 * 1.1 = 1.43.
        eye.scale.y = (look_.build.feminine || look_.build.head > 1.1 ? 1.3 : 1) * (mood_ == Mood::Shout ? 1.1 : 1);
        const Color energy = rgb(look_.palette.energy);
        // The far eye is mirrored by a negative x scale. Taking its absolute value here keeps both
        // eyes looking to the right.
        const Point gaze = eye.origin + Point{1.2 * std::abs(eye.scale.x), 0};
        // The near iris gets a radius of 2.4 and the far one, at scale 0.62, about 1.7.
        const double width = 0.6 + 1.8 * std::abs(eye.scale.x);
        // From rank 2 on the colours swap: a white iris on an eye of energy, without pupil or
        // highlight.
        const bool ablaze = look_.rank >= 2;
        flat(white.mapped(eye), ablaze ? energy.lighter(0.25) : kWhite);
        const auto inEye = [&](Point middle, double radiusX, double radiusY, Color color) {
            // Iris, pupil and highlight are patches of the white, which clips them to the eye's
            // opening. They must be added while the white is still the last cut-out, so before the
            // lid.
            cel_.back().patches.push_back({Contour::oval(middle, radiusX, radiusY).mapped(head_).path(), color});
        };
        inEye(gaze, width, 3 * eye.scale.y, ablaze ? kWhite : energy.darker(0.35));
        if (!ablaze) {
            inEye(gaze + Point{0.1, 0.3}, width * 0.55, 1.9 * eye.scale.y, kInk);
            inEye(gaze + Point{-0.8, 0.9}, 0.65, 0.65, kWhite);
        }
        flat(lid.mapped(eye), kInk);
        if (look_.build.feminine) flat(lashes.mapped(eye), kInk);
    }

    void brow(const Frame& eye) {
        static const Contour heavy = "-6.6,6.2! -3,7.6 5.6,3.8! 5.4,1.6! -2.6,5.2",
                             fine = "-6,7.4! -2,7.6 5.2,4! 5,3! -2,6.4";
        // A positive tilt lifts the inner end of the brow, as in pain, and a negative one pulls it
        // down. The turn comes before the eye's frame, so the far brow mirrors it.
        const double tilt = isShut() ? 24 : mood_ == Mood::Stern || mood_ == Mood::Grin ? 3 : -7;
        const Contour shape = (look_.build.feminine ? fine : heavy).mapped([&](Point point) {
            return eye(turned(point - Point{0, 5}, tilt) + Point{0, 5});
        });
        flat(shape, mix(rgb(look_.palette.hair), kInk, 0.7));
    }

    void nose() {
        static const Contour shade = "8.6,-2! 11.4,-6.6! 8.6,-8! 9.8,-6.4!";
        flat(shade, mix(rgb(look_.palette.skin), kInk, 0.6));
    }

    void mouth() {
        const Mouth& mouth = mouthFor(mood_);
        // Lips go first as the dark inside of the mouth, then teeth and tongue on top.
        flat(mouth.lips, rgb(0x35101f));
        if (!mouth.teeth.knots.empty()) flat(mouth.teeth, kWhite);
        if (!mouth.tongue.knots.empty()) flat(mouth.tongue, rgb(0xe0566a));
    }

private:
    bool isShut() const { return mood_ == Mood::Wince || mood_ == Mood::Out; }
    void flat(const Contour& shape, Color color) { cel_.push_back({shape.mapped(head_).path(), color, Finish::Flat}); }

    Cel& cel_;
    const Look& look_;
    Frame head_;
    Mood mood_;
};

}  // namespace

bool hasBurningEyes(const Look& look) {
    return look.wearsAny({Gear::GreatHelm, Gear::Golem, Gear::Automaton, Gear::Mask, Gear::Shade});
}

void addFace(Cel& cel, const Look& look, const Frame& head, Mood mood) {
    FacePainter painter(cel, look, head, mood);
    // Burning eyes are the whole face: no brow, nose or mouth is added.
    if (hasBurningEyes(look)) {
        for (const Frame& eye : kEyes)
            painter.burningEye(eye);
        return;
    }
    // Snouted heads get eyes and brows only, set 3 units higher. A frog has the raised eyes too
    // but keeps the mouth.
    const bool snouted = look.wearsAny({Gear::Wolf, Gear::Hawk, Gear::Lizard, Gear::Bull});
    for (Frame eye : kEyes) {
        if (snouted || look.wears(Gear::Frog)) eye.origin.y += 3;
        painter.livingEye(eye);
        painter.brow(eye);
    }
    if (snouted) return;
    if (!look.wearsAny({Gear::Cat, Gear::Frog})) painter.nose();
    painter.mouth();
}

}  // namespace qv::art::figure
