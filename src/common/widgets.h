// Short calls that make, place and switch nodes in design units (see layout.h).
#pragma once

#include <initializer_list>
#include <string_view>

#include "common/fonts.h"
#include "common/layout.h"
#include "engine/actions.h"
#include "engine/label.h"
#include "engine/menu.h"
#include "engine/sprite.h"

namespace qv {

// Where a node stands, counted from the centre, how large it is and in which order it is drawn: {{170, 20}, {1, 0.9f}}.
struct Place {
    Vec2 at;
    Vec2 scale{1, 1};
    int z = 0;
};

// Anchors of a label.
inline constexpr Vec2 kMiddle{0.5f, 0.5f};
inline constexpr Vec2 kMiddleLeft{0, 0.5f};
inline constexpr Vec2 kMiddleRight{1, 0.5f};

// The parent's origin must be the screen's, as a layer's and a menu's is.
Sprite* addSprite(Node& parent, std::string_view picture, const Place& place);
Label* addLabel(Node& parent, std::string_view font, std::string_view text, const Place& place, Vec2 anchor = kMiddle);
// One picture for all three states.
MenuItem* addButton(Menu* menu, std::string_view picture, const Place& place, Callback onTap);
// The cross in the top right corner.
MenuItem* addCloseButton(Menu* menu, Callback onTap);

void placeAt(Node* node, Vec2 at);
void scaleBy(Node* node, Vec2 scale);

// Shows or hides a node; a button is enabled or disabled with it.
void setShown(Node* node, bool shown);
void setShown(std::initializer_list<Node*> nodes, bool shown);
void setEnabled(std::initializer_list<MenuItem*> buttons, bool enabled);

// For a node that starts out of sight: hidden(addSprite(...)).
template <class T>
T* hidden(T* node) {
    setShown(node, false);
    return node;
}
template <class T>
T* transparent(T* node) {
    node->setOpacity(0);
    return node;
}

// Actions in design units.
ActionPtr moveToPlace(float seconds, Vec2 at);
ActionPtr scaleToDesign(float seconds, Vec2 scale);
// To one scale and then the other, half a second each, for ever.
ActionPtr pulse(float first, float second);

}  // namespace qv
