/*
 * Writes the screens' edits to db.db, each as one statement or a few inside transact. Most go
 * through changeRows, which counts a statement that ran but matched the wrong number of rows as a
 * failure; the lambda then returns false and its change is undone. Called within another change, a
 * function here becomes a part of that one, as storeHeroStats does inside resetHero.
 */
#include "data/changes.h"

#include "data/database.h"
#include "data/heroes.h"
#include "data/items.h"
#include "data/numbers.h"

namespace qv {
namespace {

// Runs one statement that must change exactly `rows` rows.
bool changeRows(Database& db, int rows, std::string_view sql, std::initializer_list<SqlValue> values) {
    return db.Execute(sql, values) && db.changedRows() == rows;
}

}  // namespace

bool storeTeam(std::span<const std::string> names) {
    // The size is tested first, since indexing a span checks nothing. The UPDATE has no WHERE, so
    // it succeeds only while DataTeam holds exactly one row.
    return names.size() == kTeamSlots && transact([&](Database& db) {
               return changeRows(db, 1,
                                 "UPDATE DataTeam SET Hero1Name = ?, Hero2Name = ?, Hero3Name = ?, Hero4Name = ?",
                                 {names[0], names[1], names[2], names[3]});
           });
}

bool storeSkill(const DataSkill& skill) {
    return transact([&](Database& db) {
        return changeRows(db, 1,
                          "UPDATE DataSkill SET PowerAdd = ?, Dest = ?, SkillStar = ?, UpgradeCost = ?, ManaCost = ?, "
                          "Unlock = ? WHERE ID = ?",
                          {wholePart(skill.PowerAdd), skill.Dest, skill.SkillStar, skill.UpgradeCost, skill.ManaCost,
                           skill.Unlock, skill.ID});
    });
}

bool unlockSkill(int skillId) {
    return transact([&](Database& db) {
        return changeRows(db, 1, "UPDATE DataSkill SET Unlock = ? WHERE ID = ?", {kNo, skillId});
    });
}

bool unlockHero(std::string_view name) {
    return transact([&](Database& db) {
        return changeRows(db, 1, "UPDATE DataHero SET Unlock = ? WHERE HeroName = ?", {kNo, name});
    });
}

bool storeHeroStats(const DataHero& hero) {
    return transact([&](Database& db) {
        return changeRows(db, 1,
                          "UPDATE DataHero SET HeroStar = ?, OverAll = ?, Power = ?, Defence = ?, Heath = ?, Ki = ?, "
                          "GloveID = ?, ArmorID = ?, BootID = ?, ScouterID = ?, EarringID = ?, KiMeterID = ? "
                          "WHERE HeroName = ?",
                          {hero.HeroStar, hero.OverAll, hero.Power, hero.Defence, hero.Heath, hero.Ki, hero.GloveID,
                           hero.ArmorID, hero.BootID, hero.ScouterID, hero.EarringID, hero.KiMeterID, hero.HeroName});
    });
}

bool resetHero(std::string_view name) {
    return transact([&](Database& db) {
        const Rows<DataHero> heroes = db.GetDataHero();
        const DataHero* stored = heroes ? findRow(*heroes, &DataHero::HeroName, name) : nullptr;
        if (!stored) return false;
        const DataHero& h = *stored;
        // Items are matched from both sides, by the hero's name and by the IDs in its slots, so
        // one that just one side records is freed too. This is a plain Execute because a hero that
        // wears nothing may change no row.
        if (!db.Execute("UPDATE DataItem SET Used = ?, HeroUsed = ? WHERE HeroUsed = ? OR ID IN (?, ?, ?, ?, ?, ?)",
                        {kNo, kNobody, name, h.GloveID, h.ArmorID, h.BootID, h.ScouterID, h.EarringID, h.KiMeterID}))
            return false;
        DataHero reset = firstRunHero(name).value_or(h);
        for (const ItemTypeInfo& type : kItemTypes)
            reset.*type.slot = 0;
        return storeHeroStats(reset);
    });
}

bool deleteFreeItems(std::span<const int> itemIds) {
    return transact([&](Database& db) {
        // An empty list succeeds. An ID given twice finds no row the second time, which fails and
        // brings back the first deletion.
        return std::ranges::all_of(itemIds, [&](int id) {
            return changeRows(
                db, 1, "DELETE FROM DataItem WHERE ID = ? AND Used = ? AND NOT (ItemType = 'Slot' AND ItemStar = 0)",
                {id, kNo});
        });
    });
}

bool spendShards(int each) {
    return each >= 0 && transact([&](Database& db) {
               // ?1 stands for one value wherever it is used. With `each` 3, counts of 5, 3, 4 and
               // 9 become 2, 0, 1 and 6; with 4 the WHERE matches no row, so nothing is spent.
               return changeRows(db, 1,
                                 "UPDATE DataShard SET Shard1 = Shard1 - ?1, Shard2 = Shard2 - ?1, "
                                 "Shard3 = Shard3 - ?1, Shard4 = Shard4 - ?1 "
                                 "WHERE MIN(Shard1, Shard2, Shard3, Shard4) >= ?1",
                                 {each});
           });
}

}  // namespace qv
