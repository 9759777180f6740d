/*
 * Converts design units to pixels from the visible size at the moment of the call, so a stored
 * result does not follow a later change of size.
 */
#include "common/layout.h"

#include "engine/director.h"

namespace qv::layout {
namespace {

// Width and height stretch independently: a visible area of 2668 x 768 gives {2, 1}, and {5, 2.5}
// at the battle zoom.
Vec2 factorsAt(float zoom) {
    const Size visible = director().visibleSize();
    return {visible.width * zoom / kDesignSize.width, visible.height * zoom / kDesignSize.height};
}

}  // namespace

Vec2 factors() {
    return factorsAt(1);
}

Vec2 battleFactors() {
    return factorsAt(kBattleZoom);
}

Vec2 scaled(Vec2 design) {
    const Vec2 factor = factors();
    return {design.x * factor.x, design.y * factor.y};
}

Vec2 scaled(float both) {
    return factors() * both;
}

Vec2 at(Vec2 offset) {
    return director().visibleCentre() + scaled(offset);
}

}  // namespace qv::layout
