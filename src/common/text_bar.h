// The bar of text on BgTitleTutorial.png: a picture that unfolds from a line, and a label on it. The guide, the
// set message, the warnings, the arena's end and the tutorial battle all show their texts on it.
#pragma once

#include <string_view>

#include "common/fonts.h"
#include "common/widgets.h"

namespace qv {

class TextBar {
public:
    static constexpr std::string_view kPicture = "BgTitleTutorial.png";

    struct Options {
        Place place;        // Of the bar when open; its z is that of the bar.
        bool open = false;  // A folded bar has no height.
        int textZ = 200;
        Vec2 textScale{0.85f, 0.75f};
        std::string_view font = font::kGold;
        std::string_view text;
    };

    // On a screen, in design units. The label is made here unless one is given; it is placed and scaled either way.
    TextBar(Node& parent, const Options& options, Label* label = nullptr);
    // Where the units are the caller's: positions and scales as the nodes take them, and the bar is open.
    struct Raw {
        Vec2 at;
        Vec2 scale;
        Vec2 textScale;
        int z;
        int textZ;
    };
    TextBar(Node& parent, const Raw& raw);

    Sprite* bar() const { return bar_; }
    Label* label() const { return label_; }

    // Scales the bar in `seconds` to no height or to its full height, `width` wide (in design units).
    static ActionPtr fold(float seconds, float width = 1) { return scaleToDesign(seconds, {width, 0}); }
    static ActionPtr unfold(float seconds, float width = 1) { return scaleToDesign(seconds, {width, 1}); }

    // Both the bar and its text.
    void moveTo(Vec2 at) const;
    // Shows the bar and the text on it.
    void show(std::string_view text) const;

private:
    Sprite* bar_;
    Label* label_;
};

}  // namespace qv
