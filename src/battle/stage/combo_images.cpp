/*
 * Shows the player's chain as a row of pictures that are made once, hidden, and filled from index
 * 0. reset() gives them their first look as well as every later fresh start.
 */
#include "battle/stage/combo_images.h"

#include "battle/hud/battle_units.h"

namespace qv {

ComboImages::ComboImages(Node& parent) {
    for (int index = 0; index < std::ssize(images_); ++index) {
        images_[index] = parent.addChild(Sprite::create(), 5);
        images_[index]->setPosition(unitsFromBottomCentre(-125.0f - 25.0f * index, 220));
    }
    reset();
}

// `blows` may be at most 5, the size of the row.
void ComboImages::showChain(int blows) {
    for (int index = 0; index < blows; ++index)
        images_[index]->setVisible(true);
}

void ComboImages::showCombo(int blows) {
    // Counting from 0, this is the picture right after a chain of `blows`: after 3 blows, the
    // fourth.
    Sprite* mark = images_[blows];
    mark->setFrame("Combo0.png");
    mark->setScale(units(0.22f));
    mark->setVisible(true);
}

void ComboImages::reset() {
    for (Sprite* image : images_) {
        image->setFrame("F0.png");
        image->setScale(units(0.11f));
        image->setVisible(false);
    }
}

}  // namespace qv
