/*
 * Turns a sale, a mix and an upgrade into one callback each for the payment functions to run,
 * where false means that an item could not be changed. A mix and an upgrade roll inside the
 * callback, after the items they use up are gone, and leave what was made in a local optional. The
 * outcome carries that item only if the whole trade was stored.
 */
#include "screens/items/item_trades.h"

#include "data/changes.h"
#include "data/database.h"
#include "data/payment.h"
#include "data/wallet.h"
#include "data/wearing.h"
#include "engine/random.h"

namespace qv {
namespace {

bool deleteFree(const std::vector<DataItem>& items) {
    std::vector<int> ids;
    std::ranges::transform(items, std::back_inserter(ids), &DataItem::ID);
    return deleteFreeItems(ids);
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

bool payHonors(int cost, const std::function<bool(Database&)>& change) {
    return goodsStored(payFor(Currency::Honors, cost, change));
}

}  // namespace

bool sellItems(const std::vector<DataItem>& items) {
    return goodsStored(sellFor(Currency::Honors, sellPrice(items), [&](Database&) { return deleteFree(items); }));
}

TradeOutcome mixItems(const std::vector<DataItem>& inputs, const MixRecipe& recipe, Luck luck) {
    std::optional<DataItem> made;
    const bool stored = payHonors(recipe.cost, [&](Database&) {
        if (!deleteFree(inputs)) return false;
        // A lost roll is still a stored trade: true lets the deletion of the inputs stand, and the
        // empty `made` is what tells a loss from a failure.
        if (!roll(recipe.chance, luck)) return true;
        made = RandomItemMix(recipe.resultStar(), luck);
        return made.has_value();
    });
    // `made` may already be set when the storing fails, so it is dropped then.
    return {stored, stored ? made : std::nullopt};
}

TradeOutcome upgradeItem(const DataItem& main, const DataItem& material, Luck luck) {
    std::optional<DataItem> made;
    const bool stored = payHonors(upgradeCost(main.ItemStar), [&](Database&) {
        if (!destroyItem(material.ID)) return false;
        // The material is gone by now, and a lost roll takes the main item too.
        if (!roll(upgradeChance(main.ItemStar, material.ItemStar), luck)) return destroyItem(main.ID);
        made = raiseItem(main.ID);
        return made.has_value();
    });
    return {stored, stored ? made : std::nullopt};
}

}  // namespace qv
