#include "battle/fighter/hero_stats.h"

#include "battle/fighter/fighter_rules.h"
#include "data/database.h"
#include "data/numbers.h"
#include "data/skills.h"

namespace qv {
namespace {

// An enemy, and the stars of the arena opponent that it is.
struct Opponent {
    Contender contender;
    int stars = 1;
};

Contender enemyRated(std::string heroId, float overAll, double powerFactor) {
    return {std::move(heroId), enemyStats(overAll, powerFactor)};
}

// A map that the save lacks gives way to the first, and a save without maps to a stand-in.
Contender storyEnemy(const std::vector<DataMap>& maps, int mapId) {
    const DataMap* map = findRow(maps, &DataMap::ID, mapId);
    const DataMap* named =
        map && map->isRematch() ? findRow(maps, &DataMap::ID, cappedInt(std::int64_t{mapId} - 1)) : map;
    if (named) return enemyRated(named->MapName, map->MapOverAll, storyEnemyPower(mapId));
    if (mapId != 1) return storyEnemy(maps, 1);
    const DataMap standIn;
    return enemyRated(standIn.MapName, standIn.MapOverAll, storyEnemyPower(1));
}

std::optional<Opponent> readStoryEnemy(int mapId) {
    const auto maps = Connection()->GetDataMap();
    if (!maps) return std::nullopt;
    return Opponent{storyEnemy(*maps, mapId)};
}

// `fight` takes the row of the chosen arena opponent, or null where the ladder lacks it. Nothing when the ladder
// cannot be read.
template <class Fight>
std::optional<Opponent> readArenaRow(int opponentId, Fight fight) {
    const auto opponents = Connection()->GetDataArenaMap();
    if (!opponents) return std::nullopt;
    return fight(findRow(*opponents, &DataArenaMap::ID, opponentId));
}

// An opponent that the ladder lacks gives way to the enemy of the first story map.
std::optional<Opponent> readArenaEnemy(int opponentId) {
    return readArenaRow(opponentId, [](const DataArenaMap* row) -> std::optional<Opponent> {
        if (!row) return readStoryEnemy(1);
        return Opponent{enemyRated(row->MapsName, row->MapsOverAll, kEnemyPower), row->MapsStar};
    });
}

Contender legendEnemy(const std::string& id) {
    return enemyRated(id, legendOverAll(id), kEnemyPower);
}

// A mode that names none fights the chosen legend, by the stars of the chosen arena opponent: 1 for one that the
// ladder lacks.
std::optional<Opponent> readUnnamedModeEnemy(int opponentId) {
    return readArenaRow(opponentId, [](const DataArenaMap* row) -> std::optional<Opponent> {
        return Opponent{legendEnemy(saved::lastLegend.get()), row ? row->MapsStar : 1};
    });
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

// A legend reads nothing: its rating is the game's own. Every mode from the tutorial's on is the tutorial, which fights
// the enemy of the story map.
std::optional<Opponent> readEnemy(GameMode mode) {
    if (mode == GameMode::Story || mode >= GameMode::Tutorial) return readStoryEnemy(saved::lastMap.get());
    if (mode == GameMode::Arena) return readArenaEnemy(saved::lastArenaMap.get());
    if (mode == GameMode::Legend) return Opponent{legendEnemy(saved::lastLegend.get())};
    return readUnnamedModeEnemy(saved::lastArenaMap.get());
}

}  // namespace

std::optional<Contender> getDataHeroStat() {
    const Connection db;
    const auto heroes = db->GetDataHero();
    const auto skills = heroes ? db->GetDataSkill() : std::nullopt;
    if (!skills) return std::nullopt;
    const DataHero* picked = findRow(*heroes, &DataHero::HeroName, saved::lastHero.get());
    const DataHero hero = picked ? *picked : heroes->empty() ? DataHero{} : heroes->front();

    HeroStats stats{
        .overAll = hero.OverAll, .power = hero.Power, .defence = hero.Defence, .heath = hero.Heath, .ki = hero.Ki};
    GetDataSkillHero(stats, skillsOf(*skills, hero.HeroName));
    return Contender{hero.HeroName, std::move(stats)};
}

std::optional<Contender> getDataEnemy(GameMode mode) {
    std::optional<Opponent> enemy = readEnemy(mode);
    if (!enemy) return std::nullopt;
    return std::move(enemy->contender);
}

std::optional<Duel> getDataDuel(GameMode mode) {
    const Connection db;
    std::optional<Contender> player = getDataHeroStat();
    std::optional<Opponent> enemy = player ? readEnemy(mode) : std::nullopt;
    if (!enemy) return std::nullopt;
    return Duel{std::move(*player), std::move(enemy->contender), enemy->stars};
}

}  // namespace qv
