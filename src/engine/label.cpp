/*
 * Lays a text out afresh whenever the text or a setting changes, and shows the letters in one of
 * two ways. A Label draws the placed letters itself; a TypewriterLabel draws nothing and turns
 * them into child sprites, which it rebuilds in its own layOut.
 */
#include "engine/label.h"

#include "engine/actions.h"
#include "engine/draw_list.h"
#include "engine/sprite.h"

namespace qv {

Label::Label(std::string_view font, std::string_view text, TextAlign align, float maxLineWidth)
    : font_(&Font::named(font)), text_(text), align_(align), maxLineWidth_(maxLineWidth) {
    setAnchor({0.5f, 0.5f});
    passOpacityToChildren();
    // A constructor cannot reach the override of a derived class, so a TypewriterLabel gets its
    // first letters in init.
    Label::layOut();
}

void Label::setText(std::string_view text) {
    text_ = text;
    layOut();
}

void Label::setFont(std::string_view font) {
    font_ = &Font::named(font);
    layOut();
}

void Label::setMaxLineWidth(float width) {
    maxLineWidth_ = width;
    layOut();
}

void Label::setFigures(Figures figures) {
    figures_ = figures;
    layOut();
}

void Label::setAlign(TextAlign align) {
    align_ = align;
    layOut();
}

void Label::layOut() {
    TextLayout layout = font_->layOut(text_, align_, maxLineWidth_, figures_);
    letters_ = std::move(layout.letters);
    setContentSize(layout.size);
}

void Label::draw(DrawList& list, const Transform& toScreen, float alpha) const {
    // The letter's shift is the inner transform, so it is scaled and turned along with the label.
    for (const PlacedLetter& letter : letters_)
        list.addFrame(*letter.frame, toScreen * Transform{.tx = letter.corner.x, .ty = letter.corner.y},
                      {.alpha = alpha});
}

bool TypewriterLabel::init() {
    makeLetters();
    return true;
}

void TypewriterLabel::layOut() {
    Label::layOut();
    makeLetters();
}

void TypewriterLabel::makeLetters() {
    // Without this, a new text would add its letters to the old ones. Any other child goes too.
    removeAllChildren();
    for (const PlacedLetter& letter : letters()) {
        const Size size = letter.frame->size;
        // Half the size moves the position from the letter's lower left to its middle.
        addChild(make<Sprite>(letter.frame))->setPosition(letter.corner + Vec2{size.width / 2, size.height / 2});
    }
}

void TypewriterLabel::animateInTypewriter(float seconds) {
    if (children().empty()) makeLetters();
    const size_t count = children().size();
    // A single letter simply stays visible; it would make the division below one by 0.
    if (count < 2) return;
    for (size_t i = 0; i < count; ++i) {
        Node* letter = children()[i];
        letter->setScale(0);
        // Five letters over 2 seconds wait 0, 0.5, 1, 1.5 and 2: the last appears just as the time
        // is up.
        const float wait = static_cast<float>(i) * seconds / static_cast<float>(count - 1);
        letter->runAction(act::sequence({act::delay(wait), act::scaleTo(0, {1, 1})}));
    }
}

}  // namespace qv
