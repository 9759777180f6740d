// The stage makes all its pictures once, and afterwards only moves, shows and hides them.
#pragma once

#include "engine/actions.h"

namespace qv {

template <class T>
T* addHidden(Node& parent, T* node, int z, Vec2 scale, Vec2 position = {}) {
    node->setVisible(false);
    node->setScale(scale);
    node->setPosition(position);
    return parent.addChild(node, z);
}

// Fades out and in again, in `seconds` each.
inline ActionPtr pulse(float seconds) {
    return act::sequence({act::fadeOut(seconds), act::fadeIn(seconds)});
}

}  // namespace qv
