// Buying the selected hero: its prices, the payment, and the message for a balance that is short.
#include "common/currency_bar.h"
#include "common/message_box.h"
#include "common/save_notices.h"
#include "data/database.h"
#include "data/payment.h"
#include "screens/roster/character_scene.h"
#include "screens/roster/hero_store.h"

namespace qv {

void CharacterScene::UnlockHeroClick() {
    constexpr Vec2 kOnlyRow{-490, 120};
    sound::click();
    const HeroOffer* offer = findOffer(heroName_);
    if (!offer) return;
    if (guideStep_ == GuideStep::UnlockHero) guidePurchase();
    setShown(unlockButton_, false);
    gemRow_.showAt(offer->gemsOnly ? kOnlyRow : kGemRow, offer->gemPrice);
    if (!offer->gemsOnly) honorRow_.showAt(kHonorRow, offer->honorPrice);
}

void CharacterScene::BuyGemHeroClick() {
    buyHero(Currency::Gems, &HeroOffer::gemPrice, "Not Enough Gems !!!", "Buy More Gems ?");
}

void CharacterScene::BuyCoinHeroClick() {
    buyHero(Currency::Honors, &HeroOffer::honorPrice, "Not Enough Honor !!!", "Buy More Honor?");
}

void CharacterScene::buyHero(Currency currency, int HeroOffer::*price, const char* shortage, const char* question) {
    const int amount = findOffer(heroName_)->*price;
    if (!Wallet::canAfford(currency, amount)) {
        sound::effect("Warning.mp3");
        showMessenge(shortage, question);
        return;
    }
    // A purchase made with the other price from under the shortage message answers it, whether or not it is stored, so
    // that whatever it ends in (its refusal, a notice of the save) is the one panel open.
    endShortageMessage();
    const Payment paid = payFor(currency, amount, [&](Database&) { return grantHero(heroName_); });
    currencyBar_->refresh(currency);
    if (!goodsStored(paid)) {
        sound::effect("Warning.mp3");
        return tellRefused(*this, Refusal::Purchase);
    }

    const settings::Batch batch;
    sound::effect("PaidCoin.mp3");
    auto heroes = Connection()->GetDataHero();
    if (!heroes) return tellRosterUnread();
    roster_.heroes = std::move(*heroes);
    ClearIsHero();
    CheckHero();
    if (guideStep_ == GuideStep::UnlockHero) {
        advanceGuide(GuideStep::SelectHero);
        SetTutorial();
    }
}

void CharacterScene::ClearIsHero() {
    gemRow_.hide();
    honorRow_.hide();
}

// The roster icons stay disabled after it, until a page change or the select button enables them again.
void CharacterScene::showMessenge(const char* title, const char* text) {
    enableSelectButton(false);
    EnableItemClick(false);
    message_->show(
        {.title = title, .text = text, .onOk = [this] { okClick(); }, .onCancel = [this] { cancelClick(); }});
}

// As OK does, without its sound.
void CharacterScene::endShortageMessage() {
    if (!message_->isOpen()) return;
    message_->close();
    enableSelectButton(true);
}

// It stays dead under the shortage message, which deadens by itself the rest that must wait for it.
void CharacterScene::enableSelectButton(bool on) {
    selectHeroButton_->setEnabled(on && guideStep_ != GuideStep::UnlockHero);
}

void CharacterScene::okClick() {
    sound::click();
    enableSelectButton(true);
}

void CharacterScene::cancelClick() {
    sound::back();
    enableSelectButton(true);
    ClearIsHero();
    CheckHero();
    if (guideStep_ == GuideStep::UnlockHero) guideUnlock();
}

}  // namespace qv
