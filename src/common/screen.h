// The base of every menu screen: the back key, delays, and short calls to build it in design units.
//
//     Menu* menu = addMenu();
//     addSprite("BgSceen.png", {});
//     addButton(menu, "MixBt.png", column::kMiddleTab, [this] { MixClick(); });
//     message_ = add<MessageBox>({.z = 500, .live = StaysLive::nothing()});
#pragma once

#include <vector>

#include "common/routes.h"
#include "common/sound.h"
#include "common/widgets.h"

namespace qv {

class Screen : public Layer {
public:
    Screen() { setKeysEnabled(true); }

    Sprite* addSprite(std::string_view picture, const Place& place) { return qv::addSprite(*this, picture, place); }
    Label* addLabel(std::string_view font, std::string_view text, const Place& place, Vec2 anchor = kMiddle) {
        return qv::addLabel(*this, font, text, place, anchor);
    }
    Menu* addMenu(int z = 0);
    // One of the pieces that screens share, which then lives as long as the screen.
    template <class Piece>
    Piece* add(const typename Piece::Options& options = {}) {
        return addChild(make<Piece>(*this, options));
    }

    // Returns the action, for stopAction().
    ActionPtr after(float seconds, Callback callback) { return runAction(act::after(seconds, std::move(callback))); }

    // Until endModal() only the `live` menus of the screen take touches (none where it is empty). Of several owners
    // the latest holds. The buttons' own enabled flags are not touched, so each is afterwards as it was.
    void beginModal(const Node* owner, std::vector<Menu*> live = {});
    void endModal(const Node* owner);
    bool isModal() const { return !modals_.empty(); }

    void onKeyReleased(Key key) override;
    // Shows the message of a disk without room, if one is due.
    void onEnter() override;

protected:
    // Hides the bottom banner and opens the home screen.
    virtual void onBackKey();

private:
    struct Modal {
        const Node* owner;
        std::vector<Menu*> live;
    };

    void switchMenus();

    std::vector<Modal> modals_;
};

}  // namespace qv
