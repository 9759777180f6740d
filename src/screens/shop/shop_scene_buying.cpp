// Paying for goods, the message that answers it, and the opening of a random box.
#include "common/save_notices.h"
#include "screens/shop/purchase.h"
#include "screens/shop/shop_scene.h"

namespace qv {
namespace {

// Only a show: the item was rolled when the box was paid for.
ActionPtr flicker() {
    return roulette({"Scouter3Sao.png", "KiMeter2Sao.png", "Glove4Sao.png", "Armor5Sao.png", "Boot2Sao.png",
                     "Armor2Sao.png", "KiMeter1Sao.png", "Glove3Sao.png", "Boot5Sao.png", "Earring5Sao.png",
                     "Armor1Sao.png", "Scouter1Sao.png", "KiMeter3Sao.png", "Armor3Sao.png", "Glove2Sao.png"},
                    0.1f, 2);
}

}  // namespace

// The tabs, where they answer under the message, are drawn above it.
void ShopScene::CreateMessage() {
    MessageBox::Options options = MessageBox::centred(0, 490, StaysLive::menus({TabMenu}));
    options.iconPulses = false;
    message_ = add<MessageBox>(options);
}

void ShopScene::CreateRandomItem() {
    randomBox_ = add<RandomItemBox>({.onTap = [this] { RandomItemClick(); }, .live = StaysLive::nothing()});
}

void ShopScene::BuyClick() {
    if (!selectedCell_) return;
    const Offer offer = offers_[*selectedCell_];
    const Purchase purchase = buy(offer);
    currencies_->refresh();
    sound::effect(purchase.sale == Sale::Done ? "PaidCoin.mp3" : "Warning.mp3");
    if (purchase.sale == Sale::SoldOut) return;
    if (purchase.sale == Sale::NotStored) {
        makeRoomForNotice();
        return tellRefused(*this, Refusal::Purchase, [this] { refreshButtons(); });
    }
    if (purchase.sale == Sale::CannotAfford) {
        if (offer.price.currency == Currency::Gems)
            showMessenge("Not Enough Gems !!!", "Get More Gems?");
        else
            showMessenge("Not Enough Honors !!!", "Buy More Honors?");
        return;
    }

    Callback then;
    if (std::holds_alternative<RandomBox>(offer.goods->content))
        then = [this, box = offer.goods->picture, prize = purchase.item->ItemImage] { showItemRandom(box, prize); };
    // One pack changes the price of others, or sells them out: packs that cannot be read again cannot be shown.
    if (tab_ == ShopTab::Packs && readSave())
        showOffers();
    else if (tab_ == ShopTab::Packs)
        then = [this] { tellShopUnread(); };
    closeItemDetail();
    showMessenge("Buy Item Success !", "", std::move(then));
}

void ShopScene::showMessenge(std::string title, std::string text, Callback then, bool holdsTabs) {
    messageHoldsTabs_ = holdsTabs;
    message_->show({.title = std::move(title), .text = std::move(text), .onOk = [this, then = std::move(then)] {
                        okClick();
                        if (then) then();
                    }});
    refreshButtons();
}

void ShopScene::okClick() {
    sound::click();
    detail_.holdsPage = false;
    refreshButtons();
}

void ShopScene::showItemRandom(std::string_view boxPicture, std::string prizePicture) {
    prizePicture_ = std::move(prizePicture);
    randomBox_->show(boxPicture);
}

void ShopScene::RandomItemClick() {
    sound::effect("MixItem.mp3");
    randomBox_->reveal(flicker(), [this] { return prizePicture_; });
}

}  // namespace qv
