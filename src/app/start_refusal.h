// Where the game will not start on its save: the reason, for the terminal and in a window of the game's own. A
// desktop may have no program that shows a system message box, and a game started from a menu has nobody reading
// its errors.
#pragma once

#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/application.h"
#include "engine/files.h"

namespace qv {

// What keeps the game from the save in `directory`, in a sentence; nothing when it holds the lock.
std::optional<std::string> lockRefusal(files::SaveLock lock, const std::string& directory);
// What keeps the game from a save of which a file cannot be read now, or, with `written`, cannot be written now as the
// start must, in sentences. `moved` names the files of the save that the start had set aside, and could not put back,
// before it had to stop, each from where to where, which the next start tells too.
std::string unreadableRefusal(const files::UnreadableFile& file, bool written = false,
                              const std::vector<std::pair<std::string, std::string>>& moved = {});

class Scene;
// The scene of StartRefusal's panel, for a start that the game refuses once it has looked at the save.
Scene* refusalScene(std::string reason);
// Whether a refusal has been shown. A game that was refused its start ends with a failure, so that a script or a
// launcher can tell it from one that the player quit.
bool wasStartRefused();

// One panel with the reason and an ok button, which ends the game, as the back key and closing the window do.
class StartRefusal : public Application {
public:
    explicit StartRefusal(std::string reason) : reason_(std::move(reason)) {}

    SurfaceAttributes surfaceAttributes() const override;
    bool onLaunch() override;
    void onBackground() override {}
    void onForeground() override {}

private:
    std::string reason_;
};

}  // namespace qv
