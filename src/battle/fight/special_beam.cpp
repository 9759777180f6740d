/*
 * Draws a beam as one or two animated heads over ten fixed segments, and moves it frame by frame.
 * setKamePosSpecial() lays all the segments out hidden, and revealSegments() then shows them by
 * comparing their positions with the heads, so no sprite is created during a flight. The caller
 * picks the motion: flyThrough() for a lone head, or addAnswer(), closeIn() and shift() for two.
 * Whether the second head is visible tells revealSegments() which of its two rules holds.
 */
#include "battle/fight/special_beam.h"

#include <fmt/core.h>

#include "battle/hud/battle_units.h"
#include "battle/stage/stage_art.h"
#include "battle/waves/wave.h"

namespace qv {
namespace {

// In battle units; steps are per frame.
constexpr std::array<float, 10> kSegmentDistances{30, 110, 190, 270, 350, 430, 510, 590, 700, 800};
// Only the first eight segments, up to 590 units out, can take the answer's style; the last two
// keep the first head's.
constexpr int kContestedSegments = 8;
constexpr float kFastStep = 35;
constexpr float kSlowStep = 21;
constexpr float kHeadsMeetAt = 220;

// Stopping the old actions ends the previous style's endless animation, and also any hide that
// fold() left waiting, which would otherwise blank a segment of the next beam. Style 3 of kameThan
// starts on kameThan31.png.
void dress(Sprite* piece, std::string_view word, int style) {
    const std::string frames = fmt::format("{}{}", word, style);
    piece->stopAllActions();
    piece->setFrame(frames + "1.png");
    piece->setTag(style);
    piece->runAction(act::repeatForever(numberedFrames(frames, 2)));
}

void setStateThanKame(int style, Sprite* segment) {
    dress(segment, "kameThan", style);
}

}  // namespace

void SpecialBeam::Head::launch(Vec2 start, int towards, int beamStyle) {
    direction = towards;
    style = beamStyle;
    dress(sprite, "kameSau", style);
    sprite->setScale(units(direction, 1));
    sprite->setPosition(start);
    sprite->setVisible(true);
}

// Negative while x is still ahead of the head and positive once it is behind, whichever way the
// head flies. Flying left, a head 70 units to the left of x gives -70 * -1 = 70.
float SpecialBeam::Head::distancePast(float x) const {
    return (sprite->x() - x) * direction / units(1).x;
}

void SpecialBeam::Head::advance(float distance) const {
    sprite->setX(sprite->x() + units(distance * direction).x);
}

SpecialBeam::SpecialBeam(Node& stage)
    : attKame_{addHidden(stage, Sprite::create(), 7, units(1))},
      attKameEn_{addHidden(stage, Sprite::create(), 5, units(1))} {
    for (Sprite*& segment : thanKame_)
        segment = addHidden(stage, Sprite::create(), 4, units(1));
}

void SpecialBeam::setKamePosSpecial(Vec2 start, int direction, int style) {
    attKame_.launch(start + units(0, 25), direction, style);
    // Left visible from an earlier struggle, the second head would make revealSegments() treat
    // this beam as contested.
    attKameEn_.sprite->setVisible(false);
    for (std::size_t index = 0; index < thanKame_.size(); ++index) {
        Sprite* segment = thanKame_[index];
        setStateThanKame(style, segment);
        segment->setVisible(false);
        segment->setScale(units(direction, 1));
        segment->setPosition(start + units(kSegmentDistances[index] * direction, 18));
    }
}

void SpecialBeam::addAnswer(int style) {
    const Vec2 start =
        thanKame_[kContestedSegments - 1]->position() + units(50 * layout::kBattleZoom * direction(), 10);
    attKameEn_.launch(start, -direction(), style);
}

void SpecialBeam::revealSegments() {
    // Once fold() has hidden the head, this return keeps later frames from showing or redressing
    // segments that are about to vanish.
    if (!attKame_.sprite->isVisible()) return;
    if (!attKameEn_.sprite->isVisible()) {
        // A lone head shows a segment from 50 units before reaching it: the one at 110 is due once
        // the head has flown 60.
        for (Sprite* segment : thanKame_)
            if (attKame_.distancePast(segment->x()) >= -50) segment->setVisible(true);
        return;
    }
    for (int index = 0; index < std::ssize(thanKame_); ++index) {
        Sprite* segment = thanKame_[index];
        const bool contested = index < kContestedSegments;
        if (attKame_.distancePast(segment->x()) >= 10 || (contested && attKameEn_.distancePast(segment->x()) >= 10))
            segment->setVisible(true);
        // The answer's style reaches 180 units ahead of its head, so segments change sides as the
        // heads are pushed to and fro.
        const bool answered = contested && attKameEn_.distancePast(segment->x()) >= -180;
        const int style = answered ? attKameEn_.style : attKame_.style;
        // Dressing restarts the animation, so it is done only when the style changes, not on every
        // frame.
        if (segment->tag() != style) setStateThanKame(style, segment);
    }
}

bool SpecialBeam::flyThrough(float targetX) {
    // The test comes before the step: a head 95 units past the target moves on to 130 and still
    // returns false, and the next call returns true without moving it.
    if (attKame_.distancePast(targetX) > 100) return true;
    attKame_.advance(kFastStep);
    return false;
}

bool SpecialBeam::closeIn() {
    // Measured afresh at each use, so that the second head's test sees the first one's step: from
    // 250 the first closes to 229, the second, flying left, to 194, and they have met.
    const auto gap = [this] { return -attKame_.distancePast(attKameEn_.sprite->x()); };
    if (gap() >= kHeadsMeetAt) attKame_.advance(kSlowStep);
    if (gap() >= kHeadsMeetAt) attKameEn_.advance(attKameEn_.direction < 0 ? kFastStep : kSlowStep);
    return gap() <= kHeadsMeetAt;
}

void SpecialBeam::shift(float distance) {
    for (Sprite* sprite : {attKame_.sprite, attKameEn_.sprite})
        sprite->setX(sprite->x() + distance);
}

void SpecialBeam::fold() {
    attKame_.sprite->setVisible(false);
    float delay = 0;
    // The delays grow from 0.05 to 0.5 seconds, so the beam vanishes from its start outwards.
    for (Sprite* segment : thanKame_)
        segment->runAction(act::sequence({act::delay(delay += 0.05f), act::hide()}));
}

}  // namespace qv
