// The eight cells that the pack, honor, point and item tabs share.
#include <fmt/core.h>

#include "screens/shop/shop_scene.h"

namespace qv {
namespace {

constexpr const char* kPlainCell = "BgItemShop.png";
constexpr const char* kSelectedCell = "BgItemShopSelect.png";

// The heights of a row's parts.
struct CellRow {
    float button;
    float picture;
    float amount;
    float bonus;
    float price;
    float priceIcon;
};

// Two rows of four columns make up the eight cells; raising kCellCount needs another row here, or
// rowOf() reads past the end.
constexpr CellRow kCellRows[] = {{120, 145, 194, 160, 30, 34}, {-140, -115, -66, -100, -228, -224}};
constexpr std::array<float, 4> kColumns{-420, -140, 140, 420};

float columnOf(int cell) {
    // The remainder gives the column and the quotient in rowOf() the row: cell 5 has column 1 (x
    // -140) and row 1 (button height -140).
    return kColumns[cell % kColumns.size()];
}

const CellRow& rowOf(int cell) {
    return kCellRows[cell / kColumns.size()];
}

}  // namespace

// Called by CreateMenu() once ShopMenu exists; CreateText() later adds the other parts of the same
// cells.
void ShopScene::createCellButtons() {
    for (int index = 0; index < kCellCount; ++index)
        cells_[index].ItemBt = addButton(ShopMenu, kPlainCell, {{columnOf(index), rowOf(index).button}, {1.2f, 1.2f}},
                                         [this, index] { ItemClick(index); });
}

void ShopScene::CreateText() {
    for (int index = 0; index < kCellCount; ++index) {
        Cell& cell = cells_[index];
        const float x = columnOf(index);
        const CellRow& y = rowOf(index);
        // The pictures, and the fonts of amount and price, are placeholders that fillCell()
        // replaces before it shows them.
        cell.picture = addSprite("RandomItem1.png", {{x, y.picture}, {0.8f, 0.8f}});
        cell.amount = addLabel(font::kGold, "", {{x, y.amount}, {0.9f, 0.7f}});
        cell.price = addLabel(font::kGreen, "", {{x, y.price}, {1, 0.8f}});
        cell.bonus = addLabel(font::kRed, "", {{x + 30, y.bonus}, {0.85f, 0.6f}});
        cell.priceIcon = addSprite("GemBar.png", {{x, y.priceIcon}});
        cell.soldOutBadge = addSprite("Expired.png", {{x, y.picture}, {0.9f, 0.9f}});
    }
}

void ShopScene::ResetShop() {
    // Hides every part, so that an amount, bonus or badge from the last tab cannot linger;
    // fillCell() then shows only what its offer uses.
    for (const Cell& cell : cells_)
        setShown({cell.ItemBt, cell.picture, cell.amount, cell.price, cell.bonus, cell.priceIcon, cell.soldOutBadge},
                 false);
}

// Clears the marks of both kinds of page, but not selectedCell_: ItemClick() sets that itself, and
// a tab change drops it in showOffers().
void ShopScene::ResetImageBt() {
    for (const Cell& cell : cells_)
        cell.ItemBt->setPicture(kPlainCell);
    swap_.selectionFrame->setVisible(false);
}

void ShopScene::showOffers() {
    ResetShop();
    // The index belongs to the old list, so it goes before the list is rebuilt; until another cell
    // is clicked, BuyClick() does nothing.
    selectedCell_.reset();
    offers_.clear();
    for (const Goods& goods : goodsOf(tab_))
        offers_.push_back(offerFor(goods, Heroes, Skills));
    // An offer's position is its cell, so a tab must not have more than kCellCount goods.
    for (int index = 0; index < std::ssize(offers_); ++index)
        fillCell(index);
}

void ShopScene::fillCell(int index) {
    const Cell& cell = cells_[index];
    const Offer& offer = offers_[index];
    const Goods& goods = *offer.goods;

    setShown({cell.ItemBt, cell.picture, cell.price, cell.priceIcon}, true);
    cell.picture->setPicture(goods.picture);
    cell.price->setFont(priceFont(offer.price.currency));
    cell.price->setText(std::to_string(offer.price.amount));
    // The horizontal places come from the goods themselves, while the heights depend on the cell's
    // row.
    placeAt(cell.price, {goods.priceX, rowOf(index).price});
    cell.priceIcon->setPicture(currencyIcon(offer.price.currency));
    placeAt(cell.priceIcon, {goods.iconX, rowOf(index).priceIcon});
    cell.soldOutBadge->setVisible(offer.soldOut);

    // Other kinds of goods have no amount to show and keep both labels hidden, as ResetShop() left
    // them.
    if (const auto* bundle = std::get_if<Bundle>(&goods.content)) {
        cell.amount->setVisible(true);
        cell.amount->setFont(bundle->currency == Currency::TeamKeys ? font::kPink : font::kGold);
        cell.amount->setText(std::to_string(bundle->amount));
        cell.bonus->setVisible(bundle->currency == Currency::Honors);
        cell.bonus->setText(fmt::format("+{}", bundle->bonus));
    }
}

void ShopScene::ItemClick(int index) {
    sound::click();
    // Runs before the new picture is set, or it would wipe out the mark of the cell just clicked.
    ResetImageBt();
    cells_[index].ItemBt->setPicture(kSelectedCell);
    selectedCell_ = index;
    // The index is within offers_ because refreshButtons() disables cells that have no offer.
    showItemDetail(describe(offers_[index]));
}

}  // namespace qv
