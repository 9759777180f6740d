/*
 * Makes a bar and a label as siblings at one place, so that folding the bar leaves the scale of
 * the text alone. One constructor converts design units and the other takes the parent's, but
 * moveTo() expects design units for either.
 */
#include "common/text_bar.h"

namespace qv {

TextBar::TextBar(Node& parent, const Options& options, Label* label)
    : bar_(addSprite(
          parent, kPicture,
          {options.place.at, {options.place.scale.x, options.open ? options.place.scale.y : 0}, options.place.z})),
      label_(label ? label : Label::create(options.font, options.text)) {
    placeAt(label_, options.place.at);
    scaleBy(label_, options.textScale);
    parent.addChild(label_, options.textZ);
}

TextBar::TextBar(Node& parent, const Raw& raw)
    : bar_(parent.addChild(Sprite::create(kPicture), raw.z)), label_(Label::create(font::kGold, "")) {
    bar_->setScale(raw.scale);
    bar_->setPosition(raw.at);
    label_->setScale(raw.textScale);
    label_->setPosition(raw.at);
    parent.addChild(label_, raw.textZ);
}

void TextBar::moveTo(Vec2 at) const {
    placeAt(bar_, at);
    placeAt(label_, at);
}

// Leaves the scale as it is: a folded bar stays without height until unfold() is run on it.
void TextBar::show(std::string_view text) const {
    label_->setText(text);
    label_->setVisible(true);
    bar_->setVisible(true);
}

}  // namespace qv
