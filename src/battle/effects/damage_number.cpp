/*
 * Builds one rise-and-vanish action when the label is made and replays it for each value shown.
 */
#include "battle/effects/damage_number.h"

#include <fmt/core.h>

#include "common/layout.h"
#include "engine/actions.h"

namespace qv {

DamageNumber::DamageNumber() : Label("fonts/HitText.fnt", "", TextAlign::Left, 0) {
    const ActionPtr hop = act::moveBy(0.1f, {0, 40 * layout::battleFactors().y});
    rise_ = act::sequence(
        {act::show(), hop, act::delay(0.3f), hop, act::scaleTo(0.1f, layout::battleFactors() * 0.45f), act::hide()});
    setVisible(false);
}

void DamageNumber::showWithValue(int value, Vec2 point) {
    setText(fmt::format("+ {}", value));
    setPosition(point.x, point.y + 50 * layout::battleFactors().y);
    // Stopped before the rerun, since the hops are relative moves: a leftover one would carry the
    // label beyond its two hops of 40 units.
    stopAllActions();
    setScale(layout::battleFactors() * 0.6f);
    runAction(rise_);
}

}  // namespace qv
