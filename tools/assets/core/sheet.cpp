/*
 * Collects trimmed pictures and writes them as one texture with a property list saying where each
 * lies. The add calls come first and only store frames; write then gets a place per frame from
 * pack, sizes the texture to hold them, and draws and lists them in the order they were added.
 * Frames and places are matched by index alone.
 */
#include "core/sheet.h"

#include <fmt/core.h>

#include <algorithm>
#include <numeric>

namespace qv::art {
namespace {

constexpr int kPadding = 2;

// One pixel for a picture that shows nothing.
Rect visibleArea(const Canvas& picture) {
    // The limits start inverted, so the first visible pixel sets them all, and `right` stays 0
    // only if every pixel has zero alpha. Visible columns 3 to 5 give left 3 and right 6, a width
    // of 3.
    int left = picture.width(), top = picture.height(), right = 0, bottom = 0;
    const std::uint32_t* pixel = picture.pixels().data();
    for (int y = 0; y < picture.height(); ++y) {
        for (int x = 0; x < picture.width(); ++x) {
            if (*pixel++ >> 24 == 0) continue;
            left = std::min(left, x);
            right = std::max(right, x + 1);
            top = std::min(top, y);
            bottom = y + 1;
        }
    }
    if (right == 0) return {0, 0, 1, 1};
    return {1.0 * left, 1.0 * top, 1.0 * (right - left), 1.0 * (bottom - top)};
}

}  // namespace

void Sheet::add(const std::string& name, const Canvas& picture) {
    const Rect visible = visibleArea(picture);
    Canvas trimmed(static_cast<int>(visible.width), static_cast<int>(visible.height));
    trimmed.draw(picture, {-visible.x, -visible.y});
    // From middle to middle with y pointing up, while the canvas counts y downwards. In a 100 by
    // 100 picture, a visible area of 30 by 40 at (10, 20) has its middle at (25, 40), so the
    // offset is (-25, 10).
    const Point offset{visible.middle().x - picture.middle().x, picture.middle().y - visible.middle().y};
    frames_.push_back({name + ".png", std::move(trimmed), offset, picture.width(), picture.height()});
}

// Rows of frames, tallest first, in a texture that is about square.
std::vector<Rect> Sheet::pack() const {
    std::vector<Rect> places;
    double covered = 0;
    for (const Frame& frame : frames_) {
        places.push_back(frame.trimmed.area());
        covered += (places.back().width + kPadding) * (places.back().height + kPadding);
    }
    // Sorting indices instead of the places keeps `places` in the order of `frames_`, which write
    // relies on.
    std::vector<std::size_t> order(places.size());
    std::iota(order.begin(), order.end(), 0);
    std::ranges::stable_sort(order, std::greater{}, [&](std::size_t i) { return places[i].height; });

    // Four frames of 30 by 30 cover 4 * 32 * 32 = 4096 with padding, so a row may reach 70.4: two
    // fit, ending at 64, and the third starts a row at y = 34. A frame wider than the limit is
    // still placed, and write widens the texture for it.
    const double rowWidth = 1.1 * std::sqrt(covered);
    double x = kPadding, y = kPadding, nextRow = kPadding;
    for (std::size_t i : order) {
        Rect& place = places[i];
        if (x + place.width > rowWidth) {
            x = kPadding;
            y = nextRow;
        }
        place.x = x;
        place.y = y;
        x = place.right() + kPadding;
        nextRow = std::max(nextRow, place.bottom() + kPadding);
    }
    return places;
}

void Sheet::write(Output& output, const std::string& name, Colors colors) const {
    const std::vector<Rect> places = pack();
    int width = 1, height = 1;
    for (const Rect& place : places) {
        width = std::max(width, static_cast<int>(place.right()) + kPadding);
        height = std::max(height, static_cast<int>(place.bottom()) + kPadding);
    }

    Canvas texture(width, height);
    std::string list =
        "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<plist version=\"1.0\"><dict>\n<key>frames</key><dict>\n";
    for (std::size_t i = 0; i < frames_.size(); ++i) {
        const Frame& frame = frames_[i];
        const Rect& place = places[i];
        texture.draw(frame.trimmed, {place.x, place.y});
        list += fmt::format(
            "<key>{}</key><dict><key>frame</key><string>{{{{{},{}}},{{{},{}}}}}</string>"
            "<key>offset</key><string>{{{},{}}}</string><key>sourceSize</key><string>{{{},{}}}</string></dict>\n",
            frame.name, place.x, place.y, place.width, place.height, frame.offset.x, frame.offset.y, frame.sourceWidth,
            frame.sourceHeight);
    }
    const std::string textureName = name + ".sheet.png";
    list += fmt::format(
        "</dict>\n<key>metadata</key><dict><key>textureFileName</key><string>{}</string></dict>\n</dict></plist>\n",
        textureName);
    output.writePng(textureName, texture, colors);
    output.write(name + ".plist", list);
}

}  // namespace qv::art
