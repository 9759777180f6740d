/*
 * Plays whole team battles in their scene, against a save that each test first shapes with SQL.
 * Once the rows are written, openBattle() clears the stored stars and runs the scene; until() and
 * finish() then step the game, and the outcome is read from the saved values. The battle's end is
 * noticed by the weak reference to it becoming empty. Tests that compare step counts between
 * battles seed the random numbers before each one.
 */
#include "team/battle/team_game.h"

#include <set>

#include "battle/scene/d_direct.h"
#include "data/wallet.h"
#include "engine/menu.h"
#include "engine/pictures.h"
#include "engine/random.h"
#include "support/save_test.h"
#include "team/battle/clash_beams.h"

namespace qv {
namespace {

// Lies outside the 0 to 3 stars of a finished battle, so it shows whether a result has been
// written since.
constexpr int kUnwritten = -1;

class TeamGameTest : public SaveTest {
protected:
    explicit TeamGameTest(Size frameSize = {1334, 768}) : SaveTest(frameSize) {}

    // The update has no condition because the table holds the one team. The name Select leaves a
    // slot empty: two names and two Selects give a team of two.
    static void pickTeam(std::array<std::string_view, kTeamSlots> names) {
        sql("UPDATE DataTeam SET Hero1Name = ?, Hero2Name = ?, Hero3Name = ?, Hero4Name = ?",
            {names[0], names[1], names[2], names[3]});
    }

    void openBattle(int mapId) {
        {
            // The inner braces end the batch before the battle is created.
            const settings::Batch together;
            saved::lastTeamMap.set(mapId);
            saved::winStar.set(kUnwritten);
        }
        Scene* scene = TeamGame::createScene();
        // The cast is unchecked and relies on createScene() adding the battle as the scene's first
        // child.
        game = static_cast<TeamGame*>(scene->children().front().get());
        run(scene);
    }

    // The steps that it took.
    int until(const std::function<bool()>& done) {
        // The reference is tested before done(), so a condition may use the battle without
        // checking it. The limit of 400 seconds keeps a battle that hangs from hanging the test.
        int steps = 0;
        for (; game && !done() && steps < 400 * kStepsPerSecond; ++steps)
            step();
        return steps;
    }

    // The stars, once the battle has handed over.
    int finish() {
        // This condition is never met, so the steps go on until the battle is gone or the limit is
        // reached.
        until([] { return false; });
        EXPECT_TRUE(dynamic_cast<DDirect*>(director().runningScene()));
        EXPECT_EQ(saved::winGame.get(), saved::winStar.get() > 0);
        return saved::winStar.get();
    }

    // Neither side can hurt the other much, and the heroes are the stronger.
    static void prepareClash() {
        pickTeam({"Goku", "Cell", "Select", "Select"});
        sql("UPDATE DataHero SET Power = 1, Ki = 1, Heath = 90000");
        sql("UPDATE DataMapTeam SET MapStar = 3");
    }

    static void pressSkip() { tap(layout::at({590, 30})); }

