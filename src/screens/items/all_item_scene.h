// The item catalogue: all of the player's items, those of one type, or the free ones to be chosen and sold.
#pragma once

#include "common/item_grid.h"
#include "screens/items/item_screen.h"

namespace qv {

class AllItemScene : public ItemScreen {
public:
    static Scene* createScene(Origin origin) { return sceneWith<AllItemScene>(origin); }

    explicit AllItemScene(Origin origin) : ItemScreen(origin) {}
    void build() override;

private:
    enum class View { AllItems, OneType, Sell };

    void CreateMenu();
    void CreateText();

    void showView(View view, std::vector<DataItem> items);
    void showSellView();
    void ItemShowClick(ItemKind kind);
    void ItemClick(int box, const DataItem& item);

    void toggleForSale(const DataItem& item);
    void showSellTotal();
    void SellClick();
    void sellChosen();

    View view_ = View::AllItems;
    std::vector<DataItem> forSale_;  // Stays marked in the other views, until the sell view is entered again.

    ItemGrid* grid_ = nullptr;
    std::array<MenuItem*, kItemTypes.size()> typeTabs_{};
    MenuItem* allItemButton_ = nullptr;
    MenuItem* sellItemButton_ = nullptr;
    MenuItem* sellButton_ = nullptr;
    Layer* sellBar_ = nullptr;
    Label* sellTotalLabel_ = nullptr;
};

}  // namespace qv
