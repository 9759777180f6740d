/*
 * Draws shapes, gradients and other canvases into a 32-bit cairo image, and blurs or glows it by
 * working on its pixels. Drawing a shape takes three steps: trace() lays down the path, use() sets
 * the colour or gradient, and a cairo call fills or strokes. Transformation, clip and blend mode
 * stay in the context and affect all later drawing until a Scope around them ends.
 */
#include "core/canvas.h"

#include <cairo.h>

#include <algorithm>
#include <vector>

namespace qv::art {
namespace {

cairo_t* createContext(int width, int height) {
    cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height);
    cairo_t* context = cairo_create(surface);
    // The context holds its own reference to the surface, so this gives up only the local one and
    // the image lives as long as the context.
    cairo_surface_destroy(surface);
    cairo_set_line_cap(context, CAIRO_LINE_CAP_ROUND);
    cairo_set_line_join(context, CAIRO_LINE_JOIN_ROUND);
    return context;
}

// Averages each pixel with `reach` neighbours on either side in its row, and writes rows as columns.
void boxBlurAndTranspose(const std::uint32_t* from, std::uint32_t* to, int width, int height, int reach) {
    const std::uint32_t share = (1 << 16) / (2 * reach + 1);
    for (int y = 0; y < height; ++y) {
        const auto* row = reinterpret_cast<const std::uint8_t*>(from + y * width);
        std::uint32_t sums[4] = {};
        // Fills the window around the first pixel. Places outside the row repeat its edge pixel,
        // so the borders do not fade.
        for (int x = -reach; x <= reach; ++x)
            for (int channel = 0; channel < 4; ++channel)
                sums[channel] += row[4 * std::clamp(x, 0, width - 1) + channel];
        for (int x = 0; x < width; ++x) {
            auto* pixel = reinterpret_cast<std::uint8_t*>(to + x * height + y);
            const std::uint8_t* entering = row + 4 * std::min(x + reach + 1, width - 1);
            const std::uint8_t* leaving = row + 4 * std::max(x - reach, 0);
            // The pixel is written before the window moves on by one, which keeps the cost
            // independent of the reach. A negative difference wraps around in the unsigned sum and
            // still yields the right total.
            for (int channel = 0; channel < 4; ++channel) {
                pixel[channel] = (sums[channel] * share + (1 << 15)) >> 16;
                sums[channel] += entering[channel] - leaving[channel];
            }
        }
    }
}

}  // namespace

// Scopes may nest, but they must end in the reverse order, as cairo keeps its saved states on a
// stack.
Canvas::Scope::Scope(Canvas& canvas) : canvas_(canvas) {
    cairo_save(canvas_.cairo());
}

Canvas::Scope::~Scope() {
    cairo_restore(canvas_.cairo());
}

Canvas::Canvas(int width, int height)
    : width_(width), height_(height), context_(createContext(width, height), cairo_destroy) {}

void Canvas::translate(Point by) {
    cairo_translate(cairo(), by.x, by.y);
}

void Canvas::scale(double x, double y) {
    cairo_scale(cairo(), x, y);
}

void Canvas::rotate(double degrees) {
    cairo_rotate(cairo(), radians(degrees));
}

void Canvas::clip(const Path& shape) {
    // Clips intersect, so a further one can only shrink the area; the end of a surrounding Scope
    // brings the larger one back.
    trace(shape);
    cairo_clip(cairo());
}

void Canvas::blend(Blend mode) {
    // The number of the mode is the index here, so the order has to match that of the Blend
    // enumeration.
    constexpr cairo_operator_t kOperators[] = {CAIRO_OPERATOR_OVER,     CAIRO_OPERATOR_ADD,
                                               CAIRO_OPERATOR_ATOP,     CAIRO_OPERATOR_DEST_OVER,
                                               CAIRO_OPERATOR_DEST_OUT, CAIRO_OPERATOR_DEST_IN};
    cairo_set_operator(cairo(), kOperators[static_cast<int>(mode)]);
}

void Canvas::paint(const Paint& paint) {
    use(paint);
    cairo_paint(cairo());
}

void Canvas::fill(const Path& shape, const Paint& paint) {
    trace(shape);
    use(paint);
    cairo_fill(cairo());
}

void Canvas::stroke(const Path& shape, const Paint& paint, double width) {
    trace(shape);
    use(paint);
    cairo_set_line_width(cairo(), width);
    cairo_stroke(cairo());
}

void Canvas::outlined(const Path& shape, const Paint& paint, double width, Color ink) {
    // A stroke lies half on each side of the edge. Twice the width leaves the wanted width
    // outside, and the fill, drawn second, covers the inner half.
    stroke(shape, ink, 2 * width);
    fill(shape, paint);
}

void Canvas::light(Point middle, double radius, Color color) {
    const auto faded = [&](double share) { return color.alpha(color.a * share); };
    fill(Path::circle(middle, radius),
         Paint::radial(middle, radius,
                       {{0, color}, {0.25, faded(0.75)}, {0.5, faded(0.35)}, {0.75, faded(0.1)}, {1, faded(0)}}));
}

