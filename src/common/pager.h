// A page from 0 to the last one, and the two arrows that turn it one page back and on. An arrow is offered while there
// is a page on its side. The screen reacts to a press by turning the page and showing what it holds. A list that
// scrolls a row at a time takes its top row for the page.
//
//     pager_.addArrows(menu, {"TapLeft.png", {{-620, 0}}, [this] { TapLeftClick(); }},
//                      {"TapRight.png", {{620, 0}}, [this] { TapRightClick(); }});
#pragma once

#include <string_view>

#include "common/widgets.h"

namespace qv {

class Pager {
public:
    struct Arrow {
        std::string_view picture;
        Place place;
        Callback onTap;
    };

    // The last page of `count` rows, `perPage` to a page; 0 for none.
    static int lastPageOf(int count, int perPage);

    // Without arrows until addArrows().
    Pager() = default;
    Pager(Menu* menu, const Arrow& back, const Arrow& next) { addArrows(menu, back, next); }
    // Creates the arrows, the back one first, shown and enabled.
    void addArrows(Menu* menu, const Arrow& back, const Arrow& next);

    int page() const { return page_; }
    int lastPage() const { return lastPage_; }
    bool isLastPage() const { return page_ == lastPage_; }
    // Both keep the page between 0 and the last one.
    void setPage(int page);
    void setLastPage(int lastPage);
    // Plays the select sound and moves `by` pages.
    void turn(int by);

    // Each arrow is shown and enabled while there is a page on its side.
    void showArrows() const { offerArrows(true, true); }
    // The same, but an arrow is shown only while `shown`, and enabled only while `enabled` too.
    void offerArrows(bool shown, bool enabled) const;

    MenuItem* back() const { return back_; }
    MenuItem* next() const { return next_; }

private:
    MenuItem* back_ = nullptr;
    MenuItem* next_ = nullptr;
    int page_ = 0;
    int lastPage_ = 0;
};

}  // namespace qv
