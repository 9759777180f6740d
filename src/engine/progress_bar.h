// A picture of which only a percentage is shown, anchored at its middle.
#pragma once

#include <string_view>

#include "engine/node.h"
#include "engine/pictures.h"

namespace qv {

class ProgressBar : public Node {
public:
    enum class Kind {
        Horizontal,  // Grows from the midpoint's x: 0 is the left end, 1 the right.
        Radial,      // Sweeps clockwise from straight up, round the midpoint.
    };

    // The midpoint is a fraction of the picture's size. A new bar is at 0.
    static ProgressBar* create(const SpriteFrame* picture, Kind kind, Vec2 midpoint) {
        return make<ProgressBar>(picture, kind, midpoint);
    }
    ProgressBar(const SpriteFrame* picture, Kind kind, Vec2 midpoint);

    // Clamps to 0..100.
    void setPercentage(float percentage);
    float percentage() const { return percentage_; }
    const SpriteFrame* spriteFrame() const { return frame_; }

    const Texture* texture() const override { return frame_->texture; }

protected:
    void draw(DrawList& list, const Transform& toScreen, float alpha) const override;

private:
    const SpriteFrame* frame_;
    Kind kind_;
    Vec2 midpoint_;
    float percentage_ = 0;
};

}  // namespace qv
