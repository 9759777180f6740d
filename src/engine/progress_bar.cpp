#include "engine/progress_bar.h"

#include <algorithm>
#include <limits>
#include <numbers>

#include "engine/draw_list.h"

namespace qv {
namespace {

constexpr double kFullTurn = 2 * std::numbers::pi;

// Clockwise from straight up.
double bearing(Vec2 from, Vec2 to) {
    const double angle = std::atan2(to.x - from.x, to.y - from.y);
    return angle < 0 ? angle + kFullTurn : angle;
}

// Where a ray from a point in the box leaves it.
Vec2 edgeOf(const Rect& box, Vec2 from, double angle) {
    const double across = std::sin(angle);
    const double up = std::cos(angle);
    double reach = std::numeric_limits<double>::max();
    if (std::abs(across) > 1e-9) reach = ((across > 0 ? box.right : box.left) - from.x) / across;
    if (std::abs(up) > 1e-9) reach = std::min(reach, ((up > 0 ? box.top : box.bottom) - from.y) / up);
    return {static_cast<float>(from.x + across * reach), static_cast<float>(from.y + up * reach)};
}

std::vector<Vec2> sweptFan(const Rect& box, Vec2 pivot, double sweep) {
    std::vector<Vec2> corners{
        {box.right, box.top}, {box.right, box.bottom}, {box.left, box.bottom}, {box.left, box.top}};
    std::erase_if(corners, [&](Vec2 corner) { return corner == pivot || bearing(pivot, corner) > sweep; });
    std::sort(corners.begin(), corners.end(), [&](Vec2 a, Vec2 b) { return bearing(pivot, a) < bearing(pivot, b); });
    std::vector<Vec2> fan{pivot, edgeOf(box, pivot, 0)};
    fan.insert(fan.end(), corners.begin(), corners.end());
    fan.push_back(edgeOf(box, pivot, sweep));
    return fan;
}

}  // namespace

ProgressBar::ProgressBar(const SpriteFrame* picture, Kind kind, Vec2 midpoint)
    : frame_(picture), kind_(kind), midpoint_(midpoint) {
    setAnchor({0.5f, 0.5f});
    setContentSize(picture->size);
}

void ProgressBar::setPercentage(float percentage) {
    percentage_ = percentage > 0 ? std::min(percentage, 100.0f) : 0;
}

void ProgressBar::draw(DrawList& list, const Transform& toScreen, float alpha) const {
    const float share = percentage_ / 100;
    const auto [width, height] = frame_->size;
    const Rect& box = frame_->box;
    if (share == 0 || box.isEmpty()) return;
    if (share == 1) {
        list.addFrame(*frame_, toScreen, {.alpha = alpha});
    } else if (kind_ == Kind::Horizontal) {
        const float left = midpoint_.x * (1 - share) * width;
        list.addPart(*frame_, {left, 0, left + share * width, height}, toScreen, {.alpha = alpha});
    } else {
        const Vec2 pivot{std::clamp(midpoint_.x * width, box.left, box.right),
                         std::clamp(midpoint_.y * height, box.bottom, box.top)};
        list.addFan(*frame_, sweptFan(box, pivot, share * kFullTurn), toScreen, {.alpha = alpha});
    }
}

}  // namespace qv
