/*
 * Turns an offer or a shard swap into changes to the save and reports the outcome as a Sale. buy()
 * first turns away sold-out offers and prices beyond the wallet, then std::visit picks the grant()
 * overload for the kind of goods, which ends in payFor() with the price and the goods to store.
 * swapShards() takes no money: it checks a fresh read of the shards, then stores the item and
 * spends the shards inside one transact().
 */
#include "screens/shop/purchase.h"

#include "data/changes.h"
#include "data/database.h"
#include "data/payment.h"

namespace qv {
namespace {

Sale saleOf(Payment payment) {
    switch (payment) {
        case Payment::Done:
        case Payment::GoodsWithoutPrice: return Sale::Done;
        case Payment::TooPoor: return Sale::CannotAfford;
        case Payment::NotStored: break;
    }
    return Sale::NotStored;
}

Purchase grant(const Price& price, const Bundle& bundle) {
    return {saleOf(payFor(price.currency, price.amount, bundle.currency, bundle.total()))};
}

Purchase grant(const Price& price, const Gear& gear) {
    std::optional<DataItem> item;
    const Payment paid = payFor(price.currency, price.amount, [&](Database&) {
        item = storeItem(CreateItem(gear));
        return item.has_value();
    });
    // The callback may have set the item although the payment then failed, so it is handed on only
    // when goodsStored() agrees.
    return {saleOf(paid), goodsStored(paid) ? item : std::nullopt};
}

Purchase grant(const Price& price, const RandomBox& box) {
    // The prize is rolled before payFor() runs, so from here on a box is bought like any other
    // gear.
    return grant(price, RollRandomItem(box));
}

Purchase grant(const Price& price, const HeroPack& pack) {
    return {saleOf(payFor(price.currency, price.amount, [&](Database&) {
        return std::ranges::all_of(pack.heroes, [](const PackHero& hero) { return unlockHero(hero.name); }) &&
               std::ranges::all_of(pack.skillIds, unlockSkill);
    }))};
}

}  // namespace

Purchase buy(const Offer& offer) {
    if (offer.soldOut) return {Sale::SoldOut};
    if (!Wallet::canAfford(offer.price.currency, offer.price.amount)) return {Sale::CannotAfford};
    return std::visit([&](const auto& content) { return grant(offer.price, content); }, offer.goods->content);
}

std::optional<ShardCounts> storedShards() {
    const Rows<int> stored = Connection()->GetDataShard();
    if (!stored) return std::nullopt;
    // Zeroed first, so shards without a stored row count as none; rows beyond the array are
    // ignored.
    ShardCounts shards{};
    std::copy_n(stored->begin(), std::min(stored->size(), shards.size()), shards.begin());
    return shards;
}

Sale swapShards(const ShardSwap& swap) {
    const std::optional<ShardCounts> shards = storedShards();
    if (!shards) return Sale::Unread;
    if (!CheckSwapItem(swap, *shards)) return Sale::CannotAfford;
    const bool stored =
        transact([&](Database&) { return storeItem(CreateItem(swap.gear)).has_value() && spendShards(swap.cost); });
    return stored ? Sale::Done : Sale::NotStored;
}

}  // namespace qv
