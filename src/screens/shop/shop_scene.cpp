/*
 * Builds the shop screen, switches its tabs and decides which of its buttons are live. init()
 * reads the save and creates the parts, then opens the first tab through kTabButtons. A tab click
 * goes through TabClick() and showTabOf() to showTab(), which refills the cells, shows or hides
 * the swap page and ends in refreshButtons(). The handlers in the other parts of the class share
 * tab_, offers_, detail_ and message_ with it, and call refreshButtons() after they change them.
 */
#include "screens/shop/shop_scene.h"

#include "common/advert_block.h"
#include "common/save_notices.h"
#include "data/database.h"
#include "engine/log.h"
#include "screens/shop/purchase.h"

namespace qv {
namespace {

constexpr Vec2 kSwapOnPage{0, -10};
// The same spot as the Buy button in the detail panel, which is hidden on the swap page.
constexpr Vec2 kSwapInDetail{0, -190};

ShopTab firstTab(ShopMode mode) {
    switch (mode) {
        case ShopMode::Honors: return ShopTab::Honors;
        case ShopMode::Points: return ShopTab::Points;
        case ShopMode::Items: return ShopTab::Items;
        default: return ShopTab::Packs;
    }
}

}  // namespace

// showTabOf() and refreshButtons() use a ShopTab as an index here and in tabButtons_, so an entry
// out of order would open or hide the wrong tab.
const std::array<ShopScene::TabButton, 5> ShopScene::kTabButtons{{
    {ShopTab::Packs, "PackShopBt.png", -355, &ShopScene::PackShopClick, &ShopScene::PackShopShow},
    {ShopTab::Honors, "HonorShopBt.png", -141, &ShopScene::HonorShopClick, &ShopScene::HonorShopShow},
    {ShopTab::Points, "PointShopBt.png", 72, &ShopScene::PointShopClick, &ShopScene::PointShopShow},
    {ShopTab::Items, "ItemShopBt.png", 284, &ShopScene::ItemShopClick, &ShopScene::ItemShopShow},
    {ShopTab::Swap, "SwapBt.png", 497, &ShopScene::SwapShopClick, &ShopScene::SwapShopShow},
}};

bool ShopScene::init() {
    // After a failed read only the background and the notice are made, so the panel, the menus and
    // the cells stay null.
    if (!readSave()) {
        addSprite("BgSceen.png", {});
        tellShopUnread();
        return true;
    }
    logDebug("ShopShows====={}", static_cast<int>(ShopShows));
    CreateBackground();
    CreateMenu();
    CreateText();
    CreateShop();
    CreateItemDetail();
    CreateMessage();
    CreateRandomItem();
    CreateSwapShop();
    // Comes after all the Create calls, because refreshButtons() uses the panel, the message, the
    // cells and the swap rows without testing them for null.
    showTabOf(firstTab(ShopShows));
    addAdvertBlock(*this);
    return true;
}

bool ShopScene::readSave() {
    const Connection db;
    const auto shards = storedShards();
    // Read into locals and moved over only when all three reads worked, so that offers are not
    // worked out from a mixture of old and new tables.
    auto heroes = db->GetDataHero();
    auto skills = db->GetDataSkill();
    if (!shards || !heroes || !skills) return false;
    Shards = *shards;
    Heroes = std::move(*heroes);
    Skills = std::move(*skills);
    return true;
}

void ShopScene::tellShopUnread() {
    makeRoomForNotice();
    tellUnread(*this, "The Shop Cannot Be Shown", openHome);
}

void ShopScene::makeRoomForNotice() {
    // Null only when init() gave up early; then there is no swap button to hide either.
    if (!detail_.panel) return;
    closeItemDetail();
    // Has to follow closeItemDetail(), whose refreshButtons() would show the button again on the
    // swap page.
    setShown(SwapBt, false);
}

void ShopScene::CreateBackground() {
    addSprite("BgSceen.png", {});
    addSprite("BgHeroSelect.png", {{4, 50}, {1.35f, 1}});
    addSprite("BgBarShop.png", {{0, 286}});
    swap_.nodes.push_back(addSprite("BgSwap.png", {{0, 140}, {1, 0.9f}}));
    swap_.nodes.push_back(addSprite("BgSwap.png", {{0, -162}, {1, 0.96f}}));
}

void ShopScene::CreateMenu() {
    TabMenu = addMenu();
    ShopMenu = addMenu();
    TopMenu = addMenu(500);
    // Each handler keeps a reference to its table entry, which is static and so outlives the
    // scene.
    for (const TabButton& button : kTabButtons)
        tabButtons_.push_back(
            addButton(TabMenu, button.picture, {{button.x, 289}}, [this, &button] { (this->*button.click)(); }));
    SwapBt = addButton(TopMenu, "SwapsBt.png", {kSwapOnPage, {0.85f, 0.9f}}, [this] { SwapClick(); });
    createCellButtons();
    addCloseButton(ShopMenu, [this] { CloseClick(); });
}

void ShopScene::CreateShop() {
    currencies_ = add<CurrencyBar>(CurrencyBar::allCurrencies(1.55f));
}

// An open detail stays over the new tab, with no cell chosen, unless it belongs to the other kind of page: the swap
// page's detail swaps with its own button, the catalogue's buys.
void ShopScene::TabClick(ShopTab tab) {
    sound::click();
    if (detail_.onSwapPage != (tab == ShopTab::Swap)) closeItemDetail();
    ResetImageBt();
    showTabOf(tab);
}

void ShopScene::CloseClick() {
    sound::back();
    openHome();
}

void ShopScene::showTab(ShopTab tab) {
    // Set first, because showOffers() and refreshButtons() both read it.
    tab_ = tab;
    showOffers();
    ShowSwapShop(tab == ShopTab::Swap);
    refreshButtons();
}

void ShopScene::refreshButtons() {
    const bool detailOpen = detail_.panel->isOpen();
    // An open panel alone does not block the page: okClick() and a finished swap clear holdsPage
    // while the panel may stay open.
    const bool pageLive = !(detailOpen && detail_.holdsPage);
    // messageHoldsTabs_ keeps its value after the message closes, so it counts only while the
    // message is open.
    const bool tabsLive = pageLive && !(message_->isOpen() && messageHoldsTabs_);

    // The tab on show has no button: the bar behind it marks the place.
    for (const TabButton& entry : kTabButtons) {
        MenuItem* button = tabButtons_[static_cast<int>(entry.tab)];
        button->setVisible(entry.tab != tab_);
        button->setEnabled(entry.tab != tab_ && tabsLive);
    }
    for (int index = 0; index < kCellCount; ++index) {
        // A tab may have fewer offers than there are cells; a cell without an offer stays
        // disabled.
        const Offer* offer = rowAt(offers_, index);
        cells_[index].ItemBt->setEnabled(pageLive && offer && !offer->soldOut);
    }
    EnableSwapItemClick(pageLive);
    setShown(SwapBt, tab_ == ShopTab::Swap && !message_->isOpen());
    placeAt(SwapBt, detailOpen ? kSwapInDetail : kSwapOnPage);
}

}  // namespace qv
