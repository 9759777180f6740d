/*
 * Maps one page of a list onto a fixed set of boxes that are created once and reused. The list,
 * the page and the two switches are the whole state; the calls that change them end in refresh(),
 * which derives pictures, arrows and markers from it. A tap goes the other way, from the box
 * through itemIn() to its row and on to the screen's callback.
 */
#include "common/item_grid.h"

namespace qv {
namespace {

constexpr const char* kEmptyBox = "Slots.png";
constexpr int kMarkerZ = 110;

}  // namespace

ItemGrid::ItemGrid(Screen& screen, const Options& options)
    : options_(options),
      pager_(options.arrowMenu ? options.arrowMenu : options.menu,
             {"TapLeft.png", options.leftArrow, [this] { turnPage(-1); }},
             {"TapRight.png", options.rightArrow, [this] { turnPage(1); }}) {
    for (int index = 0; index < pageSize(); ++index) {
        const Place box{placeOf(index), {options.boxScale, options.boxScale}};
        const Place marker{box.at, {options.markerScale, options.markerScale}, kMarkerZ};
        cells_.push_back({addButton(options.menu, kEmptyBox, box, [this, index] { tap(index); }),
                          screen.addSprite("UsedSelect.png", marker), screen.addSprite("ItemSelected.png", marker)});
        // Both markers share a z otherwise, and the chosen one, added second, covers the worn one.
        if (options.wornMarkerOnTop) cells_.back().wornMarker->setZOrder(kMarkerZ + 1);
    }
    refresh();
}

void ItemGrid::setItems(std::vector<DataItem> items) {
    // Page 0 is valid for the old list and the new one, so it can be set first and the boxes are
    // redrawn just once.
    pager_.setPage(0);
    updateItems(std::move(items));
}

void ItemGrid::updateItems(std::vector<DataItem> items) {
    items_ = std::move(items);
    // This may pull the page back: with ten boxes, going from 21 items to 20 while on page 2 lands
    // on page 1. The page size is the divisor, so there must be at least one row.
    pager_.setLastPage(Pager::lastPageOf(static_cast<int>(items_.size()), pageSize()));
    refresh();
}

void ItemGrid::setListShown(bool shown) {
    shown_ = shown;
    refresh();
}

void ItemGrid::setEnabled(bool enabled) {
    enabled_ = enabled;
    refresh();
}

void ItemGrid::refreshMarkers() {
    for (int index = 0; index < pageSize(); ++index) {
        const DataItem* item = shown_ ? itemIn(index) : nullptr;
        cells_[index].wornMarker->setVisible(item && item->isWorn());
        cells_[index].chosenMarker->setVisible(item && options_.isChosen && options_.isChosen(*item));
    }
}

void ItemGrid::markOnly(int box) {
    // The box need not hold an item. An index outside the page, such as -1, takes the chosen
    // marker off every box.
    for (int index = 0; index < pageSize(); ++index)
        cells_[index].chosenMarker->setVisible(shown_ && index == box);
}

void ItemGrid::enableOnly(int box) {
    // Qualified, because the member setEnabled() hides the free function of that name.
    qv::setEnabled({pager_.back(), pager_.next()}, false);
    // enabled_ is neither read nor changed, so this box can be live even after setEnabled(false).
    for (int index = 0; index < pageSize(); ++index)
        cells_[index].box->setEnabled(index == box && itemIn(index));
}

const DataItem* ItemGrid::itemIn(int box) const {
    // The range check keeps an index past the page from reaching into the next one. With ten
    // boxes, box 3 of page 1 is row 13.
    const DataItem* item = box >= 0 && box < pageSize() ? rowAt(items_, page() * pageSize() + box) : nullptr;
    // An item without a picture counts as an empty box, so it can be neither tapped nor marked.
    return item && !item->ItemImage.empty() ? item : nullptr;
}

Vec2 ItemGrid::placeOf(int box) const {
    // With the default spacing, box 7 is in column 2 of row 1, which lies {320, -160} from the
    // first box.
    const int column = box % kColumns;
    const int row = box / kColumns;
    return options_.firstBox +
           Vec2{options_.spacing.x * static_cast<float>(column), options_.spacing.y * static_cast<float>(row)};
}

void ItemGrid::refresh() {
    const auto offer = [this](MenuItem* button, bool visible, bool usable) {
        button->setVisible(shown_ && visible);
        button->setEnabled(shown_ && enabled_ && usable);
    };
    for (int index = 0; index < pageSize(); ++index) {
        const DataItem* item = itemIn(index);
        box(index)->setPicture(item ? std::string_view(item->ItemImage) : kEmptyBox);
        offer(box(index), true, item != nullptr);
    }
    pager_.offerArrows(shown_, enabled_);
    refreshMarkers();
}

void ItemGrid::turnPage(int by) {
    pager_.turn(by);
    refresh();
    // Called after the refresh, so that what the screen adjusts here, as with markOnly(), is not
    // overwritten.
    if (options_.onPageTurned) options_.onPageTurned();
}

void ItemGrid::tap(int box) {
    // A copy, because the handler may replace the list.
    if (const DataItem* item = itemIn(box); item && options_.onTap) options_.onTap(box, DataItem(*item));
}

}  // namespace qv
