// The row of small pictures under the player's health bar that counts the blows of its chain.
#pragma once

#include <array>

#include "engine/sprite.h"

namespace qv {

class ComboImages {
public:
    explicit ComboImages(Node& parent);

    // Never takes pictures away: a chain that starts over keeps its row until it ends.
    void showChain(int blows);
    // A large combo mark after the chain's last blow.
    void showCombo(int blows);
    bool isShown() const { return images_[0]->isVisible(); }
    void reset();

private:
    std::array<Sprite*, 5> images_;
};

}  // namespace qv