void Canvas::draw(const Canvas& picture, Point topLeft, double opacity) {
    const Scope saved(*this);
    cairo_set_source_surface(cairo(), cairo_get_target(picture.context_.get()), topLeft.x, topLeft.y);
    cairo_paint_with_alpha(cairo(), opacity);
}

void Canvas::drawCentred(const Canvas& picture, Point middle, double factor, double opacity) {
    const Scope saved(*this);
    translate(middle);
    scale(factor);
    // The origin is now at the wanted middle, so half the picture's size is taken back in its own
    // units: one of 100 by 60 starts at -50, -30 and is scaled from there.
    draw(picture, picture.middle() * -1, opacity);
}

void Canvas::blur(double radius) {
    constexpr int kPasses = 3;  // Three boxes are as good as a bell curve.
    // A radius of 10 gives a reach of 5, that is boxes 11 pixels wide. Even a radius of 0 blurs by
    // one pixel.
    const int reach = std::max(1, static_cast<int>(std::lround(radius / 2)));
    const std::span<std::uint32_t> image = pixels();
    std::vector<std::uint32_t> turned(image.size());
    for (int pass = 0; pass < kPasses; ++pass) {
        // The first call blurs the rows and turns the image, the second blurs what were the
        // columns and turns it back. Width and height are therefore swapped in the second.
        boxBlurAndTranspose(image.data(), turned.data(), width_, height_, reach);
        boxBlurAndTranspose(turned.data(), image.data(), height_, width_, reach);
    }
}

void Canvas::glow(Color color, double radius, int strength, Point offset) {
    // The halo starts as a full sheet of the colour, and the mask keeps it only where this
    // picture, moved by the offset, is opaque. Blurring then spreads it beyond the outline.
    Canvas halo(width_, height_);
    halo.paint(color);
    halo.blend(Blend::Mask);
    halo.draw(*this, offset);
    halo.blur(radius);

    const Scope saved(*this);
    // The halo matches this image pixel for pixel, so the current transformation and clip must not
    // apply to it. The Scope restores both.
    cairo_identity_matrix(cairo());
    cairo_reset_clip(cairo());
    blend(Blend::Behind);
    // Each layer thickens the halo: one of half opacity reaches 0.75 after two. A strength of 0
    // draws none.
    for (int i = 0; i < strength; ++i)
        draw(halo);
}

Canvas Canvas::copy() const {
    // Only the pixels are carried over; the twin starts with a fresh transformation, clip and
    // blend mode.
    Canvas twin(width_, height_);
    twin.draw(*this);
    return twin;
}

std::span<std::uint32_t> Canvas::pixels() {
    const std::span<const std::uint32_t> image = std::as_const(*this).pixels();
    cairo_surface_mark_dirty(cairo_get_target(cairo()));
    return {const_cast<std::uint32_t*>(image.data()), image.size()};
}

std::span<const std::uint32_t> Canvas::pixels() const {
    cairo_surface_t* surface = cairo_get_target(context_.get());
    // Pending drawing has to reach the memory before it is read directly. The rows of this format
    // have no padding, so width times height covers the image.
    cairo_surface_flush(surface);
    return {reinterpret_cast<const std::uint32_t*>(cairo_image_surface_get_data(surface)),
            static_cast<std::size_t>(width_) * height_};
}

void Canvas::trace(const Path& shape) {
    // Drops what an earlier path may have left. Points are transformed as they are added, so later
    // changes to the transformation do not move the shape.
    cairo_new_path(cairo());
    for (const auto& [verb, control1, control2, end] : shape.segments()) {
        switch (verb) {
            case Path::Verb::Move: cairo_move_to(cairo(), end.x, end.y); break;
            case Path::Verb::Line: cairo_line_to(cairo(), end.x, end.y); break;
            case Path::Verb::Curve:
                cairo_curve_to(cairo(), control1.x, control1.y, control2.x, control2.y, end.x, end.y);
                break;
            case Path::Verb::Close: cairo_close_path(cairo()); break;
        }
    }
}

void Canvas::use(const Paint& paint) {
    if (paint.kind == Paint::Kind::Flat) {
        // A flat paint uses only its first stop, so it needs at least one.
        const Color color = paint.stops.front().color;
        cairo_set_source_rgba(cairo(), color.r, color.g, color.b, color.a);
        return;
    }
    const Point from = paint.from, to = paint.to;
    // For a radial gradient the second point serves only to give the radius, by its distance in x:
    // from 50 to 80 makes 30.
    cairo_pattern_t* pattern = paint.kind == Paint::Kind::Linear
                                   ? cairo_pattern_create_linear(from.x, from.y, to.x, to.y)
                                   : cairo_pattern_create_radial(from.x, from.y, 0, from.x, from.y, to.x - from.x);
    for (const auto& [at, color] : paint.stops)
        cairo_pattern_add_color_stop_rgba(pattern, at, color.r, color.g, color.b, color.a);
    cairo_set_source(cairo(), pattern);
    // The context keeps its own reference to the pattern, so the local one can go.
    cairo_pattern_destroy(pattern);
}

}  // namespace qv::art
