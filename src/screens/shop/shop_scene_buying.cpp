// Paying for goods, the message that answers it, and the opening of a random box.
#include "screens/shop/purchase.h"
#include "screens/shop/shop_scene.h"

namespace qv {
namespace {

constexpr int kRandomZ = 500;

// Only a show: the item was rolled when the box was paid for.
constexpr const char* kFlickerPictures[] = {
    "Scouter3Sao.png", "KiMeter2Sao.png", "Glove4Sao.png",   "Armor5Sao.png", "Boot2Sao.png",
    "Armor2Sao.png",   "KiMeter1Sao.png", "Glove3Sao.png",   "Boot5Sao.png",  "Earring5Sao.png",
    "Armor1Sao.png",   "Scouter1Sao.png", "KiMeter3Sao.png", "Armor3Sao.png", "Glove2Sao.png",
};

ActionPtr flicker() {
    Animation animation{.delayPerFrame = 0.1f};
    for (const char* picture : kFlickerPictures)
        animation.frames.push_back(pictures::file(picture));
    return act::repeat(act::animate(std::move(animation)), 2);
}

ActionPtr bounce() {
    return act::sequence({scaleToDesign(0.5f, {1.2f, 1.2f}), scaleToDesign(0.4f, {0.8f, 0.8f}),
                          scaleToDesign(0.5f, {1.1f, 1.1f}), scaleToDesign(0.4f, {1, 1})});
}

}  // namespace

void ShopScene::CreateMessage() {
    MessageBox::Options options = MessageBox::centred(0, 490);
    options.iconPulses = false;
    message_ = add<MessageBox>(options);
}

void ShopScene::CreateRandomItem() {
    // The button lies behind the panel, so that only the picture is seen.
    FoldingPanel* panel = add<FoldingPanel>(
        {.picture = "BgItemSuccess.png", .place = {.z = kRandomZ}, .seconds = 0.15f, .menuZ = kRandomZ - 1});
    random_.panel = panel;
    panel->addContent(addSprite("BlackSceen.png", {.scale = {1.4f, 1.4f}, .z = 450}));
    random_.picture = panel->addContent(addSprite("RandomItem1.png", {.z = kRandomZ}));
    panel->addContent(addLabel(font::kGold, "Item Random", {{0, 140}, {0.9f, 0.8f}, kRandomZ}));
    panel->addContent(addLabel(font::kGold, "Tap To Random", {{0, -140}, {0.9f, 0.8f}, kRandomZ}));
    random_.button = panel->addContent(addButton(panel->menu(), "RandomItem1.png", {}, [this] { RandomItemClick(); }));
}

void ShopScene::BuyClick() {
    if (!selectedCell_) return;
    const Offer offer = offers_[*selectedCell_];
    const Purchase purchase = buy(offer);
    currencies_->refresh();
    sound::effect(purchase.sale == Sale::Done ? "PaidCoin.mp3" : "Warning.mp3");
    if (purchase.sale == Sale::Failed) return;
    if (purchase.sale == Sale::CannotAfford) {
        if (offer.price.currency == Currency::Gems)
            showMessenge("Not Enough Gems !!!", "Get More Gems?");
        else
            showMessenge("Not Enough Honors !!!", "Buy More Honors?");
        return;
    }

    if (tab_ == ShopTab::Packs) {
        // One pack changes the price of others, or sells them out.
        readSave();
        showOffers();
    }
    Callback openBox;
    if (std::holds_alternative<RandomBox>(offer.goods->content))
        openBox = [this, box = offer.goods->picture, prize = purchase.item->ItemImage] { showItemRandom(box, prize); };
    closeItemDetail();
    showMessenge("Buy Item Success !", "", std::move(openBox));
}

void ShopScene::showMessenge(std::string title, std::string text, Callback then) {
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
    random_.picture->setPicture(boxPicture);
    random_.prizePicture = std::move(prizePicture);
    random_.panel->open();
}

void ShopScene::RandomItemClick() {
    sound::effect("MixItem.mp3");
    random_.button->setEnabled(false);
    const auto reveal = [this] { random_.picture->setPicture(random_.prizePicture); };
    random_.picture->runAction(
        act::sequence({flicker(), act::call(reveal), bounce(), act::after(1, [this] { random_.panel->close(); })}));
}

}  // namespace qv
