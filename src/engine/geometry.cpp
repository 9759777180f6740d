/*
 * Carries a box through an affine transform and joins two transforms into one.
 */
#include "engine/geometry.h"

#include <algorithm>

namespace qv {

Rect Transform::apply(const Rect& box) const {
    const Vec2 p = apply(Vec2{box.left, box.bottom});
    const Vec2 q = apply(Vec2{box.right, box.bottom});
    const Vec2 r = apply(Vec2{box.right, box.top});
    const Vec2 s = apply(Vec2{box.left, box.top});
    // A turn can make any corner the outermost, so all four are compared: a quarter turn (a = 0, b
    // = 1, c = -1, d = 0) takes the box 0, 0, 2, 1 to -1, 0, 0, 2.
    return {std::min({p.x, q.x, r.x, s.x}), std::min({p.y, q.y, r.y, s.y}), std::max({p.x, q.x, r.x, s.x}),
            std::max({p.y, q.y, r.y, s.y})};
}

Transform operator*(const Transform& outer, const Transform& inner) {
    // The shift of `inner` goes through the matrix of `outer` as well, so swapping the two gives
    // another result.
    return {.a = outer.a * inner.a + outer.c * inner.b,
            .b = outer.b * inner.a + outer.d * inner.b,
            .c = outer.a * inner.c + outer.c * inner.d,
            .d = outer.b * inner.c + outer.d * inner.d,
            .tx = outer.a * inner.tx + outer.c * inner.ty + outer.tx,
            .ty = outer.b * inner.tx + outer.d * inner.ty + outer.ty};
}

}  // namespace qv
