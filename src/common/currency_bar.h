// The strip of counters along the top of a screen. It shows the wallet as it was when built or last refreshed.
#pragma once

#include <vector>

#include "common/screen.h"
#include "data/wallet.h"

namespace qv {

// "GemBar.png" and its like.
const char* currencyIcon(Currency currency);

class CurrencyBar : public Node {
public:
    struct Counter {
        Currency currency;
        float iconX;
        float labelX;
    };

    // The defaults are the short bar of the hero and item screens.
    struct Options {
        float frameX = -520;
        float frameScaleX = 1;
        std::vector<Counter> counters{{Currency::Gems, -550, -538}, {Currency::Honors, -424, -414}};
        Callback onShop;  // With it the bar has the shop button.
        int shopZ = 1000;
    };

    // The long bar of the shop and the result screens.
    static Options allCurrencies(float frameScaleX);

    CurrencyBar(Screen& screen, const Options& options);

    void refresh();
    void refresh(Currency currency);

    // Null for what the bar does not have.
    Sprite* icon(Currency currency) const;
    Label* label(Currency currency) const;
    MenuItem* shopButton() const { return shopButton_; }

private:
    struct Shown {
        Currency currency;
        Sprite* icon;
        Label* label;
    };

    std::vector<Shown> shown_;
    MenuItem* shopButton_ = nullptr;
};

}  // namespace qv
