#include "battle/fighter/hero_stats.h"

#include <algorithm>

#include "data/database.h"
#include "data/skills.h"

namespace qv {
namespace {

struct Legend {
    std::string_view id;
    float overAll;
};

constexpr Legend kLegends[] = {
    {"Frieza", 300}, {"Cell", 800}, {"MajinBuu", 1500}, {"KidBuu", 2500}, {"BrolyOzt3", 3500}};
constexpr float kLastLegendOverAll = 6000;

// Up to this story map, enemies hit less hard.
constexpr int kLastGentleMap = 14;
constexpr double kGentlePower = 1;
constexpr double kEnemyPower = 1.3;

Contender enemyRated(std::string heroId, float overAll, double powerFactor) {
    return {std::move(heroId),
            {.overAll = overAll,
             .power = static_cast<float>(overAll * powerFactor),
             .defence = static_cast<float>(overAll * 0.14),
             .heath = overAll * 9,
             .ki = overAll,
             .bootKi = 15,
             .skills = {{{.name = "Energy Bullet", .damagePercent = 140, .unlocked = true},
                         {.name = "Super Ball", .damagePercent = 220, .unlocked = true},
                         {.name = "Ki Cannon", .damagePercent = 400, .unlocked = true}}}}};
}

Contender storyEnemy(int mapId) {
    const auto maps = Connection()->GetDataMap();
    const DataMap* map = findRow(maps, &DataMap::ID, mapId);
    const DataMap* named = map && map->isRematch() ? findRow(maps, &DataMap::ID, mapId - 1) : map;
    if (named) return enemyRated(named->MapName, map->MapOverAll, mapId <= kLastGentleMap ? kGentlePower : kEnemyPower);
    if (mapId != 1) return storyEnemy(1);
    const DataMap standIn;
    return enemyRated(standIn.MapName, standIn.MapOverAll, kGentlePower);
}

Contender arenaEnemy(int opponentId) {
    const auto opponents = Connection()->GetDataArenaMap();
    const DataArenaMap* row = findRow(opponents, &DataArenaMap::ID, opponentId);
    return row ? enemyRated(row->MapsName, row->MapsOverAll, kEnemyPower) : storyEnemy(1);
}

Contender legendEnemy(const std::string& id) {
    const auto* legend = std::ranges::find(kLegends, id, &Legend::id);
    return enemyRated(id, legend == std::end(kLegends) ? kLastLegendOverAll : legend->overAll, kEnemyPower);
}

// A missing row is a locked one; that is also how most heroes lack the last two forms.
void GetDataSkillHero(HeroStats& stats, std::vector<DataSkill> rows) {
    rows.resize(kFirstFormMode - 1 + stats.trans.size());
    for (size_t i = 0; i < stats.skills.size(); ++i)
        stats.skills[i] = {
            .name = rows[i].SkillName, .damagePercent = rows[i].PowerAdd, .unlocked = rows[i].Unlock == kNo};
    stats.bootKi = rows[kKiRecoveryMode - 1].PowerAdd / 4 + 4;
    for (size_t i = 0; i < stats.trans.size(); ++i) {
        const DataSkill& row = rows[kFirstFormMode - 1 + i];
        stats.trans[i] = {.statPercent = row.PowerAdd, .unlocked = !row.isLocked()};
    }
}

}  // namespace

void scaleStats(HeroStats& stats, float factor) {
    for (float* stat : {&stats.power, &stats.defence, &stats.heath, &stats.ki})
        *stat *= factor;
    stats.skills[0].manaCost = stats.ki / 3;
    stats.skills[1].manaCost = stats.ki / 2;
    stats.skills[2].manaCost = 2 * stats.ki / 3;
}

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

Contender getDataHeroStat() {
    const Connection db;
    const auto heroes = db->GetDataHero();
    const DataHero* picked = findRow(heroes, &DataHero::HeroName, saved::lastHero.get());
    const DataHero hero = picked ? *picked : heroes.empty() ? DataHero{} : heroes.front();

    HeroStats stats{
        .overAll = hero.OverAll, .power = hero.Power, .defence = hero.Defence, .heath = hero.Heath, .ki = hero.Ki};
    GetDataSkillHero(stats, skillsOf(db->GetDataSkill(), hero.HeroName));
    return {hero.HeroName, std::move(stats)};
}

Contender getDataEnemy(GameMode mode) {
    if (mode == GameMode::Story || mode == GameMode::Tutorial) return storyEnemy(saved::lastMap.get());
    if (mode == GameMode::Arena) return arenaEnemy(saved::lastArenaMap.get());
    return legendEnemy(saved::lastLegend.get());
}

}  // namespace qv
