#include "screens/shop/purchase.h"

#include <set>

#include "support/save_test.h"

namespace qv {
namespace {

class PurchaseTest : public SaveTest {
protected:
    static Offer offerAt(ShopTab tab, int cell) {
        const Connection db;
        return offerFor(goodsOf(tab)[cell - 1], db->GetDataHero(), db->GetDataSkill());
    }

    static void setBalance(Currency currency, int amount) { Wallet::add(currency, amount - Wallet::balance(currency)); }

    // The four packs' prices, negative for one that is sold out.
    static std::vector<int> packPrices() {
        std::vector<int> prices;
        for (int cell = 1; cell <= 4; ++cell) {
            const Offer offer = offerAt(ShopTab::Packs, cell);
            prices.push_back(offer.soldOut ? -offer.price.amount : offer.price.amount);
        }
        return prices;
    }
};

TEST_F(PurchaseTest, EveryBundleIsRefusedOneCoinShortAndGrantsItsBonus) {
    using enum Currency;
    struct Case {
        Currency paidIn;
        int price;
        Currency granted;
        int total;
    };
    const Case cases[] = {
        {Gems, 50, Honors, 600},     {Gems, 100, Honors, 1300},   {Gems, 250, Honors, 3500},
        {Gems, 500, Honors, 7500},   {Gems, 1000, Honors, 20000}, {Gems, 2000, Honors, 60000},
        {Gems, 60, TeamKeys, 11},    {Gems, 40, RaidTickets, 11}, {Gems, 50, Points, 55},
        {Gems, 100, Points, 115},    {Gems, 250, Points, 290},    {Gems, 500, Points, 600},
        {Honors, 400, Points, 20},   {Honors, 1000, Points, 50},  {Honors, 2500, Points, 120},
        {Honors, 7000, Points, 300},
    };
    for (int index = 0; index < std::ssize(cases); ++index) {
        SCOPED_TRACE(index);
        const Case& c = cases[index];
        const Offer offer = offerAt(index < 8 ? ShopTab::Honors : ShopTab::Points, index % 8 + 1);
        setBalance(c.granted, 7);
        setBalance(c.paidIn, c.price - 1);
        EXPECT_EQ(buy(offer).sale, Sale::CannotAfford);
        Wallet::add(c.paidIn, 1);
        EXPECT_EQ(buy(offer).sale, Sale::Done);
        EXPECT_EQ(Wallet::balance(c.paidIn), 0);
        EXPECT_EQ(Wallet::balance(c.granted), 7 + c.total);
    }
}

TEST_F(PurchaseTest, EveryItemCellStoresItsItem) {
    setBalance(Currency::Gems, 600);
    int cell = 1;
    for (const char* name : {"Glove6", "Armor6", "Boot6", "Scouter6", "Earring6", "KiMeter6"}) {
        const Offer offer = offerAt(ShopTab::Items, cell++);
        ASSERT_EQ(buy(offer).sale, Sale::Done);
        const DataItem stored = Connection()->GetDataItem().back();
        EXPECT_EQ(stored.ItemName, name);
        EXPECT_EQ(stored.ItemImage, offer.goods->picture);
    }
    EXPECT_EQ(Wallet::balance(Currency::Gems), 0);
}

TEST_F(PurchaseTest, BoxesRollEveryTypeAndOnlyTheirOwnStars) {
    for (const auto& [cell, expected] : {std::pair{7, std::set{2, 3, 4}}, std::pair{8, std::set{4, 5, 6}}}) {
        std::set<int> stars;
        std::set<ItemKind> kinds;
        for (int roll = 0; roll < 300; ++roll) {
            const Gear gear = RollRandomItem(std::get<RandomBox>(goodsOf(ShopTab::Items)[cell - 1].content));
            stars.insert(gear.star);
            kinds.insert(gear.kind);
        }
        EXPECT_EQ(stars, expected);
        EXPECT_EQ(kinds.size(), kItemTypes.size());
    }
}

TEST_F(PurchaseTest, PacksFollowWhatIsOwned) {
    const std::pair<const char*, std::vector<int>> steps[] = {
        {"UPDATE DataHero SET Unlock = 'Yes'", {6600, 3000, 1200, 1000}},
        {"UPDATE DataHero SET Unlock = 'No' WHERE HeroName IN ('Frieza', 'Goku')", {6110, 3000, 700, 1000}},
        {"UPDATE DataHero SET Unlock = 'No' WHERE ID BETWEEN 2 AND 14", {6600, 3000, 700, 600}},
        {"UPDATE DataHero SET Unlock = 'No' WHERE HeroName IN ('Verud', 'GokuGod')", {-6600, -3000, 700, 600}},
        {"UPDATE DataSkill SET Unlock = 'No' WHERE ID = 31", {-6600, -3000, -700, 600}},
        {"DELETE FROM DataSkill WHERE ID = 23", {-6600, -3000, -700, -600}},
        {"DELETE FROM DataHero", {-6600, -3000, -1200, -1000}},
    };
    for (const auto& [statement, prices] : steps) {
        sql(statement);
        EXPECT_EQ(packPrices(), prices) << statement;
    }
}

TEST_F(PurchaseTest, EachPackSellsOnce) {
    setBalance(Currency::Gems, 20000);
    for (int cell = 1; cell <= 4; ++cell) {
        EXPECT_EQ(buy(offerAt(ShopTab::Packs, cell)).sale, Sale::Done);
        EXPECT_EQ(buy(offerAt(ShopTab::Packs, cell)).sale, Sale::Failed);
    }
    EXPECT_EQ(Wallet::balance(Currency::Gems), 20000 - 6600 - 3000 - 700 - 600);
    EXPECT_TRUE(std::ranges::none_of(Connection()->GetDataHero(), &DataHero::isLocked));
}

TEST_F(PurchaseTest, ASwapTakesItsCostOfEveryKind) {
    const std::pair<const char*, int> cases[] = {{"Glove8", 50},   {"Armor8", 60},   {"Boot8", 45},
                                                 {"Scouter8", 40}, {"Earring8", 40}, {"KiMeter8", 45}};
    int row = 0;
    for (const auto& [name, cost] : cases) {
        const ShardSwap& swap = kShardSwaps[row++];
        sql("UPDATE DataShard SET Shard1 = ?1 + 1, Shard2 = ?1 + 2, Shard3 = ?1 - 1, Shard4 = ?1 + 4", {cost});
        EXPECT_EQ(swapShards(swap), Sale::CannotAfford);
        sql("UPDATE DataShard SET Shard3 = Shard3 + 1");
        EXPECT_EQ(swapShards(swap), Sale::Done);
        EXPECT_EQ(storedShards(), (ShardCounts{1, 2, 0, 4}));
        EXPECT_EQ(Connection()->GetDataItem().back().ItemName, name);
    }
}

}  // namespace
}  // namespace qv
