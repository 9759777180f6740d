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
    // Above anything of the screen, with room for two lines.
    MessageBox::Options options = MessageBox::centred(0, 900);
    options.title.y = 40;
    options.text.y = -15;
    options.textScale = {0.6f, 0.6f};
    options.ok.y = options.okAlone.y = -90;
    showing = screen.add<MessageBox>(options);
    showing->show({.title = "There Is No Room To Save !!!",
                   .text = "Your Save Is Kept As It Was\nNothing Can Be Saved Until There Is Room",
                   .onOk = [] {
                       sound::click();
                       answered = true;
                   }});
}

}  // namespace qv
