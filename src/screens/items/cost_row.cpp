/*
 * Lays out one cost line on a layer of its own, with the icon placed again at each change of the
 * amount.
 */
#include "screens/items/cost_row.h"

#include "common/currency_bar.h"

namespace qv {

CostRow::CostRow(Screen&, const Options& options)
    : amount_(addLabel(*this, font::kGold, "", {{160, options.y}, {0.9f, 0.7f}}, kMiddleLeft)),
      icon_(addSprite(*this, currencyIcon(Currency::Honors), {{0, options.y + 4}})) {
    addLabel(*this, font::kGold, "Cost :", {{20, options.y}, {0.9f, 0.7f}}, kMiddleLeft);
}

void CostRow::setAmount(std::string_view amount) {
    amount_->setText(amount);
    // The text width and the gap of 20 are scaled to the screen; the label's own x is added
    // unscaled.
    icon_->setX(amount_->x() + (amount_->contentSize().width + 20) * layout::factors().x);
}

}  // namespace qv
