/*
 * Loads one hero's skills into a list, and carries out upgrades and form purchases on it. The
 * constructor reads the tables, opens the first form if its map is open, and sorts open skills to
 * the front. upgrade() and buyForm() prepare changed copies and pass them to buy(), which stores
 * them through payFor() and copies them into the list only afterwards, so a refused purchase
 * leaves the list as it was.
 */
#include "screens/skills/skill_book.h"

#include <functional>

#include "data/changes.h"
#include "data/database.h"
#include "data/payment.h"
#include "screens/skills/skill_rules.h"

namespace qv {
namespace {

// The last map of the first saga.
constexpr int kFirstFormMapIndex = 14;

DataSkill opened(DataSkill skill) {
    skill.Unlock = kNo;
    return skill;
}

// Once they are stored.
void remember(std::vector<DataSkill>& skills, const std::vector<DataSkill>& changed) {
    // Every changed skill must already be in the list, since the result of findRow() is used
    // unchecked; the callers only pass altered copies of its entries.
    for (const DataSkill& skill : changed)
        *findRow(skills, &DataSkill::ID, skill.ID) = skill;
}

}  // namespace

SkillBook::SkillBook(std::string_view heroName) {
    const Connection db;
    const auto heroes = db->GetDataHero();
    const auto skills = db->GetDataSkill();
    // read_ stays false here, which is what tells the caller that the book is unusable.
    if (!heroes || !skills) return;
    if (const DataHero* hero = findRow(*heroes, &DataHero::HeroName, heroName)) hero_ = *hero;
    skills_ = skillsOf(*skills, heroName);
    std::erase_if(skills_, [](const DataSkill& skill) { return skill.Unlock != kYes && skill.Unlock != kNo; });
    // Comes before the sorting, so that a form opened just now is placed among the open skills.
    read_ = CheckUnlockSkillHero();
    // Done only once: later purchases change entries in place, so indices held by a caller keep
    // their meaning. Being stable, it keeps the stored order within each group.
    std::ranges::stable_partition(skills_, std::not_fn(&DataSkill::isLocked));
}

bool SkillBook::CheckUnlockSkillHero() {
    const DataSkill* form = findRow(skills_, &DataSkill::Mode, kFirstFormMode);
    if (!form || !form->isLocked()) return true;
    // Maps that cannot be read say nothing of whether the form is earned, and the list cannot be shown without it.
    const auto maps = Connection()->GetDataMap();
    if (!maps) return false;
    // The result of store() is not passed on: if storing fails, the form stays locked and the book
    // still counts as read.
    if (const DataMap* map = rowAt(*maps, kFirstFormMapIndex); map && map->isOpen()) store({opened(*form)});
    return true;
}

SkillPurchase SkillBook::upgrade(int index, Currency currency) {
    std::vector<DataSkill> changed{upgraded(skills_[index], currency)};
    const DataSkill* earned = skillEarnedBy(skills_, changed.front());
    // Forms below kFirstBoughtFormMode open along with the upgrade that earns them; later ones
    // stay locked until buyForm(), though NewSkill is reported for both.
    if (earned && earned->Mode < kFirstBoughtFormMode) changed.push_back(opened(*earned));
    // The price is that of the skill before the upgrade, as skills_ is still unchanged.
    return buy(changed, currency, upgradePrice(skills_[index], currency),
               earned ? SkillPurchase::NewSkill : SkillPurchase::Raised);
}

SkillPurchase SkillBook::buyForm(int index) {
    return buy({opened(skills_[index])}, Currency::Gems, kFormPrice, SkillPurchase::NewSkill);
}

SkillPurchase SkillBook::buy(const std::vector<DataSkill>& changed, Currency currency, int price,
                             SkillPurchase success) {
    const Payment paid = payFor(currency, price, [&](Database&) { return std::ranges::all_of(changed, storeSkill); });
    if (paid == Payment::TooPoor) return SkillPurchase::TooPoor;
    if (paid == Payment::NotStored) return SkillPurchase::NotStored;
    // Also reached when the goods were stored but the price was not taken, so that the list
    // matches the save.
    remember(skills_, changed);
    return success;
}

bool SkillBook::store(const std::vector<DataSkill>& changed) {
    if (!transact([&](Database&) { return std::ranges::all_of(changed, storeSkill); })) return false;
    remember(skills_, changed);
    return true;
}

}  // namespace qv
