/*
 * Runs changes on the player's save and checks what is stored afterwards, above all that goods and
 * money move together or the result says otherwise. A test sets up rows with raw SQL or the data
 * functions, runs a change, then reads rows and balances back. Balances are kept in settings,
 * apart from the database tables, so payFor and sellFor have two stores to keep in step;
 * blockSettings and a trigger make one or the other fail. The expected numbers count on a fresh
 * save with 500 honors, 150 gems and no shards. The first two tests check the tables' shape and
 * the reading of columns instead.
 */
#include "data/changes.h"

#include <gmock/gmock.h>
#include <sqlite3.h>

#include <filesystem>
#include <string>
#include <vector>

#include "data/heroes.h"
#include "data/items.h"
#include "data/payment.h"
#include "data/wearing.h"
#include "engine/files.h"
#include "support/save_test.h"

namespace qv {
namespace {

// The CREATE statements of the save as the game has always written them: a new save must keep them letter for letter.
constexpr const char* kTodaysTables[] = {
    "create table DataMap( ID integer primary key autoincrement,SagaName nvarchar(64),MapName nvarchar(64),MapStar int "
    ", MapUnlock nvarchar(16) , MapOverAll int , MoneyDrop int , ItemTypeDrop nvarchar(64) , ItemDropLv int ) ",
    "create table DataMapTeam(ID integer primary key autoincrement,MapName nvarchar(64),MapOverAll int,MapStar int , "
    "MapUnlock nvarchar(16), ItemTypeDrop1 nvarchar(64) , ItemTypeDrop2 nvarchar(64), MapLv nvarchar(64)) ",
    "create table DataHero( ID integer primary key autoincrement,HeroName nvarchar(64),HeroStar int,OverAll "
    "float,Power float,Defence float,Heath float,Ki float,GloveID int,ArmorID int,BootID int,ScouterID "
    "int,EarringID int,KiMeterID int,Unlock nvarchar(16),Win int , Lose int ) ",
    "create table DataItem( ID integer primary key autoincrement,ItemName nvarchar(64),PowerAdd int,DefenceAdd "
    "int,HeathAdd int,KiAdd int,ItemStar int ,Used nvarchar(16), ItemType nvarchar(64) , ItemImage nvarchar(64), "
    "HeroUsed nvarchar(64),ItemOverAll int ) ",
    "create table DataSkill( ID integer primary key autoincrement,SkillName nvarchar(64),PowerAdd int,Dest "
    "nvarchar(128),SkillStar int,UpgradeCost int, Unlock nvarchar(16) , HeroUsed nvarchar(64),Mode int,ManaCost int, "
    "Image nvarchar(64)) ",
    "create table DataBonus(OverAll float,Power float,Defence float,Heath float ,Ki float) ",
    "create table DataTeam(Hero1Name nvarchar(64),Hero2Name nvarchar(64),Hero3Name nvarchar(64),Hero4Name "
    "nvarchar(64)) ",
    "create table DataShard(Shard1 int,Shard2 int,Shard3 int,Shard4 int) ",
    "create table DataArenaMap(ID integer primary key autoincrement,MapsName nvarchar(64),MapsStar int,MapsOverAll "
    "int,ItemsDrop nvarchar(64) ) ",
};

// Each line of the query's result, its columns joined by "|".
std::vector<std::string> query(const std::string& file, const std::string& sql) {
    // This opens its own SQLite handle, so the text seen is what the file holds and not what the
    // data layer makes of it. Opening a path that does not exist creates the database, which is
    // how the comparison file comes to be.
    sqlite3* db = nullptr;
    std::vector<std::string> lines;
    EXPECT_EQ(sqlite3_open(file.c_str(), &db), SQLITE_OK);
    sqlite3_stmt* statement = nullptr;
    EXPECT_EQ(sqlite3_prepare_v2(db, sql.c_str(), -1, &statement, nullptr), SQLITE_OK) << sql;
    // EXPECT_EQ does not stop the function, so a statement that failed to compile arrives here as
    // null and is skipped; the result is then an empty list.
    while (statement && sqlite3_step(statement) == SQLITE_ROW) {
        std::string line;
        for (int column = 0; column < sqlite3_column_count(statement); ++column) {
            // SQLite gives a null pointer for an SQL NULL, and a std::string must not be built
            // from one. It happens in ordinary use: dflt_value is NULL for a column declared
            // without a default.
            const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(statement, column));
            line += (column ? "|" : "") + std::string(text ? text : "NULL");
        }
        lines.push_back(line);
    }
    sqlite3_finalize(statement);
    sqlite3_close(db);
    return lines;
}

// Shorthands shared by the tests below. An item is named by its ID throughout, since that is what
// hero slots and deleteFreeItems work with.
class Changes : public SaveTest {
protected:
    static std::string dbFile() { return files::writablePath(kDatabaseFile); }
    static int newItem(ItemKind kind, int star) { return storeItem(makeItem(kind, star)).value().ID; }
    static bool hasItem(int id) {
        const auto items = rowsOf(Connection()->GetDataItem());
        return findRow(items, &DataItem::ID, id) != nullptr;
    }
};

// Builds a second database from kTodaysTables and compares the new save with it, first column by
// column, then by the text of each statement. The first comparison adds nothing to the strictness,
// but its failure names the table that differs.
TEST_F(Changes, ANewSaveHasTodaysTablesLetterForLetter) {
    const std::string today = files::writablePath("today.db");
    for (const char* create : kTodaysTables)
        query(today, create);
    // The names come from the new save, so a table it has too many finds no columns on the other
    // side and fails here. A table it lacks is caught by the comparison of sqlite_master below.
    for (const std::string& table : query(dbFile(), "SELECT name FROM sqlite_master WHERE type = 'table'")) {
        // notnull is also an operator in SQLite's grammar, so as a column name it has to be
        // quoted.
        const std::string columns =
            "SELECT cid, name, type, \"notnull\", dflt_value, pk FROM pragma_table_info('" + table + "')";
        EXPECT_EQ(query(dbFile(), columns), query(today, columns)) << table;
    }
    // Ordering by rowid makes the order in which the tables are created part of the check.
    // SQLite's own sqlite_sequence shows up in both files, because both have autoincrement tables.
    EXPECT_EQ(query(dbFile(), "SELECT name, sql FROM sqlite_master ORDER BY rowid"),
              query(today, "SELECT name, sql FROM sqlite_master ORDER BY rowid"));
    EXPECT_THAT(query(dbFile(), "SELECT * FROM DataTeam"), testing::ElementsAre("Select|Select|Select|Select"));
    EXPECT_THAT(query(dbFile(), "SELECT * FROM DataShard"), testing::ElementsAre("0|0|0|0"));
}

// Rebuilds three tables with their columns in another order and expects the same values back. A
// reader going by position would take Goku's Lose, 3, for his ID, as Lose now comes first.
TEST_F(Changes, ColumnsAreReadByTheirNamesInATableOfAnotherOrder) {
    ASSERT_TRUE(equipItem("Goku", 2));
    // Win and Lose differ so that a swap of the two shows. 1050.25 has an exact float value, so it
    // can be compared with == after the round trip.
    sql("UPDATE DataHero SET Win = 7, Lose = 3, Power = 1050.25 WHERE HeroName = 'Goku'");
    const auto heroes = rowsOf(Connection()->GetDataHero());
    const auto items = rowsOf(Connection()->GetDataItem());
    // Read before the shards are changed, so this copy must still hold four zeros at the end.
    const auto shards = rowsOf(Connection()->GetDataShard());
    sql("UPDATE DataShard SET Shard1 = 1, Shard2 = 2, Shard3 = 3, Shard4 = 4");
    // Each INSERT lists its columns in the old table's order, because SELECT * delivers them so;
    // the names then carry every value to its new place. Each Moved is renamed before the next one
    // is created, which frees the name.
    for (const char* reorder :
         {"CREATE TABLE Moved(Lose int, Win int, Unlock nvarchar(16), KiMeterID int, EarringID int, ScouterID int, "
          "BootID int, ArmorID int, GloveID int, Ki float, Heath float, Defence float, Power float, OverAll float, "
          "HeroStar int, HeroName nvarchar(64), ID integer primary key autoincrement)",
          "INSERT INTO Moved(ID, HeroName, HeroStar, OverAll, Power, Defence, Heath, Ki, GloveID, ArmorID, BootID, "
          "ScouterID, EarringID, KiMeterID, Unlock, Win, Lose) SELECT * FROM DataHero",
          "DROP TABLE DataHero", "ALTER TABLE Moved RENAME TO DataHero",
          "CREATE TABLE Moved(HeroUsed nvarchar(64), ItemOverAll int, ID integer primary key autoincrement, Used "
          "nvarchar(16), ItemImage nvarchar(64), ItemType nvarchar(64), ItemStar int, KiAdd int, HeathAdd int, "
          "DefenceAdd int, PowerAdd int, ItemName nvarchar(64))",
          "INSERT INTO Moved(ID, ItemName, PowerAdd, DefenceAdd, HeathAdd, KiAdd, ItemStar, Used, ItemType, "
          "ItemImage, HeroUsed, ItemOverAll) SELECT * FROM DataItem",
          "DROP TABLE DataItem", "ALTER TABLE Moved RENAME TO DataItem",
          "CREATE TABLE Moved(Shard4 int, Shard3 int, Shard2 int, Shard1 int)",
          "INSERT INTO Moved(Shard1, Shard2, Shard3, Shard4) SELECT * FROM DataShard", "DROP TABLE DataShard",
          "ALTER TABLE Moved RENAME TO DataShard"})
        sql(reorder);

    const auto moved = rowsOf(Connection()->GetDataHero());
    ASSERT_EQ(moved.size(), heroes.size());
    for (std::size_t i = 0; i < heroes.size(); ++i) {
        EXPECT_EQ(moved[i].HeroName, heroes[i].HeroName);
        EXPECT_EQ((std::array{moved[i].Power, moved[i].Ki}), (std::array{heroes[i].Power, heroes[i].Ki}));
        EXPECT_EQ((std::array{moved[i].ID, moved[i].GloveID, moved[i].Win, moved[i].Lose}),
                  (std::array{heroes[i].ID, heroes[i].GloveID, heroes[i].Win, heroes[i].Lose}));
    }
    EXPECT_EQ(storedHero("Goku").Power, 1050.25f);
    EXPECT_EQ(storedHero("Goku").GloveID, 2);
    const auto movedItems = rowsOf(Connection()->GetDataItem());
    ASSERT_EQ(movedItems.size(), items.size());
    // Row 1 is the item with ID 2 that Goku was given above.
    EXPECT_EQ(movedItems[1].HeroUsed, "Goku");
    EXPECT_EQ(movedItems[1].ItemImage, items[1].ItemImage);
    EXPECT_EQ(movedItems[1].PowerAdd, items[1].PowerAdd);
    EXPECT_THAT(rowsOf(Connection()->GetDataShard()), testing::ElementsAre(1, 2, 3, 4));
    EXPECT_THAT(shards, testing::ElementsAre(0, 0, 0, 0));
    // And a row written now lands in the columns of its names.
    ASSERT_TRUE(storeItem(makeItem(ItemKind::Boot, 3)));
    EXPECT_EQ(rowsOf(Connection()->GetDataItem()).back().ItemImage, "Boot3Sao.png");
}

// One item that may not go refuses the whole list, and the sale with it.
TEST_F(Changes, AWornItemThePlaceholderOrAMissingOneIsNotSold) {
    const int free = newItem(ItemKind::Boot, 2);
    const int worn = newItem(ItemKind::Glove, 3);
    ASSERT_TRUE(equipItem("Verud", worn));
    // The free item stands beside a worn one, the placeholder with ID 1, and an ID that no row
    // has. It must survive all three, so a delete that stops halfway would be noticed.
    for (const std::vector<int>& ids : {std::vector{free, worn}, {free, 1}, {free, 999}, {worn}})
        EXPECT_EQ(sellFor(Currency::Honors, 100, [&](Database&) { return deleteFreeItems(ids); }), Payment::NotStored);
    EXPECT_TRUE(hasItem(free) && hasItem(worn) && hasItem(1));
    EXPECT_EQ(storedBalance(Currency::Honors), 500);

    EXPECT_EQ(sellFor(Currency::Honors, 100, [&](Database&) { return deleteFreeItems(std::array{free}); }),
              Payment::Done);
    EXPECT_FALSE(hasItem(free));
    EXPECT_EQ(storedBalance(Currency::Honors), 600);
}

// Pins the order of a sale: the reward is written first, then the items are deleted. Each failure
// is placed at a different point of that order, and the balance tells how far the sale got.
TEST_F(Changes, ASaleIsPaidBeforeItsItemsGo) {
    const std::array ids{newItem(ItemKind::Boot, 2), newItem(ItemKind::Armor, 3)};
    const auto giveUp = [&](Database&) { return deleteFreeItems(ids); };
    allowFaults();
    // The items cannot be given up: the honors paid for them are taken back...
    sql("CREATE TRIGGER refuse BEFORE DELETE ON DataItem BEGIN SELECT RAISE(ABORT, 'disk'); END");
    // 100 honors were added and taken back, so the balance is 500 again.
    EXPECT_EQ(sellFor(Currency::Honors, 100, giveUp), Payment::NotStored);
    EXPECT_EQ(storedBalance(Currency::Honors), 500);
    // ...and where they cannot be, the player keeps both.
    EXPECT_EQ(sellFor(Currency::Honors, 100,
                      [&](Database& db) {
                          // By the time this callback runs the reward is already written. Blocking
                          // the settings here therefore hits only the taking back, while the
                          // trigger still refuses the delete: the balance stays at 600 and the
                          // items stay too.
                          blockSettings();
                          return giveUp(db);
                      }),
              Payment::GoodsWithoutPrice);
    unblockSettings();
    sql("DROP TRIGGER refuse");
    EXPECT_EQ(storedBalance(Currency::Honors), 600);
    // The reward cannot be written: nothing is given up.
    blockSettings();
    // The trigger is gone by now, so the items could be deleted; that they are still there shows
    // the failed reward stopped the sale.
    EXPECT_EQ(sellFor(Currency::Honors, 100, giveUp), Payment::NotStored);
    unblockSettings();
    EXPECT_TRUE(hasItem(ids[0]) && hasItem(ids[1]));
    EXPECT_EQ(storedBalance(Currency::Honors), 600);

    // Starts at -1, a value the callback cannot leave on success, so a callback that never ran is
    // told apart from one that saw no payment.
    int paidWhileGiving = -1;
    EXPECT_EQ(sellFor(Currency::Honors, 100,
                      [&](Database& db) {
                          paidWhileGiving = storedBalance(Currency::Honors) - 600;
                          return giveUp(db);
                      }),
              Payment::Done);
    EXPECT_EQ(paidWhileGiving, 100);
    EXPECT_FALSE(hasItem(ids[0]) || hasItem(ids[1]));
    EXPECT_EQ(storedBalance(Currency::Honors), 700);
}

// A plain comparison would let a negative price through, since 150 gems are more than -500, and
// subtracting it would raise the balance to 650.
TEST_F(Changes, ANegativePriceIsRefused) {
    EXPECT_FALSE(Wallet::spend(Currency::Gems, -500));
    EXPECT_EQ(payFor(Currency::Gems, -500, [](Database&) { return unlockHero("Goku"); }), Payment::TooPoor);
    EXPECT_EQ(payFor(Currency::Gems, -500, Currency::Honors, 100), Payment::TooPoor);
    // The callback always succeeds, so only the price can be the reason for the refusal.
    EXPECT_EQ(sellFor(Currency::Honors, -500, [](Database&) { return true; }), Payment::TooPoor);
    EXPECT_FALSE(spendShards(-5));
    EXPECT_TRUE(storedHero("Goku").isLocked());
    EXPECT_EQ((std::array{storedBalance(Currency::Gems), Wallet::balance(Currency::Honors)}), (std::array{150, 500}));
    EXPECT_THAT(rowsOf(Connection()->GetDataShard()), testing::ElementsAre(0, 0, 0, 0));
}

// With counts of 5, 5, 4 and 5, a price of 5 fails on the third alone and must leave the others
// untouched. A price of 4 then gives 1, 1, 0 and 1; had the refused one taken anything, these
// would be lower.
TEST_F(Changes, ShardsAreOnlySpentWhenEveryCountHasThem) {
    sql("UPDATE DataShard SET Shard1 = 5, Shard2 = 5, Shard3 = 4, Shard4 = 5");
    EXPECT_FALSE(spendShards(5));
    EXPECT_TRUE(spendShards(4));
    EXPECT_THAT(rowsOf(Connection()->GetDataShard()), testing::ElementsAre(1, 1, 0, 1));
}

// A worn item is recorded twice, as an ID in the hero's slot and as the hero's name in the item's
// HeroUsed. A reset has to clear both sides.
TEST_F(Changes, AResetLeavesNoSlotPointingAtAnItem) {
    for (const char* name : {"Goku", "Stranger"}) {
        // Stranger has no row in a fresh save and is inserted here, to cover a hero without
        // first-run values. The string_view makes this a comparison of text, where two const char*
        // would compare addresses.
        if (std::string_view(name) == "Stranger") {
            ASSERT_TRUE(Connection()->InsertDataHero({.HeroName = name, .Power = 5000, .Unlock = kNo}));
        }
        const int glove = newItem(ItemKind::Glove, 4);
        const int armor = newItem(ItemKind::Armor, 4);
        // Two kinds of item fill two slots, so a reset that clears just one is caught.
        ASSERT_TRUE(equipItem(name, glove) && equipItem(name, armor)) << name;
        ASSERT_TRUE(resetHero(name)) << name;

        const DataHero hero = storedHero(name);
        for (const ItemTypeInfo& type : kItemTypes)
            EXPECT_EQ(hero.*type.slot, 0) << name << " " << type.name;
        const auto items = rowsOf(Connection()->GetDataItem());
        for (const int id : {glove, armor})
            EXPECT_EQ(findRow(items, &DataItem::ID, id)->HeroUsed, kNobody) << name;
        // Unlock holds kYes while a hero is still locked. Goku returns to that state, while
        // Stranger keeps the kNo he was inserted with.
        EXPECT_EQ(hero.Unlock, name == std::string_view("Goku") ? kYes : kNo);
    }
    EXPECT_EQ(storedHero("Goku").Power, firstRunHero("Goku")->Power);
    EXPECT_FALSE(resetHero("Nobody"));
}

// The reverse of a sale's failure: here the goods are stored but the price is not, so the goods
// must be undone.
TEST_F(Changes, APriceThatCannotBeWrittenGivesTheGoodsBack) {
    const int material = newItem(ItemKind::Boot, 1);
    const auto skills = rowsOf(Connection()->GetDataSkill());
    const int lockedSkill = findRow(skills, &DataSkill::Unlock, kYes)->ID;
    // This must come before blockSettings, which would refuse the write. 5000 gems cover each
    // price below, so no refusal can come from being too poor.
    settings::setInt("kUserGems", 5000);
    blockSettings();
    allowFaults();
    // Two rows in two tables change for one price, and both must be put back.
    EXPECT_EQ(payFor(Currency::Gems, 300, [&](Database&) { return unlockHero("Goku") && unlockSkill(lockedSkill); }),
              Payment::NotStored);
    EXPECT_EQ(payFor(Currency::Honors, 100, [&](Database&) { return deleteFreeItems(std::array{material}); }),
              Payment::NotStored);
    // Here money buys money, so neither balance may move: no 300 gems lost and no 4000 honors
    // gained.
    EXPECT_EQ(payFor(Currency::Gems, 300, Currency::Honors, 4000), Payment::NotStored);
    EXPECT_EQ(sellFor(Currency::Honors, 100, [&](Database&) { return deleteFreeItems(std::array{material}); }),
              Payment::NotStored);
    EXPECT_EQ((std::array{Wallet::balance(Currency::Gems), Wallet::balance(Currency::Honors)}),
              (std::array{5000, 500}));
    EXPECT_TRUE(storedHero("Goku").isLocked());
    const auto after = rowsOf(Connection()->GetDataSkill());
    EXPECT_EQ(findRow(after, &DataSkill::ID, lockedSkill)->Unlock, kYes);
    EXPECT_TRUE(hasItem(material));

    unblockSettings();
    // The same hero at the same price goes through once settings can be written, leaving 5000 -
    // 300 = 4700 gems.
    EXPECT_EQ(payFor(Currency::Gems, 300, [](Database&) { return unlockHero("Goku"); }), Payment::Done);
    EXPECT_FALSE(storedHero("Goku").isLocked());
    EXPECT_EQ(storedBalance(Currency::Gems), 4700);
}

TEST_F(Changes, GoodsThatCannotBeStoredCostNothing) {
    // Goku's unlocking succeeds before Nobody, who has no row, fails. The first step must be
    // undone, and the 100 gems, which the player could afford, are not taken.
    EXPECT_EQ(payFor(Currency::Gems, 100, [](Database&) { return unlockHero("Goku") && unlockHero("Nobody"); }),
              Payment::NotStored);
    // 151 is one gem more than the balance of 150, the smallest price that is too high.
    EXPECT_EQ(payFor(Currency::Gems, 151, [](Database&) { return unlockHero("Goku"); }), Payment::TooPoor);
    EXPECT_TRUE(storedHero("Goku").isLocked());
    EXPECT_EQ(storedBalance(Currency::Gems), 150);
}

}  // namespace
}  // namespace qv
