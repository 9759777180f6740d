/*
 * Keeps a page number within 0 and the last page, whichever of the two changes, and derives from
 * it which arrows are offered. Turning the page does not update the arrows; the owner calls
 * offerArrows() or showArrows() afterwards.
 */
#include "common/pager.h"

#include <algorithm>

#include "common/sound.h"

namespace qv {

int Pager::lastPageOf(int count, int perPage) {
    // At ten to a page, 0 and 10 rows give page 0, and 11 give page 1. perPage must not be 0.
    return std::max(count - 1, 0) / perPage;
}

void Pager::addArrows(Menu* menu, const Arrow& back, const Arrow& next) {
    back_ = addButton(menu, back.picture, back.place, back.onTap);
    next_ = addButton(menu, next.picture, next.place, next.onTap);
}

void Pager::setPage(int page) {
    page_ = std::clamp(page, 0, lastPage_);
}

void Pager::setLastPage(int lastPage) {
    lastPage_ = std::max(lastPage, 0);
    setPage(page_);
}

void Pager::turn(int by) {
    // The sound plays even when the page is already at its limit and stays put.
    sound::select();
    setPage(page_ + by);
}

// Needs the arrows to exist, as both pointers are null until addArrows().
void Pager::offerArrows(bool shown, bool enabled) const {
    const auto offer = [&](MenuItem* arrow, bool hasPage) {
        arrow->setVisible(shown && hasPage);
        arrow->setEnabled(shown && enabled && hasPage);
    };
    offer(back_, page_ > 0);
    offer(next_, page_ < lastPage_);
}

}  // namespace qv
