/*
 * Makes nodes and actions from design units. placeAt() and scaleBy() convert for nodes,
 * moveToPlace() and scaleToDesign() for actions, and the calls that add a node go through placed()
 * first. Values that are already converted must not be passed in, or they would be converted
 * twice.
 */
#include "common/widgets.h"

namespace qv {
namespace {

// Returns the node's own type, so no cast is needed afterwards. The z is left to the caller, as
// addChild() and addItem() take it.
template <class T>
T* placed(T* node, const Place& place) {
    placeAt(node, place.at);
    scaleBy(node, place.scale);
    return node;
}

}  // namespace

Sprite* addSprite(Node& parent, std::string_view picture, const Place& place) {
    return parent.addChild(placed(Sprite::create(picture), place), place.z);
}

Label* addLabel(Node& parent, std::string_view font, std::string_view text, const Place& place, Vec2 anchor) {
    Label* label = placed(Label::create(font, text), place);
    // The anchor is the point of the text that stands at `place.at`: with kMiddleLeft a longer
    // text grows to the right only.
    label->setAnchor(anchor);
    return parent.addChild(label, place.z);
}

MenuItem* addButton(Menu* menu, std::string_view picture, const Place& place, Callback onTap) {
    return menu->addItem(placed(MenuItem::create(picture, std::move(onTap)), place), place.z);
}

MenuItem* addCloseButton(Menu* menu, Callback onTap) {
    return addButton(menu, "Close-icon.png", {{624, 340}, {0.9f, 0.9f}}, std::move(onTap));
}

void placeAt(Node* node, Vec2 at) {
    node->setPosition(layout::at(at));
}

void scaleBy(Node* node, Vec2 scale) {
    node->setScale(layout::scaled(scale));
}

void setShown(Node* node, bool shown) {
    node->setVisible(shown);
    // Showing a button also enables it, even if it was disabled before it was hidden.
    if (auto* button = dynamic_cast<MenuItem*>(node)) button->setEnabled(shown);
}

void setShown(std::initializer_list<Node*> nodes, bool shown) {
    for (Node* node : nodes)
        setShown(node, shown);
}

void setEnabled(std::initializer_list<MenuItem*> buttons, bool enabled) {
    for (MenuItem* button : buttons)
        button->setEnabled(enabled);
}

ActionPtr moveToPlace(float seconds, Vec2 at) {
    return act::moveTo(seconds, layout::at(at));
}

ActionPtr scaleToDesign(float seconds, Vec2 scale) {
    return act::scaleTo(seconds, layout::scaled(scale));
}

// Each round takes a second. The first step starts from whatever scale the node has, and the
// action ends only when it is stopped.
ActionPtr pulse(float first, float second) {
    return act::repeatForever(
        act::sequence({scaleToDesign(0.5f, {first, first}), scaleToDesign(0.5f, {second, second})}));
}

}  // namespace qv
