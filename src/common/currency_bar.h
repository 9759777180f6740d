// The strip of counters along the top of a screen. It shows the wallet as it was when built or last refreshed.
// Each counter has the room from its place to the next icon, or to the bar's end after the last one: its figures are
// the fonts' condensed ones, and a number that is still too long is narrowed to its room.
#pragma once

#include <optional>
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
        // Where its room ends, if that is before the next icon, or after the last one before the frame's end.
        std::optional<float> end;
    };

    // The defaults are the short bar of the hero and item screens.
    struct Options {
        // The short bar ends where the panels beside it begin, at x -326 or later (the equipment screen's stats
        // there), with the second balance just before them.
        float frameX = -540;
        float frameScaleX = 0.92f;
        std::vector<Counter> counters{{Currency::Gems, -550, -538}, {Currency::Honors, -424, -414, -326}};
        Callback onShop;  // With it the bar has the shop button.
        int shopZ = 1000;
    };

    // The long bar of the shop and the result screens.
    static Options allCurrencies(float frameScaleX);

    CurrencyBar(Screen& screen, const Options& options);

    void refresh();
    void refresh(Currency currency);
    // Shows that amount in the counter, until the next refresh.
    void show(Currency currency, int amount);
    // After `delay` refreshes the counter and makes it swell and settle back.
    void pop(Currency currency, float delay);

    // Null for what the bar does not have.
    Sprite* icon(Currency currency) const;
    Label* label(Currency currency) const;
    MenuItem* shopButton() const { return shopButton_; }

private:
    struct Shown {
        Currency currency;
        Sprite* icon;
        Label* label;
        float room = 0;  // In design units.
    };

    const Shown* find(Currency currency) const;
    // The counter's scale, narrowed as far as its text needs to fit its room.
    static Vec2 fittedScale(const Shown& counter);

    std::vector<Shown> shown_;
    MenuItem* shopButton_ = nullptr;
};

}  // namespace qv
