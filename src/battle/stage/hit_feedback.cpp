/*
 * Plays the pictures of a hit from pools filled in the constructor. Each request takes the first
 * member without running actions, lifts effects in front of both fighters and starts them; a
 * member is free again once its actions have ended, so nothing has to be handed back.
 */
#include "battle/stage/hit_feedback.h"

#include <algorithm>

#include "battle/hud/battle_units.h"
#include "battle/stage/stage_art.h"
#include "common/stat_texts.h"

namespace qv {
namespace {

template <class T>
std::vector<T*> fillPool(Node& stage, int count, int z) {
    std::vector<T*> pool;
    for (int made = 0; made < count; ++made) {
        pool.push_back(stage.addChild(T::create(), z));
        pool.back()->setVisible(false);
    }
    return pool;
}

template <class T>
T* firstFree(const std::vector<T*>& pool) {
    // Being free means having no running action, so a pooled type must not start one in create()
    // and must run one for as long as it shows.
    const auto found = std::ranges::find(pool, 0, &Node::runningActionCount);
    return found == pool.end() ? nullptr : *found;
}

}  // namespace

HitFeedback::HitFeedback(Node& stage, BySide<Layer*> fighterLayers)
    : fighterLayers_(fighterLayers),
      damageNumbers_(fillPool<DamageNumber>(stage, 50, 3)),
      hitEffects_(fillPool<HitEffect>(stage, 50, 1)),
      kame1Effects_(fillPool<Kame1Effect>(stage, 10, 1)),
      kame2Effects_(fillPool<Kame2Effect>(stage, 5, 1)),
      defKameSprite_(addHidden(stage, Sprite::create("DefKame.png"), 6, units(0.42f))) {
    // Runs on while the sprite is hidden, so showEffDefKame() only has to show it and time its
    // end.
    defKameSprite_->runAction(act::repeatForever(pulse(0.1f)));
}

template <class T>
T* HitFeedback::takeToFront(T* effect) const {
    // Worked out on each use, because the order of the fighter layers can change. Null is let
    // through for an exhausted pool.
    if (effect) effect->setZOrder(std::max(fighterLayers_.hero->zOrder(), fighterLayers_.enemy->zOrder()) + 1);
    return effect;
}

// Does not reserve the number: a second call before the first one is shown returns the same.
DamageNumber* HitFeedback::getDamageNumber() const {
    return firstFree(damageNumbers_);
}

HitEffect* HitFeedback::getHitEffect() const {
    return firstFree(hitEffects_);
}

void HitFeedback::showSpark(Vec2 point) {
    if (HitEffect* spark = takeToFront(getHitEffect())) spark->showEffectAtPosition(point);
}

void HitFeedback::showClash(Vec2 point) {
    if (Kame1Effect* impact = takeToFront(firstFree(kame1Effects_))) impact->showEffectAtPosition(point);
}

void HitFeedback::trungDonKame(WaveKind kind, float damage, Vec2 point) {
    const Vec2 place = point - units(10, 0);
    switch (kind) {
        case WaveKind::Beam: showClash(place); break;
        case WaveKind::Ball:
            if (Kame2Effect* explosion = takeToFront(firstFree(kame2Effects_))) explosion->showEffectAtPosition(place);
            break;
        case WaveKind::SmallShot:
            if (Kame1Effect* impact = takeToFront(firstFree(kame1Effects_))) impact->showEffectKameNhoAtPosition(place);
            break;
    }
    // A negative damage shows as 1, the same floor that applyWave() uses. The number stands at the
    // point itself, the impact 10 units to its left.
    if (DamageNumber* number = getDamageNumber()) number->showWithValue(damage < 0 ? 1 : wholePart(damage), point);
}

void HitFeedback::showEffDefKame(const Node& guard) {
    defKameSprite_->setScaleX(guard.scaleX());
    defKameSprite_->setPosition(guard.position());
    defKameSprite_->setVisible(true);
    defKameSprite_->runAction(act::sequence({act::delay(0.5f), act::hide()}));
}

}  // namespace qv
