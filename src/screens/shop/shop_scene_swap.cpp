// The page that swaps shards for an item of eight stars.
#include <fmt/core.h>

#include "common/save_notices.h"
#include "screens/shop/purchase.h"
#include "screens/shop/shop_scene.h"

namespace qv {
namespace {

Vec2 placeOfRow(int row) {
    // Rows run from left to right, 200 apart: row 0 is at x -500, row 2 at -100.
    return {-500 + 200 * static_cast<float>(row), 140};
}

std::string pictureOfRow(int row) {
    // The item is made only for the name of its picture; nothing is stored.
    return CreateItem(kShardSwaps[row].gear).ItemImage;
}

}  // namespace

void ShopScene::CreateSwapShop() {
    // Registers a node with the page and hands it back, so that it can be created, listed and kept
    // in one expression. ShowSwapShop() switches whatever is listed.
    const auto onPage = [this](auto* node) {
        swap_.nodes.push_back(node);
        return node;
    };
    for (int row = 0; row < std::ssize(swap_.rows); ++row)
        swap_.rows[row] = onPage(addButton(ShopMenu, pictureOfRow(row), {placeOfRow(row), {0.75f, 0.75f}},
                                           [this, row] { SwapRowClick(row); }));
    swap_.result =
        onPage(addButton(ShopMenu, pictureOfRow(swap_.chosen), {{-480, -160}}, [this] { SwapDetailClick(); }));
    // Left out of the page's nodes on purpose: showing the page must not show the frame, which
    // appears when a row is clicked and goes with ResetImageBt().
    swap_.selectionFrame = hidden(addSprite("ItemSelected.png", {placeOfRow(swap_.chosen), {0.76f, 0.76f}, 300}));
    onPage(addSprite("HalfArrow.png", {{-280, -150}}));
    for (int shard = 0; shard < std::ssize(swap_.counts); ++shard) {
        const float x = -100 + 200 * static_cast<float>(shard);
        // The picture names count from 1, the array from 0.
        onPage(addSprite(fmt::format("Shard{}.png", shard + 1), {{x, -140}, {0.7f, 0.7f}}));
        swap_.counts[shard] = onPage(addLabel(font::kGold, "", {{x, -240}, {0.7f, 0.6f}}));
    }
}

void ShopScene::ShowSwapShop(bool shown) {
    for (Node* node : swap_.nodes)
        node->setVisible(shown);
    if (shown) ChangeSwapData();
}

void ShopScene::EnableSwapItemClick(bool enabled) {
    for (MenuItem* row : swap_.rows)
        row->setEnabled(enabled);
}

void ShopScene::ChangeSwapData() {
    const int cost = kShardSwaps[swap_.chosen].cost;
    for (std::size_t shard = 0; shard < Shards.size(); ++shard) {
        // One cost applies to every kind of shard. With a cost of 10, holding 7 reads "7/10" in
        // red and holding 10 reads "10/10" in gold.
        swap_.counts[shard]->setFont(Shards[shard] < cost ? font::kRed : font::kGold);
        swap_.counts[shard]->setText(fmt::format("{}/{}", Shards[shard], cost));
    }
    swap_.result->setPicture(pictureOfRow(swap_.chosen));
}

void ShopScene::SwapRowClick(int row) {
    sound::effect("SelectUpGrade.mp3");
    // Closed before the choice changes, so that the panel does not go on describing the former
    // item.
    closeItemDetail();
    swap_.chosen = row;
    swap_.selectionFrame->setVisible(true);
    placeAt(swap_.selectionFrame, placeOfRow(row));
    ChangeSwapData();
}

void ShopScene::SwapDetailClick() {
    sound::click();
    showItemDetail(describe(kShardSwaps[swap_.chosen]));
}

void ShopScene::SwapClick() {
    const Sale sale = swapShards(kShardSwaps[swap_.chosen]);
    sound::effect(sale == Sale::Done ? "UpCLass.mp3" : "Warning.mp3");
    if (sale == Sale::Unread) return tellShopUnread();
    if (sale == Sale::NotStored) {
        makeRoomForNotice();
        return tellRefused(*this, Refusal::Swap, [this] { refreshButtons(); });
    }
    // Read again after a success and after a refusal alike: swapShards() judged by the stored
    // counts, and the ones on the page may be older.
    const std::optional<ShardCounts> shards = storedShards();
    if (!shards) return tellShopUnread();
    Shards = *shards;
    ChangeSwapData();
    // The last argument also disables the tab bar until the message is confirmed.
    if (sale == Sale::CannotAfford) showMessenge("Not Enough Shard Item To Swap", {}, {}, true);
    // The panel stays open after a swap, but the rows and tabs behind it come back to life with
    // the refresh below.
    if (sale == Sale::Done) detail_.holdsPage = false;
    refreshButtons();
}

}  // namespace qv
