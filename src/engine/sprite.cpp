/*
 * Sizes a node to the frame it points to, and adds that frame to the draw list.
 */
#include "engine/sprite.h"

#include "engine/draw_list.h"

namespace qv {

Sprite::Sprite(const SpriteFrame* frame) {
    setAnchor({0.5f, 0.5f});
    // Qualified, since a subclass's override cannot run during construction.
    Sprite::setSpriteFrame(frame);
}

void Sprite::setSpriteFrame(const SpriteFrame* frame) {
    frame_ = frame;
    setContentSize(frame ? frame->size : Size{});
}

void Sprite::draw(DrawList& list, const Transform& toScreen, float alpha) const {
    // Without a frame nothing is added.
    if (frame_) list.addFrame(*frame_, toScreen, {.alpha = alpha, .flippedX = flippedX_});
}

}  // namespace qv
