// How a fighter reports to the layer that owns it.
#pragma once

namespace qv {

class Hero;

class HeroDelegate {
public:
    // A hit frame of an attack is showing. The owner tests the reach, has the blow applied by checkSpriteAttack(), and
    // answers whether it connected.
    virtual bool actionSpriteDidAttack(Hero* attacker) = 0;
    // The fighter has landed with no health left, and is already Dead.
    virtual void actionSpriteDidDie(Hero* fighter) = 0;

protected:
    ~HeroDelegate() = default;
};

}  // namespace qv
