// The small ki shot: a ball that grows in the hand while its button is held, and the shot that flies off.
// The node hides itself at the end of every shot; whoever starts the next one shows it again.
#pragma once

#include "battle/waves/wave.h"

namespace qv {

class KameNho : public Wave {
public:
    static KameNho* createKameNho(int style) { return make<KameNho>(style); }
    explicit KameNho(int style);

    // Shows the shot at `point` in place of the charge ball. State and scales stay.
    void setKameNhoPos(Vec2 point);
    void update(float seconds) override;

    Sprite* quaKame;     // The charge ball.
    Sprite* attackKame;  // The flying shot.
};

}  // namespace qv
