// Sparks, impacts, damage numbers and the guard's flash. They come from pools that are filled once; when every member
// of a pool is busy, the picture is left out.
#pragma once

#include <vector>

#include "battle/effects/damage_number.h"
#include "battle/effects/effect.h"
#include "battle/stage/stage_rules.h"
#include "common/side.h"

namespace qv {

class HitFeedback {
public:
    // Effects show on `stage`, in front of both of `fighterLayers`.
    HitFeedback(Node& stage, BySide<Layer*> fighterLayers);

    // Null when all are busy.
    DamageNumber* getDamageNumber() const;
    HitEffect* getHitEffect() const;
    void showSpark(Vec2 point);
    // Where a small shot has met another wave.
    void showClash(Vec2 point);
    // A wave's impact with its damage number.
    void trungDonKame(WaveKind kind, float damage, Vec2 point);
    void showEffDefKame(const Node& guard);

private:
    // Passes null on.
    template <class T>
    T* takeToFront(T* effect) const;

    BySide<Layer*> fighterLayers_;
    std::vector<DamageNumber*> damageNumbers_;
    std::vector<HitEffect*> hitEffects_;
    std::vector<Kame1Effect*> kame1Effects_;
    std::vector<Kame2Effect*> kame2Effects_;
    Sprite* defKameSprite_;
};

}  // namespace qv
