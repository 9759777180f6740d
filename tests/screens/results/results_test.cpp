// What the result screens store of their random drops.
#include <fmt/core.h>

#include <filesystem>
#include <optional>

#include "common/chapters.h"
#include "common/fight_end.h"
#include "common/full_disk_notice.h"
#include "common/layout.h"
#include "engine/disk.h"
#include "engine/files.h"
#include "engine/random.h"
#include "engine/sprite.h"
#include "screens/results/victory_arena.h"
#include "screens/results/victory_legend.h"
#include "screens/results/victory_story.h"
#include "screens/results/victory_team.h"
#include "support/full_disk_test.h"
#include "support/save_test.h"

namespace qv {
namespace {

// A result reaches the save in two ways, and both are used here. The settle functions store it
// before a screen exists, and the screen then only shows it. With win, nothing is settled
// beforehand, and the screen stores the result as it is created.
class Results : public SaveTest {
protected:
    template <class Result>
    static void win() {
        saved::winGame.set(true);
        saved::winStar.set(3);
        run(Result::createScene());
    }

    // Seeds the dice so that the next drop of that range is `drop`. Fails when none of the first seeds rolls it.
    static testing::AssertionResult nextDropIs(Drop drop, int range) {
        // Looking at a roll uses it up, so the matching seed is set a second time and the next
        // roll repeats it. The settling must therefore follow at once, with no other draw between,
        // and the range must be the one that its mode rolls with: 2 for story and arena, 4 for the
        // legend.
        constexpr int kSeeds = 1000;
        for (int seed = 0; seed < kSeeds; ++seed) {
            seedRandom(seed);
            if (rollDrop(range) != drop) continue;
            seedRandom(seed);
            return testing::AssertionSuccess();
        }
        return testing::AssertionFailure()
               << "none of " << kSeeds << " seeds rolls drop " << static_cast<int>(drop) << " at range " << range;
    }

    // Each update and insert of the table fails, as on a full disk or a read-only file.
    static void refuseWritesTo(std::string_view table) {
        // Names are built from change and table, such as RefuseUPDATEDataMap, so that a test can
        // drop the triggers again. ABORT undoes the failing statement alone; what earlier
        // statements of the same transaction wrote is left for the caller to roll back.
        for (const char* change : {"UPDATE", "INSERT"})
            sql(fmt::format("CREATE TRIGGER Refuse{0}{1} BEFORE {0} ON {1} BEGIN SELECT RAISE(ABORT, 'full'); END",
                            change, table));
    }

    // What a result may change in the database.
    static std::string progress() {
        // One string lets a single comparison cover stars, locks, wins, losses, shards and the
        // number of items. Currencies are not part of it, so tests compare balances() beside it.
        // The tables are read here, so it cannot be called while reads from them are made to fail.
        std::string all;
        const auto maps = rowsOf(Connection()->GetDataMap());
        const auto teamMaps = rowsOf(Connection()->GetDataMapTeam());
        const auto heroes = rowsOf(Connection()->GetDataHero());
        for (const DataMap& map : maps)
            all += fmt::format("{}{} ", map.MapStar, map.MapUnlock);
        for (const DataMapTeam& map : teamMaps)
            all += fmt::format("{}{} ", map.MapStar, map.MapUnlock);
        for (const DataHero& hero : heroes)
            all += fmt::format("{}/{} ", hero.Win, hero.Lose);
        for (const int shards : rowsOf(Connection()->GetDataShard()))
            all += fmt::format("{} ", shards);
        return all + std::to_string(itemCount());
    }

    // Whether a visible sprite of the running scene, in a visible tree, displays the picture.
    static bool showsPicture(std::string_view picture) {
        // A sprite faded to nothing counts as not shown, even where it and its parents are
        // visible.
        bool found = false;
        director().runningScene()->forEachInDrawingOrder([&](Node& node) {
            const auto* sprite = dynamic_cast<const Sprite*>(&node);
            if (sprite && sprite->isVisibleInTree() && sprite->opacity() > 0 && sprite->pictureName() == picture)
                found = true;
        });
        return found;
    }

