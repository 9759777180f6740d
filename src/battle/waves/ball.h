// The ki ball of the second skill: one sprite that the owner charges overhead, and one that it flies to the target.
#pragma once

#include "battle/waves/wave.h"

namespace qv {

class Ball : public Wave {
public:
    enum class Flight { Steady, Pulsing };

    static Ball* create(Flight flight, int style) { return make<Ball>(flight, style); }
    Ball(Flight flight, int style);

    // Shows the flying ball at `point` in place of the charge ball. The state stays.
    void setKamePos(Vec2 point);
    void update(float seconds) override;

    Sprite* quaKame2;     // The charge ball.
    Sprite* attackKame2;  // The flying ball.

private:
    Flight flight_;
};

// The ball of a one-against-one fighter.
class Kame2 : public Ball {
public:
    static Kame2* createKame2(int style) { return make<Kame2>(style); }
    explicit Kame2(int style) : Ball(Flight::Pulsing, style) {}
};

}  // namespace qv
