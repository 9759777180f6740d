// Sets up a duel fighter's state directly, where no move of the game leads to it quickly.
#pragma once

#include "battle/fighter/hero.h"

namespace qv {

struct HeroProbe {
    static ActionState& state(Hero& fighter) { return fighter.actionState_; }
    static HeroStats& stats(Hero& fighter) { return fighter.stats_; }
    static HeroDamage& damage(Hero& fighter) { return fighter.damage_; }
    static HeroHealth& health(Hero& fighter) { return fighter.health_; }
    static HeroChain& chain(Hero& fighter) { return fighter.chain_; }
    static const HeroActions& actions(const Hero& fighter) { return fighter.actions_; }
    static float sy(const Hero& fighter) { return fighter.sy; }
    static const Sprite& chargeAura(const Hero& fighter) { return *fighter.luyen_; }
};

}  // namespace qv
