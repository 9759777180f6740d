// What a screen says when the save lets it down: the rows that it needs cannot be read, or a change that it makes is
// not stored. Each is a centred message over the screen, which is dead until it is answered; nothing has changed then.
//
//     if (!heroes) return tellUnread(*this, "This Team Cannot Be Shown", openHome);
//     if (payment == Payment::NotStored) tellNotStored(*this, "Purchase");
#pragma once

#include <string_view>

#include "engine/node.h"

namespace qv {

class Screen;

// "Your Save Cannot Be Read !!!", with `consequence` below it ("This Fight Cannot Start"). The ok button plays the
// click and then calls `onOk`.
void tellUnread(Screen& screen, std::string_view consequence, Callback onOk = {});
// "Cannot Save This <what> !!!" / "Nothing Was Paid Or Spent", as a result screen says of a result that it cannot
// store. The ok button plays the click and then calls `onOk`.
void tellNotStored(Screen& screen, std::string_view what, Callback onOk = {});
// The same for a change that a screen has just tried, unless a write that failed is to be told now: then the notice of
// a save that cannot be written (common/full_disk_notice.h) says it in place of this, since it says that nothing can
// be saved, and `onOk` is called at once, to take effect under the notice.
void tellRefused(Screen& screen, std::string_view what, Callback onOk = {});

}  // namespace qv
