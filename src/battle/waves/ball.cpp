/*
 * Builds the ki ball's two sprites and switches between them. The owner moves them and sets the
 * state; once that is End, the next update() hides both and goes back to None.
 */
#include "battle/waves/ball.h"

#include "engine/actions.h"

namespace qv {
namespace {

constexpr int kFrames = 3;
constexpr int kPieceZ = 4;
constexpr int kStylesWithFlightArt = 3;
constexpr double kLaunchScale = 1.6;
constexpr float kPulseSeconds = 0.088f;

}  // namespace

Ball::Ball(Flight flight, int style) : Wave(kBallSheet, style, kBallStyles), flight_(flight) {
    quaKame2 = addPiece("kkkame", kFrames, kPieceZ);
    // Styles 1 to 3 have pictures of their own for the flight; styles 4 to 8 fly with those of the
    // charge ball.
    attackKame2 = addPiece("kkkame", kFrames, kPieceZ, kameStyle() <= kStylesWithFlightArt ? "bay" : "");
}

void Ball::setKamePos(Vec2 point) {
    quaKame2->setScale(scaled(kLaunchScale));
    quaKame2->setVisible(false);
    attackKame2->setScale(scaled(kLaunchScale * huongKame));
    attackKame2->setVisible(true);
    attackKame2->setPosition(point);
    if (flight_ == Flight::Steady) return;

    // Keeps pulses of earlier throws from piling up. It also ends the frame loop that addPiece()
    // started, so a pulsing ball stays on one picture.
    attackKame2->stopAllActions();
    attackKame2->runAction(act::repeatForever(
        act::sequence({act::scaleTo(kPulseSeconds, scaled(0.95)), act::scaleTo(kPulseSeconds, scaled(1.5))})));
}

void Ball::update(float) {
    if (kameState != KameState::End) return;
    attackKame2->setVisible(false);
    quaKame2->setVisible(false);
    kameState = KameState::None;
}

}  // namespace qv
