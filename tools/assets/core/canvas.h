// A picture being drawn. It starts clear. One canvas belongs to one thread.
#pragma once

#include <cstdint>
#include <memory>
#include <span>

#include "core/color.h"
#include "core/path.h"

using cairo_t = struct _cairo;

namespace qv::art {

enum class Blend {
    Over,
    Add,     // Light on light.
    Atop,    // Only where something is drawn already.
    Behind,  // Under what is drawn already.
    Erase,
    Mask,  // Keeps what is drawn already only where the new paint is.
};

class Canvas {
public:
    // Puts the transform, the clip and the blend back when it goes out of scope.
    class [[nodiscard]] Scope {
    public:
        explicit Scope(Canvas& canvas);
        Scope(const Scope&) = delete;
        Scope& operator=(const Scope&) = delete;
        ~Scope();

    private:
        Canvas& canvas_;
    };

    Canvas(int width, int height);

    int width() const { return width_; }
    int height() const { return height_; }
    Rect area() const { return {0, 0, static_cast<double>(width_), static_cast<double>(height_)}; }
    Point middle() const { return area().middle(); }

    Scope scope() { return Scope(*this); }
    void translate(Point by);
    void scale(double x, double y);
    void scale(double factor) { scale(factor, factor); }
    void rotate(double degrees);
    void clip(const Path& shape);
    void blend(Blend mode);

    // Covers everything inside the clip.
    void paint(const Paint& paint);
    void fill(const Path& shape, const Paint& paint);
    // With round ends and corners.
    void stroke(const Path& shape, const Paint& paint, double width);
    // Fills the shape, with an outline of `width` wholly outside it.
    void outlined(const Path& shape, const Paint& paint, double width, Color ink = kInk);
    // A round light that fades to nothing at `radius`.
    void light(Point middle, double radius, Color color);
    void draw(const Canvas& picture, Point topLeft = {}, double opacity = 1);
    void drawCentred(const Canvas& picture, Point middle, double factor = 1, double opacity = 1);

    // These work on the pixels, whatever the transform and the clip.
    void blur(double radius);
    // Puts a blurred copy of the picture's silhouette behind it, `strength` times: a halo, or a shadow when moved.
    void glow(Color color, double radius, int strength = 1, Point offset = {});
    Canvas copy() const;

    // Premultiplied 0xAARRGGBB, row after row with no gaps.
    std::span<std::uint32_t> pixels();
    std::span<const std::uint32_t> pixels() const;
    // For what this class does not offer.
    cairo_t* cairo() { return context_.get(); }

private:
    void trace(const Path& shape);
    void use(const Paint& paint);

    int width_, height_;
    std::unique_ptr<cairo_t, void (*)(cairo_t*)> context_;
};

}  // namespace qv::art
