// The close-up of the final clash: the two leads' beams, much enlarged, and the flash where they meet. The node stays
// at its layer's origin while its pieces move.
#pragma once

#include "common/side.h"
#include "engine/sprite.h"

namespace qv {

class ClashBeams : public Node {
public:
    // The beams wait beyond the two edges of the screen.
    static ClashBeams* create(BySide<int> styles) { return make<ClashBeams>(styles); }
    explicit ClashBeams(BySide<int> styles);

    // Half a second.
    void slideIn();
    void startFlash();
    void hideFlash() { round3FlashSprite_->setVisible(false); }
    // Moves the meeting point by `shift` design units, towards the enemy's side if that is above 0.
    void push(float shift, float seconds);

private:
    Node* SetStateKame(int style, Side side);

    BySide<Node*> beams_;
    Sprite* round3FlashSprite_;
};

}  // namespace qv
