// A node that shows one picture, anchored at its middle.
#pragma once

#include <string_view>

#include "engine/node.h"
#include "engine/pictures.h"

namespace qv {

class Sprite : public Node {
public:
    // With no picture yet.
    static Sprite* create() { return make<Sprite>(); }
    static Sprite* create(std::string_view file) { return make<Sprite>(pictures::file(file)); }
    static Sprite* createWithFrame(std::string_view frameName) { return make<Sprite>(pictures::frame(frameName)); }
    explicit Sprite(const SpriteFrame* frame = nullptr);

    // Brings the frame's size and keeps everything else. Frame animations call this for each of their frames.
    virtual void setSpriteFrame(const SpriteFrame* frame);
    // Short for setSpriteFrame() with a picture file, or with a frame of a sheet.
    void setPicture(std::string_view file) { setSpriteFrame(pictures::file(file)); }
    void setFrame(std::string_view frameName) { setSpriteFrame(pictures::frame(frameName)); }
    const SpriteFrame* spriteFrame() const { return frame_; }
    // The name of the file or frame shown, or "".
    std::string_view pictureName() const { return frame_ ? std::string_view(frame_->name) : std::string_view(); }

    // Mirrors the picture, but not the children.
    void setFlippedX(bool flipped) { flippedX_ = flipped; }
    bool isFlippedX() const { return flippedX_; }

    const Texture* texture() const override { return frame_ ? frame_->texture : nullptr; }

protected:
    void draw(DrawList& list, const Transform& toScreen, float alpha) const override;

private:
    const SpriteFrame* frame_ = nullptr;
    bool flippedX_ = false;
};

}  // namespace qv
