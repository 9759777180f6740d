// Text in a bitmap font, anchored at its middle.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/font.h"
#include "engine/node.h"

namespace qv {

class Label : public Node {
public:
    // `font` is a ".fnt" file. Lines break at '\n', and between words at `maxLineWidth` (before scaling; 0 is no
    // limit); a path also breaks after a '/', and a word longer than the line after its last letter that fits.
    static Label* create(std::string_view font, std::string_view text, TextAlign align = TextAlign::Left,
                         float maxLineWidth = 0) {
        return make<Label>(font, text, align, maxLineWidth);
    }
    Label(std::string_view font, std::string_view text, TextAlign align, float maxLineWidth);

    // After any of these contentSize() is right at once: as wide as the widest line.
    void setText(std::string_view text);
    void setFont(std::string_view font);
    void setMaxLineWidth(float width);
    void setFigures(Figures figures);
    void setAlign(TextAlign align);
    const std::string& text() const { return text_; }
    const Font& font() const { return *font_; }

    const Texture* texture() const override { return font_->texture(); }

protected:
    void draw(DrawList& list, const Transform& toScreen, float alpha) const override;
    virtual void layOut();
    const std::vector<PlacedLetter>& letters() const { return letters_; }

private:
    const Font* font_;
    std::string text_;
    TextAlign align_;
    float maxLineWidth_;
    Figures figures_ = Figures::Regular;
    std::vector<PlacedLetter> letters_;
};

// A label whose letters are child nodes, so that they can appear one after another.
class TypewriterLabel : public Label {
public:
    static TypewriterLabel* create(std::string_view font, std::string_view text, TextAlign align, float maxLineWidth) {
        return make<TypewriterLabel>(font, text, align, maxLineWidth);
    }
    using Label::Label;
    bool init() override;

    // Shrinks every letter to nothing, then restores them in turn over `seconds`. It does not stop an earlier reveal;
    // removing the children or setting a text does.
    void animateInTypewriter(float seconds);

protected:
    void draw(DrawList&, const Transform&, float) const override {}
    void layOut() override;

private:
    void makeLetters();
};

}  // namespace qv
