// The beam that the battle draws once a third skill has left its fighter's hands: a head that crosses the screen and
// ten segments that appear as it passes. In a struggle a second head comes the other way.
#pragma once

#include <array>

#include "engine/sprite.h"

namespace qv {

class SpecialBeam {
public:
    explicit SpecialBeam(Node& stage);

    // Starts a beam at `start`, towards +1 or -1.
    void setKamePosSpecial(Vec2 start, int direction, int style);
    // After setKamePosSpecial(): the second head, at the far end.
    void addAnswer(int style);

    Vec2 head() const { return attKame_.sprite->position(); }
    int direction() const { return attKame_.direction; }

    // Once a frame.
    void revealSegments();
    // One frame's flight. Returns true instead once the head has gone through a target at `targetX`.
    bool flyThrough(float targetX);
    // One frame's approach of both heads. Returns whether they have met.
    bool closeIn();
    // Moves both heads, by points.
    void shift(float distance);
    // Hides the head at once, and the segments one after another.
    void fold();

private:
    struct Head {
        Sprite* sprite;
        int direction = 1;
        int style = 1;

        void launch(Vec2 start, int towards, int beamStyle);
        // In battle units.
        float distancePast(float x) const;
        void advance(float distance) const;
    };

    Head attKame_;
    Head attKameEn_;
    std::array<Sprite*, 10> thanKame_;  // From the start outwards. The tag of each is the style that it shows.
};

}  // namespace qv
