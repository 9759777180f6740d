#include "common/save_notices.h"

#include <array>

#include "common/full_disk_notice.h"
#include "common/message_box.h"
#include "common/screen.h"
#include "common/sound.h"

namespace qv {
namespace {

constexpr std::string_view kNothingPaid = "Nothing Was Paid Or Spent";

struct Told {
    Refusal refusal;
    std::string_view title;
    std::string_view kept;
};

// In the order of Refusal.
constexpr std::array kRefusals{
    Told{Refusal::Purchase, "Cannot Save This Purchase !!!", kNothingPaid},
    Told{Refusal::Skill, "Cannot Save This Skill !!!", kNothingPaid},
    Told{Refusal::Upgrade, "Cannot Save This Upgrade !!!", kNothingPaid},
    Told{Refusal::Mix, "Cannot Save This Mix !!!", kNothingPaid},
    Told{Refusal::Swap, "Cannot Save This Swap !!!", kNothingPaid},
    // A sale pays the player, so it is the items and the honors that stay as they were.
    Told{Refusal::Sale, "Cannot Save This Sale !!!", "Your Items And Honors Are Unchanged"},
    Told{Refusal::Change, "Cannot Save This Change !!!", "What This Hero Wears Is Unchanged"},
    Told{Refusal::Team, "Cannot Save This Team !!!", "Your Team Is Unchanged"},
    // The draw stays due, so the opponent is drawn again on the next visit.
    Told{Refusal::Draw, "Cannot Save This Enemy !!!", "You Can Draw Your Enemy Again"},
    // The run stays as it is stored, to be begun anew once the save can be written.
    Told{Refusal::NewArena, "Cannot Save This New Arena !!!", "You Can Play New Arena Again"},
};
static_assert([] {
    for (std::size_t i = 0; i < kRefusals.size(); ++i)
        if (static_cast<std::size_t>(kRefusals[i].refusal) != i) return false;
    return kRefusals.back().refusal == Refusal::NewArena;
}());

void tell(Screen& screen, std::string title, std::string text, Callback onOk) {
    screen.add<MessageBox>(MessageBox::centred(0, 300, StaysLive::nothing()))
        ->show({.title = std::move(title), .text = std::move(text), .onOk = [onOk = std::move(onOk)] {
                    sound::click();
                    if (onOk) onOk();
                }});
}

}  // namespace

void tellUnread(Screen& screen, std::string_view consequence, Callback onOk) {
    tell(screen, "Your Save Cannot Be Read !!!", std::string(consequence), std::move(onOk));
}

void tellRefused(Screen& screen, Refusal refusal, Callback onOk) {
    // A notice shows only on a screen that shows no other message.
    if (!screen.isModal()) {
        tellFullDiskOn(screen);
        if (screen.isModal()) {
            if (onOk) onOk();
            return;
        }
    }
    const Told& told = kRefusals[static_cast<std::size_t>(refusal)];
    tell(screen, std::string(told.title), std::string(told.kept), std::move(onOk));
}

}  // namespace qv