    static std::size_t itemCount() { return rowsOf(Connection()->GetDataItem()).size(); }
    static std::string newestItem() { return rowsOf(Connection()->GetDataItem()).back().ItemName; }
};

TEST_F(Results, AWinIsStoredWholeWhenItEndsAndItsScreenOnlyShowsIt) {
    // No screen exists yet, so everything checked up to the scene's start was stored by the
    // settling alone.
    settleDuel(GameMode::Story, true, 3);
    const std::string stored = progress();
    const Balances paid = balances();
    EXPECT_EQ(storedHero("Verud").Win, 1);
    EXPECT_EQ(rowsOf(Connection()->GetDataMap()).at(0).MapStar, 3);
    EXPECT_FALSE(rowsOf(Connection()->GetDataMap()).at(1).isLocked());
    EXPECT_EQ(Wallet::balance(Currency::Honors), 550);
    EXPECT_TRUE(saved::winGame.get());
    run(VictoryStory::createScene());
    // Time passes so that a payment or a write made later in the screen's course would also be
    // noticed.
    advance(3);
    EXPECT_EQ(progress(), stored);
    EXPECT_EQ(balances(), paid);
}

TEST_F(Results, ARaidSpendsItsTicketWithTheWinItStores) {
    sql("UPDATE DataMap SET MapStar = 3 WHERE ID = 1");
    // Adding 1 minus the balance leaves exactly one ticket whatever the save began with: from 3 it
    // adds -2. The second raid below then has none.
    Wallet::add(Currency::RaidTickets, 1 - Wallet::balance(Currency::RaidTickets));
    ASSERT_TRUE(settleRaid());
    run(VictoryStory::createScene());
    EXPECT_EQ(Wallet::balance(Currency::RaidTickets), 0);
    EXPECT_EQ(storedHero("Verud").Win, 1);
    // The SQL above set only the stars of the first map, so it is the raid that opens the second.
    EXPECT_FALSE(rowsOf(Connection()->GetDataMap()).at(1).isLocked());
    const std::string stored = progress();
    EXPECT_FALSE(settleRaid()) << "without a ticket";
    EXPECT_EQ(progress(), stored);
}

TEST_F(Results, ATeamBattlePaysItsKeyWithItsResult) {
    Wallet::add(Currency::TeamKeys, 1);
    // The win comes first, so the check after the loop also shows that the later loss, with 0
    // stars, does not lower the 3 stars stored.
    for (const bool won : {true, false}) {
        const int keys = Wallet::balance(Currency::TeamKeys);
        settleTeamBattle(won, won ? 3 : 0);
        EXPECT_EQ(Wallet::balance(Currency::TeamKeys), keys - 1);
        run(VictoryTeam::createScene());
        EXPECT_EQ(Wallet::balance(Currency::TeamKeys), keys - 1) << "and its screen takes nothing more";
    }
    EXPECT_EQ(rowsOf(Connection()->GetDataMapTeam()).at(0).MapStar, 3);
}

// A result that cannot be stored whole stores nothing: no pay, and no key or ticket is spent.
TEST_F(Results, AResultThatCannotBeStoredPaysNothingAndSpendsNothing) {
    allowFaults();
    sql("UPDATE DataMap SET MapStar = 3 WHERE ID = 1");
    Wallet::add(Currency::TeamKeys, 1);
    // Each table is one that the result beside it must write: a won story fight its map, a lost
    // one the hero's losses, a dropped item its row. The legend's dice are seeded inside its own
    // case, right before it is settled, because earlier cases draw from the same dice.
    const std::pair<const char*, std::function<void()>> cases[] = {
        {"DataMap", [] { settleDuel(GameMode::Story, true, 3); }},
        {"DataMap", [] { EXPECT_TRUE(settleRaid()); }},
        {"DataHero", [] { settleDuel(GameMode::Story, false, 0); }},
        {"DataHero", [] { settleDuel(GameMode::Arena, true, 2); }},
        {"DataItem",
         [] {
             ASSERT_TRUE(nextDropIs(Drop::Item, 4));
             settleDuel(GameMode::Legend, true, 3);
         }},
        {"DataMapTeam", [] { settleTeamBattle(true, 3); }},
    };
    for (const auto& [table, settle] : cases) {
        SCOPED_TRACE(table);
        saved::lastLegend.set("MajinBuu");
        // The state is noted before the triggers exist and compared after the screen has run, so
        // neither the settling nor the screen may have changed it.
        const std::string stored = progress();
        const Balances before = balances();
        refuseWritesTo(table);
        settle();
        run(std::string_view(table) == "DataMapTeam" ? VictoryTeam::createScene() : VictoryStory::createScene());
        EXPECT_EQ(progress(), stored);
        EXPECT_EQ(balances(), before);
        // The win is cleared too, so that it does not linger as one still to be settled.
        EXPECT_FALSE(saved::winGame.get());
        // The triggers must go before the next case: tables come up more than once, and creating a
        // trigger under an existing name fails.
        for (const char* change : {"UPDATE", "INSERT"})
            sql(fmt::format("DROP TRIGGER Refuse{}{}", change, table));
    }
}

// A result that rests on a read that fails stores nothing, though the part that was read would make a smaller one.
TEST_F(Results, AResultWhoseRowsCannotBeReadPaysNothingAndSpendsNothing) {
    allowFaults();
    Wallet::add(Currency::TeamKeys, 1);
    // An arena fight needs an opponent on the ladder. The insert only reports whether it worked,
    // so the ID is read back from the last row.
    ASSERT_TRUE(Connection()->InsertDataArenaMap({.MapsName = "Dabura", .MapsOverAll = 1000}));
    saved::lastArenaMap.set(rowsOf(Connection()->GetDataArenaMap()).back().ID);
    const std::pair<const char*, std::function<void()>> cases[] = {
        {"DataMap", [] { settleDuel(GameMode::Story, true, 3); }},
        {"DataHero", [] { settleDuel(GameMode::Story, false, 0); }},
        {"DataHero", [] { settleDuel(GameMode::Legend, true, 3); }},
        {"DataArenaMap", [] { settleDuel(GameMode::Arena, true, 2); }},
        {"DataMapTeam", [] { settleTeamBattle(true, 3); }},
    };
    for (const auto& [table, settle] : cases) {
        SCOPED_TRACE(table);
        const std::string stored = progress();
        const Balances before = balances();
        // Reads fail only from here, after progress() has read the same tables, and are mended
        // before it reads them again.
        failReadsFrom(table);
        settle();
        run(std::string_view(table) == "DataMapTeam" ? VictoryTeam::createScene() : VictoryStory::createScene());
        advance(3);
        EXPECT_TRUE(showsText("Cannot Save This Result !!!"));
        mendReads(table);
        EXPECT_EQ(progress(), stored);
        EXPECT_EQ(balances(), before);
        EXPECT_FALSE(saved::winGame.get());
    }
}

// A pay that cannot be written takes its result back, so that nothing is shown as paid that is not stored, and the
// screen says so. A full disk is also told as such.
TEST_F(Results, AResultWhosePayCannotBeWrittenIsTakenBackWhole) {
    allowFaults();
    watchForFullDisk();
    sql("UPDATE DataMap SET MapStar = 3 WHERE ID = 1");
    Wallet::add(Currency::TeamKeys, 1);
    // Currencies are kept in the settings and not in the database. Blocking the settings' new file
    // thus lets the rows be written and makes only the pay fail.
    const FullDisk full("settings.xml.new");
    const std::pair<bool, std::function<void()>> cases[] = {
        {false, [] { settleDuel(GameMode::Story, true, 3); }},
        {false, [] { EXPECT_TRUE(settleRaid()); }},
        {true, [] { settleTeamBattle(true, 3); }},
        {true, [] { settleTeamBattle(false, 0); }},
    };
    for (const auto& [team, settle] : cases) {
        const std::string stored = progress();
        const Balances before = balances();
        settle();
        run(team ? VictoryTeam::createScene() : VictoryStory::createScene());
        advance(3);
        EXPECT_EQ(progress(), stored);
        EXPECT_EQ(balances(), before);
        EXPECT_TRUE(showsText("Cannot Save This Result !!!"));
        // Reloading drops the balances held in memory, so the second comparison sees what is on
        // the disk.
        settings::reload();
        EXPECT_EQ(balances(), before) << "as stored";
    }
    EXPECT_TRUE(disk::wasFull());
}

// Where the pay cannot be written and the rows cannot be taken back either, the result is kept without its pay: the
// key, ticket or gems that it dropped were not paid, and so are not shown.
TEST_F(Results, AResultKeptWithoutItsPayShowsNoCurrencyThatItDropped) {
    allowFaults();
    const std::pair<Drop, const char*> cases[] = {
        {Drop::TeamKey, "ItemKey.png"}, {Drop::RaidTicket, "RaidShop.png"}, {Drop::Gems, "GemShop1.png"}};
    for (const auto& [drop, picture] : cases) {
        SCOPED_TRACE(picture);
        // The same drop is first paid normally. This proves that the picture's name is right and
        // that the screen shows it, without which its absence below would mean nothing.
        ASSERT_TRUE(nextDropIs(drop, 2));
        win<VictoryStory>();
        advance(3);
        EXPECT_TRUE(showsPicture(picture)) << "when it is paid";

        const Balances before = balances();
        const int wins = storedHero("Verud").Win;
        // The undo lowers the hero's wins, which this refuses.
        sql("CREATE TRIGGER KeepWins BEFORE UPDATE ON DataHero WHEN NEW.Win < OLD.Win "
            "BEGIN SELECT RAISE(ABORT, 'kept'); END");
        // The optional lets the full disk end inside the loop, before the next case needs a win
        // that can be paid.
        std::optional<FullDisk> full(std::in_place, "settings.xml.new");
        // The paid win used up the earlier roll, so the dice are seeded anew.
        ASSERT_TRUE(nextDropIs(drop, 2));
        settleDuel(GameMode::Story, true, 3);
        run(VictoryStory::createScene());
        advance(3);
        // Raising the wins passes the trigger and only lowering them is refused, so the row keeps
        // its extra win after the failed undo.
        EXPECT_EQ(storedHero("Verud").Win, wins + 1) << "the result is kept";
        EXPECT_EQ(balances(), before) << "without its pay";
        EXPECT_TRUE(showsText("The Result Is Kept, But Nothing Was Paid Or Spent"));
        EXPECT_FALSE(showsPicture(picture));
        full.reset();
        sql("DROP TRIGGER KeepWins");
    }
}

TEST_F(Results, StoreTheItemOfTheMapOrTheLegend) {
    const auto before = itemCount();
    // The map fought decides which item a story win gives, and the legend's name does so below.
    // Both are set before the win, as the screen stores the item on creation.
    saved::lastMap.set(15);
    ASSERT_TRUE(nextDropIs(Drop::Item, 2));
    win<VictoryStory>();
    EXPECT_EQ(newestItem(), "Armor2Sao");

    saved::lastLegend.set("MajinBuu");
    ASSERT_TRUE(nextDropIs(Drop::Item, 4));
    win<VictoryLegend>();
    EXPECT_EQ(newestItem(), "KiMeter7Sao");
    EXPECT_EQ(itemCount(), before + 2);
}

TEST_F(Results, PayEachDroppedCurrency) {
    const std::tuple<Drop, Currency, int> cases[] = {{Drop::TeamKey, Currency::TeamKeys, 1},
                                                     {Drop::RaidTicket, Currency::RaidTickets, 1},
                                                     {Drop::Gems, Currency::Gems, 5}};
    for (const auto& [drop, currency, amount] : cases) {
        // The balance is read anew for each case, so the check is on the gain: one key, one ticket
        // or five gems.
        const int before = Wallet::balance(currency);
        ASSERT_TRUE(nextDropIs(drop, 2));
        win<VictoryStory>();
        advance(2);
        EXPECT_EQ(Wallet::balance(currency), before + amount);
    }
}

TEST_F(Results, OnlyBeatingTheNewestOpponentAllowsADraw) {
    ASSERT_TRUE(Connection()->InsertDataArenaMap({}) && Connection()->InsertDataArenaMap({}));
    // The flag is cleared once, before the loop, so the older opponent has to be fought first:
    // after the newest one it would already be true.
    saved::newEnemy.set(false);
    for (const int fought : {1, 2}) {
        saved::lastArenaMap.set(fought);
        win<VictoryArena>();
        EXPECT_EQ(saved::newEnemy.get(), fought == 2);
    }
}

// The arena's result shows the opponent as it was read for the result: a ladder that cannot be read once the result
// is stored leaves no other box, nor another rank's backdrop.
TEST_F(Results, TheArenaResultShowsTheOpponentReadWithIt) {
    ASSERT_TRUE(
        Connection()->InsertDataArenaMap({.MapsName = "Dabura", .MapsStar = 4, .ItemsDrop = "RandomItem3.png"}));
    saved::lastArenaMap.set(rowsOf(Connection()->GetDataArenaMap()).back().ID);
    ASSERT_TRUE(nextDropIs(Drop::Item, 2));
    // The result is settled while the ladder can still be read; only then do its reads fail, so
    // the screen must use what the settling kept.
    settleDuel(GameMode::Arena, true, 3);
    allowFaults();
    failReadsFrom("DataArenaMap");
    run(VictoryArena::createScene());
    advance(3);
    // Opacity is left out here, unlike in showsPicture, so a wrong box would be found even while
    // it is faded out.
    const auto shown = [](std::string_view picture) {
        bool found = false;
        director().runningScene()->forEachInDrawingOrder([&](Node& node) {
            const auto* sprite = dynamic_cast<const Sprite*>(&node);
            if (sprite && sprite->isVisibleInTree() && sprite->pictureName() == picture) found = true;
        });
        return found;
    };
    EXPECT_TRUE(shown("RandomItem3.png"));
    EXPECT_FALSE(shown("RandomItem1.png"));
    // Chapters count from 0, so the opponent's 4 stars belong to the backdrop at index 3.
    EXPECT_TRUE(shown(kChapters[3].picture));
    EXPECT_FALSE(showsText("Cannot Save This Result !!!"));
    mendReads("DataArenaMap");
}

TEST_F(Results, TheArenaCannotBeLeftBeforeTheBoxHasShownItsItem) {
    const auto before = itemCount();
    ASSERT_TRUE(nextDropIs(Drop::Item, 2));
    win<VictoryArena>();
    EXPECT_EQ(itemCount(), before + 1) << "stored with the result";
    // Holding a reference keeps the scene alive, so its address cannot be reused by a new scene
    // and the comparison below stays valid.
    const Ref<Scene> result = director().runningScene();
    // Both ways out are tried, the button and the Back key, and one step gives a change of scene
    // the time to happen.
    const auto staysOnTrying = [&] {
        tap(layout::at({614, 340}));
        director().keyReleased(Key::Back);
        step();
        return director().runningScene() == result.get();
    };
    ASSERT_TRUE(staysOnTrying());
    advance(2);
    tap(layout::at({}));
    advance(1);
    tap(layout::at({}));
    // Two taps in the middle have been made, but leaving is still refused until the item has had
    // its time on screen.
    ASSERT_TRUE(staysOnTrying());
    advance(4);
    EXPECT_EQ(itemCount(), before + 1) << "and only once";
    tap(layout::at({614, 340}));
    // Leaving is what clears the win here, so a cleared flag shows that the last tap was accepted.
    EXPECT_FALSE(saved::winGame.get());
}

TEST_F(Results, EveryTeamMapOpensInTurnAndShardsAreStored) {
    // Both drops of every map are the second kind of shard, so the other kinds must not change.
    // Its count is at index 1.
    sql("UPDATE DataMapTeam SET ItemTypeDrop1 = 'Shard2', ItemTypeDrop2 = 'Shard2'");
    const auto shardsBefore = rowsOf(Connection()->GetDataShard());
    for (int id = 1; id <= 64; ++id) {
        // IDs start at 1 and rows at 0. No map is unlocked by hand, so each one after the first
        // must have been opened by the win before it, and the test stops at the first gap.
        ASSERT_FALSE(rowsOf(Connection()->GetDataMapTeam()).at(id - 1).isLocked()) << id;
        const int gems = Wallet::balance(Currency::Gems);
        saved::lastTeamMap.set(id);
        win<VictoryTeam>();
        EXPECT_EQ(rowsOf(Connection()->GetDataMapTeam()).at(id - 1).MapStar, 3);
        // A lower bound is used because a win may also drop gems and so pay more than the 2.
        EXPECT_GE(Wallet::balance(Currency::Gems), gems + 2) << "a win without a currency is consoled";
        EXPECT_FALSE(saved::winGame.get());
    }
    const auto shards = rowsOf(Connection()->GetDataShard());
    EXPECT_GT(shards.at(1), shardsBefore.at(1));
    EXPECT_EQ(shards.at(0), shardsBefore.at(0));
}

TEST_F(Results, ALostTeamBattlePaysAQuarterAndOpensNothing) {
    saved::lastTeamMap.set(8);
    const int before = Wallet::balance(Currency::Honors);
    // No win is set, so the screen settles a defeat.
    run(VictoryTeam::createScene());
    EXPECT_EQ(Wallet::balance(Currency::Honors), before + 37);
    // Index 8 is the ninth map, the one that a win on map 8 would open.
    EXPECT_TRUE(rowsOf(Connection()->GetDataMapTeam()).at(8).isLocked());
}

}  // namespace
}  // namespace qv
