// Buttons. A MenuItem is a picture with a callback; the Menu that holds it follows one finger and fires it on release.
#pragma once

#include <string_view>

#include "engine/node.h"
#include "engine/pictures.h"

namespace qv {

// Anchored at its middle. Its hit box is the normal picture times the scale, whatever the opacity.
class MenuItem : public Node {
public:
    // One picture for all three states.
    static MenuItem* create(std::string_view picture, Callback callback) {
        return create(picture, picture, picture, std::move(callback));
    }
    // A selected or disabled picture that is empty, or the same as the normal one, follows the normal one from then on.
    static MenuItem* create(std::string_view normal, std::string_view selected, std::string_view disabled,
                            Callback callback) {
        return make<MenuItem>(normal, selected, disabled, std::move(callback));
    }
    MenuItem(std::string_view normal, std::string_view selected, std::string_view disabled, Callback callback);

    // Sets all three.
    void setPicture(std::string_view picture);
    void setNormalPicture(std::string_view picture);
    void setSelectedPicture(std::string_view picture);
    void setDisabledPicture(std::string_view picture);
    const SpriteFrame* normalFrame() const { return normal_; }
    const SpriteFrame* shownFrame() const;

    void setEnabled(bool enabled) { enabled_ = enabled; }
    bool isEnabled() const { return enabled_; }
    void setCallback(Callback callback) { callback_ = std::move(callback); }

    const Texture* texture() const override { return shownFrame()->texture; }

protected:
    void draw(DrawList& list, const Transform& toScreen, float alpha) const override;

private:
    friend class Menu;

    const SpriteFrame* normal_ = nullptr;
    const SpriteFrame* selected_ = nullptr;
    const SpriteFrame* disabled_ = nullptr;
    Callback callback_;
    std::uint64_t addedAs_ = 0;
    bool enabled_ = true;
    bool held_ = false;
};

// Lies at its parent's origin. Where items overlap, the one that was added first is hit.
class Menu : public Node {
public:
    static Menu* create() { return make<Menu>(); }
    Menu();

    MenuItem* addItem(MenuItem* item, int z = 0);
    void setEnabled(bool enabled) { enabled_ = enabled; }
    bool isEnabled() const { return enabled_; }

    bool onTouchBegan(const Touch& touch) override;
    void onTouchMoved(const Touch& touch) override;
    void onTouchEnded(const Touch& touch) override;

private:
    MenuItem* itemAt(Vec2 location) const;
    void hold(MenuItem* item);

    Ref<MenuItem> held_;
    std::uint64_t itemsAdded_ = 0;
    bool enabled_ = true;
    bool tracking_ = false;
};

}  // namespace qv
