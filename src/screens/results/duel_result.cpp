#include "screens/results/duel_result.h"

#include "common/advert_block.h"
#include "data/database.h"
#include "data/saved.h"

namespace qv {
namespace {

// When a dropped currency reaches its counter.
constexpr float kDropDelay = 1.3f;

}  // namespace

bool DuelResult::init() {
    const settings::Batch batch;
    const Connection db;
    const bool won = saved::winGame.get();
    const int stars = saved::winStar.get();
    const auto heroes = db->GetDataHero();
    const DataHero* fighter = findRow(heroes, &DataHero::HeroName, saved::lastHero.get());
    if (fighter) hero = *fighter;

    createFrame({.picture = LoadData(), .riseFrom = -220, .bar = CurrencyBar::allCurrencies(1.6f)});
    CreateText();
    if (fighter)
        db->Execute(
            won ? "UPDATE DataHero SET Win = Win + 1 WHERE ID = ?" : "UPDATE DataHero SET Lose = Lose + 1 WHERE ID = ?",
            {hero.ID});
    ChangeData(won, stars);
    Effect(won, stars);
    addAdvertBlock(*this);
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

void DuelResult::grant(bool won, Reward reward, int dropRange) {
    Wallet::add(Currency::Honors, reward.honors);
    Wallet::add(Currency::Points, reward.points);
    lbHonorsEarned->setText(std::to_string(reward.honors));
    if (!won) return;

    lbPointsEarned->setText(std::to_string(reward.points));
    switch (rollDrop(dropRange)) {
        case Drop::Item: dropItem(); break;
        case Drop::TeamKey: dropCurrency(Currency::TeamKeys, 1, "ItemKey.png"); break;
        case Drop::RaidTicket: dropCurrency(Currency::RaidTickets, 1, "RaidShop.png"); break;
        case Drop::Gems:
            dropCurrency(Currency::Gems, kGemsDropped, "GemShop1.png");
            lbDropAmount->runAction(act::sequence({act::delay(kDropDelay), reveal({1, 0.9f})}));
            break;
        case Drop::Nothing: break;
    }
}

void DuelResult::dropCurrency(Currency currency, int amount, std::string_view picture) {
    Wallet::add(currency, amount);
    showDrop(picture);
    pulseCounter(currency, kDropDelay);
}

bool DuelResult::CreateItem(const DataItem& item) {
    if (!storeItem(item)) return false;
    showDrop(item.ItemImage);
    return true;
}

void DuelResult::showDrop(std::string_view picture) {
    dropSprite->setPicture(picture);
    dropSprite->setVisible(true);
}

void DuelResult::ShowResultPanels(bool won) {
    constexpr Vec2 kIconScale{0.75f, 0.75f};
    if (won) {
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
