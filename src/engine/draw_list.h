// One frame as triangles in batches, each of one texture. It needs no renderer, and is all that nodes draw into.
#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "engine/geometry.h"
#include "engine/pictures.h"

namespace qv {

class DrawList {
public:
    struct Colour {
        std::uint8_t red, green, blue, alpha;
    };
    struct Vertex {
        float x, y;  // Frame pixels, y down.
        Colour colour;
        float u, v;
    };
    struct Batch {
        const Texture* texture = nullptr;
        std::vector<Vertex> vertices;  // Three for each triangle.
        Rect bounds;
        bool translucent = false;  // Whether any vertex is.
    };
    struct Style {
        float alpha = 1;
        float brightness = 1;
        bool flippedX = false;
    };

    // Empties the list and keeps its memory. What lies outside the frame is not added.
    void reset(Size frameSize);

    // `toScreen` maps the frame's untrimmed box, whose lower left corner is (0, 0).
    void addFrame(const SpriteFrame& frame, const Transform& toScreen, Style style);
    // Only what lies in `part` of that box.
    void addPart(const SpriteFrame& frame, Rect part, const Transform& toScreen, Style style);
    // Only the fan of triangles round the first of `points`, which all lie in the frame's trimmed box.
    void addFan(const SpriteFrame& frame, std::span<const Vec2> points, const Transform& toScreen, Style style);

    // One draw call each.
    std::span<const Batch> batches() const { return {batches_.data(), used_}; }

private:
    Batch& batchFor(const Texture* texture, const Rect& bounds);

    std::vector<Batch> batches_;
    size_t used_ = 0;
    Size frameSize_;
};

}  // namespace qv
