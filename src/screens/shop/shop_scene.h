// The shop: four tabs that share eight cells of goods, a page that swaps shards for items, and three pop-ups.
//
// The handlers change the state and then call refreshButtons(), which alone decides which tabs, cells and swap buttons
// are enabled. What each pop-up leaves live is said where it is built:
// - the detail panel leaves the screen to refreshButtons(): the page behind is dead until a refusal is confirmed or a
//   swap is made, and the close button stays live;
// - the message leaves the tab bar live, as it was when the message opened: a tab can be changed under the message
//   that follows a purchase. The cells, the close button, the swap page and the detail panel behind are dead;
// - the random box leaves nothing live.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "common/currency_bar.h"
#include "common/message_box.h"
#include "common/roulette.h"
#include "screens/shop/goods_detail.h"

namespace qv {

class ShopScene : public Screen {
public:
    // Any mode that names no other tab opens the packs.
    static Scene* createScene(ShopMode mode) { return sceneWith<ShopScene>(mode); }
    explicit ShopScene(ShopMode mode) : ShopShows(mode) {}
    bool init() override;

private:
    static constexpr int kCellCount = 8;

    // A tab's button, and the operations by which it is chosen and shown.
    struct TabButton {
        ShopTab tab;
        const char* picture;
        float x;
        void (ShopScene::*click)();
        void (ShopScene::*show)();
    };
    // In the order of ShopTab.
    static const std::array<TabButton, 5> kTabButtons;

    struct Cell {
        MenuItem* ItemBt = nullptr;
        Sprite* picture = nullptr;
        Label* amount = nullptr;
        Label* price = nullptr;
        Label* bonus = nullptr;
        Sprite* priceIcon = nullptr;
        Sprite* soldOutBadge = nullptr;
    };

    struct DetailPanel {
        struct Row {
            Label* caption = nullptr;
            Label* value = nullptr;
            Sprite* icon = nullptr;
        };

        FoldingPanel* panel = nullptr;
        Sprite* picture = nullptr;
        std::array<Row, 3> rows;
        MenuItem* buyButton = nullptr;
        // Whether it keeps the page behind it dead, which it does until a refusal is confirmed or a swap is made.
        bool holdsPage = false;
        bool onSwapPage = false;  // Opened there, where the Swap button takes the place of Buy.
    };

    struct SwapPage {
        std::vector<Node*> nodes;  // All that comes and goes with the page.
        std::array<MenuItem*, kShardSwaps.size()> rows{};
        std::array<Label*, ShardCounts().size()> counts{};
        MenuItem* result = nullptr;
        Sprite* selectionFrame = nullptr;
        int chosen = 0;
    };

    // The screen and its tabs: shop_scene.cpp.
    void CreateBackground();
    void CreateMenu();
    void CreateShop();
    // False, keeping what was read before, where the save could not be read.
    bool readSave();
    // That the save cannot be read; its answer leads home, as the close button does.
    void tellShopUnread();
    // The save's notices stand below the detail and the swap button, which give way to them until refreshButtons().
    void makeRoomForNotice();
    void TabClick(ShopTab tab);
    void PackShopClick() { TabClick(ShopTab::Packs); }
    void HonorShopClick() { TabClick(ShopTab::Honors); }
    void PointShopClick() { TabClick(ShopTab::Points); }
    void ItemShopClick() { TabClick(ShopTab::Items); }
    void SwapShopClick() { TabClick(ShopTab::Swap); }
    void CloseClick();
    void showTab(ShopTab tab);
    void PackShopShow() { showTab(ShopTab::Packs); }
    void HonorShopShow() { showTab(ShopTab::Honors); }
    void PointShopShow() { showTab(ShopTab::Points); }
    void ItemShopShow() { showTab(ShopTab::Items); }
    void SwapShopShow() { showTab(ShopTab::Swap); }
    void showTabOf(ShopTab tab) { (this->*kTabButtons[static_cast<int>(tab)].show)(); }
    void refreshButtons();

    // The cells: shop_scene_catalogue.cpp.
    void createCellButtons();
    void CreateText();
    void ResetShop();
    void ResetImageBt();
    void showOffers();
    void fillCell(int index);
    void ItemClick(int index);

    // The detail panel: shop_scene_detail.cpp.
    void CreateItemDetail();
    void showItemDetail(const GoodsDetail& detail);
    void ChangeDataDetail(const GoodsDetail& detail);
    void closeItemDetail();
    void CloseDetailClick();

    // Paying, the message and the random boxes: shop_scene_buying.cpp.
    void CreateMessage();
    void CreateRandomItem();
    void BuyClick();
    // The tab bar under the message stays as it is, unless `holdsTabs`.
    void showMessenge(std::string title, std::string text = {}, Callback then = {}, bool holdsTabs = false);
    void okClick();
    void showItemRandom(std::string_view boxPicture, std::string prizePicture);
    void RandomItemClick();

    // The shard swap: shop_scene_swap.cpp.
    void CreateSwapShop();
    void ShowSwapShop(bool shown);
    void EnableSwapItemClick(bool enabled);
    void ChangeSwapData();
    void SwapRowClick(int row);
    void SwapDetailClick();
    void SwapClick();

    ShopMode ShopShows;
    ShardCounts Shards{};
    std::vector<DataHero> Heroes;
    std::vector<DataSkill> Skills;

    ShopTab tab_ = ShopTab::Packs;
    std::vector<Offer> offers_;  // Of the tab on show, by cell.
    std::optional<int> selectedCell_;

    Menu* TabMenu = nullptr;
    Menu* ShopMenu = nullptr;
    Menu* TopMenu = nullptr;
    MenuItem* SwapBt = nullptr;
    std::vector<MenuItem*> tabButtons_;  // By tab.
    std::array<Cell, kCellCount> cells_;
    CurrencyBar* currencies_ = nullptr;
    MessageBox* message_ = nullptr;
    bool messageHoldsTabs_ = false;
    DetailPanel detail_;
    RandomItemBox* randomBox_ = nullptr;
    std::string prizePicture_;  // Of the item in the box, which the player owns already.
    SwapPage swap_;
};

}  // namespace qv
