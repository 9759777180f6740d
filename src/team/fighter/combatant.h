// A team fighter as the rules see it: stats, health and skills, without any node.
#pragma once

#include <vector>

#include "battle/fighter/asset_table.h"
#include "data/records.h"

namespace qv {

// The three attacks, numbered as they stand in a fighter's list of skills.
enum class Skill {
    First,   // A beam at one fighter.
    Second,  // A ball at the whole team.
    Third,   // A larger beam.
};

class Combatant {
public:
    // At full health. `skills` are the hero's rows in their order; any that the list lacks count as locked.
    Combatant(DataHero hero, std::vector<DataSkill> skills);

    const DataHero& getHero() const { return hero_; }
    float GetHeroHp() const { return hp_; }
    bool CheckHeroDie() const { return !(hp_ > 0); }
    // What counts in the final clash.
    float strength() const { return hp_ + hero_.Defence + hero_.Power; }

    // Health stops at 0.
    void loseHp(float damage);
    void fall() { hp_ = 0; }

    // Null for one that the fighter lacks.
    const DataSkill* skill(Skill which) const { return rowAt(skills_, static_cast<int>(which)); }
    const DataSkill* formSkill(HeroClass form) const;
    // True while the skill is locked.
    bool CheckUnlockSkill(Skill which) const;
    // The highest form that is unlocked.
    HeroClass GetClassHero() const;
    // Multiplies the four stats and restores full health.
    void SetNewStat(float factor);

private:
    DataHero hero_;
    std::vector<DataSkill> skills_;
    float hp_;
};

// The three attacks that every enemy has, whatever its name.
std::vector<DataSkill> BuiltInEnemySkills();

}  // namespace qv
