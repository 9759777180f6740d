#include "screens/shop/purchase.h"

#include "data/database.h"
#include "engine/settings.h"

namespace qv {
namespace {

bool unlock(const HeroPack& pack) {
    return transact([&](Database& db) {
        const auto unlockHero = [&](const PackHero& hero) {
            return db.Execute("UPDATE DataHero SET Unlock = ? WHERE HeroName = ?", {kNo, hero.name});
        };
        const auto unlockSkill = [&](int id) {
            return db.Execute("UPDATE DataSkill SET Unlock = ? WHERE ID = ?", {kNo, id});
        };
        return std::ranges::all_of(pack.heroes, unlockHero) && std::ranges::all_of(pack.skillIds, unlockSkill);
    });
}

Purchase grant(const Bundle& bundle) {
    Wallet::add(bundle.currency, bundle.total());
    return {Sale::Done};
}

Purchase grant(const Gear& gear) {
    std::optional<DataItem> item = storeItem(CreateItem(gear));
    return {item ? Sale::Done : Sale::Failed, std::move(item)};
}

Purchase grant(const RandomBox& box) {
    return grant(RollRandomItem(box));
}

Purchase grant(const HeroPack& pack) {
    return {unlock(pack) ? Sale::Done : Sale::Failed};
}

}  // namespace

Purchase buy(const Offer& offer) {
    if (offer.soldOut) return {Sale::Failed};
    if (!Wallet::canAfford(offer.price.currency, offer.price.amount)) return {Sale::CannotAfford};

    const settings::Batch together;
    Purchase purchase = std::visit([](const auto& content) { return grant(content); }, offer.goods->content);
    if (purchase.sale == Sale::Done) Wallet::add(offer.price.currency, -offer.price.amount);
    return purchase;
}

ShardCounts storedShards() {
    const std::vector<int> stored = Connection()->GetDataShard();
    ShardCounts shards{};
    std::copy_n(stored.begin(), std::min(stored.size(), shards.size()), shards.begin());
    return shards;
}

Sale swapShards(const ShardSwap& swap) {
    if (!CheckSwapItem(swap, storedShards())) return Sale::CannotAfford;
    const bool stored = transact([&](Database& db) {
        return storeItem(CreateItem(swap.gear)) &&
               db.Execute(
                   "UPDATE DataShard SET Shard1 = Shard1 - ?1, Shard2 = Shard2 - ?1, Shard3 = Shard3 - ?1, "
                   "Shard4 = Shard4 - ?1",
                   {swap.cost});
    });
    return stored ? Sale::Done : Sale::Failed;
}

}  // namespace qv
