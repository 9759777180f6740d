/*
 * Shared groundwork of the waves: frame loops from numbered pictures, a bounded step for moving
 * pieces, and the base class that loads the sheet and settles the style before derived
 * constructors add their pieces.
 */
#include "battle/waves/wave.h"

#include <fmt/core.h>

#include "common/layout.h"
#include "engine/actions.h"

namespace qv {

ActionPtr numberedFrames(std::string_view base, int count, float secondsPerFrame) {
    Animation animation{.delayPerFrame = secondsPerFrame};
    for (int number = 1; number <= count; ++number)
        animation.frames.push_back(pictures::frame(fmt::format("{}{}.png", base, number)));
    return act::animate(std::move(animation));
}

Sprite* loopingSprite(std::string_view base, int count, float secondsPerFrame) {
    Sprite* sprite = Sprite::createWithFrame(fmt::format("{}1.png", base));
    sprite->runAction(act::repeatForever(numberedFrames(base, count, secondsPerFrame)));
    return sprite;
}

bool advanceWithinRange(Node* piece, int facing, float step, float fromX, float range) {
    // The range is checked before the step, so a piece can end up beyond it: with range 100 and
    // step 30 it goes from 90 to 120, and the next call returns false.
    if ((piece->x() - fromX) * facing > range) return false;
    piece->setX(piece->x() + step * facing);
    return true;
}

Wave::Wave(std::string_view sheet, int style, int styles)
    : sx(layout::factors().x), sy(layout::factors().y), style_(style >= 1 && style <= styles ? style : styles) {
    pictures::addSheet(sheet);
}

Sprite* Wave::addPiece(std::string_view word, int frames, int z, std::string_view suffix) {
    Sprite* piece = addChild(loopingSprite(fmt::format("{}{}{}", word, style_, suffix), frames), z);
    piece->setScale(sx, sy);
    piece->setVisible(false);
    return piece;
}

}  // namespace qv
