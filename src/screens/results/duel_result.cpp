/*
 * Shows the stored outcome of a duel, taking it once and building the panels from it unrevealed.
 * The texts and pictures are filled in before the effect starts, and ShowResultPanels() then
 * reveals them, with points and a drop only after a win.
 */
#include "screens/results/duel_result.h"

#include "common/advert_block.h"
#include "data/database.h"

namespace qv {
namespace {

// When a dropped currency reaches its counter.
constexpr float kDropDelay = 1.3f;

}  // namespace

bool DuelResult::init() {
    const Connection keptOpen;
    // Must come before the frame, whose currency bar is given the balances from before the pay.
    // Taking the outcome empties the kept one; if none is kept, it is settled now from the saved
    // result.
    outcome = takeDuelOutcome(mode());
    createFrame({.picture = LoadData(), .riseFrom = -220, .bar = CurrencyBar::allCurrencies(1.6f)}, outcome.before);
    CreateText();
    fillPanels();
    Effect(outcome.won, outcome.stars);
    addAdvertBlock(*this);
    tellUnsaved(outcome.stored, outcome.paid);
    return true;
}

void DuelResult::CreateText() {
    dropSprite = hidden(addUnrevealed("Glove7Sao.png", {460, -20}));
    honorsIcon = addUnrevealed("HonorShop1.png", {-460, 20});
    pointsIcon = addUnrevealed("PointShop1.png", {-460, -160});
    lbHonorsEarned = addUnrevealed(font::kGold, "", {-460, 60});
    lbDropAmount = addUnrevealed(font::kGold, std::to_string(kGemsDropped), {460, 40});
    lbPointsEarned = addUnrevealed(font::kGreen, "", {-460, -120});
}

void DuelResult::fillPanels() {
    lbHonorsEarned->setText(std::to_string(outcome.reward.honors));
    // After a loss the points and the drop stay unrevealed, so only the honors need a text.
    if (!outcome.won) return;

    lbPointsEarned->setText(std::to_string(outcome.reward.points));
    switch (outcome.drop) {
        case Drop::Item: showItem(); break;
        case Drop::TeamKey: showCurrency(Currency::TeamKeys, "ItemKey.png"); break;
        case Drop::RaidTicket: showCurrency(Currency::RaidTickets, "RaidShop.png"); break;
        case Drop::Gems:
            showCurrency(Currency::Gems, "GemShop1.png");
            // The amount is revealed just when the gems counter pulses, 1.3 s in. Other drops
            // leave this label unrevealed, as its text is the number of gems.
            lbDropAmount->runAction(act::sequence({act::delay(kDropDelay), reveal({1, 0.9f})}));
            break;
        case Drop::Nothing: break;
    }
}

void DuelResult::showCurrency(Currency currency, std::string_view picture) {
    showDrop(picture);
    pulseCounter(currency, kDropDelay);
}

void DuelResult::showDrop(std::string_view picture) {
    dropSprite->setPicture(picture);
    dropSprite->setVisible(true);
}

void DuelResult::ShowResultPanels(bool won) {
    constexpr Vec2 kIconScale{0.75f, 0.75f};
    if (won) {
        // Runs even when nothing dropped: the sprite is then still invisible, since only
        // showDrop() makes it visible.
        dropSprite->runAction(reveal({1, 1}));
        pointsIcon->runAction(reveal(kIconScale));
        lbPointsEarned->runAction(reveal({1.05f, 0.9f}));
        pulseCounter(Currency::Points, 0);
    }
    honorsIcon->runAction(reveal(kIconScale));
    lbHonorsEarned->runAction(reveal({1, 0.9f}));
    pulseCounter(Currency::Honors, 0);
}

void DuelResult::leave() {
    clearOutcome();
    openMap();
}

}  // namespace qv
