#include "screens/skills/skill_book.h"

#include <functional>

#include "data/database.h"
#include "screens/skills/skill_rules.h"

namespace qv {
namespace {

// The last map of the first saga.
constexpr int kFirstFormMapIndex = 14;

DataSkill opened(DataSkill skill) {
    skill.Unlock = kNo;
    return skill;
}

bool update(Database& db, const DataSkill& skill) {
    return db.Execute(
        "UPDATE DataSkill SET PowerAdd = ?, Dest = ?, SkillStar = ?, UpgradeCost = ?, ManaCost = ?, Unlock = ? "
        "WHERE ID = ?",
        {static_cast<int>(skill.PowerAdd), skill.Dest, skill.SkillStar, skill.UpgradeCost, skill.ManaCost, skill.Unlock,
         skill.ID});
}

}  // namespace

SkillBook::SkillBook(std::string_view heroName) {
    const Connection db;
    const auto heroes = db->GetDataHero();
    if (const DataHero* hero = findRow(heroes, &DataHero::HeroName, heroName)) hero_ = *hero;
    skills_ = skillsOf(db->GetDataSkill(), heroName);
    std::erase_if(skills_, [](const DataSkill& skill) { return skill.Unlock != kYes && skill.Unlock != kNo; });
    CheckUnlockSkillHero();
    std::ranges::stable_partition(skills_, std::not_fn(&DataSkill::isLocked));
}

void SkillBook::CheckUnlockSkillHero() {
    const DataSkill* form = findRow(skills_, &DataSkill::Mode, kFirstFormMode);
    if (!form || !form->isLocked()) return;
    const auto maps = Connection()->GetDataMap();
    if (const DataMap* map = rowAt(maps, kFirstFormMapIndex); map && map->isOpen()) store({opened(*form)});
}

SkillPurchase SkillBook::upgrade(int index, Currency currency) {
    std::vector<DataSkill> changed{upgraded(skills_[index], currency)};
    const DataSkill* earned = skillEarnedBy(skills_, changed.front());
    if (earned && earned->Mode < kFirstBoughtFormMode) changed.push_back(opened(*earned));
    return buy(changed, currency, upgradePrice(skills_[index], currency),
               earned ? SkillPurchase::NewSkill : SkillPurchase::Raised);
}

SkillPurchase SkillBook::buyForm(int index) {
    return buy({opened(skills_[index])}, Currency::Gems, kFormPrice, SkillPurchase::NewSkill);
}

SkillPurchase SkillBook::buy(const std::vector<DataSkill>& changed, Currency currency, int price,
                             SkillPurchase success) {
    if (!Wallet::canAfford(currency, price)) return SkillPurchase::TooPoor;
    if (!store(changed)) return SkillPurchase::NotStored;
    Wallet::add(currency, -price);
    return success;
}

bool SkillBook::store(const std::vector<DataSkill>& changed) {
    const bool stored = transact([&](Database& db) {
        return std::ranges::all_of(changed, [&](const DataSkill& skill) { return update(db, skill); });
    });
    if (!stored) return false;
    for (const DataSkill& skill : changed)
        *findRow(skills_, &DataSkill::ID, skill.ID) = skill;
    return true;
}

}  // namespace qv
