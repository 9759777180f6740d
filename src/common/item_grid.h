// A list of items in pages of five boxes a row, with its two page arrows and the markers for worn and chosen items.
//
// What is shown and enabled follows from the list, the page and the two switches, and is worked out anew by every call
// that changes one of them. A screen may then adjust single boxes, which holds until the next such call.
#pragma once

#include <vector>

#include "common/pager.h"
#include "common/screen.h"
#include "data/records.h"

namespace qv {

class ItemGrid : public Node {
public:
    static constexpr int kColumns = 5;

    struct Options {
        Menu* menu = nullptr;       // Takes the boxes, and the arrows unless they have a menu of their own.
        Menu* arrowMenu = nullptr;  // Of the arrows, where a panel leaves them live and not the boxes.
        int rows = 2;
        Vec2 firstBox;
        Vec2 spacing{160, -160};
        float boxScale = 0.75f;
        float markerScale = 0.75f;
        bool wornMarkerOnTop = false;  // Otherwise the chosen marker covers it.
        Place leftArrow;
        Place rightArrow;
        // A tap on a box that holds an item. The grid plays no sound for it.
        std::function<void(int box, const DataItem& item)> onTap;
        // After an arrow has played its sound and turned the page.
        Callback onPageTurned;
        // Which items carry the chosen marker; without it none does.
        std::function<bool(const DataItem&)> isChosen;
    };

    // Empty, shown and enabled.
    ItemGrid(Screen& screen, const Options& options);

    // Starts at the first page.
    void setItems(std::vector<DataItem> items);
    // Stays on the page, or the last one that is left.
    void updateItems(std::vector<DataItem> items);
    // Boxes, markers and arrows together.
    void setListShown(bool shown);
    void setEnabled(bool enabled);
    // After a change in what isChosen answers.
    void refreshMarkers();
    // Puts the chosen marker on that box alone, until the next refresh.
    void markOnly(int box);
    // Disables every box but that one, and the arrows.
    void enableOnly(int box);

    const std::vector<DataItem>& items() const { return items_; }
    // Null for an empty box.
    const DataItem* itemIn(int box) const;
    int page() const { return pager_.page(); }
    bool isListShown() const { return shown_; }
    // In design units.
    Vec2 placeOf(int box) const;

    MenuItem* box(int index) const { return cells_[index].box; }
    MenuItem* leftArrow() const { return pager_.back(); }
    MenuItem* rightArrow() const { return pager_.next(); }

private:
    struct Cell {
        MenuItem* box;
        Sprite* wornMarker;
        Sprite* chosenMarker;
    };

    int pageSize() const { return options_.rows * kColumns; }
    void refresh();
    void turnPage(int by);
    void tap(int box);

    Options options_;
    std::vector<Cell> cells_;
    Pager pager_;
    std::vector<DataItem> items_;
    bool shown_ = true;
    bool enabled_ = true;
};

}  // namespace qv
