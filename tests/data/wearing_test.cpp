/*
 * Checks that a hero's stored stats stay equal to the first-run stats plus what the worn items and
 * the set bonus add. Items are made from a table, stored, then equipped, raised, unequipped or
 * destroyed by ID, and the tests compare hero and item rows as arrays of five floats. The IDs are
 * fixed by the rows that a new save holds: 2 to 7 make a full set, 8 is a spare, and the next row
 * stored becomes 9.
 */
#include "data/wearing.h"

#include <array>

#include "data/heroes.h"
#include "data/items.h"
#include "engine/random.h"
#include "support/save_test.h"

namespace qv {
namespace {

using Stats = std::array<float, 5>;

Stats statsOf(const DataHero& hero) {
    // Both overloads give the same order: overall, power, defence, heath, ki. Tests that index
    // into Stats, such as expected[3] for heath, rely on it.
    return {hero.OverAll, hero.Power, hero.Defence, hero.Heath, hero.Ki};
}

Stats statsOf(const DataItem& item) {
    return {static_cast<float>(item.ItemOverAll), item.PowerAdd, item.DefenceAdd, item.HeathAdd, item.KiAdd};
}

class Wearing : public SaveTest {
protected:
    static int newItem(ItemKind kind, int star) { return storeItem(makeItem(kind, star)).value().ID; }
    // ASSERT_TRUE needs a void function, and a failure leaves only this function, not the test
    // that called it.
    static void wearSet(std::string_view hero, int star) {
        for (const ItemTypeInfo& type : kItemTypes)
            ASSERT_TRUE(equipItem(hero, newItem(type.kind, star)));
    }
};

TEST(ItemMaker, FollowsTheTableWithItsOddCellsAndFallbacks) {
    EXPECT_EQ(statsOf(makeItem("Armor", 7)), (Stats{150, 0, 90, 600, 0}));
    EXPECT_EQ(statsOf(makeItem("Glove", 4)), (Stats{30, 96, 4, 0, 0}));
    EXPECT_EQ(statsOf(makeItem("Earring", 3)), (Stats{20, 0, 0, 120, 80}));
    EXPECT_EQ(statsOf(makeItem("Scouter", 7)), (Stats{150, 200, 0, 750, 0}));
    EXPECT_EQ(statsOf(makeItem("Boot", 9)), Stats{});
    EXPECT_EQ(makeItem("", 2).ItemImage, "Glove2Sao.png");
}

TEST_F(Wearing, TheSixthPieceBringsTheBonus) {
    ASSERT_TRUE(equipItem("Verud", 2));
    EXPECT_EQ(statsOf(storedHero("Verud")), (Stats{115, 96, 14, 660, 130}));
    // With item 2 already on, IDs 3 to 6 bring the count to five pieces and gain nothing; ID 7 is
    // the sixth.
    for (int id = 3; id <= 7; ++id)
        EXPECT_EQ(equipItem("Verud", id).value().gained.has_value(), id == 7);
    const Stats withSet{146, 123.2f, 21.4f, 768, 190};
    EXPECT_EQ(statsOf(storedHero("Verud")), withSet);

    // Item 8 pushes out the worn piece of its type, item 2. The set breaks and forms again within
    // one call, so both a loss and a gain are reported while the stats end where they were.
    const SetChange likeForLike = equipItem("Verud", 8).value();
    EXPECT_TRUE(likeForLike.lost && likeForLike.gained);
    EXPECT_FALSE(equipItem("Goku", 8));
    // Item 2 is already off, so the call succeeds but has no bonus to take away.
    EXPECT_FALSE(unequipItem(2).value().lost);
    EXPECT_EQ(statsOf(storedHero("Verud")), withSet);
}

TEST_F(Wearing, TheBonusComesOffExactly) {
    for (const auto& [hero, star] : {std::pair{"Cell", 4}, {"MajinBuu", 2}}) {
        wearSet(hero, star);
        EXPECT_TRUE(unequipAll(hero).value().lost);
        // The arrays are compared without tolerance, so even a rounding error left by adding and
        // subtracting the bonus fails here.
        EXPECT_EQ(statsOf(storedHero(hero)), statsOf(*firstRunHero(hero)));
    }
}

TEST_F(Wearing, RaisingWornItemsKeepsTheirIdsAndMovesTheBonus) {
    for (int id = 2; id <= 7; ++id)
        ASSERT_TRUE(equipItem("Verud", id));
    for (int id = 2; id <= 7; ++id)
        EXPECT_EQ(raiseItem(id).value().ID, id);
    EXPECT_EQ(statsOf(storedHero("Verud")), (Stats{182, 166.4f, 29.8f, 876, 250}));

    // A free item is not raised in place: it comes back as a new row, 9, and row 8 is gone.
    EXPECT_EQ(raiseItem(8).value().ID, 9);
    EXPECT_FALSE(destroyItem(8));
    EXPECT_FALSE(raiseItem(newItem(ItemKind::Boot, kMaxItemStar)));
}

TEST_F(Wearing, ARaisedWornItemKeepsTheStatsThatItsTypeDoesNotCarry) {
    for (const bool worn : {true, false}) {
        const int glove = newItem(ItemKind::Glove, 3);
        // A glove from the table has no heath or ki, so these values can only come from the row
        // itself. Raising the worn glove keeps them; raising the free one yields a plain table
        // item.
        sql("UPDATE DataItem SET HeathAdd = 5, KiAdd = 3 WHERE ID = ?", {glove});
        if (worn) {
            ASSERT_TRUE(equipItem("Cell", glove));
        }
        const Stats before = statsOf(storedHero("Cell"));
        const DataItem raised = raiseItem(glove).value();
        Stats expected = statsOf(makeItem(ItemKind::Glove, 4));
        if (worn) {
            expected[3] = 5;
            expected[4] = 3;
        }
        EXPECT_EQ(statsOf(raised), expected) << worn;
        // The last row is the one to look at either way: the worn glove is the newest item, and
        // the raised free one is stored as a new row.
        EXPECT_EQ(statsOf(rowsOf(Connection()->GetDataItem()).back()), expected) << worn;
        if (!worn) continue;
        const Stats after = statsOf(storedHero("Cell"));
        const Stats gain = statsOf(makeItem(ItemKind::Glove, 4));
        const Stats lost = statsOf(makeItem(ItemKind::Glove, 3));
        for (int k : {0, 1, 2})
            EXPECT_FLOAT_EQ(after[k] - before[k], gain[k] - lost[k]) << k;
        EXPECT_EQ(after[3], before[3]);
        EXPECT_EQ(after[4], before[4]);
        ASSERT_TRUE(unequipItem(glove));
    }
}

TEST_F(Wearing, NoSequenceOfChangesLetsStatsDrift) {
    // One transaction, to spare the disk.
    EXPECT_TRUE(transact([](Database& db) {
        for (int round = 0; round < 400; ++round) {
            const char* hero = randomInt(0, 1) ? "Cell" : "Verud";
            const auto items = rowsOf(db.GetDataItem());
            // Row 0 is skipped. The range stays valid because a round removes at most one item and
            // a new set is stored whenever fewer than eight rows were found.
            const int id = items[randomInt(1, static_cast<int>(items.size()) - 1)].ID;
            if (items.size() < 8 || round % 20 == 0) wearSet(hero, randomInt(1, 4));
            switch (randomInt(0, 3)) {
                // Equipping, unequipping and raising may be refused, for instance when the other
                // hero wears the item, so their results are ignored. Destroying must work, since
                // the ID was read from a stored row.
                case 0: equipItem(hero, id); break;
                case 1: unequipItem(id); break;
                case 2: raiseItem(id); break;
                default: EXPECT_TRUE(destroyItem(id));
            }
        }
        return unequipAll("Cell") && unequipAll("Verud");
    }));
    for (const char* hero : {"Cell", "Verud"})
        EXPECT_EQ(statsOf(storedHero(hero)), statsOf(*firstRunHero(hero)));
    EXPECT_TRUE(std::ranges::none_of(rowsOf(Connection()->GetDataItem()), &DataItem::isWorn));
}

TEST_F(Wearing, AChangeThatCannotBeStoredLeavesNoTrace) {
    allowFaults();
    // The trigger makes the hero's update fail, so the item must not stay marked as worn: both
    // writes stand or fall together.
    sql("CREATE TRIGGER refuse BEFORE UPDATE ON DataHero BEGIN SELECT RAISE(ABORT, 'refused'); END");
    EXPECT_FALSE(equipItem("Verud", 2));
    EXPECT_FALSE(rowsOf(Connection()->GetDataItem())[1].isWorn());
}

TEST_F(Wearing, ListsShowWornItemsFirstThenFreeOnesByStar) {
    const int best = newItem(ItemKind::Glove, 5);
    ASSERT_TRUE(equipItem("Goku", 8));
    std::vector<int> ids;
    for (const DataItem& item : listItems(rowsOf(Connection()->GetDataItem())))
        ids.push_back(item.ID);
    // The worn item leads, the five-star glove follows, and the remaining items keep the order of
    // their IDs.
    EXPECT_EQ(ids, (std::vector{8, best, 2, 3, 4, 5, 6, 7}));
}

}  // namespace
}  // namespace qv
