/*
 * Builds a price from separate nodes under one parent, then moves, writes and shows them through
 * the pointers it keeps. A default-made tag has neither picture nor amount, so a built one must be
 * assigned to it before its methods are called.
 */
#include "common/price_tag.h"

#include <string>

#include "common/currency_bar.h"

namespace qv {

PriceTag::PriceTag(Node& parent, Currency currency, const Look& look, MenuItem* button, Vec2 at)
    : button(button), look_(look) {
    const char* font = currency == Currency::Gems ? font::kGreen : font::kGold;
    icon_ = addSprite(parent, currencyIcon(currency), {at + look.iconOffset, {1, 1}, look.z});
    amount_ = addLabel(parent, font, "", {at + look.amountOffset, look.amountScale, look.z}, look.amountAnchor);
    if (!look.caption.empty())
        caption_ = addLabel(parent, font, look.caption, {at + look.captionOffset, look.amountScale, look.z},
                            look.amountAnchor);
}

void PriceTag::showAt(Vec2 at, int amount) const {
    if (button) placeAt(button, at);
    placeAt(icon_, at + look_.iconOffset);
    placeAt(amount_, at + look_.amountOffset);
    amount_->setText(std::to_string(amount));
    setShown(true);
}

void PriceTag::setAmountFollowed(std::string_view amount) const {
    // The text is set first because the next line measures its new width.
    amount_->setText(amount);
    // Width and gap are in design units, x() in the parent's, hence the factor. With a width of
    // 100, a gap of 10 and a factor of 0.5, the picture's x is 55 beyond the amount's.
    icon_->setX(amount_->x() + (amount_->contentSize().width + look_.iconGap) * layout::factors().x);
}

void PriceTag::setShown(bool shown) const {
    // The qualifier is needed: inside the class the member setShown() hides the free functions of
    // that name.
    if (button) qv::setShown(button, shown);
    qv::setShown({icon_, amount_}, shown);
    if (caption_) qv::setShown(caption_, shown);
}

void PriceTag::setPriceZ(int z) const {
    amount_->setZOrder(z);
    icon_->setZOrder(z);
}

}  // namespace qv
