// The one-shot pictures that mark where a blow lands. They are made once, hidden, and kept in pools: an effect is free
// exactly while it runs no action.
#pragma once

#include <string_view>

#include "engine/sprite.h"

namespace qv {

class Effect : public Sprite {
public:
    // Plays from the first frame, also when it is still playing, and hides at the end.
    void showEffectAtPosition(Vec2 point) { play(point, 1); }

protected:
    struct Look {
        std::string_view frameBase;
        int frames;
        Vec2 scale;
        Vec2 offset;  // From the point of impact, in battle units.
    };

    explicit Effect(const Look& look);
    void play(Vec2 point, float size);

private:
    ActionPtr effectAction_;
    Vec2 fullScale_;
    Vec2 offset_;
};

// The spark of a melee hit.
class HitEffect : public Effect {
public:
    static HitEffect* create() { return make<HitEffect>(); }
    HitEffect();
};

// The impact of a beam or, smaller, of the small shot.
class Kame1Effect : public Effect {
public:
    static Kame1Effect* create() { return make<Kame1Effect>(); }
    Kame1Effect();

    void showEffectKameNhoAtPosition(Vec2 point) { play(point, 0.58f); }
};

// The explosion of a ki ball.
class Kame2Effect : public Effect {
public:
    static Kame2Effect* create() { return make<Kame2Effect>(); }
    Kame2Effect();
};

}  // namespace qv
