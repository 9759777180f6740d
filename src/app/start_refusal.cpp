/*
 * Words the reasons for which a start is refused and shows one of them in a panel that ends the
 * game. lockRefusal and unreadableRefusal build the text; refusalScene puts it in a Refusal
 * screen, whose init notes the refusal for wasStartRefused. StartRefusal is the application around
 * that scene, for a refusal at launch.
 */
#include "app/start_refusal.h"

#include <fmt/core.h>

#include "app/game_application.h"
#include "app/loading.h"
#include "engine/director.h"

namespace qv {
namespace {

// Set when the panel's init runs and cleared nowhere. Building a reason or a StartRefusal does not
// set it.
bool refused = false;

class Refusal : public Screen {
public:
    explicit Refusal(std::string reason) : reason_(std::move(reason)) {}

    bool init() override {
        refused = true;
        addSprite("BgSceen.png", {{}, {1.5f, 1.5f}});
        // A sentence a line.
        std::string text = reason_;
        // The replacement no longer matches, so searching again from the same place finds the next
        // sentence. A full stop at the very end stays.
        for (std::size_t at = text.find(". "); at != std::string::npos; at = text.find(". ", at))
            text.replace(at, 2, ".\n");
        // Without a click: the sound switch is in the save, which is another game's.
        showStartMessage(*this, "The Game Cannot Start !!!", text, [] { director().end(); });
        return true;
    }

protected:
    void onBackKey() override { director().end(); }

private:
    std::string reason_;
};

}  // namespace

std::optional<std::string> lockRefusal(files::SaveLock lock, const std::string& directory) {
    switch (lock) {
        case files::SaveLock::Held: return std::nullopt;
        case files::SaveLock::Taken: return fmt::format("The game is already running on the save in {}.", directory);
        case files::SaveLock::Unusable:
            return fmt::format("The save in {} cannot be kept from a second game. Remove {}/{}, and start again.",
                               directory, directory, files::kLockFile);
    }
    return std::nullopt;
}

std::string unreadableRefusal(const files::UnreadableFile& file, bool written,
                              const std::vector<std::pair<std::string, std::string>>& moved) {
    const char* can = written ? "written" : "read";
    // Each sentence but the last ends in a full stop and a space, where Refusal::init breaks the
    // line.
    std::string text = fmt::format("{} cannot be {} now ({}). ", file.path, can, file.cause);
    for (const auto& [from, to] : moved)
        text += fmt::format("{} is set aside as {}. ", from, to);
    return text + fmt::format("The save is kept as it is. The next start that can {} it plays it.",
                              written ? "write" : "read");
}

Scene* refusalScene(std::string reason) {
    return sceneWith<Refusal>(std::move(reason));
}

bool wasStartRefused() {
    return refused;
}

SurfaceAttributes StartRefusal::surfaceAttributes() const {
    // A temporary GameApplication answers, so that the panel's window gets the attributes of the
    // game's own.
    return GameApplication().surfaceAttributes();
}

bool StartRefusal::onLaunch() {
    // A view that is already there is reused; if none can be made, the launch fails before a scene
    // is pushed.
    if (!director().hasView() && !director().createView("Quorvane")) return false;
    director().pushScene(refusalScene(reason_));
    return true;
}

}  // namespace qv
