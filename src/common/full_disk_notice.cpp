#include "common/full_disk_notice.h"

#include "common/message_box.h"
#include "engine/director.h"
#include "engine/disk.h"

namespace qv {
namespace {

struct Notice {
    bool (*due)();
    MessageBox::Message message;
    bool answered = false;
};

Notice notices[] = {
    {disk::wasFull,
     {.title = "There Is No Room To Save !!!",
      .text = "Your Save Is Kept As It Was\nNothing Can Be Saved Until There Is Room"}},
    {disk::wasUnwritable,
     {.title = "Your Save Cannot Be Written !!!",
      .text = "Your Save Is Kept As It Was\nNothing Can Be Saved Until It Can Be Written"}},
};

// The box of the messages, once it is made. It goes with its screen.
WeakRef<MessageBox> showing;
// The message in it that is not answered yet, if any.
Notice* current = nullptr;

// Both messages stand above anything of the screen.
MessageBox::Options noticeOptions() {
    return MessageBox::centred(0, 900, StaysLive::nothing());
}

Notice* dueNotice() {
    for (Notice& notice : notices)
        if (notice.due() && !notice.answered) return &notice;
    return nullptr;
}

void tell(MessageBox& box, Notice& notice) {
    MessageBox::Message message = notice.message;
    current = &notice;
    message.onOk = [&box, &notice] {
        sound::click();
        notice.answered = true;
        current = nullptr;
        if (Notice* next = dueNotice()) tell(box, *next);
    };
    box.show(std::move(message));
}

Screen* runningScreen() {
    const Scene* scene = director().runningScene();
    return scene && !scene->children().empty() ? dynamic_cast<Screen*>(scene->children()[0].get()) : nullptr;
}

}  // namespace

void watchForFullDisk() {
    disk::forget();
    for (Notice& notice : notices)
        notice.answered = false;
    showing = nullptr;
    current = nullptr;
    // Posted, so that the message is added between steps, and only to the screen that runs then.
    disk::setListener([] {
        director().post([] {
            if (Screen* screen = runningScreen()) tellFullDiskOn(*screen);
        });
    });
}

void tellFullDiskOn(Screen& screen) {
    const bool onThisScreen = showing && showing->isRunning();
    Notice* notice = dueNotice();
    if (!notice || (onThisScreen && current) || screen.isModal()) return;
    // The box stays on its screen for a message that is due later.
    if (!onThisScreen) showing = screen.add<MessageBox>(noticeOptions());
    tell(*showing, *notice);
}

}  // namespace qv
