#include "screens/equipment/stat_changes.h"

namespace qv {

std::array<float, kStatRowCount> figuresOf(const DataHero& hero) {
    return {hero.Power, hero.Defence, hero.Heath, hero.Ki, hero.OverAll};
}

StatChanges previewChanges(const ItemTypeInfo& type, const DataItem& picked, const DataItem& worn) {
    const auto compare = [&](auto field) -> StatChange {
        if (picked.ID == worn.ID) return {Trend::Down, static_cast<int>(worn.*field)};
        if (picked.*field > worn.*field) return {Trend::Up, static_cast<int>(picked.*field - worn.*field)};
        if (picked.*field < worn.*field) return {Trend::Down, static_cast<int>(worn.*field - picked.*field)};
        return {};
    };
    StatChanges changes;
    for (const Stat stat : {type.firstStat, type.secondStat})
        changes[static_cast<int>(stat)] = compare(statInfo(stat).ofItem);
    changes[kOverAllRow] = compare(&DataItem::ItemOverAll);
    return changes;
}

StatChanges bonusChanges(const DataBonus& bonus, Trend trend) {
    StatChanges changes;
    for (const StatInfo& info : kStats)
        changes[static_cast<int>(info.stat)] = {trend, static_cast<int>(bonus.*info.ofBonus)};
    changes[kOverAllRow] = {trend, static_cast<int>(bonus.OverAll)};
    return changes;
}

}  // namespace qv
