/*
 * Turns map and hero tables into the two teams' stat rows, and supplies the dice and damage
 * formulas that the match applies on each turn. Enemy rows are derived from a single strength
 * number, while player rows are copied from the hero table.
 */
#include "team/battle/team_rules.h"

#include "common/stat_texts.h"
#include "engine/random.h"

namespace qv {
namespace {

// First fills three of the five places, so before locks are considered a turn is First 15%, Second
// 5% and Third 5% of the time.
constexpr Skill kSkillDraw[] = {Skill::First, Skill::Second, Skill::Third, Skill::First, Skill::First};

// A strength of 1000 gives Power 800, Defence 130 and Heath 6000, so a melee blow between two such
// fighters costs about 800 - 2 * 130 = 540.
DataHero enemyRow(const std::string& name, int overAll) {
    const auto strength = static_cast<float>(overAll);
    return {.HeroName = name,
            .OverAll = strength,
            .Power = static_cast<float>(overAll * 0.8),
            .Defence = strength * 0.13f,
            .Heath = strength * 6,
            .Ki = strength};
}

// A blow that comes out below nothing still scratches; one of exactly nothing does not.
int damageOf(float amount) {
    const int damage = wholePart(amount);
    return damage < 0 ? 1 : damage;
}

}  // namespace

const DataMapTeam* chosenTeamMap(const std::vector<DataMapTeam>& maps, int id) {
    const DataMapTeam* map = findRow(maps, &DataMapTeam::ID, id);
    return map ? map : rowAt(maps, 0);
}

std::vector<DataHero> enemyTeamRows(const std::vector<DataMapTeam>& maps, int id) {
    const DataMapTeam* chosen = chosenTeamMap(maps, id);
    if (!chosen) return {};
    // Works because chosenTeamMap() returns a pointer into `maps` itself, not to a copy.
    const auto index = static_cast<int>(chosen - maps.data());
    std::vector<DataHero> rows;
    // Counts backwards from the chosen map and stops at the first: index 1 gives two enemies, from
    // maps 1 and 0.
    for (int slot = 0; slot < kTeamSlots && slot <= index; ++slot)
        rows.push_back(enemyRow(maps[index - slot].MapName, chosen->MapOverAll));
    return rows;
}

std::vector<DataHero> playerTeamRows(const std::vector<std::string>& names, const std::vector<DataHero>& heroes) {
    std::vector<DataHero> rows;
    for (const std::string& name : names) {
        const DataHero* hero = findRow(heroes, &DataHero::HeroName, name);
        // Unknown names use up no slot, a repeated name gives a repeated row, and names beyond
        // kTeamSlots are ignored.
        if (hero && std::ssize(rows) < kTeamSlots) rows.push_back(*hero);
    }
    return rows;
}

std::optional<Skill> drawSkill(const Combatant& attacker) {
    if (randomInt(0, 3) != 1) return std::nullopt;
    const Skill drawn = kSkillDraw[randomInt(0, std::size(kSkillDraw) - 1)];
    // A true answer sends the draw to the first skill; if the fighter has no such skill, the turn
    // becomes a melee strike.
    if (!attacker.CheckUnlockSkill(drawn)) return drawn;
    return attacker.skill(Skill::First) ? std::optional(Skill::First) : std::nullopt;
}

int meleeDamage(const DataHero& attacker, const DataHero& defender) {
    return damageOf(attacker.Power - 2 * defender.Defence);
}

int skillDamage(const DataHero& attacker, const DataSkill& skill, const DataHero& defender) {
    // Defence plays no part in a skill. Power 800, PowerAdd 150 and Ki 1000 against 900 give 1200
    // + 100 = 1300; with no lead in Ki the bonus is still 1.
    const int kiBonus = std::max(wholePart(attacker.Ki - defender.Ki), 1);
    return damageOf(attacker.Power * skill.PowerAdd / 100 + static_cast<float>(kiBonus));
}

}  // namespace qv
