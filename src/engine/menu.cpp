/*
 * Turns one finger into a press on one item. A touch that begins on an item claims the finger,
 * each move looks again for the item beneath it, and the release fires the callback if that item
 * is still there. The held item may thus change from one button to another, or to none, before the
 * release. The menu marks it through hold(), and the item picks its picture and brightness from
 * that mark.
 */
#include "engine/menu.h"

#include "engine/draw_list.h"

namespace qv {
namespace {

constexpr float kHeldBrightness = 0.78f;

const SpriteFrame* optionalPicture(std::string_view picture) {
    return picture.empty() ? nullptr : pictures::file(picture);
}

}  // namespace

MenuItem::MenuItem(std::string_view normal, std::string_view selected, std::string_view disabled, Callback callback)
    : callback_(std::move(callback)) {
    setAnchor({0.5f, 0.5f});
    passOpacityToChildren();
    setNormalPicture(normal);
    if (selected != normal) setSelectedPicture(selected);
    if (disabled != normal) setDisabledPicture(disabled);
}

void MenuItem::setPicture(std::string_view picture) {
    setNormalPicture(picture);
    selected_ = disabled_ = nullptr;
}

void MenuItem::setNormalPicture(std::string_view picture) {
    normal_ = pictures::file(picture);
    setContentSize(normal_->size);
}

void MenuItem::setSelectedPicture(std::string_view picture) {
    selected_ = optionalPicture(picture);
}

void MenuItem::setDisabledPicture(std::string_view picture) {
    disabled_ = optionalPicture(picture);
}

const SpriteFrame* MenuItem::shownFrame() const {
    const SpriteFrame* special = !enabled_ ? disabled_ : held_ ? selected_ : nullptr;
    return special ? special : normal_;
}

void MenuItem::draw(DrawList& list, const Transform& toScreen, float alpha) const {
    const SpriteFrame& frame = *shownFrame();
    // Darkening stands in for a selected picture where there is none.
    const bool darkened = held_ && enabled_ && &frame == normal_;
    // Keeps both pictures on one middle: 100 wide for the normal and 80 for the shown one gives a
    // shift of 10.
    const Transform centred{.tx = (normal_->size.width - frame.size.width) / 2,
                            .ty = (normal_->size.height - frame.size.height) / 2};
    list.addFrame(frame, toScreen * centred, {.alpha = alpha, .brightness = darkened ? kHeldBrightness : 1});
}

Menu::Menu() {
    setTouchMode(TouchMode::Swallow);
}

MenuItem* Menu::addItem(MenuItem* item, int z) {
    // children() is sorted by z, so the order of adding is kept apart for itemAt().
    item->addedAs_ = ++itemsAdded_;
    return addChild(item, z);
}

MenuItem* Menu::itemAt(Vec2 location) const {
    if (!enabled_ || !isRunning() || isPaused() || !isVisibleInTree()) return nullptr;
    MenuItem* first = nullptr;
    for (Node* child : children()) {
        auto* item = dynamic_cast<MenuItem*>(child);
        if (!item || !item->isVisible() || !item->isEnabled() || !item->screenBox().contains(location)) continue;
        if (!first || item->addedAs_ < first->addedAs_) first = item;
    }
    return first;
}

void Menu::hold(MenuItem* item) {
    // Cleared before it is set, so that holding the same item again leaves its mark on.
    if (held_) held_->held_ = false;
    held_ = item;
    if (held_) held_->held_ = true;
}

bool Menu::onTouchBegan(const Touch& touch) {
    if (tracking_) return false;
    hold(itemAt(touch.location));
    tracking_ = held_ != nullptr;
    return tracking_;
}

void Menu::onTouchMoved(const Touch& touch) {
    hold(itemAt(touch.location));
}

void Menu::onTouchEnded(const Touch& touch) {
    MenuItem* item = held_;
    hold(nullptr);
    tracking_ = false;
    // The item may have been hidden, moved or disabled while the finger rested on it.
    if (!item || itemAt(touch.location) != item) return;
    // Called through a copy, as the callback may give its own item a new one while it runs.
    if (const Callback callback = item->callback_) callback();
}

}  // namespace qv
