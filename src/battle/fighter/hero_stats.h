// A one-against-one fighter's numbers, and where they come from: the player's from its saved rows, an enemy's from one
// overall rating.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>

#include "data/saved.h"

namespace qv {

struct HeroSkill {
    std::string name;
    float damagePercent = 0;  // Of power.
    float manaCost = 0;       // In ki.
    bool unlocked = false;
};

struct HeroTrans {
    float statPercent = 0;
    bool unlocked = false;
};

struct HeroStats {
    float overAll = 0;
    float power = 0;
    float defence = 0;  // Taken off every melee blow.
    float heath = 0;
    float ki = 0;      // The size of the energy bar.
    float bootKi = 0;  // How fast blows and charging fill it.
    std::array<HeroSkill, 3> skills;
    std::array<HeroTrans, 5> trans;  // Into Class2 to Class6.
};

// What a fighter deals before the target's defence.
struct HeroDamage {
    float attackDamage = 0;
    float attackDamageCombo = 0;
    float runAttackDamage = 0;
    float kame1AttackDamage = 0;
    float kame2AttackDamage = 0;
    float kame12AttackDamage = 0;
    float kameNhoAttackDamage = 0;  // The battle scales it by the size of the charge.
};

// Who fights, before any transformation.
struct Contender {
    std::string heroId;
    HeroStats stats;
};

// Both fighters of a one-against-one fight, read together as it starts and handed on, so that nothing of them is read
// again.
struct Duel {
    Contender player;
    Contender enemy;
    int arenaStars = 1;  // The arena opponent's, by which it fights.
};

// The hero that was picked last; with a damaged save, the first hero. Nothing when its rows cannot be read, so that no
// other hero stands in for it.
std::optional<Contender> getDataHeroStat();
// The enemy of the chosen map, arena row or legend; with a damaged save, that of the first story map. Nothing when
// the rows that choose it cannot be read, so that no other enemy stands in for it.
std::optional<Contender> getDataEnemy(GameMode mode);
// The two of them. Nothing when either cannot be read: the fight does not start.
std::optional<Duel> getDataDuel(GameMode mode);

}  // namespace qv
