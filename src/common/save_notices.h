// What a screen says when the save lets it down: the rows that it needs cannot be read, or a change that it makes is
// not stored. Each is a centred message over the screen, which is dead until it is answered; nothing has changed then.
//
//     if (!heroes) return tellUnread(*this, "This Team Cannot Be Shown", openHome);
//     if (payment == Payment::NotStored) tellRefused(*this, Refusal::Purchase);
#pragma once

#include <string_view>

#include "engine/node.h"

namespace qv {

class Screen;

// "Your Save Cannot Be Read !!!", with `consequence` below it ("This Fight Cannot Start"). The ok button plays the
// click and then calls `onOk`.
void tellUnread(Screen& screen, std::string_view consequence, Callback onOk = {});

// The changes that a screen can fail to store. Each is told by a title that names it ("Cannot Save This Team !!!") and
// a line that names what stays as it was: "Nothing Was Paid Or Spent" where something is paid for.
enum class Refusal {
    Purchase,
    Skill,
    Upgrade,  // Of a hero's stats or of an item.
    Mix,
    Swap,
    Sale,
    Change,  // An item put on or taken off.
    Team,
    Draw,      // The arena's opponent.
    NewArena,  // An arena run begun anew: its ladder emptied, and new opponents asked for.
};

// A change that a screen has just tried and could not store, unless a write that failed is to be told now: then the
// notice of a save that cannot be written (common/full_disk_notice.h) says it in place of this, since it says that
// nothing can be saved, and `onOk` is called at once, to take effect under the notice. The ok button plays the click
// and then calls `onOk`.
void tellRefused(Screen& screen, Refusal refusal, Callback onOk = {});

}  // namespace qv
