// The first scene: it checks the save, brings it up to date and opens the home screen. Only a first start shows
// anything, or a start that found "db.db" or "settings.xml" damaged, which says so and waits for the player's ok. A
// save of which a file cannot be read now is not played: the game says why in the window of a start that it refuses,
// and ends.
#pragma once

#include <optional>
#include <string>

#include "common/screen.h"
#include "engine/files.h"

namespace qv {

struct SaveCheck;
class MessageBox;

// The panel in which the start tells what keeps it from the save; ok closes it and calls `onOk`.
MessageBox* showStartMessage(Screen& screen, std::string title, std::string text, Callback onOk);

class Loading : public Screen {
public:
    static Scene* createScene() { return sceneWith<Loading>(); }
    Loading() { setKeysEnabled(false); }
    bool init() override;

private:
    // The title and the lines of the notice of the files that a start set aside.
    struct Notice {
        std::string title;
        std::string text;
    };

    bool refuseUnreadable(const std::optional<files::UnreadableFile>& file);
    void refuse(std::string reason);
    void runFirstStart();
    // False where the start is refused.
    bool loadDefaultSetting();
    static std::optional<Notice> noticeOf(const SaveCheck& check);
    void tellDamage(const Notice& notice);
    static void loadDone();

    int dataVersion_ = 0;
};

}  // namespace qv
