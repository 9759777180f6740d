/*
 * Buys through the shop's rules against a real save and compares the wallet, the stored items and
 * the shards before and after. An Offer is built from goods and from the heroes and skills owned
 * at that moment, then handed to buy, which answers with a Sale. Shard swaps take their own path
 * through swapShards. Prices and totals are pinned for chosen cells, while loops over the goods
 * cover the rest.
 */
#include "screens/shop/purchase.h"

#include <fmt/core.h>

#include <map>
#include <set>

#include "support/save_test.h"

namespace qv {
namespace {

class PurchaseTest : public SaveTest {
protected:
    // Cells count from 1, so 0 is not a valid cell. Heroes and skills are read anew on each call;
    // an offer kept from before a purchase would still carry the old price and sold out state.
    static Offer offerAt(ShopTab tab, int cell) {
        const Connection db;
        return offerFor(goodsOf(tab)[cell - 1], rowsOf(db->GetDataHero()), rowsOf(db->GetDataSkill()));
    }

    // The wallet is moved by the difference, which may be negative: going from 50 to 7 adds -43.
    static void setBalance(Currency currency, int amount) { Wallet::add(currency, amount - Wallet::balance(currency)); }

    // The four packs' prices, negative for one that is sold out.
    static std::vector<int> packPrices() {
        std::vector<int> prices;
        for (int cell = 1; cell <= 4; ++cell) {
            const Offer offer = offerAt(ShopTab::Packs, cell);
            // A sold out pack keeps its price, so the sign carries the state and one number per
            // pack is enough to compare.
            prices.push_back(offer.soldOut ? -offer.price.amount : offer.price.amount);
        }
        return prices;
    }
};

TEST_F(PurchaseTest, EveryBundleIsRefusedOneCoinShortAndGrantsItsBonus) {
    using enum Currency;
    struct Sold {
        Price price;
        Currency granted;
        int total;
    };
    // Each tab's first and last cell, the team keys, the raid tickets, and the first point bundle that is paid in
    // honors.
    const std::map<std::pair<ShopTab, int>, Sold> pinned{
        {{ShopTab::Honors, 1}, {{Gems, 50}, Honors, 600}},     {{ShopTab::Honors, 7}, {{Gems, 60}, TeamKeys, 11}},
        {{ShopTab::Honors, 8}, {{Gems, 40}, RaidTickets, 11}}, {{ShopTab::Points, 1}, {{Gems, 50}, Points, 55}},
        {{ShopTab::Points, 5}, {{Honors, 400}, Points, 20}},   {{ShopTab::Points, 8}, {{Honors, 7000}, Points, 300}},
    };
    int checked = 0;
    for (const ShopTab tab : {ShopTab::Honors, ShopTab::Points})
        for (int cell = 1; cell <= std::ssize(goodsOf(tab)); ++cell) {
            SCOPED_TRACE(testing::Message() << "tab " << static_cast<int>(tab) << ", cell " << cell);
            const Offer offer = offerAt(tab, cell);
            const Bundle& bundle = std::get<Bundle>(offer.goods->content);
            if (const auto sold = pinned.find({tab, cell}); sold != pinned.end()) {
                ++checked;
                EXPECT_EQ(offer.price.currency, sold->second.price.currency);
                EXPECT_EQ(offer.price.amount, sold->second.price.amount);
                EXPECT_EQ(bundle.currency, sold->second.granted);
                EXPECT_EQ(bundle.total(), sold->second.total);
            }
            // Starting from 7 instead of 0 shows that the bundle is added to the balance: 600
            // honors must end at 607, not 600.
            setBalance(bundle.currency, 7);
            // With a price of 50 the wallet holds 49 and the sale is refused. One more coin makes
            // it pass and leaves 0, which also shows that the refusal took nothing.
            setBalance(offer.price.currency, offer.price.amount - 1);
            EXPECT_EQ(buy(offer).sale, Sale::CannotAfford);
            Wallet::add(offer.price.currency, 1);
            EXPECT_EQ(buy(offer).sale, Sale::Done);
            EXPECT_EQ(Wallet::balance(offer.price.currency), 0);
            EXPECT_EQ(Wallet::balance(bundle.currency), 7 + bundle.total());
        }
    // A pinned cell that the loops never reach, for instance after a tab got shorter, would
    // otherwise go unnoticed.
    EXPECT_EQ(checked, std::ssize(pinned));
}

TEST_F(PurchaseTest, EveryItemCellStoresItsItem) {
    int gems = 0;
    // The wallet gets exactly the sum of the gear prices, so the final balance of 0 proves that
    // the listed prices were charged. Random boxes are left out here and skipped below.
    for (const Goods& goods : goodsOf(ShopTab::Items))
        if (std::holds_alternative<Gear>(goods.content)) gems += goods.listPrice.amount;
    setBalance(Currency::Gems, gems);

    std::vector<std::string> names;
    for (int cell = 1; cell <= std::ssize(goodsOf(ShopTab::Items)); ++cell) {
        const Offer offer = offerAt(ShopTab::Items, cell);
        const auto* gear = std::get_if<Gear>(&offer.goods->content);
        if (!gear) continue;
        ASSERT_EQ(buy(offer).sale, Sale::Done);
        const DataItem stored = rowsOf(Connection()->GetDataItem()).back();
        EXPECT_EQ(stored.ItemName, fmt::format("{}{}", itemType(gear->kind).name, gear->star));
        EXPECT_EQ(stored.ItemImage, offer.goods->picture);
        names.push_back(stored.ItemName);
    }
    EXPECT_EQ(Wallet::balance(Currency::Gems), 0);
    ASSERT_EQ(names.size(), kItemTypes.size());
    EXPECT_EQ(names.front(), "Glove6");
    EXPECT_EQ(names.back(), "KiMeter6");
}

// An item whose price cannot be written, and that cannot be taken back either, is the player's: the purchase shows it
// as bought, and the balance as it is stored.
TEST_F(PurchaseTest, AnItemWhosePriceCannotFollowIsShownAsBought) {
    // The refused statements are reported as faults, which would fail the test by themselves.
    allowFaults();
    const Offer offer = offerAt(ShopTab::Items, 1);
    setBalance(offer.price.currency, offer.price.amount);
    const std::size_t before = rowsOf(Connection()->GetDataItem()).size();
    // The balance has to be stored before writes are blocked. The trigger refuses deletes alone,
    // so the new item can still be inserted but not removed again.
    blockSettings();
    sql("CREATE TRIGGER refuse BEFORE DELETE ON DataItem BEGIN SELECT RAISE(ABORT, 'disk'); END");
    const Purchase purchase = buy(offer);
    unblockSettings();
    EXPECT_EQ(purchase.sale, Sale::Done);
    ASSERT_TRUE(purchase.item);
    const auto items = rowsOf(Connection()->GetDataItem());
    EXPECT_EQ(items.size(), before + 1);
    // The purchase must hand back the row that was really stored, not just an item that looks like
    // it.
    EXPECT_EQ(items.back().ID, purchase.item->ID);
    EXPECT_EQ(storedBalance(offer.price.currency), offer.price.amount);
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
    // The statements build on one another, so their order matters. Goku and Frieza take 490 off
    // the first pack and 500 off the third, but with heroes 2 to 14 owned the first is back at
    // 6600. A deleted skill counts as nothing left to sell, and without any heroes the last two
    // packs return to 1200 and 1000 while staying sold out.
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
        EXPECT_EQ(buy(offerAt(ShopTab::Packs, cell)).sale, Sale::SoldOut);
    }
    // The third and fourth packs cost 700 and 600 instead of 1200 and 1000, because the packs
    // bought before them have already opened heroes. Buying in another order could change the sum.
    EXPECT_EQ(Wallet::balance(Currency::Gems), 20000 - 6600 - 3000 - 700 - 600);
    EXPECT_TRUE(std::ranges::none_of(rowsOf(Connection()->GetDataHero()), &DataHero::isLocked));
}

TEST_F(PurchaseTest, ASwapTakesItsCostOfEveryKind) {
    // The first row, the dearest and the last.
    const std::map<int, std::pair<std::string, int>> pinned{
        {0, {"Glove8", 50}}, {1, {"Armor8", 60}}, {5, {"KiMeter8", 45}}};
    for (int row = 0; row < std::ssize(kShardSwaps); ++row) {
        SCOPED_TRACE(row);
        const ShardSwap& swap = kShardSwaps[row];
        // The third kind is one short. At a cost of 50 the row holds 51, 52, 49 and 54, so having
        // enough of three kinds must not be enough.
        sql("UPDATE DataShard SET Shard1 = ?1 + 1, Shard2 = ?1 + 2, Shard3 = ?1 - 1, Shard4 = ?1 + 4", {swap.cost});
        EXPECT_EQ(swapShards(swap), Sale::CannotAfford);
        sql("UPDATE DataShard SET Shard3 = Shard3 + 1");
        EXPECT_EQ(swapShards(swap), Sale::Done);
        // The leftovers differ by column, so a cost taken from the wrong kind, or taken by the
        // refused swap, would show.
        EXPECT_EQ(storedShards(), (ShardCounts{1, 2, 0, 4}));
        const std::string name = rowsOf(Connection()->GetDataItem()).back().ItemName;
        EXPECT_EQ(name, fmt::format("{}{}", itemType(swap.gear.kind).name, swap.gear.star));
        if (pinned.contains(row)) {
            EXPECT_EQ(std::pair(name, swap.cost), pinned.at(row));
        }
    }
}

}  // namespace
}  // namespace qv
