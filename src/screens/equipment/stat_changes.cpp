/*
 * Turns a hero, a pair of items or a set bonus into rows of one shared order, so that figures and
 * changes can be added index by index.
 */
#include "screens/equipment/stat_changes.h"

#include "data/numbers.h"

namespace qv {

// The order must match the values of Stat, which index the changes below.
std::array<float, kStatRowCount> figuresOf(const DataHero& hero) {
    return {hero.Power, hero.Defence, hero.Heath, hero.Ki, hero.OverAll};
}

StatChanges previewChanges(const ItemTypeInfo& type, const DataItem& picked, const DataItem& worn) {
    const auto compare = [&](auto field) -> StatChange {
        const double mine = picked.*field;
        const double theirs = worn.*field;
        // With 40 worn, picking the same item gives Down 40, an item of 55 gives Up 15, and
        // another item of 40 gives no change.
        if (picked.ID == worn.ID) return {Trend::Down, wholePart(theirs)};
        if (mine > theirs) return {Trend::Up, wholePart(mine - theirs)};
        if (mine < theirs) return {Trend::Down, wholePart(theirs - mine)};
        return {};
    };
    StatChanges changes;
    // Rows of the stats that this type does not touch keep Trend::None and 0.
    for (const Stat stat : {type.firstStat, type.secondStat})
        changes[static_cast<int>(stat)] = compare(statInfo(stat).ofItem);
    changes[kOverAllRow] = compare(&DataItem::ItemOverAll);
    return changes;
}

StatChanges bonusChanges(const DataBonus& bonus, Trend trend) {
    StatChanges changes;
    for (const StatInfo& info : kStats)
        changes[static_cast<int>(info.stat)] = {trend, wholePart(bonus.*info.ofBonus)};
    changes[kOverAllRow] = {trend, wholePart(bonus.OverAll)};
    return changes;
}

}  // namespace qv
