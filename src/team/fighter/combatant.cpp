/*
 * Keeps a fighter's health and stats, and tells from the ordered skill rows which attacks and
 * forms are open. Attacks are found by their row number and forms by a mode number turned into a
 * row, so the order of the list carries meaning.
 */
#include "team/fighter/combatant.h"

#include <algorithm>

#include "data/skills.h"

namespace qv {
namespace {

bool isOpen(const DataSkill* skill) {
    return skill && skill->Unlock == kNo;
}

}  // namespace

Combatant::Combatant(DataHero hero, std::vector<DataSkill> skills)
    : hero_(std::move(hero)), skills_(std::move(skills)), hp_(hero_.Heath) {}

void Combatant::loseHp(float damage) {
    hp_ = std::max(hp_ - damage, 0.0f);
}

const DataSkill* Combatant::formSkill(HeroClass form) const {
    if (form == HeroClass::Class1) return nullptr;
    // Modes count from 1 and rows from 0: Class2 reads row kFirstFormMode - 1, and Class3 the row
    // after it.
    const int mode = kFirstFormMode + static_cast<int>(form) - static_cast<int>(HeroClass::Class2);
    return rowAt(skills_, mode - 1);
}

bool Combatant::CheckUnlockSkill(Skill which) const {
    return !isOpen(skill(which));
}

HeroClass Combatant::GetClassHero() const {
    using enum HeroClass;
    // Highest first, so a locked form in between does not matter: with Class4 open and Class3
    // locked the answer is Class4.
    for (HeroClass form : {Class6, Class5, Class4, Class3, Class2})
        if (isOpen(formSkill(form))) return form;
    return Class1;
}

void Combatant::SetNewStat(float factor) {
    for (float* stat : {&hero_.Power, &hero_.Defence, &hero_.Heath, &hero_.Ki})
        *stat *= factor;
    hp_ = hero_.Heath;
}

std::vector<DataSkill> BuiltInEnemySkills() {
    return {
        {.SkillName = "Energy Bullet", .PowerAdd = 140, .Unlock = kNo},
        {.SkillName = "Super Ball", .PowerAdd = 220, .Unlock = kNo},
        {.SkillName = "Ki Cannon", .PowerAdd = 400, .Unlock = kNo},
    };
}

}  // namespace qv
