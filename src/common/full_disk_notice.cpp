#include "common/full_disk_notice.h"

#include "common/message_box.h"
#include "engine/director.h"
#include "engine/disk.h"

namespace qv {
namespace {

bool answered = false;
// The message that is up. It goes with its screen.
WeakRef<MessageBox> showing;

Screen* runningScreen() {
    const Scene* scene = director().runningScene();
    return scene && !scene->children().empty() ? dynamic_cast<Screen*>(scene->children()[0].get()) : nullptr;
}

}  // namespace

void watchForFullDisk() {
    disk::forget();
    answered = false;
    showing = nullptr;
    // Posted, so that the message is added between steps, and only to the screen that runs then.
    disk::setFullListener([] {
        director().post([] {
            if (Screen* screen = runningScreen()) tellFullDiskOn(*screen);
        });
    });
}

void tellFullDiskOn(Screen& screen) {
    if (!disk::wasFull() || answered || (showing && showing->isRunning()) || screen.isModal()) return;
    // Above anything of the screen.
    showing = screen.add<MessageBox>(MessageBox::centred(0, 900));
    showing->show({.title = "There Is No Room To Save !!!",
                   .text = "Your Save Is Kept As It Was\nNothing Can Be Saved Until There Is Room",
                   .onOk = [] {
                       sound::click();
                       answered = true;
                   }});
}

}  // namespace qv
