/*
 * Builds an effect's show, frames and hide once, and replays that action from play() at the point
 * of impact plus the look's offset.
 */
#include "battle/effects/effect.h"

#include "battle/waves/wave.h"
#include "common/layout.h"
#include "engine/actions.h"

namespace qv {

Effect::Effect(const Look& look)
    : fullScale_(look.scale),
      offset_{look.offset.x * layout::battleFactors().x, look.offset.y * layout::battleFactors().y} {
    pictures::addSheet("hieuung.plist");
    effectAction_ = act::sequence({act::show(), numberedFrames(look.frameBase, look.frames), act::hide()});
    setScale(fullScale_);
    setVisible(false);
}

void Effect::play(Vec2 point, float size) {
    stopAllActions();
    // From the full scale, not the current one, so that a small play at 0.58 does not shrink the
    // next.
    setScale(fullScale_ * size);
    setPosition(point + offset_);
    runAction(effectAction_);
}

HitEffect::HitEffect() : Effect({"hitEff", 3, Vec2{1.2f, 1.2f} * layout::battleFactors().x, {8, 10}}) {}

Kame1Effect::Kame1Effect() : Effect({"trungdon", 5, layout::battleFactors(), {-5, 10}}) {}

Kame2Effect::Kame2Effect() : Effect({"kameNo", 6, layout::battleFactors(), {-15, 10}}) {}

}  // namespace qv
