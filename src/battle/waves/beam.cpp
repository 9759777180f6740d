/*
 * Lays out a beam from a table of scales, distances and heights, then shows and hides its pieces
 * by the state and the front's place. The owner calls setKamePos(), moves the front and sets End;
 * update() reveals the body on the way and folds the beam at the end.
 */
#include "battle/waves/beam.h"

#include "engine/actions.h"

namespace qv {
namespace {

constexpr int kFrames = 2;
constexpr int kBodyZ = 3;
constexpr int kEndsZ = 4;
constexpr float kRevealDistance = 60;
constexpr float kFoldSecondsPerPiece = 0.05f;

// With a screen factor of 1, the front starts at 130 and uncovers the first body piece, at 320,
// when it gets to 380, and the last, at 1280, when it gets to 1340.
constexpr BeamDistances kDuelDistances{180, {320, 440, 560, 680, 800, 920, 1040, 1160, 1280}, 130};

constexpr BeamShape kKame1{
    .scales = {1, 1.2, 1.2},
    .distances = kDuelDistances,
    .heights = {{
        {{32, 32, 42}, {40, 40, 32}},
        {{32, 32, 42}, {40, 40, 32}},
        {{32, 38, 42}, {50, 40, 32}},
        {{32, 32, 42}, {40, 40, 32}},
        {{34, 48, 42}, {54, 40, 32}},
        {{34, 48, 42}, {54, 40, 32}},
        {{34, 48, 42}, {54, 40, 32}},
        {{34, 48, 42}, {54, 40, 32}},
        {{36, 35, 42}, {54, 54, 42}},
        {{36, 35, 42}, {54, 54, 42}},
        {{36, 35, 42}, {54, 54, 42}},
        {{36, 35, 42}, {54, 54, 42}},
    }},
    .stateAfterEnd = KameState::Ready,
};

constexpr BeamShape kKame12{
    .scales = {2, 2.8, 2.5},
    .distances = kDuelDistances,
    .heights = {{
        {{32, 37, 48}, {46, 46, 40}},
        {{36, 32, 40}, {46, 46, 40}},
        {{32, 45, 46}, {56, 44, 42}},
        {{32, 37, 48}, {46, 46, 40}},
        {{32, 56, 48}, {70, 46, 55}},
        {{32, 50, 48}, {64, 40, 42}},
        {{32, 50, 48}, {64, 40, 42}},
        {{32, 50, 48}, {64, 40, 42}},
        {{32, 37, 48}, {46, 46, 40}},
        {{32, 37, 48}, {46, 46, 40}},
        {{32, 37, 48}, {46, 46, 40}},
        {{32, 37, 48}, {46, 46, 40}},
    }},
    .stateAfterEnd = KameState::None,
};

}  // namespace

Beam::Beam(const BeamShape& shape, int style) : Wave(kBeamSheet, style, kBeamStyles), shape_(shape) {
    cauKame = addPiece("cauKame", kFrames, kEndsZ);
    kameDau_ = addPiece("kameDau", kFrames, kEndsZ);
    for (Sprite*& piece : kameThan_)
        piece = addPiece("kameThan", kFrames, kBodyZ);
    kameSau = addPiece("kameSau", kFrames, kEndsZ);
    // A Kame1 returns to this state after each fold, while a Kame12 goes to None.
    kameState = KameState::Ready;
}

void Beam::setKamePos(Vec2 origin) {
    // Wave keeps the style within 1 to 12, so the index stays within 0 to 11.
    const BeamStyleHeights& row = shape_.heights[kameStyle() - 1];
    const BeamHeights& heights = huongKame > 0 ? row.right : row.left;
    const auto layOut = [&](Sprite* piece, double scale, float distance, float height) {
        // Facing left makes both scales negative, which turns the piece half round instead of
        // mirroring it. The left side therefore has heights of its own.
        piece->setScale(scaled(scale * huongKame));
        piece->setPosition(origin.x + huongKame * distance * sx, origin.y + height * sy);
    };

    cauKame->setScale(scaled(shape_.scales.ball));
    layOut(kameDau_, shape_.scales.root, shape_.distances.root, heights.root);
    // The body pieces are only placed here; revealPassedBody() shows them.
    for (int i = 0; i < kBeamBodyPieces; ++i)
        layOut(kameThan_[i], shape_.scales.bodyAndFront, shape_.distances.body[i], heights.body);
    layOut(kameSau, shape_.scales.bodyAndFront, shape_.distances.front, heights.front);
    kameDau_->setVisible(true);
    kameSau->setVisible(true);
}

void Beam::update(float) {
    revealPassedBody();
    if (kameState == KameState::End) fold();
}

void Beam::revealPassedBody() {
    // After fold() has hidden the front, this keeps later frames from showing body pieces again
    // that are being hidden one by one.
    if (!kameSau->isVisible()) return;
    for (Sprite* piece : kameThan_)
        if ((kameSau->x() - piece->x()) * huongKame >= kRevealDistance * sx) piece->setVisible(true);
}

void Beam::fold() {
    for (Sprite* piece : {kameDau_, cauKame, kameSau})
        piece->setVisible(false);
    // The pieces go after 0.05 s, 0.10 s and so on up to 0.45 s. The state below changes at once,
    // so fold() runs once for each End.
    for (int i = 0; i < kBeamBodyPieces; ++i)
        kameThan_[i]->runAction(act::sequence({act::delay(kFoldSecondsPerPiece * (i + 1)), act::hide()}));
    kameState = shape_.stateAfterEnd;
}

Kame1::Kame1(int style) : Beam(kKame1, style) {}

Kame12::Kame12(int style) : Beam(kKame12, style) {}

}  // namespace qv
