/*
 * Keeps a point of the battle in the middle of the screen by moving the whole stage against it.
 * jumpTo() and glideTo() turn the point into a stage position, and both go through moveStage(),
 * which then mends the endless background. A new way to move the view must do the same, or the
 * scenery runs out.
 */
#include "battle/stage/camera.h"

#include <algorithm>
#include <cmath>

#include "battle/fighter/hero.h"
#include "battle/hud/battle_units.h"

namespace qv {
namespace {

constexpr float kBackgroundPeriod = 568;
constexpr float kSnapDistance = 5;

Sprite* addBackground(Node& stage, std::string_view picture, float x) {
    Sprite* copy = stage.addChild(Sprite::create(picture), 0);
    copy->setScale(units(0.5f));
    copy->setPosition(x, units(150).y);
    return copy;
}

Vec2 stagePositionFor(Vec2 point) {
    const Vec2 centre = director().visibleCentre();
    // clamp() needs centre.y to be no higher than the upper lane. A point below the centre leaves
    // the stage at its lowest view.
    return centre - Vec2{point.x, std::trunc(std::clamp(point.y, centre.y, units(kUpperLane).y))};
}

}  // namespace

Camera::Camera(Node& stage, std::string_view background, float startX)
    : stage_(stage),
      left_(addBackground(stage, background, startX)),
      right_(addBackground(stage, background, startX + units(kBackgroundPeriod).x)) {}

void Camera::jumpTo(Vec2 point) {
    moveStage(stagePositionFor(point));
}

void Camera::glideTo(Vec2 point, float step) {
    const Vec2 cameraTarget = stagePositionFor(point);
    const float way = cameraTarget.x - stage_.x();
    // Close to the target the view snaps to it, height included; farther off only x moves.
    if (std::abs(way) <= units(kSnapDistance).x)
        moveStage(cameraTarget);
    else
        moveStage(stage_.position() + units(std::copysign(step, way), 0));
}

void Camera::moveStage(Vec2 position) {
    stage_.setPosition(position);
    updateBackGroundImage();
}

void Camera::updateBackGroundImage() {
    const float viewX = director().visibleCentre().x - stage_.x();
    const float period = units(kBackgroundPeriod).x;
    // left_ and right_ stay one period apart with the view between them. The loops also cover a
    // jump over several periods.
    while (viewX > right_->x()) {
        left_->setX(right_->x() + period);
        std::swap(left_, right_);
    }
    while (viewX < left_->x()) {
        right_->setX(left_->x() - period);
        std::swap(left_, right_);
    }
}

}  // namespace qv
