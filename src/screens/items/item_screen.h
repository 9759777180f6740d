// What the catalogue, the mixing screen and the upgrade screen have in common: the player's items, the left column with
// the detail panel and a tab for each of the three, the currency bar and the message box.
#pragma once

#include <vector>

#include "common/currency_bar.h"
#include "common/item_detail_panel.h"
#include "common/message_box.h"
#include "common/price_tag.h"
#include "common/save_notices.h"
#include "screens/items/item_trades.h"

namespace qv {

class ItemScreen : public Screen {
public:
    // Builds the screen, or only says that the items cannot be read.
    bool init() final;

protected:
    enum class Tab { Catalogue, Mixing, Upgrade };

    // The lines of a message, and where each begins.
    struct Notice {
        std::string_view title;
        Vec2 titleAt;
        std::string_view text;
        Vec2 textAt;
    };

    static constexpr Notice kNoItem{"No Item !!!", {90, 14}};
    static constexpr Notice kSelectMore{"Select More Item !!!", {30, 14}};
    static constexpr Notice kNotEnoughHonors{"Not Enough Honors !!!", {-20, 40}, "Buy More Honors?", {20, 0}};

    static constexpr int kMessageZ = 500;
    static constexpr const char* kEmptySlot = "SelectItemBt.png";
    static constexpr const char* kSelectionMarker = "ItemSelected.png";
    static constexpr const char* kUnknownResult = "ItemMix5Sao.png";

    explicit ItemScreen(Origin origin) : origin_(origin) {}

    // The screen's own building, once the items have been read.
    virtual void build() = 0;
    // The steps of building, in this order. The screen adds its own nodes between them.
    void CreateBackground(Tab own, std::string_view panel, const Place& place);
    void CreateExits(Menu* menu, Menu* closeMenu, Callback closeSound);
    void CreateShop(ShopMode mode);
    // The message box, and what of the screen stays live under it.
    void CreateMessage(StaysLive live);
    // "Cost :", an amount and the honor icon, which follows the end of the amount (PriceTag::setAmountFollowed).
    PriceTag addCostRow(float y);

    // With `onCancel` it is a question.
    void showMessenge(const Notice& notice, Callback onOk = sound::click, Callback onCancel = {});
    // The same with the warning sound.
    void warn(const Notice& notice, Callback onOk = sound::click, Callback onCancel = {});
    // Whether the message is open with that notice's words.
    bool isTelling(const Notice& notice) const;
    // No button reacts while the screen is locked; each keeps its own state.
    void lock() { beginModal(this); }
    void unlock() { endModal(this); }
    // The two tabs, the shop button and the close button.
    void enableExits(bool enabled);
    MenuItem* tabButton(Tab tab) const { return tabButtons_[static_cast<int>(tab)]; }

    // Lowers the counter alone, for the time in which a mix or an upgrade is not yet stored.
    void showHonorsLess(int cost);
    // After a sale, a mix or an upgrade, whether stored or not: the counter shows the balance that is stored, and the
    // items are read again. False where the change was not stored, or where the items cannot be read now: the screen
    // then says so, and the answer to a change that was not stored calls `onOk`.
    bool settle(bool stored, Refusal refusal, Callback onOk = {});
    // Puts a stored outcome into words.
    static void setResultText(Label* label, const TradeOutcome& outcome);
    // In the detail panel, if there is one.
    void showFirst(const std::vector<DataItem>& items);
    void showLastItem();

    std::vector<DataItem> allItems_;
    ItemDetailPanel* detail_ = nullptr;
    MessageBox* message_ = nullptr;
    MenuItem* closeButton_ = nullptr;

private:
    Callback leaveFor(void (*open)(Origin), Callback playSound);
    // False, keeping the list as it was, where they cannot be read.
    bool readItems();
    // That the items cannot be read; its answer leads back to the equipment.
    void tellItemsUnread();

    Origin origin_;
    Tab ownTab_ = Tab::Catalogue;
    std::array<MenuItem*, 3> tabButtons_{};  // Null for the screen's own.
    CurrencyBar* currencyBar_ = nullptr;
};

}  // namespace qv
