/*
 * Turns ratings and stats into the numbers a fight runs on. A legend's rating or another one goes
 * into enemyStats(), which builds a stat block without mana costs. scaleStats() then multiplies
 * the block and prices its skills, and damageOf() derives the blows from the result, so it has to
 * run again after scaling. The functions share no state beyond constants.
 */
#include "battle/fighter/fighter_rules.h"

#include <algorithm>
#include <iterator>

namespace qv {
namespace {

struct Legend {
    std::string_view id;
    float overAll;
};

constexpr Legend kLegends[] = {
    {"Frieza", 300}, {"Cell", 800}, {"MajinBuu", 1500}, {"KidBuu", 2500}, {"BrolyOzt3", 3500}};
constexpr float kLastLegendOverAll = 6000;

constexpr int kLastGentleMap = 14;
constexpr double kGentlePower = 1;

}  // namespace

// The rating overAll stays as it was. With ki 300 after scaling, the three skills cost 100, 150
// and 200.
void scaleStats(HeroStats& stats, float factor) {
    for (float* stat : {&stats.power, &stats.defence, &stats.heath, &stats.ki})
        *stat *= factor;
    stats.skills[0].manaCost = stats.ki / 3;
    stats.skills[1].manaCost = stats.ki / 2;
    stats.skills[2].manaCost = 2 * stats.ki / 3;
}

// Power 400 gives blows of 100; a first skill of 140 percent gives 560, and the small shot a fifth
// of that, 112.
HeroDamage damageOf(const HeroStats& stats) {
    const float blow = stats.power / 4;
    const auto ofSkill = [&](int index) { return stats.skills[index].damagePercent * stats.power / 100; };
    return {.attackDamage = blow,
            .attackDamageCombo = blow,
            .runAttackDamage = blow,
            .kame1AttackDamage = ofSkill(0),
            .kame2AttackDamage = ofSkill(1),
            .kame12AttackDamage = ofSkill(2),
            .kameNhoAttackDamage = ofSkill(0) / 5};
}

// Against defence 60, a run attack of 100 deals 70 and another blow of 100 deals 40. At defence
// 100 both deal 0.
float blowDamage(ActionState state, const HeroDamage& damage, float defence) {
    if (state == ActionState::RunAttack)
        return damage.runAttackDamage > defence ? damage.runAttackDamage - defence / 2 : 0;
    return std::max((isComboStrike(state) ? damage.attackDamageCombo : damage.attackDamage) - defence, 0.0f);
}

HeroStats enemyStats(float overAll, double powerFactor) {
    return {.overAll = overAll,
            .power = static_cast<float>(overAll * powerFactor),
            .defence = static_cast<float>(overAll * 0.14),
            .heath = overAll * 9,
            .ki = overAll,
            .bootKi = 15,
            .skills = {{{.name = "Energy Bullet", .damagePercent = 140, .unlocked = true},
                        {.name = "Super Ball", .damagePercent = 220, .unlocked = true},
                        {.name = "Ki Cannon", .damagePercent = 400, .unlocked = true}}}};
}

double storyEnemyPower(int mapId) {
    return mapId <= kLastGentleMap ? kGentlePower : kEnemyPower;
}

float legendOverAll(std::string_view id) {
    const auto* legend = std::ranges::find(kLegends, id, &Legend::id);
    return legend == std::end(kLegends) ? kLastLegendOverAll : legend->overAll;
}

}  // namespace qv
