// What the four result screens share: the backdrop, the title and stars with their entrance, the two column headings,
// the currency bar and the close button. A screen shows the outcome that was stored when the fight ended, and stores
// nothing of it; its counters show the balances from before the pay until the reveal.
#pragma once

#include <array>

#include "common/currency_bar.h"
#include "screens/results/outcome.h"

namespace qv {

class ResultScreen : public Screen {
protected:
    struct Frame {
        std::string_view picture;
        float riseFrom;  // The height at which the title and the stars start.
        CurrencyBar::Options bar;
    };

    // The counters show `before` until they pulse.
    void createFrame(const Frame& frame, const Balances& before);
    // The title entry and the reveal: sets the title and stars of the outcome, brings in the title, then the stars,
    // then calls ShowResultPanels().
    void Effect(bool won, int stars);
    // After `delay` the counter shows the balance and swells for a moment.
    void pulseCounter(Currency currency, float delay);

    // A node that waits to be revealed: transparent and of no size.
    Sprite* addUnrevealed(std::string_view picture, Vec2 at);
    Label* addUnrevealed(std::string_view font, std::string_view text, Vec2 at);
    static ActionPtr reveal(Vec2 scale, float seconds = 0.4f);

    virtual void ShowResultPanels(bool won) = 0;
    // Opens the mode's map.
    virtual void leave() = 0;

    // So that the outcome cannot be applied again.
    static void clearOutcome();
    // Unless the result and its pay were both stored, tells the player what the save did not take: the result and its
    // pay, so that nothing was paid or spent, or the pay alone.
    void tellUnsaved(bool stored, bool paid);

    MenuItem* btClose = nullptr;

private:
    void ShowResultStars(bool won);
    void CloseClick();

    Sprite* titleSprite = nullptr;
    std::array<Sprite*, 3> starSprites{};
    CurrencyBar* bar = nullptr;
};

}  // namespace qv