    WeakRef<TeamGame> game;
};

// The heroes take turns, each in all its forms, at strengths that range from hopeless to overwhelming.
TEST_F(TeamGameTest, EveryMapRunsToItsEnd) {
    const std::vector<DataHero> heroes = rowsOf(Connection()->GetDataHero());
    std::set<int> results;
    for (const DataMapTeam& map : rowsOf(Connection()->GetDataMapTeam())) {
        SCOPED_TRACE(map.ID);
        // Takes four neighbouring heroes per map: map 1 gets rows 4 to 7, map 4 starts again at
        // row 0. The names are views into the heroes read above, which outlive the loop.
        const auto hero = [&](int slot) -> std::string_view { return heroes[(map.ID * 4 + slot) % 16].HeroName; };
        pickTeam({hero(0), hero(1), hero(2), hero(3)});
        // Runs from 4 to 9 and rises every fourth map: map 3 gives 4, map 4 gives 5, map 24 gives
        // 4 again. In the Unlock column 'No' marks an open skill and 'Yes' one that is still
        // locked.
        const int lastOpenMode = 4 + map.ID / 4 % 6;
        sql("UPDATE DataSkill SET Unlock = IIF(Mode <= ?, 'No', 'Yes')", {lastOpenMode});
        // The factor goes from 0.4 for map 5 to 2 for map 4. The shares 0.8, 0.13, 6 and 1 are
        // those that enemyTeamRows() gives the enemies, so the factor alone sets how the sides
        // compare.
        sql("UPDATE DataHero SET Power = ?1 * 0.8, Defence = ?1 * 0.13, Heath = ?1 * 6, Ki = ?1",
            {map.MapOverAll * (0.4 + map.ID % 5 * 0.4)});
        openBattle(map.ID);
        results.insert(finish());
    }
    EXPECT_EQ(results, std::set({0, 1, 2, 3}));
}

TEST_F(TeamGameTest, AHeroTakesItsBestFormAndItsStats) {
    pickTeam({"Verud", "Goku", "Select", "Select"});
    // Opens two forms with a PowerAdd of 125 and 200. The later one must win, hence twice the
    // stored health below.
    sql("UPDATE DataSkill SET Unlock = 'No', PowerAdd = Mode * 25 WHERE HeroUsed = 'Goku' AND Mode IN (5, 8)");
    openBattle(1);
    advance(3);
    const TeamMatch::Team& team = game->match().team(Side::Hero);
    ASSERT_EQ(team.size(), 2);
    EXPECT_EQ(team[0]->GetHeroHp(), storedHero("Verud").Heath);
    EXPECT_EQ(team[1]->GetHeroHp(), storedHero("Goku").Heath * 2);
    EXPECT_TRUE(static_cast<Character*>(team[1])->pictureName().starts_with("gokuQX4_"));
}

TEST_F(TeamGameTest, SkipEndsTheBattleOnceAtAnyMoment) {
    prepareClash();
    // The same seed before each battle makes it run alike, so steps counted in this first one name
    // the same moments in the later ones.
    seedRandom(3);
    openBattle(2);
    const int decided = until([this] { return game->match().clashWinner().has_value(); });
    const int written = decided + until([] { return saved::winStar.get() != kUnwritten; });
    ASSERT_EQ(finish(), 1);

    // The moments crowd around the writing of the result and the decision of the clash, where a
    // skip could count twice; the loop below spreads more over the battle from its third second.
    std::vector<int> moments{written - 4, written - 3, written - 2, written + 30, decided, decided - 60};
    for (int moment = 3 * kStepsPerSecond; moment < decided; moment += decided / 12)
        moments.push_back(moment);
    for (int moment : moments) {
        SCOPED_TRACE(moment);
        seedRandom(3);
        openBattle(2);
        step(moment);
        pressSkip();
        EXPECT_EQ(saved::winStar.get(), 1);
        // Clearing the result after the skip reveals a second writing of it, which the last
        // expectation would catch.
        saved::winStar.set(kUnwritten);
        EXPECT_NEAR(until([] { return false; }), 2 * kStepsPerSecond, 2);
        EXPECT_EQ(saved::winStar.get(), kUnwritten);
    }
}

// Twice as wide as the design, as high: some heights follow the width.
class WideTeamGameTest : public TeamGameTest {
protected:
    WideTeamGameTest() : TeamGameTest({2668, 768}) {}
};

TEST_F(WideTeamGameTest, TheSkipButtonStartsAtAHeightByTheWidth) {
    prepareClash();
    openBattle(2);
    const MenuItem* skip = nullptr;
    director().runningScene()->forEachInDrawingOrder([&](Node& node) {
        const auto* item = dynamic_cast<const MenuItem*>(&node);
        if (item && item->normalFrame()->name == "SkipBt.png") skip = item;
    });
    ASSERT_TRUE(skip);
    // The middle is at 1334, 384. The start lies 800 design units to the right, beyond the edge,
    // and its 30 upwards are doubled with the width; the final place keeps a plain 30.
    EXPECT_EQ(skip->position(), (Vec2{1334 + 800 * 2, 384 + 30 * 2}));
    until([&] { return skip->isEnabled(); });
    advance(1.3);
    EXPECT_EQ(skip->position(), (Vec2{1334 + 590 * 2, 384 + 30}));
}

TEST_F(WideTeamGameTest, TheClashBeamsLieLowerByTheWidth) {
    // The beams are staged without a battle, so the test adds their sheet itself.
    pictures::addSheet("kame.plist");
    auto* beams = stage(ClashBeams::create({1, 12}));
    std::vector<float> heights;
    for (const Ref<Node>& part : beams->children()) {
        if (dynamic_cast<const Sprite*>(part.get())) {
            EXPECT_EQ(part->y(), 384 - 190) << "the flash follows the height";
            continue;
        }
        for (const Ref<Node>& piece : part->children())
            heights.push_back(piece->y());
    }
    // Both beams have nine pieces at 384 - 380 = 4 and then one at 384 - 376 = 8, listed in the
    // order of their children.
    std::vector<float> expected(9, 384 - 190 * 2);
    expected.push_back(384 - 188 * 2);
    expected.insert(expected.end(), expected.begin(), expected.end());
    EXPECT_EQ(heights, expected);
}

TEST_F(TeamGameTest, ADamagedTeamFightsWithWhatIsLeft) {
    pickTeam({"Select", "Nobody", "Goku", "Select"});
    sql("DELETE FROM DataSkill");
    sql("UPDATE DataMapTeam SET MapName = 'Nobody'");
    sql("UPDATE DataHero SET Power = 1e30");
    openBattle(99);
    EXPECT_EQ(finish(), 3);
}

// No team fights without what could not be read of it, whole tables or the heroes after the first: the battle does
// not start, the screen says so, and neither its result nor its key is taken.
TEST_F(TeamGameTest, ABattleWhoseRowsCannotBeReadDoesNotStartAndCostsNothing) {
    // The failing reads are reported as faults, which would otherwise fail the test.
    allowFaults();
    pickTeam({"Verud", "Goku", "Select", "Select"});
    sql("UPDATE DataHero SET Power = 1e30");
    // Makes sure that there is a key which a started battle could take.
    Wallet::add(Currency::TeamKeys, 1);
    const int keys = Wallet::balance(Currency::TeamKeys);
    const std::pair<const char*, int> cases[] = {
        {"DataSkill", 1}, {"DataTeam", 1}, {"DataHero", storedHero("Goku").ID}, {"DataMapTeam", 1}};
    for (const auto& [table, fromId] : cases) {
        SCOPED_TRACE(table);
        failReadsFrom(table, fromId);
        openBattle(1);
        advance(60);
        ASSERT_TRUE(game);
        EXPECT_TRUE(game->match().team(Side::Hero).empty());
        EXPECT_TRUE(showsText("Your Save Cannot Be Read !!!"));
        EXPECT_EQ(saved::winStar.get(), kUnwritten);
        EXPECT_EQ(Wallet::balance(Currency::TeamKeys), keys);
        // The table must be back before the next case renames another, and before the maps are
        // read below.
        mendReads(table);
        EXPECT_EQ(rowsOf(Connection()->GetDataMapTeam()).front().MapStar, 0);
    }
}

}  // namespace
}  // namespace qv
