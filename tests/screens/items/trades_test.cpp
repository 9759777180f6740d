/*
 * Selling, mixing and upgrading items is checked here, first as plain rules and then against a
 * stored save. The rule tests call the price and chance functions with chosen stars and need no
 * rows. The trade tests put items into the database, run a trade, and compare the item rows, the
 * honors and the hero's figures with those from before. Seeds and sure upgrades keep the random
 * parts repeatable.
 */
#include <climits>
#include <set>

#include "data/wallet.h"
#include "data/wearing.h"
#include "engine/random.h"
#include "screens/items/item_trades.h"
#include "support/save_test.h"

namespace qv {
namespace {

class Trades : public SaveTest {
protected:
    // Taking the value throws when the item could not be stored, so a test never goes on with an
    // item that has no row.
    static DataItem give(ItemKind kind, int star) { return storeItem(makeItem(kind, star)).value(); }
    static std::vector<DataItem> giveInputs(int star) {
        // The vector has its full size before it is filled, because generate only overwrites
        // elements that exist.
        std::vector<DataItem> inputs(kMixInputs);
        std::ranges::generate(inputs, [star] { return give(ItemKind::Boot, star); });
        return inputs;
    }
    static int itemCount() { return std::ssize(rowsOf(Connection()->GetDataItem())); }
    static int honors() { return Wallet::balance(Currency::Honors); }
};

TEST(ItemRules, UpgradeChanceFollowsBothStars) {
    // A better material, the top stars, the sixth, the two pairs of equal stars that differ from the rest, and the
    // first and the last chance by how many stars the material is short.
    const struct {
        int main, material, rollRange;
        const char* shown;
    } cases[] = {{7, 8, 0, "100%"}, {7, 7, 1000, "???%"}, {7, 1, 1000, "???%"}, {6, 2, 100, "1%"},
                 {5, 5, 3, "50%"},  {4, 4, 2, "60%"},     {3, 3, 1, "75%"},     {5, 1, 20, "5%"}};
    // Range and label are compared apart, as one formula does not link them: 100 shows 1% and 20
    // shows 5%, but 3 shows 50%.
    for (const auto& expected : cases) {
        const Chance chance = upgradeChance(expected.main, expected.material);
        EXPECT_EQ(chance.rollRange, expected.rollRange) << expected.main << " with " << expected.material;
        EXPECT_STREQ(chance.shown, expected.shown);
    }
}

// A worn item is listed whatever its stored star, which an edited save may set to any int.
TEST(ItemRules, PricesOfStoredStarsStayWithinAnInt) {
    const DataItem top{.ItemStar = INT_MAX, .ItemType = "Armor"};
    const DataItem bottom{.ItemStar = INT_MIN, .ItemType = "Armor"};
    EXPECT_EQ(sellPrice(top), INT_MAX);
    // Two prices at the limit must not wrap when they are added up: the sum stays at INT_MAX.
    EXPECT_EQ(sellPrice({top, top}), INT_MAX);
    EXPECT_EQ(sellPrice({bottom, bottom}), INT_MIN);
    EXPECT_EQ(upgradeCost(INT_MAX), INT_MAX);
    EXPECT_EQ(upgradeCost(INT_MIN), INT_MIN);
    // A main item of five stars with a material far below any real star gets the same last chance
    // as 5 with 1.
    EXPECT_STREQ(upgradeChance(5, INT_MIN).shown, "5%");
}

// An item of none of the six types, "Slot" with a star among them, is sold as any other, for nothing. Only the
// placeholder, a "Slot" of no star, is never given up.
TEST_F(Trades, AnItemOfNoKnownTypeSellsForNothing) {
    // The row is written by SQL because makeItem takes an ItemKind, which cannot express a type
    // such as "Ring". The new item is then read back as the last row.
    const auto stage = [](const char* type, int star) {
        sql("INSERT INTO DataItem (ItemName, ItemStar, Used, ItemType, ItemImage, HeroUsed) "
            "VALUES ('Odd', ?, 'No', ?, 'Armor3Sao.png', 'Unknow')",
            {star, type});
        return rowsOf(Connection()->GetDataItem()).back();
    };
    const auto stored = [](int id) {
        const std::vector<DataItem> items = rowsOf(Connection()->GetDataItem());
        return findRow(items, &DataItem::ID, id) != nullptr;
    };
    // Types match by exact case, so "glove" earns nothing although "Glove" with two stars earns
    // 40.
    const struct {
        const char* type;
        int star;
        int price;
    } cases[] = {{"Slot", 3, 0}, {"Ring", 2, 0}, {"glove", 4, 0}, {"Glove", 2, 40}};
    for (const auto& [type, star, price] : cases) {
        SCOPED_TRACE(type);
        const DataItem item = stage(type, star);
        EXPECT_EQ(sellPrice(item), price);
        const int before = honors();
        EXPECT_TRUE(sellItems({item}));
        EXPECT_EQ(honors(), before + price);
        EXPECT_FALSE(stored(item.ID));
    }
    const DataItem placeholder = rowsOf(Connection()->GetDataItem()).front();
    ASSERT_TRUE(placeholder.isPlaceholder());
    EXPECT_FALSE(sellItems({placeholder}));
    EXPECT_TRUE(stored(placeholder.ID));
}

TEST_F(Trades, AMixUsesUpItsInputsAndGivesTheNextStarOrNothing) {
    constexpr int kRounds = 15;
    seedRandom(1);
    std::set<std::string> types;
    for (const MixRecipe& recipe : kMixRecipes) {
        const int before = itemCount();
        // The honors for the 15 rounds are added up front. Lost rounds cost as much as won ones,
        // so the balance ends at the 500 it started from.
        Wallet::add(Currency::Honors, kRounds * recipe.cost);
        int wins = 0;
        for (int round = 0; round < kRounds; ++round) {
            const TradeOutcome outcome = mixItems(giveInputs(recipe.star), recipe, Luck::Fair);
            ASSERT_TRUE(outcome.stored);
            if (!outcome.made) continue;
            ++wins;
            types.insert(outcome.made->ItemType);
            EXPECT_EQ(outcome.made->ItemStar, recipe.star + 1);
        }
        // At least one round must fail for each recipe, or the branch without an item would go
        // untested.
        EXPECT_LT(wins, kRounds);
        // Inputs are stored and used up within a round, so only the wins add rows: 4 wins leave 4
        // more items.
        EXPECT_EQ(itemCount(), before + wins);
        EXPECT_EQ(honors(), 500);
    }
    EXPECT_GT(types.size(), 3u);
}

TEST_F(Trades, TheSetBonusFollowsAWornItem) {
    const float bare = storedHero("Goku").Power;
    std::vector<DataItem> worn;
    for (const ItemTypeInfo& type : kItemTypes) {
        // The glove starts one star below the rest, which keeps the set incomplete until it is
        // upgraded.
        worn.push_back(give(type.kind, type.kind == ItemKind::Glove ? 1 : 2));
        ASSERT_TRUE(equipItem("Goku", worn.back().ID));
    }

    // A material with more stars than the main item makes the upgrade certain, so no seed is
    // needed.
    const TradeOutcome completing = upgradeItem(worn[0], give(ItemKind::Glove, 2), Luck::Fair);
    ASSERT_TRUE(completing.made);
    EXPECT_EQ(storedHero("Goku").GloveID, worn[0].ID);
    // The pieces add 32 + 24 + 16 = 72, and the set adds a fifth of that, 14.4.
    EXPECT_FLOAT_EQ(storedHero("Goku").Power, bare + 32 + 24 + 16 + 14.4f);

    // Now the worn glove is the material: it is used up, so the hero's slot must be emptied, and
    // the glove's 32 and the set's 14.4 go with it.
    ASSERT_TRUE(upgradeItem(give(ItemKind::Glove, 1), *completing.made, Luck::Fair).made);
    EXPECT_EQ(storedHero("Goku").GloveID, 0);
    EXPECT_FLOAT_EQ(storedHero("Goku").Power, bare + 24 + 16);
    EXPECT_EQ(honors(), 100);
}

}  // namespace
}  // namespace qv
