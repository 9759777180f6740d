/*
 * Holds the frame that the item screens share. init() reads the items and only then lets the
 * derived screen build itself from the Create steps; if reading fails, a plain background and a
 * message lead back to the equipment. After a trade, settle() brings the counter and allItems_
 * back in line with what is stored. The ways out lock the screen before they open the next one.
 */
#include "screens/items/item_screen.h"

#include "common/left_column.h"
#include "common/save_notices.h"
#include "data/database.h"
#include "data/numbers.h"

namespace qv {
namespace {

struct TabLook {
    const char* picture;
    // Drawn as a plain sprite on the screen the tab belongs to; the other screens show `picture`
    // as a button.
    const char* ownPicture;
    Place place;
    void (*open)(Origin);
};

// By tab.
constexpr TabLook kTabs[] = {
    {"AllItemBt.png", "AllItemBtClick.png", column::kTopTab, openItemCatalogue},
    {"MixBt.png", "MixBtClick.png", column::kMiddleTab, openItemMixing},
    {"UpgradeBt.png", "UpgradeBtClick.png", column::kBottomTab, openItemUpgrade},
};

}  // namespace

// Returns true even when the items cannot be read, so that the scene exists to show the message.
// build() has not run then, and detail_, message_ and the buttons are still null.
bool ItemScreen::init() {
    if (readItems()) {
        build();
    } else {
        addSprite("BgSceen.png", {});
        tellItemsUnread();
    }
    return true;
}

bool ItemScreen::readItems() {
    auto items = Connection()->GetDataItem();
    if (!items) return false;
    allItems_ = std::move(*items);
    return true;
}

void ItemScreen::tellItemsUnread() {
    tellUnread(*this, "Your Items Cannot Be Shown", [this] {
        lock();
        openEquipment(origin_);
    });
}

void ItemScreen::CreateBackground(Tab own, std::string_view panel, const Place& place) {
    // CreateExits() skips this tab, so it has to be set before that call.
    ownTab_ = own;
    addSprite("BgSceen.png", {});
    addSprite(panel, place);
    addSprite("BgItemDetail.png", column::kCard);
    addSprite("BarMenuItem.png", column::kBar);
    const TabLook& tab = kTabs[static_cast<int>(own)];
    addSprite(tab.ownPicture, tab.place);
    detail_ = add<ItemDetailPanel>({own == Tab::Catalogue ? "Armor6Sao.png" : "Armor1Sao.png"});
}

void ItemScreen::CreateExits(Menu* menu, Menu* closeMenu, Callback closeSound) {
    for (int index = 0; index < std::ssize(kTabs); ++index) {
        // The own tab's entry stays null, which is why enableExits() checks each one.
        if (index == static_cast<int>(ownTab_)) continue;
        const TabLook& tab = kTabs[index];
        tabButtons_[index] = addButton(menu, tab.picture, tab.place, leaveFor(tab.open, sound::click));
    }
    closeButton_ = addCloseButton(closeMenu, leaveFor(openEquipment, std::move(closeSound)));
}

void ItemScreen::CreateShop(ShopMode mode) {
    currencyBar_ = add<CurrencyBar>({.onShop = [this, mode] {
        sound::click();
        lock();
        openShop(mode);
    }});
}

void ItemScreen::CreateMessage(StaysLive live) {
    message_ = add<MessageBox>({.z = kMessageZ,
                                .textAnchor = kMiddleLeft,
                                .okAlone = {174, -60},
                                .icon = {174, 100},
                                .live = std::move(live)});
}

PriceTag ItemScreen::addCostRow(float y) {
    constexpr PriceTag::Look kCostRow{{0, 4}, {160, 0}, {0.9f, 0.7f}, kMiddleLeft, 0, "Cost :", {20, 0}, 20};
    return {*this, Currency::Honors, kCostRow, nullptr, {0, y}};
}

Callback ItemScreen::leaveFor(void (*open)(Origin), Callback playSound) {
    return [this, open, playSound = std::move(playSound)] {
        playSound();
        lock();
        open(origin_);
    };
}

void ItemScreen::showMessenge(const Notice& notice, Callback onOk, Callback onCancel) {
    // The notice holds views, so its words are copied into strings for the box. Each notice has
    // its own positions, set anew on every call because the box is reused.
    message_->show({std::string(notice.title), std::string(notice.text), std::move(onOk), std::move(onCancel)});
    placeAt(message_->title(), notice.titleAt);
    placeAt(message_->text(), notice.textAt);
}

bool ItemScreen::isTelling(const Notice& notice) const {
    // Compares the title alone: two notices with the same title would count as the same.
    return message_->isOpen() && message_->title()->text() == notice.title;
}

void ItemScreen::warn(const Notice& notice, Callback onOk, Callback onCancel) {
    sound::effect("Warning.mp3");
    showMessenge(notice, std::move(onOk), std::move(onCancel));
}

void ItemScreen::enableExits(bool enabled) {
    for (MenuItem* tab : tabButtons_)
        if (tab) tab->setEnabled(enabled);
    setEnabled({closeButton_, currencyBar_->shopButton()}, enabled);
}

void ItemScreen::showHonorsLess(int cost) {
    // Changes the display and not the wallet: a balance of 500 and a cost of 300 show 200. The
    // subtraction is done in 64 bits, then capped to an int.
    currencyBar_->show(Currency::Honors, cappedInt(std::int64_t{Wallet::balance(Currency::Honors)} - cost));
}

bool ItemScreen::settle(bool stored, Refusal refusal, Callback onOk) {
    // Comes first so that it replaces the figure from showHonorsLess() whether or not the change
    // was stored.
    currencyBar_->refresh(Currency::Honors);
    if (!stored) {
        sound::effect("Warning.mp3");
        tellRefused(*this, refusal, std::move(onOk));
        return false;
    }
    // Reached only when the change was stored; a refusal leaves allItems_ as it was. If this
    // reading fails, `onOk` is not used, and the message leads to the equipment.
    if (readItems()) return true;
    tellItemsUnread();
    return false;
}

void ItemScreen::setResultText(Label* label, const TradeOutcome& outcome) {
    label->setFont(outcome.made ? font::kGold : font::kRed);
    label->setText(outcome.made ? "Success" : "Mix Fail");
}

void ItemScreen::showFirst(const std::vector<DataItem>& items) {
    // With an empty list the panel keeps what it showed before.
    if (!items.empty()) detail_->show(items.front());
}

// Which item this is depends on the order in which the database returned the rows at the last
// reading.
void ItemScreen::showLastItem() {
    if (!allItems_.empty()) detail_->show(allItems_.back());
}

}  // namespace qv
