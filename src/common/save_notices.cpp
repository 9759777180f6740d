#include "common/save_notices.h"

#include <fmt/core.h>

#include "common/full_disk_notice.h"
#include "common/message_box.h"
#include "common/screen.h"
#include "common/sound.h"

namespace qv {
namespace {

void tell(Screen& screen, std::string title, std::string text, Callback onOk) {
    screen.add<MessageBox>(MessageBox::centred(0, 300))
        ->show({.title = std::move(title), .text = std::move(text), .onOk = [onOk = std::move(onOk)] {
                    sound::click();
                    if (onOk) onOk();
                }});
}

}  // namespace

void tellUnread(Screen& screen, std::string_view consequence, Callback onOk) {
    tell(screen, "Your Save Cannot Be Read !!!", std::string(consequence), std::move(onOk));
}

void tellNotStored(Screen& screen, std::string_view what, Callback onOk) {
    tell(screen, fmt::format("Cannot Save This {} !!!", what), "Nothing Was Paid Or Spent", std::move(onOk));
}

void tellRefused(Screen& screen, std::string_view what, Callback onOk) {
    // A notice shows only on a screen that shows no other message.
    if (!screen.isModal()) {
        tellFullDiskOn(screen);
        if (screen.isModal()) {
            if (onOk) onOk();
            return;
        }
    }
    tellNotStored(screen, what, std::move(onOk));
}

}  // namespace qv
