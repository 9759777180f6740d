#include "screens/roster/hero_store.h"

#include "data/database.h"
#include "data/heroes.h"
#include "data/items.h"

namespace qv {
namespace {

bool hasRow(Database& db, std::string_view name) {
    const std::vector<DataHero> heroes = db.GetDataHero();
    return findRow(heroes, &DataHero::HeroName, name) != nullptr;
}

}  // namespace

bool grantHero(std::string_view name) {
    return transact([&](Database& db) {
        return hasRow(db, name) && db.Execute("UPDATE DataHero SET Unlock = 'No' WHERE HeroName = ?", {name});
    });
}

bool UpdateDataHero(const DataHero& hero) {
    return transact([&](Database& db) {
        return hasRow(db, hero.HeroName) &&
               db.Execute(
                   "UPDATE DataHero SET HeroStar = ?, OverAll = ?, Power = ?, Defence = ?, Heath = ?, Ki = ?, "
                   "GloveID = ?, ArmorID = ?, BootID = ?, ScouterID = ?, EarringID = ?, KiMeterID = ? "
                   "WHERE HeroName = ?",
                   {hero.HeroStar, hero.OverAll, hero.Power, hero.Defence, hero.Heath, hero.Ki, hero.GloveID,
                    hero.ArmorID, hero.BootID, hero.ScouterID, hero.EarringID, hero.KiMeterID, hero.HeroName});
    });
}

bool ResetCharacter(const DataHero& hero) {
    return transact([&](Database& db) {
        for (const ItemTypeInfo& type : kItemTypes)
            if (!db.Execute("UPDATE DataItem SET Used = 'No', HeroUsed = ? WHERE ID = ?", {kNobody, hero.*type.slot}))
                return false;
        const std::optional<DataHero> fresh = firstRunHero(hero.HeroName);
        return !fresh || UpdateDataHero(*fresh);
    });
}

}  // namespace qv
