/*
 * Turns pictures into screen triangles and gathers them into batches without changing what covers
 * what. addFrame() and addPart() end in addFan(), which maps each point to the screen and to its
 * texel and adds the triangles to the batch that batchFor() picks. reset() must come first, since
 * the frame size serves both to leave out what is not seen and to turn y downwards.
 */
#include "engine/draw_list.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace qv {
namespace {

// Rounds to the nearest: 0.5 gives 127.5 + 0.5 = 128. The fraction must lie between 0 and 1.
std::uint8_t toByte(float fraction) {
    return static_cast<std::uint8_t>(fraction * 255 + 0.5f);
}

bool isUprightRectangle(std::span<const Vec2> p, const Transform& transform) {
    return transform.b == 0 && transform.c == 0 && p.size() == 4 && p[0].y == p[1].y && p[1].x == p[2].x &&
           p[2].y == p[3].y && p[3].x == p[0].x;
}

// SDL's software renderer copies a plain rectangle, but fills a mirrored or turned one with 32-bit products of its area
// in quarter pixels and a texel's place. When those overflow it draws noise, so a large one is cut into strips.
int stripsFor(const SpriteFrame& frame, Rect part, const Transform& transform, bool flippedX) {
    constexpr double kLargestProduct = 1.5e9;
    // With flippedX, addFan() mirrors once more, so a negative a then comes out unmirrored.
    const bool plain = transform.b == 0 && transform.c == 0 && transform.d > 0 && (transform.a < 0) == flippedX;
    if (plain) return 1;
    const double pixels =
        part.width() * part.height() * std::abs(transform.a * transform.d - transform.b * transform.c);
    const double farthestTexel = std::max(frame.area.x + frame.area.width, frame.area.y + frame.area.height);
    // A flipped part of 1000 by 1000 at scale 1, with its farthest texel at 2048, gives 4 *
    // 1000000 * 2048 / 1.5e9 = 5.46, so 6 strips; addPart() makes them 167 high and the last 165.
    return 1 + static_cast<int>(std::min<double>(part.height(), 4 * pixels * farthestTexel / kLargestProduct));
}

}  // namespace

void DrawList::reset(Size frameSize) {
    frameSize_ = frameSize;
    used_ = 0;
}

void DrawList::addFrame(const SpriteFrame& frame, const Transform& toScreen, Style style) {
    addPart(frame, frame.box, toScreen, style);
}

void DrawList::addPart(const SpriteFrame& frame, Rect part, const Transform& toScreen, Style style) {
    part = {std::max(part.left, frame.box.left), std::max(part.bottom, frame.box.bottom),
            std::min(part.right, frame.box.right), std::min(part.top, frame.box.top)};
    if (part.isEmpty()) return;
    // Rounded up, a strip is at least 1 high, so top falls each round and the loop ends.
    const float stripHeight = std::ceil(part.height() / stripsFor(frame, part, toScreen, style.flippedX));
    for (float top = part.top; top > part.bottom; top -= stripHeight) {
        const float bottom = std::max(top - stripHeight, part.bottom);
        const std::array<Vec2, 4> corners{
            {{part.left, top}, {part.right, top}, {part.right, bottom}, {part.left, bottom}}};
        addFan(frame, corners, toScreen, style);
    }
}

void DrawList::addFan(const SpriteFrame& frame, std::span<const Vec2> points, const Transform& toScreen, Style style) {
    if (!frame.texture || frame.box.isEmpty()) return;
    // Mirrors within the untrimmed width: at width 100, x = 30 becomes 70.
    const Transform transform = style.flippedX ? toScreen * Transform{.a = -1, .tx = frame.size.width} : toScreen;
    // The whole box is measured even where the points cover less of it; this can cost a batch but
    // cannot upset the order.
    const Rect bounds = transform.apply(frame.box);
    if (!bounds.overlaps({0, 0, frameSize_.width, frameSize_.height})) return;

    const std::uint8_t grey = toByte(style.brightness);
    const Colour colour{grey, grey, grey, toByte(style.alpha)};
    // For any shape but an upright rectangle, SDL's software renderer reads past a texture's far edges if it reaches
    // them.
    const float margin = isUprightRectangle(points, transform) ? 0 : 0.5f;
    // In a texture 64 wide, texel 64 becomes 1 for an upright rectangle and 63.5 / 64 = 0.992 for
    // other shapes.
    const auto within = [margin](float texel, int size) {
        return std::clamp(texel, 0.f, static_cast<float>(size) - margin) / static_cast<float>(size);
    };
    const auto vertexAt = [&](Vec2 point) {
        const Vec2 onScreen = transform.apply(point);
        const float across = (point.x - frame.box.left) / frame.box.width();
        const float down = (frame.box.top - point.y) / frame.box.height();
        return Vertex{onScreen.x, frameSize_.height - onScreen.y, colour,
                      within(frame.area.x + across * frame.area.width, frame.texture->width),
                      within(frame.area.y + down * frame.area.height, frame.texture->height)};
    };

    Batch& batch = batchFor(frame.texture, bounds);
    batch.translucent |= colour.alpha < 255;
    for (size_t i = 1; i + 1 < points.size(); ++i)
        batch.vertices.insert(batch.vertices.end(),
                              {vertexAt(points[0]), vertexAt(points[i]), vertexAt(points[i + 1])});
}

// A picture may join an earlier batch of its texture as long as it overlaps nothing that is drawn in between.
DrawList::Batch& DrawList::batchFor(const Texture* texture, const Rect& bounds) {
    // Searched from the newest back. Joining a batch draws the picture before all later batches,
    // so the search ends at the first one of another texture that it overlaps.
    for (size_t i = used_; i-- > 0;) {
        Batch& batch = batches_[i];
        if (batch.texture == texture) {
            batch.bounds = {std::min(batch.bounds.left, bounds.left), std::min(batch.bounds.bottom, bounds.bottom),
                            std::max(batch.bounds.right, bounds.right), std::max(batch.bounds.top, bounds.top)};
            return batch;
        }
        if (batch.bounds.overlaps(bounds)) break;
    }
    // Batches left from earlier frames are used again, so each field is set anew, while the
    // vertices keep their memory.
    if (used_ == batches_.size()) batches_.emplace_back();
    Batch& batch = batches_[used_++];
    batch.texture = texture;
    batch.vertices.clear();
    batch.bounds = bounds;
    batch.translucent = false;
    return batch;
}

}  // namespace qv
