// The view onto the stage, which is nothing but the stage layer's position, and the scenery that never ends under it.
#pragma once

#include <string_view>

#include "engine/sprite.h"

namespace qv {

class Camera {
public:
    // Lays two copies of `background` on `stage`, the first at `startX`.
    Camera(Node& stage, std::string_view background, float startX);

    // Both bring `point` to the middle of the screen. The view rises with it, but never shows past the scenery's edge.
    void jumpTo(Vec2 point);
    // One frame's `step`, in battle units.
    void glideTo(Vec2 point, float step);

private:
    void moveStage(Vec2 position);
    // The copy that the view has left behind jumps over the other.
    void updateBackGroundImage();

    Node& stage_;
    Sprite* left_;
    Sprite* right_;
};

}  // namespace qv
