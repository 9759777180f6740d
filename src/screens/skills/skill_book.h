// One hero's skills as they are stored, and the purchases that change them. A purchase is stored first; only then is
// its price taken and the list changed.
#pragma once

#include <string_view>
#include <vector>

#include "data/records.h"
#include "data/wallet.h"

namespace qv {

enum class SkillPurchase { TooPoor, NotStored, Raised, NewSkill };

class SkillBook {
public:
    // Also opens the hero's first form if the story has come far enough.
    explicit SkillBook(std::string_view heroName);

    // False where the tables that it needs could not be read: then nothing of it may be shown or bought.
    bool isRead() const { return read_; }
    const DataHero& hero() const { return hero_; }
    // Those that were open when the book was read come first. Empty for an unknown hero.
    const std::vector<DataSkill>& skills() const { return skills_; }

    // The index is that of a skill that can be upgraded, and of a form that is on sale.
    SkillPurchase upgrade(int index, Currency currency);
    SkillPurchase buyForm(int index);

private:
    SkillPurchase buy(const std::vector<DataSkill>& changed, Currency currency, int price, SkillPurchase success);
    bool store(const std::vector<DataSkill>& changed);
    // False where the maps, which it needs, could not be read.
    bool CheckUnlockSkillHero();

    bool read_ = false;
    DataHero hero_;
    std::vector<DataSkill> skills_;
};

}  // namespace qv
