// The hand, HandTut.png, that points at what a lesson teaches. The guide overlay and the tutorial battle's HUD each
// keep one, and move it in one of its two ways:
//   - Fade: it fades in where it points and pulses, and fades away again (the guide over the screens);
//   - Appear: it shows at once where it points and stays still or slides, and vanishes at once (the battle).
#pragma once

#include <string_view>

#include "common/widgets.h"

namespace qv {

class PointingHand {
public:
    static constexpr std::string_view kPicture = "HandTut.png";

    enum class Motion { Fade, Appear };

    // Positions and scales as the parent's nodes take them.
    struct Options {
        Motion motion;
        Vec2 at;
        Vec2 scale;
        int z;
    };

    // Out of sight: transparent for a hand that fades, hidden for one that appears.
    PointingHand(Node& parent, const Options& options);

    Sprite* sprite() const { return sprite_; }

    // Points from `at`: a fading hand fades in over `seconds` and pulses from then on; one that appears stops sliding.
    void pointAt(Vec2 at, float seconds = 1.2f);
    // The place beside `target`, `offset` from its position, as the hand points at a button.
    void pointBeside(const Node& target, Vec2 offset) { pointAt(target.position() + offset); }
    // Appears at `from` and slides to `from + way` and back, a second each way, until it points elsewhere.
    void slide(Vec2 from, Vec2 way);
    // A fading hand fades away in 0.2 s; one that appears vanishes at once.
    void hide();

private:
    void fade(ActionPtr action);

    Motion motion_;
    Sprite* sprite_;
    ActionPtr fade_;
    bool pulses_ = false;
};

}  // namespace qv
