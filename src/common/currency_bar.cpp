/*
 * Builds a row of icon and number pairs over a frame and keeps each number within its space. The
 * constructor creates the nodes, measures the room of each counter and then fills in the wallet's
 * balances. Later amounts go through show(), which sets the text and rescales the label, so a
 * refresh, a pop and a caller's own amount are fitted alike.
 */
#include "common/currency_bar.h"

#include <algorithm>

#include "data/records.h"

namespace qv {
namespace {

struct Look {
    const char* icon;
    const char* font;
};

// By currency.
constexpr Look kLooks[] = {
    {"GemBar.png", font::kGreen}, {"StarBar.png", font::kGold}, {"PointBar.png", font::kGreen},
    {"Key.png", font::kPink},     {"Raid.png", font::kGreen},
};

constexpr float kIconY = 358;
constexpr float kLabelY = 356;
constexpr Vec2 kIconScale{0.7f, 0.7f};
constexpr Vec2 kLabelScale{0.7f, 0.6f};
// A counter's swell when its balance changes.
constexpr Vec2 kPopScale{1.1f, 1};
constexpr float kPopSeconds = 0.1f;
// What a counter keeps clear before the next icon: the outline of its last figure reaches past its box.
constexpr float kClearance = 3;

}  // namespace

const char* currencyIcon(Currency currency) {
    // The enum's value is the index, so the table's rows must keep the enum's order.
    return kLooks[static_cast<int>(currency)].icon;
}

CurrencyBar::Options CurrencyBar::allCurrencies(float frameScaleX) {
    return {.frameX = -276,
            .frameScaleX = frameScaleX,
            .counters = {{Currency::Gems, -620, -604},
                         {Currency::Honors, -460, -444},
                         {Currency::Points, -260, -244},
                         {Currency::TeamKeys, -100, -84},
                         {Currency::RaidTickets, 10, 30}}};
}

CurrencyBar::CurrencyBar(Screen& screen, const Options& options) {
    const Sprite* frame = screen.addSprite("BarShop.png", {{options.frameX, kIconY}, {options.frameScaleX, 0.9f}});
    for (const Counter& counter : options.counters) {
        const Look& look = kLooks[static_cast<int>(counter.currency)];
        Sprite* icon = screen.addSprite(look.icon, {{counter.iconX, kIconY}, kIconScale});
        Label* label = screen.addLabel(look.font, "", {{counter.labelX, kLabelY}, kLabelScale}, kMiddleLeft);
        label->setFigures(Figures::Condensed);
        shown_.push_back({counter.currency, icon, label});
    }
    float end = options.frameX + frame->contentSize().width * options.frameScaleX / 2;
    // Runs from right to left, since a counter's room ends at the left edge of the icon after it.
    // For Honors in the default bar, a frame reaching past -326 gives -326 - 3 + 414 = 85.
    for (size_t index = shown_.size(); index-- > 0;) {
        const Counter& counter = options.counters[index];
        shown_[index].room = std::min(end, counter.end.value_or(end)) - kClearance - counter.labelX;
        end = counter.iconX - shown_[index].icon->contentSize().width * kIconScale.x / 2;
    }
    if (options.onShop)
        shopButton_ =
            addButton(screen.addMenu(options.shopZ), "IconShop.png", {{-616, 352}, {0.62f, 0.57f}}, options.onShop);
    // Must follow the loop above, because fitting reads the room that it sets.
    refresh();
}

void CurrencyBar::refresh() {
    for (const Shown& counter : shown_)
        refresh(counter.currency);
}

void CurrencyBar::refresh(Currency currency) {
    show(currency, Wallet::balance(currency));
}

void CurrencyBar::show(Currency currency, int amount) {
    const Shown* counter = find(currency);
    if (!counter) return;
    counter->label->setText(std::to_string(amount));
    // Comes after the text is set, as the fit depends on the new text's width.
    scaleBy(counter->label, fittedScale(*counter));
}

void CurrencyBar::pop(Currency currency, float delay) {
    const Shown* counter = find(currency);
    if (!counter) return;
    // The pointer into shown_ stays valid while the bar lives, because only the constructor adds
    // to that vector.
    counter->label->runAction(act::after(delay, [this, counter] {
        refresh(counter->currency);
        const Vec2 fitted = fittedScale(*counter);
        // Widens in proportion to the fit: a scale of 0.7 swells to 1.1, one narrowed to 0.35
        // swells to 0.55.
        const Vec2 swollen{fitted.x * kPopScale.x / kLabelScale.x, kPopScale.y};
        counter->label->runAction(
            act::sequence({scaleToDesign(kPopSeconds, swollen), scaleToDesign(kPopSeconds, fitted)}));
    }));
}

Vec2 CurrencyBar::fittedScale(const Shown& counter) {
    const float width = counter.label->contentSize().width;
    // Only the width gives way. A text 200 wide needs 140 at 0.7; with a room of 85 its scale
    // becomes 85 / 200 = 0.425.
    return {width * kLabelScale.x > counter.room ? counter.room / width : kLabelScale.x, kLabelScale.y};
}

const CurrencyBar::Shown* CurrencyBar::find(Currency currency) const {
    return findRow(shown_, &Shown::currency, currency);
}

Sprite* CurrencyBar::icon(Currency currency) const {
    const Shown* counter = find(currency);
    return counter ? counter->icon : nullptr;
}

Label* CurrencyBar::label(Currency currency) const {
    const Shown* counter = find(currency);
    return counter ? counter->label : nullptr;
}

}  // namespace qv
