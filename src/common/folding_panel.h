// A picture that unfolds from a line, and the nodes that are shown on it while it is open. Opening or closing first
// stops whatever the panel was doing, so the last call always holds.
#pragma once

#include <optional>
#include <vector>

#include "common/screen.h"

namespace qv {

// What of its screen a panel leaves live from open() to close(), besides its own menu. There is no default: each
// screen says it where it builds the panel, as the rules of that screen's panel have it.
//
// Whatever the rule, the panel's picture takes every touch on it that no button drawn above it takes, and its own
// buttons answer wherever they lie: a button that the picture hides cannot be reached through it.
class StaysLive {
public:
    // Where a live menu is drawn while the panel is open.
    enum class Drawn {
        // Above the panel, its picture, its shade and all on it, so that what answers looks live; back where it was
        // when the panel closes.
        AbovePanel,
        // Where the screen draws it, under the panel: for buttons that lie under the panel's text, which no button
        // may cover. Those that the picture hides do not answer.
        UnderPanel,
    };

    // A menu left live, where it is drawn, and the nodes of the screen that stand on its buttons (their prices and
    // captions), which go wherever it goes.
    struct LiveMenu {
        LiveMenu(Menu* menu, Drawn drawn = Drawn::AbovePanel, std::vector<Node*> riders = {})
            : menu(menu), drawn(drawn), riders(std::move(riders)) {}
        LiveMenu(Menu* menu, std::vector<Node*> riders) : LiveMenu(menu, Drawn::AbovePanel, std::move(riders)) {}

        Menu* menu;
        Drawn drawn;
        std::vector<Node*> riders;
    };

    // No other menu of the screen takes a touch.
    static StaysLive nothing() { return StaysLive(false, {}); }
    // These menus of the screen take touches besides the panel's own, and no other. Each that has a button shown and
    // enabled when the panel opens is drawn as it says until the panel closes, when it goes back where it was; one
    // without is left under the panel as a dead menu would be. Which of their buttons are enabled meanwhile is still
    // the screen's to say.
    static StaysLive menus(std::vector<LiveMenu> live) { return StaysLive(false, std::move(live)); }
    // The panel leaves every menu as it is: the screen itself switches off what must not be used meanwhile. Nothing is
    // raised, and the screen does not count as showing a message, so a notice of the save may open over the panel.
    // So it is only for a panel of the screen's own work (a list to choose from, a detail, a draw, a warning that a
    // touch folds) that casts no shade over a button that answers, since a shade dims what lies under it as dead. A
    // message says what it leaves live with nothing() or menus(), and so does a panel whose shade lies over buttons
    // that answer (the team map's page arrows, the legend map's close button): menus() draws them above the shade.
    static StaysLive everything() { return StaysLive(true, {}); }

    bool isEverything() const { return everything_; }
    std::vector<Menu*> liveMenus() const;
    const std::vector<LiveMenu>& live() const { return live_; }

private:
    StaysLive(bool everything, std::vector<LiveMenu> live) : everything_(everything), live_(std::move(live)) {}

    bool everything_;
    std::vector<LiveMenu> live_;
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
    // What addContent() was given, in the order given.
    const std::vector<Node*>& contents() const { return contents_; }
    // Whether a touch there is the panel's: on its picture while it is open, and on none of its own shown buttons.
    bool takesTouchAt(Vec2 location) const;

protected:
    // Around a picture that the caller has made, at its place and z, folded; `options.picture` is not used.
    FoldingPanel(Screen& screen, const Options& options, Sprite* picture);
    static Vec2 foldedScale(Fold fold, Vec2 open);

private:
    // A live menu, or what stands on its buttons, while it is drawn above the panel, and where it goes back to.
    struct Raised {
        WeakRef<Node> node;
        int z;
        WeakRef<Node> below;  // The sibling of the same z that it was drawn under, if any.
    };

    void raiseLiveMenus();
    void lowerLiveMenus();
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
    std::vector<Raised> raised_;
    bool open_ = false;
};

}  // namespace qv
