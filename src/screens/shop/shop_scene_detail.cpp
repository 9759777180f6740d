// The panel that describes goods before they are bought.
#include "screens/shop/shop_scene.h"

namespace qv {
namespace {

constexpr int kDetailZ = 400;
constexpr float kRowY[] = {-20, -70, -120};
constexpr float kCaptionX = -140;  // Until a pack's detail moves them.

}  // namespace

// Creates the panel once with placeholder contents; ChangeDataDetail() refills the same nodes for
// each item shown. Contents go through addContent() so that the panel owns their coming and going.
void ShopScene::CreateItemDetail() {
    FoldingPanel* panel = add<FoldingPanel>({.picture = "BgDetailShop.png",
                                             .place = {{0, -12}, {1.1f, 1}, kDetailZ},
                                             .fold = FoldingPanel::Fold::ToNoWidth,
                                             .seconds = 0.15f,
                                             .live = StaysLive::everything(),
                                             .menuZ = 500});
    detail_.panel = panel;
    detail_.picture = panel->addContent(addSprite("RandomItem1.png", {.at = {0, 128}, .z = kDetailZ}));
    const Place text{.scale = {0.75f, 0.65f}, .z = kDetailZ};
    for (std::size_t index = 0; index < detail_.rows.size(); ++index) {
        DetailPanel::Row& row = detail_.rows[index];
        // Captions get their place here because most details do not move them; values and icons
        // are placed each time by ChangeDataDetail().
        row.caption =
            panel->addContent(addLabel(font::kGold, "", {{kCaptionX, kRowY[index]}, text.scale, text.z}, kMiddleLeft));
        row.value = panel->addContent(addLabel(font::kGreen, "", text, kMiddleLeft));
        row.icon = panel->addContent(addSprite("GemBar.png", {.z = kDetailZ}));
    }
    detail_.buyButton =
        panel->addContent(addButton(panel->menu(), "BuyItemBt.png", {{0, -190}}, [this] { BuyClick(); }));
    panel->addContent(
        addButton(panel->menu(), "Close-icon.png", {{180, 190}, {0.8f, 0.8f}}, [this] { CloseDetailClick(); }));
}

void ShopScene::showItemDetail(const GoodsDetail& detail) {
    ChangeDataDetail(detail);
    detail_.holdsPage = true;
    // Remembered because tab_ can change while the panel is open; TabClick() compares the two to
    // decide whether the panel may stay.
    detail_.onSwapPage = tab_ == ShopTab::Swap;
    // The rows are copied into the callback, since the detail passed in is a temporary of the
    // caller and may be gone when it runs.
    detail_.panel->open([this, rows = detail.rows] {
        for (std::size_t index = 0; index < rows.size(); ++index)
            detail_.rows[index].icon->setVisible(rows[index].icon.has_value());
        // On the swap page the Swap button takes its place.
        setShown(detail_.buyButton, tab_ != ShopTab::Swap);
    });
    refreshButtons();
}

void ShopScene::ChangeDataDetail(const GoodsDetail& detail) {
    detail_.picture->setPicture(detail.picture);
    for (std::size_t index = 0; index < detail.rows.size(); ++index) {
        const DetailRow& row = detail.rows[index];
        // The names bind to the members of Row by position; swapping caption and value there would
        // compile and mix up the two labels.
        const auto [caption, value, icon] = detail_.rows[index];
        const float y = kRowY[index];
        caption->setText(row.caption);
        if (row.captionX) placeAt(caption, {*row.captionX, y});
        if (row.font) value->setFont(row.font);
        value->setText(row.value);
        placeAt(value, {row.valueX, y});
        if (row.icon) icon->setPicture(currencyIcon(*row.icon));
        // Measured after the font and text are set, as both alter the width. The value is anchored
        // at its left edge: with valueX 0 and a content width of 100, the icon stands at 0 + 50 +
        // 60 = 110.
        placeAt(icon, {row.valueX + value->contentSize().width / 2 + 60, y + 4});
    }
}

void ShopScene::closeItemDetail() {
    // holdsPage may stay set after closing, because refreshButtons() heeds it only while the panel
    // is open.
    if (detail_.panel->isOpen()) detail_.panel->close();
    refreshButtons();
}

void ShopScene::CloseDetailClick() {
    sound::back();
    closeItemDetail();
}

}  // namespace qv
