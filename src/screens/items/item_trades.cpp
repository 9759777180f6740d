#include "screens/items/item_trades.h"

#include "data/database.h"
#include "data/wallet.h"
#include "data/wearing.h"
#include "engine/random.h"

namespace qv {
namespace {

bool deleteFreeItems(Database& db, const std::vector<DataItem>& items) {
    return std::ranges::all_of(
        items, [&](const DataItem& item) { return db.Execute("DELETE FROM DataItem WHERE ID = ?", {item.ID}); });
}

bool roll(const Chance& chance, Luck luck) {
    return luck == Luck::Rigged || randomInt(0, chance.rollRange) == 0;
}

// Makes and stores what a won mix gives.
std::optional<DataItem> RandomItemMix(int star, Luck luck) {
    const ItemKind kind =
        luck == Luck::Rigged ? ItemKind::Armor : kItemTypes[randomInt(0, std::ssize(kItemTypes) - 1)].kind;
    return storeItem(makeItem(kind, star));
}

bool payFor(int cost, const std::function<bool(Database&)>& change) {
    return Wallet::canAfford(Currency::Honors, cost) && transact(change) && Wallet::spend(Currency::Honors, cost);
}

}  // namespace

bool sellItems(const std::vector<DataItem>& items) {
    if (!transact([&](Database& db) { return deleteFreeItems(db, items); })) return false;
    Wallet::add(Currency::Honors, sellPrice(items));
    return true;
}

TradeOutcome mixItems(const std::vector<DataItem>& inputs, const MixRecipe& recipe, Luck luck) {
    std::optional<DataItem> made;
    const bool stored = payFor(recipe.cost, [&](Database& db) {
        if (!deleteFreeItems(db, inputs)) return false;
        if (!roll(recipe.chance, luck)) return true;
        made = RandomItemMix(recipe.resultStar(), luck);
        return made.has_value();
    });
    return {stored, stored ? made : std::nullopt};
}

TradeOutcome upgradeItem(const DataItem& main, const DataItem& material, Luck luck) {
    std::optional<DataItem> made;
    const bool stored = payFor(upgradeCost(main.ItemStar), [&](Database&) {
        if (!destroyItem(material.ID)) return false;
        if (!roll(upgradeChance(main.ItemStar, material.ItemStar), luck)) return destroyItem(main.ID);
        made = raiseItem(main.ID);
        return made.has_value();
    });
    return {stored, stored ? made : std::nullopt};
}

}  // namespace qv
