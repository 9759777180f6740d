// A health or energy bar in its frame. What was just lost stays visible for a moment and then drains away.
#pragma once

#include "common/side.h"
#include "engine/progress_bar.h"

namespace qv {

class Gauge : public Node {
public:
    // The scales are in battle units.
    struct Look {
        std::string_view picture;
        Vec2 scale;
        float lostScaleY;
        float startPercent;
    };

    // The bar shrinks towards the middle of the screen, where the side's avatar is.
    static Gauge* create(const Look& look, Side side) { return make<Gauge>(look, side); }
    Gauge(const Look& look, Side side);

    float percentage() const { return bar_->percentage(); }
    float lostPercentage() const { return lost_->percentage(); }

    // A drop leaves a trail.
    void setWithTrail(float percent);
    void setAtOnce(float percent);
    // From empty to full in a moment.
    void refill();

private:
    ProgressBar* bar_;
    ProgressBar* lost_;
};

}  // namespace qv
