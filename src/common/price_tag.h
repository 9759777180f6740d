// A price: an amount in its currency's colour beside the currency's picture, standing on a buy button or alone, with
// a caption or none. Its labels and picture belong to the screen's layer, above the menu of the button.
//
//     gemPrice_ = PriceTag(*this, Currency::Gems, kTagLook, gemButton);
//     gemPrice_.showAt({-490, 80}, 300);
#pragma once

#include <string_view>

#include "common/widgets.h"
#include "data/wallet.h"

namespace qv {

class PriceTag {
public:
    // Where the picture and the amount stand, from the place that the tag is shown at. The caption is written as the
    // amount is.
    struct Look {
        Vec2 iconOffset;
        Vec2 amountOffset;
        Vec2 amountScale{1, 1};
        Vec2 amountAnchor = kMiddleLeft;
        int z = 0;
        std::string_view caption = {};
        Vec2 captionOffset = {};
        float iconGap = 0;  // Between the end of the amount and the picture, for setAmountFollowed().
    };

    PriceTag() = default;
    // A tag that stands at `at` until it is shown elsewhere. The button, if any, is the caller's.
    PriceTag(Node& parent, Currency currency, const Look& look, MenuItem* button = nullptr, Vec2 at = {});

    // The button that the tag stands on, or null.
    MenuItem* button = nullptr;

    // Moves the tag, its button with it, writes the amount and shows them.
    void showAt(Vec2 at, int amount) const;
    // Writes the amount where it stands, and moves the picture to follow its end.
    void setAmountFollowed(std::string_view amount) const;
    void setShown(bool shown) const;
    void hide() const { setShown(false); }
    // The picture and the amount, for a guide that lifts them above its shade or lowers them again.
    void setPriceZ(int z) const;

    Sprite* icon() const { return icon_; }
    Label* amount() const { return amount_; }

private:
    Look look_;
    Sprite* icon_ = nullptr;
    Label* amount_ = nullptr;
    Label* caption_ = nullptr;
};

}  // namespace qv
