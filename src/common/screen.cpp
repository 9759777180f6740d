/*
 * Keeps a list of modal owners and derives from it which menus take touches. Changes to the list
 * are followed by switchMenus(), and addMenu() disables a menu that is made while the list is not
 * empty. Entering the screen and ending a modal both give a waiting full-disk message its chance.
 */
#include "common/screen.h"

#include <algorithm>

#include "common/advert_block.h"
#include "common/full_disk_notice.h"

namespace qv {

Menu* Screen::addMenu(int z) {
    Menu* menu = addChild(Menu::create(), z);
    menu->setEnabled(!isModal());
    return menu;
}

void Screen::beginModal(const Node* owner, std::vector<Menu*> live) {
    // An owner that begins again thus stands in the list once, at the end, with its new menus.
    endModal(owner);
    modals_.push_back({owner, std::move(live)});
    switchMenus();
}

void Screen::endModal(const Node* owner) {
    // An owner that is not in the list switches no menu and brings up no message.
    if (std::erase_if(modals_, [owner](const Modal& modal) { return modal.owner == owner; }) == 0) return;
    switchMenus();
    // A message that waited for this one.
    if (isRunning()) tellFullDiskOn(*this);
}

void Screen::onEnter() {
    Layer::onEnter();
    tellFullDiskOn(*this);
}

void Screen::switchMenus() {
    forEachInDrawingOrder([this](Node& node) {
        // Only the last entry decides. back() needs a list that is not empty, which the test
        // before it ensures.
        if (auto* menu = dynamic_cast<Menu*>(&node))
            menu->setEnabled(!isModal() || std::ranges::find(modals_.back().live, menu) != modals_.back().live.end());
    });
}

void Screen::onKeyReleased(Key key) {
    if (key == Key::Back) onBackKey();
}

void Screen::onBackKey() {
    hideBottomBanner();
    openHome();
}

}  // namespace qv
