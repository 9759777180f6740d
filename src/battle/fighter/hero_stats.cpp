#include "battle/fighter/hero_stats.h"

#include "battle/fighter/fighter_rules.h"
#include "data/database.h"
#include "data/numbers.h"
#include "data/skills.h"

namespace qv {
namespace {

Contender enemyRated(std::string heroId, float overAll, double powerFactor) {
    return {std::move(heroId), enemyStats(overAll, powerFactor)};
}

Contender storyEnemy(int mapId) {
    const auto maps = rowsOrEmpty(Connection()->GetDataMap());
    const DataMap* map = findRow(maps, &DataMap::ID, mapId);
    const DataMap* named =
        map && map->isRematch() ? findRow(maps, &DataMap::ID, cappedInt(std::int64_t{mapId} - 1)) : map;
    if (named) return enemyRated(named->MapName, map->MapOverAll, storyEnemyPower(mapId));
    if (mapId != 1) return storyEnemy(1);
    const DataMap standIn;
    return enemyRated(standIn.MapName, standIn.MapOverAll, storyEnemyPower(1));
}

Contender arenaEnemy(int opponentId) {
    const auto opponents = rowsOrEmpty(Connection()->GetDataArenaMap());
    const DataArenaMap* row = findRow(opponents, &DataArenaMap::ID, opponentId);
    return row ? enemyRated(row->MapsName, row->MapsOverAll, kEnemyPower) : storyEnemy(1);
}

Contender legendEnemy(const std::string& id) {
    return enemyRated(id, legendOverAll(id), kEnemyPower);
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

std::optional<Contender> getDataHeroStat() {
    const Connection db;
    const ReadCheck reads;
    const auto heroes = rowsOrEmpty(db->GetDataHero());
    const auto skills = rowsOrEmpty(db->GetDataSkill());
    if (reads.failed()) return std::nullopt;
    const DataHero* picked = findRow(heroes, &DataHero::HeroName, saved::lastHero.get());
    const DataHero hero = picked ? *picked : heroes.empty() ? DataHero{} : heroes.front();

    HeroStats stats{
        .overAll = hero.OverAll, .power = hero.Power, .defence = hero.Defence, .heath = hero.Heath, .ki = hero.Ki};
    GetDataSkillHero(stats, skillsOf(skills, hero.HeroName));
    return Contender{hero.HeroName, std::move(stats)};
}

Contender getDataEnemy(GameMode mode) {
    if (mode == GameMode::Story || mode == GameMode::Tutorial) return storyEnemy(saved::lastMap.get());
    if (mode == GameMode::Arena) return arenaEnemy(saved::lastArenaMap.get());
    return legendEnemy(saved::lastLegend.get());
}

}  // namespace qv
