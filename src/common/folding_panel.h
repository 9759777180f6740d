// A picture that unfolds from a line, and the nodes that are shown on it while it is open. Opening or closing first
// stops whatever the panel was doing, so the last call always holds.
#pragma once

#include <optional>
#include <vector>

#include "common/screen.h"

namespace qv {

// What of its screen a panel leaves live from open() to close(), besides its own menu. There is no default: each
// screen says it where it builds the panel, as the rules of that screen's panel have it.
class StaysLive {
public:
    // No other menu of the screen takes a touch.
    static StaysLive nothing() { return StaysLive(false, {}); }
    // These menus of the screen take touches besides the panel's own, and no other. Which of their buttons are
    // enabled meanwhile is still the screen's to say.
    static StaysLive menus(std::vector<Menu*> live) { return StaysLive(false, std::move(live)); }
    // The panel leaves every menu as it is: the screen itself switches off what must not be used meanwhile.
    static StaysLive everything() { return StaysLive(true, {}); }

    bool isEverything() const { return everything_; }
    const std::vector<Menu*>& liveMenus() const { return menus_; }

private:
    StaysLive(bool everything, std::vector<Menu*> menus) : everything_(everything), menus_(std::move(menus)) {}

    bool everything_;
    std::vector<Menu*> menus_;
};

class FoldingPanel : public Node {
public:
    enum class Fold { ToNoHeight, ToNoWidth };

    struct Options {
        std::string_view picture = "BgMessage.png";
        Place place;  // When open.
        Fold fold = Fold::ToNoHeight;
        float seconds = 0.2f;
        std::optional<float> closeSeconds;  // If closing takes another time.
        StaysLive live;
        int menuZ = 1001;
    };

    FoldingPanel(Screen& screen, const Options& options);

    // Hides a node of the screen and shows it from now on with the open panel. Buttons belong in menu().
    template <class T>
    T* addContent(T* node) {
        contents_.push_back(hidden(node));
        return node;
    }
    Sprite* sprite() const { return sprite_; }
    Menu* menu() const { return menu_; }

    // Unfolds, shows the contents, then calls `onOpen`, which may hide those that do not apply.
    void open(Callback onOpen = {});
    // Hides the contents at once, folds, then calls `onClosed`.
    void close(Callback onClosed = {});
    // The scale at which the panel opens from the next open() on.
    void setOpenScale(Vec2 scale);
    // From open() to close(), whether or not it has finished moving.
    bool isOpen() const { return open_; }

protected:
    // Around a picture that the caller has made, at its place and z, folded; `options.picture` is not used.
    FoldingPanel(Screen& screen, const Options& options, Sprite* picture);
    static Vec2 foldedScale(Fold fold, Vec2 open);

private:
    void showContents(bool shown);
    void scaleThen(float seconds, Vec2 scale, Callback own, Callback callers);

    Screen& screen_;
    Fold fold_;
    Vec2 openScale_;
    Vec2 foldedScale_;
    float openSeconds_;
    float closeSeconds_;
    StaysLive live_;
    Sprite* sprite_;
    Menu* menu_;
    std::vector<Node*> contents_;
    bool open_ = false;
};

}  // namespace qv
