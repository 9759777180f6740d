/*
 * Checks the numbers, skills and forms that a fighter is built with, for the player and for the
 * enemy of each mode. The tests write saved choices or table rows first and then build a Hero or
 * ask getDataEnemy for a Contender. That order matters, since both take their values from the save
 * at the moment of the call. The last test spoils the choices and empties tables to pin down the
 * fallbacks.
 */
#include "battle/fighter/hero.h"
#include "support/hero_probe.h"
#include "support/save_test.h"

namespace qv {
namespace {

using StatsTest = SaveTest;

// Builds the player's side, which takes its hero from saved::lastHero, so set that before the
// call.
Hero* makeHero(HeroClass form = HeroClass::Class1) {
    return Hero::initWithHeroType(false, form, GameMode::Story);
}

TEST_F(StatsTest, AnEnemyDerivesEverythingFromItsRating) {
    saved::lastLegend.set("Frieza");
    Hero* boss = Hero::initWithHeroType(true, HeroClass::Class1, GameMode::Legend);
    EXPECT_FLOAT_EQ(boss->stats().defence, 42);
    EXPECT_FLOAT_EQ(boss->health().hitPoints, 2700);
    // The four beam damages below are this attack of 97.5 times 5.6, 8.8, 16 and 1.12.
    EXPECT_FLOAT_EQ(boss->damage().attackDamage, 97.5f);
    EXPECT_FLOAT_EQ(boss->damage().kame1AttackDamage, 546);
    EXPECT_FLOAT_EQ(boss->damage().kame2AttackDamage, 858);
    EXPECT_FLOAT_EQ(boss->damage().kame12AttackDamage, 1560);
    EXPECT_FLOAT_EQ(boss->damage().kameNhoAttackDamage, 109.2f);

    // With no health left, the result shows that setStatHero starts from the full amount and not
    // from what remains. The two calls multiply: 2 * 2 * 2700 = 10800.
    HeroProbe::health(*boss).hitPoints = 0;
    boss->setStatHero(2);
    boss->setStatHero(2);
    EXPECT_FLOAT_EQ(boss->health().hitPoints, 4 * 2700);
    EXPECT_FLOAT_EQ(boss->stats().skills[0].manaCost, 400);
    EXPECT_FLOAT_EQ(boss->stats().skills[1].manaCost, 600);
    EXPECT_FLOAT_EQ(boss->stats().skills[2].manaCost, 800);
}

TEST_F(StatsTest, TheModeChoosesTheEnemy) {
    const auto maps = rowsOf(Connection()->GetDataMap());
    // Rows count from zero, so map 14 is maps[13]. It borrows its fighter from the row before but
    // keeps its own rating, unlike map 15 below, which has its rating raised by 1.3.
    saved::lastMap.set(14);
    const Contender rematch = getDataEnemy(GameMode::Story).value();
    EXPECT_EQ(rematch.heroId, maps[12].MapName);
    EXPECT_FLOAT_EQ(rematch.stats.power, maps[13].MapOverAll);

    saved::lastMap.set(15);
    EXPECT_FLOAT_EQ(getDataEnemy(GameMode::Story).value().stats.power, 1.3f * maps[14].MapOverAll);

    ASSERT_TRUE(Connection()->InsertDataArenaMap({.MapsName = "Dabura", .MapsOverAll = 1000}));
    // The new row's ID is read back from the table, as the insert chooses it.
    saved::lastArenaMap.set(rowsOf(Connection()->GetDataArenaMap()).back().ID);
    EXPECT_EQ(getDataEnemy(GameMode::Arena).value().heroId, "Dabura");
    // The arena raises the rating by the same factor: 1.3 * 1000.
    EXPECT_FLOAT_EQ(getDataEnemy(GameMode::Arena).value().stats.power, 1300);

    saved::lastLegend.set("GokuOzt3");
    EXPECT_FLOAT_EQ(getDataEnemy(GameMode::Legend).value().stats.overAll, 6000);

    // A value that names no mode fights the legend; every value from the tutorial's on, the story map's enemy.
    EXPECT_EQ(getDataEnemy(static_cast<GameMode>(3)).value().heroId, "GokuOzt3");
    // lastMap is still 15 from above, hence maps[14].
    for (const int tutorial : {5, 6, 9})
        EXPECT_EQ(getDataEnemy(static_cast<GameMode>(tutorial)).value().heroId, maps[14].MapName) << tutorial;
}

TEST_F(StatsTest, ThePlayerTakesItsSkillsAndFormsFromItsRows) {
    saved::lastHero.set("Goku");
    // Tying PowerAdd to Mode gives the modes different values, so a number taken from the wrong
    // row shows. This update unlocks everything and must run before the next one, which locks two
    // modes again.
    sql("UPDATE DataSkill SET Unlock = 'Yes', PowerAdd = 100 * Mode WHERE HeroUsed = 'Goku'");
    sql("UPDATE DataSkill SET Unlock = 'No' WHERE HeroUsed = 'Goku' AND Mode IN (2, 9)");
    const Hero* goku = makeHero(HeroClass::Class3);
    EXPECT_EQ(goku->profile(), "GokuOzt2");
    EXPECT_EQ(goku->skillKame12()->kameStyle(), 7);
    EXPECT_FALSE(goku->stats().skills[0].unlocked);
    EXPECT_TRUE(goku->stats().skills[1].unlocked);
    EXPECT_FLOAT_EQ(goku->damage().kame12AttackDamage, 3 * storedHero("Goku").Power);
    EXPECT_FLOAT_EQ(goku->stats().bootKi, 104);
    EXPECT_FALSE(goku->stats().trans[3].unlocked);
    EXPECT_TRUE(goku->stats().trans[4].unlocked);
    EXPECT_FLOAT_EQ(goku->stats().trans[4].statPercent, 900);
}

TEST_F(StatsTest, ADamagedSaveStillGivesAFight) {
    saved::lastHero.set("Nobody");
    saved::lastArenaMap.set(999);
    saved::lastLegend.set("Nobody");
    sql("DELETE FROM DataSkill");
    const Hero* hero = makeHero();
    EXPECT_EQ(hero->profile(), "Verud");
    EXPECT_GT(hero->health().hitPoints, 0);
    EXPECT_FALSE(hero->stats().skills[0].unlocked);
    EXPECT_FALSE(hero->stats().trans[0].unlocked);

    // These map numbers send the story to its fallback enemy. The arena goes by lastArenaMap,
    // which stays at 999, and must arrive at the same one.
    for (int map : {0, -5, 121}) {
        saved::lastMap.set(map);
        for (GameMode mode : {GameMode::Story, GameMode::Arena}) {
            EXPECT_EQ(getDataEnemy(mode).value().heroId, "GoFrie");
            EXPECT_FLOAT_EQ(getDataEnemy(mode).value().stats.power, 120);
        }
    }
    EXPECT_EQ(Hero::initWithHeroType(true, HeroClass::Class1, GameMode::Legend)->profile(), "Xicor");

    // Now there is no row left to fall back on, yet both sides must still come with some health.
    sql("DELETE FROM DataMap");
    sql("DELETE FROM DataHero");
    EXPECT_GT(getDataEnemy(GameMode::Story).value().stats.heath, 0);
    EXPECT_GT(makeHero()->health().hitPoints, 0);
}

}  // namespace
}  // namespace qv
