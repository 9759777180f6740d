#include "common/currency_bar.h"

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

}  // namespace

const char* currencyIcon(Currency currency) {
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
    screen.addSprite("BarShop.png", {{options.frameX, kIconY}, {options.frameScaleX, 0.9f}});
    for (const Counter& counter : options.counters) {
        const Look& look = kLooks[static_cast<int>(counter.currency)];
        Sprite* icon = screen.addSprite(look.icon, {{counter.iconX, kIconY}, {0.7f, 0.7f}});
        Label* label = screen.addLabel(look.font, "", {{counter.labelX, kLabelY}, {0.7f, 0.6f}}, kMiddleLeft);
        shown_.push_back({counter.currency, icon, label});
    }
    if (options.onShop)
        shopButton_ =
            addButton(screen.addMenu(options.shopZ), "IconShop.png", {{-616, 352}, {0.62f, 0.57f}}, options.onShop);
    refresh();
}

void CurrencyBar::refresh() {
    for (const Shown& counter : shown_)
        refresh(counter.currency);
}

void CurrencyBar::refresh(Currency currency) {
    if (Label* amount = label(currency)) amount->setText(std::to_string(Wallet::balance(currency)));
}

Sprite* CurrencyBar::icon(Currency currency) const {
    const Shown* counter = findRow(shown_, &Shown::currency, currency);
    return counter ? counter->icon : nullptr;
}

Label* CurrencyBar::label(Currency currency) const {
    const Shown* counter = findRow(shown_, &Shown::currency, currency);
    return counter ? counter->label : nullptr;
}

}  // namespace qv
