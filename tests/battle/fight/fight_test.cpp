// Situations that the enemy's dice would rarely bring about. Its decisions are paused unless a test says otherwise.
#include <set>

#include "battle/fight/game_layer.h"
#include "screens/arena/arena_map.h"
#include "screens/legend/legend_map.h"
#include "screens/story/story_map.h"
#include "support/battle_test.h"
#include "support/hero_probe.h"

namespace qv {
namespace {

using enum ActionState;

// Runs whole battles with the enemy's decisions switched off, so that a test alone sets positions,
// energy and health. A test may call begin() several times, and each call opens a new battle.
class FightTest : public BattleTest<GameLayer> {
protected:
    // Gives every test the same hero, legend, saga and map. A test that needs other choices must
    // save them before begin(), as the battle is built from them.
    explicit FightTest(Size frameSize = {1334, 768}) : BattleTest(frameSize) {
        sql("UPDATE DataSkill SET Unlock = 'No'");
        saved::lastHero.set("Goku");
        saved::lastLegend.set("KidBuu");
        saved::lastSaga.set("KidBuu");
        saved::lastMap.set(46);
    }

    // The fighters stand 300 units apart, with full energy.
    void begin(GameMode mode = GameMode::Story) {
        saved::gameMode.set(mode);
        openBattle();
        // Set before the wait, so that the enemy cannot make a move in the moment the fight
        // starts.
        battle->aiPaused = true;
        until([&] { return battle->battleState() == BattleState::Fighting; });
        for (Side side : kSides)
            battle->setMpPercentage(side, 100);
        step();
    }

    // Places the hero to the left of the enemy for a positive distance and to the right for a
    // negative one: -100 puts the hero 100 units to the right.
    void standAt(float distance) {
        hero()->setDesiredPosition(boss()->position() - units(distance, 0));
        step();
    }

    // Counts skills from 1 and relies on the skill tags being consecutive, so 3 becomes Skill1 +
    // 2. The menu has to be opened first.
    void useSkill(int number) {
        press(hud()->button(HudButtonTag::SkillMenu));
        press(hud()->button(static_cast<HudButtonTag>(static_cast<int>(HudButtonTag::Skill1) + number - 1)));
    }

    // Deals exactly the hit points that are left, so the fighter falls whatever its health was.
    static void fell(Hero* fighter) {
        fighter->knockoutWithDamage(fighter->health().hitPoints, {0.5f, 0});
        fighter->setHpProgress();
    }

    // The running scene holds that screen.
    template <class Shown>
    static bool runs() {
        // Looks only at the direct children of the scene, not deeper in the tree.
        for (const Node* child : director().runningScene()->children())
            if (dynamic_cast<const Shown*>(child)) return true;
        return false;
    }

    static float lostBy(const Hero* fighter) { return fighter->health().maxHitPoints - fighter->health().hitPoints; }
    double untilUnlocked() {
        return until([&] { return !battle->areControlsLocked(); });
    }
    // Waits for the battle itself to be gone. The limit of 110 seconds leaves room for a round
    // that runs to its time limit at about 98.5.
    double untilRouter() {
        return until([&] { return !battle; }, 110);
    }

    // Checks that a move has cleaned up after itself. Both fighters must be idle, visible, opaque,
    // animated, at normal scale and back on the ground lane, with the screen lit and the controls
    // free. Skills that hide, lift or resize a fighter are caught here if they leave something
    // behind.
    void expectCalm() {
        until([&] { return !battle->areControlsLocked() && hero()->state() == Idle && boss()->state() == Idle; });
        EXPECT_FALSE(battle->isDark() || battle->areControlsLocked());
        for (const Hero* fighter : {hero(), boss()}) {
            EXPECT_TRUE(fighter->isVisible() && fighter->opacity() == 255 && fighter->runningActionCount() > 0);
            // The horizontal scale carries the facing as its sign, so a fighter turned left has a
            // negative one.
            EXPECT_EQ(fighter->scale(), units(kFighterScale * fighter->facing(), kFighterScale));
            EXPECT_EQ(fighter->y(), units(kGroundLane).y);
        }
    }

    // Returns the winner.
    Side struggle(int stepsBetweenTaps) {
        // Nothing may be tapped before the clash is on the screen, so this waits for its image
        // first.
        until([] { return shows("EffectDoKame.png"); });
        for (int frame = 1; shows("EffectDoKame.png"); ++frame) {
            // Frames count from 1, so an interval of 3 taps on frames 3, 6 and 9, twice as often
            // as an interval of 6.
            if (frame % stepsBetweenTaps == 0) {
                director().fingerDown(0, unitsFromCentre(200, -120));
                director().fingerUp(0, {});
            }
            step();
        }
        expectCalm();
        // Exactly one side may have lost health. Both fighters must therefore be unhurt when the
        // struggle begins, or the winner below would be wrong.
        EXPECT_NE(lostBy(hero()) > 0, lostBy(boss()) > 0);
        return lostBy(boss()) > 0 ? Side::Hero : Side::Enemy;
    }

    const Vec2 pauseButton = unitsFromBottomCentre(0, 260);
};

TEST_F(FightTest, AWinIsWorthStarsByTheHealthLeft) {
    // The pairs sit on the edges: 70 earns three stars and 69.9 two, 30 still earns two, and a win
    // with nothing left earns one.
    for (const auto& [percent, stars] : {std::pair{70.0f, 3}, {69.9f, 2}, {30.0f, 2}, {0.5f, 1}, {0.0f, 1}}) {
        begin();
        // Only the percentage is changed, not the hit points, so the stars are shown to follow the
        // percentage.
        HeroProbe::health(*hero()).hpPercent = percent;
        fell(boss());
        EXPECT_NEAR(until([] { return shows("Victory.png"); }), 0.4, 0.1);
        EXPECT_NEAR(untilRouter(), 6, 0.1);
        EXPECT_TRUE(saved::winGame.get());
        EXPECT_EQ(saved::winStar.get(), stars) << percent;
        EXPECT_EQ(audio::currentMusic(), "BgSound.mp3");
    }
}

TEST_F(FightTest, FallingAndRunningOutOfTimeBothLose) {
    for (const bool falls : {true, false}) {
        // Starts from a saved win with three stars, so the loss has to overwrite both values to
        // pass.
        saved::winGame.set(true);
        saved::winStar.set(3);
        begin();
        if (falls) fell(hero());
        EXPECT_NEAR(until([&] { return shows(falls ? "Defeat.png" : "TimeOutText.png"); }, 110), falls ? 0.4 : 98.5,
                    1.5);
        untilRouter();
        EXPECT_FALSE(saved::winGame.get());
        EXPECT_EQ(saved::winStar.get(), 0);
    }
}

TEST_F(FightTest, ALegendRisesTwiceAndDoublesItsStrength) {
    begin(GameMode::Legend);
    // The strength after each revival: 6500 after the first and 13000 after the second.
    for (const float power : {6500.0f, 13000.0f}) {
        fell(boss());
        until([&] { return battle->battleState() == BattleState::Rage; });
        EXPECT_NEAR(until([&] { return battle->battleState() == BattleState::Fighting; }), 7.5, 0.1);
        expectCalm();
        EXPECT_FLOAT_EQ(boss()->stats().power, power);
        EXPECT_EQ(lostBy(boss()), 0);
        EXPECT_EQ(boss()->health().mpPercent, 0);
    }
    // The third fall is final. The hero was never hit, hence the three stars.
    fell(boss());
    untilRouter();
    EXPECT_EQ(saved::winStar.get(), 3);
}

// Any value that names no mode fights as the arena does, on the stage of the arena opponent's stars and without rage,
// against the chosen legend, and its home button leads to the legends' map.
TEST_F(FightTest, EachModeHasItsStageItsRageAndItsWayHome) {
    ASSERT_TRUE(Connection()->InsertDataArenaMap({.MapsName = "GokuGs3", .MapsStar = 4, .MapsOverAll = 13983}));
    // Picks the row just inserted, which comes last in the table. Its four stars give the stage
    // nen4.png expected for the arena and for the unnamed modes.
    saved::lastArenaMap.set(rowsOf(Connection()->GetDataArenaMap()).back().ID);
    saved::lastLegend.set("BrolyOzt3");
    const struct {
        int mode;
        const char* stage;
        const char* enemy;
        bool rises;
        bool (*home)();
    } cases[] = {
        {0, "nen3.png", "MajinBuu", false, runs<StoryMap>},   {1, "nen4.png", "GokuGs3", false, runs<ArenaMap>},
        {2, "nen6.png", "BrolyOzt3", true, runs<LegendMap>},  {3, "nen4.png", "BrolyOzt3", false, runs<LegendMap>},
        {4, "nen4.png", "BrolyOzt3", false, runs<LegendMap>},
    };
    for (const auto& expected : cases) {
        SCOPED_TRACE(expected.mode);
        begin(static_cast<GameMode>(expected.mode));
        EXPECT_TRUE(shows(expected.stage));
        EXPECT_EQ(saved::enemyHero.get(), expected.enemy);
        fell(boss());
        // until() returns the seconds that passed, so a result below the limit of 2 means that the
        // rage did begin.
        EXPECT_EQ(until([&] { return battle->battleState() == BattleState::Rage; }, 2) < 2, expected.rises);

        // The first fight has been decided by the fall above, so the way home is tried from a
        // fresh one.
        begin(static_cast<GameMode>(expected.mode));
        tap(pauseButton);
        tap(unitsFromCentre(80, -50));
        advance(1.1);
        EXPECT_FALSE(battle);
        EXPECT_TRUE(expected.home());
    }
}

TEST_F(FightTest, ASkillThatEndsTheRoundDoesNotBringTheControlsBack) {
    begin();
    // One hit point left, so that the skill's own hit ends the round while the controls are still
    // locked.
    HeroProbe::health(*boss()).hitPoints = 1;
    useSkill(1);
    until([] { return shows("Victory.png"); });
    // Gives the skill time to run to its end, where it would normally hand the controls back.
    advance(3);
    EXPECT_FALSE(isOffered(hud()->button(HudButtonTag::Fight)) || shows("btnpause.png"));
}

TEST_F(FightTest, EachSkillOfEitherSideCostsHitsAndTidiesUp) {
    const std::array enemySkills{&GameLayer::bossSkillKame1, &GameLayer::bossSkillKame2,
                                 &GameLayer::bossSkillKameSpecial};
    // From a full 100, the skills cost a third, a half and two thirds of the energy.
    const std::array energyLeft{200 / 3.0, 50.0, 100 / 3.0};
    for (Side side : kSides) {
        for (int skill = 1; skill <= 3; ++skill) {
            SCOPED_TRACE(testing::Message() << "skill " << skill << " of side " << static_cast<int>(side));
            begin();
            // An opponent with energy could meet the third skill with a beam of its own and turn
            // it into a struggle. Without any, it simply takes the hit.
            battle->setMpPercentage(opponentOf(side), 0);
            const Hero* caster = battle->fighter(side);
            const Hero* target = battle->fighter(opponentOf(side));
            side == Side::Hero ? useSkill(skill) : std::invoke(enemySkills[skill - 1], battle.get());
            // Looks in the middle of the skill, so that the calm checked next is a real return
            // from the dark, locked state.
            advance(1);
            EXPECT_TRUE(battle->isDark() && battle->areControlsLocked());
            expectCalm();
            const float attack = caster->stats().power * caster->stats().skills[skill - 1].damagePercent / 100;
            EXPECT_NEAR(lostBy(target), waveDamage(WaveKind::Beam, attack, caster->stats(), target->stats()), 0.01);
            EXPECT_NEAR(caster->health().mpPercent, energyLeft[skill - 1], 0.01);
        }
    }
}

TEST_F(FightTest, AGuardTakesAFifthOfABeamAndLeavesThePadFree) {
    begin();
    battle->setMpPercentage(Side::Hero, 99);
    battle->bossSkillKame1();
    // The button stays held until the controls come back, so the guard covers the whole beam.
    down(hud()->button(HudButtonTag::Defend));
    untilUnlocked();
    up();
    const float damage =
        waveDamage(WaveKind::Beam, boss()->damage().kame1AttackDamage, boss()->stats(), hero()->stats());
    // A beam that would take 100 unguarded may take only 20 here.
    EXPECT_NEAR(lostBy(hero()), damage / 5, 0.01);

    // Pushes and releases the pad, then guards against a small shot. The hero must be hurt within
    // two seconds, and the pad must not be left in its special state after the release.
    battle->setMpPercentage(Side::Hero, 99);
    downOnPad({-1, 0});
    up();
    down(hud()->button(HudButtonTag::Defend));
    battle->bossSkillKameNho();
    EXPECT_LT(until([&] { return hero()->state() == Hurt; }), 2);
    up();
    EXPECT_FALSE(hud()->pad()->isSpecial);
}

TEST_F(FightTest, TheStruggleGoesToWhoeverPushesHarder) {
    // Covers both sides of the enemy, both starters and both tapping speeds, which makes eight
    // fights.
    for (const float distance : {300.0f, -300.0f}) {
        for (Side actor : kSides) {
            for (const auto& [stepsBetweenTaps, winner] : {std::pair{3, Side::Hero}, {6, Side::Enemy}}) {
                begin();
                standAt(distance);
                actor == Side::Hero ? useSkill(3) : battle->bossSkillKameSpecial();
                // When the enemy starts, the hero joins the struggle only by pressing Counter.
                // When the hero starts, the enemy answers with no help from the test.
                if (actor == Side::Enemy) press(hud()->button(HudButtonTag::Counter));
                EXPECT_EQ(struggle(stepsBetweenTaps), winner) << distance << " " << static_cast<int>(actor);
                // Both sides pay the two thirds that a third skill costs, whoever started it and
                // whoever wins.
                EXPECT_NEAR(hero()->health().mpPercent, 33.33, 0.01);
                EXPECT_NEAR(boss()->health().mpPercent, 33.33, 0.01);
                // The sign counts as well: the fighters must end on the same sides as they began,
                // the same distance apart.
                EXPECT_NEAR(boss()->x() - hero()->x(), units(distance).x, 1);
            }
        }
    }
}

TEST_F(FightTest, AFighterFelledInTheAirByAThirdSkillLiesOnTheGround) {
    begin();
    battle->setMpPercentage(Side::Enemy, 0);
    HeroProbe::health(*boss()).hitPoints = 1;
    // Raises the enemy and waits half a second, so that the hit finds it off the ground.
    boss()->flyStand();
    advance(0.5);
    useSkill(3);
    until([] { return shows("Victory.png"); });
    EXPECT_EQ(boss()->y(), units(kGroundLane).y);
}

TEST_F(FightTest, ASkillStartedAsTheControlsReturnStillFires) {
    begin();
    battle->setMpPercentage(Side::Enemy, 0);
    // Leaves a third of the energy, which is just what the first skill costs afterwards.
    useSkill(3);
    untilUnlocked();
    // A short gap, so that the next skill starts soon after the last one ends, when late steps of
    // the old one could still disturb it.
    advance(0.3);
    useSkill(1);
    EXPECT_LT(until([&] { return hero()->state() == Kame1Attack; }), 2);
    expectCalm();
}

TEST_F(FightTest, TheTimersOfAMissedComboLeaveALaterSpecialAlone) {
    begin();
    standAt(50);
    press(hud()->button(HudButtonTag::Fight));
    // The blow opened the combo, and moving away now makes it miss.
    standAt(300);
    press(hud()->button(HudButtonTag::Combo));
    until([&] { return hero()->state() == Idle; });
    // The hero is idle again but the combo still holds the lock. The special must start in this
    // gap, or the test would prove nothing.
    ASSERT_TRUE(battle->areControlsLocked());
    battle->bossSkillKameSpecial();
    advance(3);
    // Three seconds on, a leftover timer of the combo would have lit the screen or freed the
    // controls in the middle of the special.
    EXPECT_TRUE(battle->isDark() && battle->areControlsLocked());
    expectCalm();

    // Opens the skill menu and taps the middle of the screen. The small shot must then be offered,
    // not the combo of the old chain.
    battle->setMpPercentage(Side::Hero, 100);
    press(hud()->button(HudButtonTag::SkillMenu));
    tap(director().visibleCentre());
    EXPECT_TRUE(isOffered(hud()->button(HudButtonTag::KameNho)) && !isOffered(hud()->button(HudButtonTag::Combo)));
}

TEST_F(FightTest, AChainOffersTheComboOfItsLength) {
    for (int blows = 1; blows <= 4; ++blows) {
        begin();
        standAt(50);
        for (int blow = 0; blow < blows; ++blow) {
            press(hud()->button(HudButtonTag::Fight));
            advance(0.3);
        }
        // The combo pressed next depends on this count, so it is checked before the button is
        // used.
        EXPECT_EQ(hero()->chain().chainCombo, blows);
        press(hud()->button(HudButtonTag::Combo));
        EXPECT_LT(until([&] { return boss()->state() == KnockedOut; }), 3) << blows;
        expectCalm();
        EXPECT_TRUE(isOffered(hud()->button(HudButtonTag::KameNho)));
    }
}

TEST_F(FightTest, TheSecondBlockedBlowDrawsACounterAttack) {
    begin();
    standAt(50);
    for (const bool counters : {false, true}) {
        // The guard is raised anew for each blow. The first blocked blow costs the hero nothing,
        // and the second brings the counter-attack.
        boss()->defendAttack();
        press(hud()->button(HudButtonTag::Fight));
        advance(1);
        EXPECT_EQ(lostBy(hero()) > 0, counters);
    }
    EXPECT_EQ(lostBy(boss()), 0);
    // The counter-attack is paid for with energy, while the blocked blows took no health.
    EXPECT_LT(boss()->health().mpPercent, 100);
}

TEST_F(FightTest, ATransformationKeepsTheShareOfHealthAndThePlace) {
    begin();
    standAt(-100);
    // Changes the hit points directly, so the percentage has to be brought up to date by the call
    // below before it reads 40.
    HeroProbe::health(*hero()).hitPoints *= 0.4f;
    hero()->setHpProgress();
    const Vec2 place = hero()->position();
    press(hud()->button(HudButtonTag::LuyenKi));
    EXPECT_TRUE(isOffered(hud()->button(HudButtonTag::Trans1)) && isOffered(hud()->button(HudButtonTag::Trans5)));
    press(hud()->button(HudButtonTag::Trans5));
    EXPECT_NEAR(untilUnlocked(), 2.5, 0.05);
    expectCalm();
    EXPECT_EQ(hero()->profile(), "GokuOzt5");
    // The forms are stored from index 0, so the fifth one is trans[4]. Its percentage applies to
    // the base power of 1050.
    EXPECT_FLOAT_EQ(hero()->stats().power, 1050 * hero()->stats().trans[4].statPercent / 100);
    EXPECT_FLOAT_EQ(hero()->health().hpPercent, 40);
    EXPECT_EQ(hud()->mpPercentage(Side::Hero), 0);
    EXPECT_EQ(hero()->position(), place);
    EXPECT_LT(hero()->directionX(), 0);
    // The enemy must point at the hero in its new form, or it would go on fighting the old one.
    EXPECT_TRUE(boss()->opponent() == hero() && shows("GokuOzt5Avatar.png"));
}

// The hero's rows are read once, when the fight starts: a transformation cannot make another hero of it.
TEST_F(FightTest, ATransformationReadsNoRows) {
    begin();
    allowFaults();
    // The reads fail only from here on, after begin() has loaded the fighters.
    failReadsFrom("DataHero");
    press(hud()->button(HudButtonTag::LuyenKi));
    press(hud()->button(HudButtonTag::Trans5));
    untilUnlocked();
    EXPECT_EQ(hero()->profile(), "GokuOzt5");
    EXPECT_FLOAT_EQ(hero()->stats().power, 1050 * hero()->stats().trans[4].statPercent / 100);
    mendReads("DataHero");
}

// No other fighter stands in for one whose rows cannot be read: the fight does not start, and the screen says so. A
// table that fails after the chosen row is not read in part either.
TEST_F(FightTest, AFightWhoseFightersCannotBeReadDoesNotStart) {
    allowFaults();
    ASSERT_TRUE(Connection()->InsertDataArenaMap({.MapsName = "GokuGs3", .MapsStar = 5, .MapsOverAll = 13983}));
    saved::lastArenaMap.set(rowsOf(Connection()->GetDataArenaMap()).back().ID);
    // Remembered so that a fight that fails to start can be shown to leave both saved names alone.
    const std::string picked = saved::pickHero.get();
    const std::string enemy = saved::enemyHero.get();
    using enum GameMode;
    const std::vector<GameMode> everyMode{Story, Arena, Legend, Tutorial};
    // Reads fail from the given row on. For DataMap this is the row after the chosen one, so the
    // chosen map itself is still readable and the fight must be refused all the same.
    const struct {
        const char* table;
        int fromId;
        std::vector<GameMode> modes;
    } cases[] = {
        {"DataHero", storedHero("Goku").ID, everyMode},
        {"DataSkill", 1, everyMode},
        {"DataMap", saved::lastMap.get() + 1, {Story, Tutorial}},
        {"DataArenaMap", saved::lastArenaMap.get(), {Arena, static_cast<GameMode>(3)}},
    };
    for (const auto& [table, fromId, modes] : cases) {
        SCOPED_TRACE(table);
        failReadsFrom(table, fromId);
        for (const GameMode mode : modes) {
            SCOPED_TRACE(static_cast<int>(mode));
            saved::gameMode.set(mode);
            openBattle();
            advance(1);
            EXPECT_FALSE(battle);
            EXPECT_TRUE(showsText("Your Save Cannot Be Read !!!"));
            EXPECT_EQ(saved::pickHero.get(), picked);
            EXPECT_EQ(saved::enemyHero.get(), enemy);
        }
        mendReads(table);
    }
}

TEST_F(FightTest, OnlyAFighterThatIsDownIsRefusedASpecialCombo) {
    for (const auto& [state, starts] :
         {std::pair{Fly, true}, {Idle, true}, {None, false}, {KnockedOut, false}, {GetUp, false}, {Dead, false}}) {
        begin();
        standAt(50);
        HeroProbe::chain(*hero()).chainCombo = 1;
        // Forced after the last step, so that no update can change the state before the button
        // arrives.
        HeroProbe::state(*hero()) = state;
        // Straight to the battle, as the button would if it were on the screen.
        battle->actionButtonWasPressed(const_cast<ActionButton*>(hud()->button(HudButtonTag::Combo)));
        EXPECT_EQ(battle->areControlsLocked(), starts) << static_cast<int>(state);
    }
}

TEST_F(FightTest, AThirdSkillIsNotCastAtAnEnemyThatHasFallenForGood) {
    begin();
    fell(boss());
    useSkill(3);
    EXPECT_LT(until([] { return shows("Victory.png"); }), 3);
    // Full energy shows that the skill was refused, not cast and wasted.
    EXPECT_EQ(hero()->health().mpPercent, 100);
}

TEST_F(FightTest, TheEnemysChainSwingsOnTimeThroughTheSkillThatBeganMeanwhile) {
    for (int skill : {2, 3}) {
        begin();
        battle->setMpPercentage(Side::Enemy, 0);
        standAt(50);
        battle->bossAttack();
        advance(0.1);
        // Starts after the enemy's attack was ordered but before its swing has been seen, so both
        // run at once.
        useSkill(skill);
        bool swung = false;
        for (int frame = 0; frame < 30; ++frame, step())
            swung |= boss()->state() == Attack1;
        EXPECT_TRUE(swung) << skill;
        expectCalm();
        EXPECT_GT(lostBy(boss()), 0) << skill;
    }
}

TEST_F(FightTest, AChargeReleasedUnderTheOpenSkillMenuOffersTheNextForm) {
    begin();
    down(hud()->button(HudButtonTag::LuyenKi));
    // A second finger opens the menu while the first still holds the charge button. The plain up()
    // further down releases the first.
    down(hud()->button(HudButtonTag::SkillMenu), 1);
    up(1);
    ASSERT_TRUE(hud()->isSkillMenuOpen());
    up();
    EXPECT_TRUE(isOffered(hud()->button(HudButtonTag::Trans1)));
}

TEST_F(FightTest, AFingerLiftedFromALockedButtonOpensNothing) {
    for (const auto button : {HudButtonTag::SkillMenu, HudButtonTag::LuyenKi}) {
        begin();
        down(hud()->button(button));
        // Locks the controls while the finger is still down, so the release reaches a button that
        // no longer counts.
        battle->bossSkillKame1();
        up();
        EXPECT_FALSE(hud()->isSkillMenuOpen() || isOffered(hud()->button(HudButtonTag::Trans1)));
    }
}

TEST_F(FightTest, AChargeReleasedDuringARevivalEnds) {
    begin(GameMode::Legend);
    // With full energy this button would offer the forms. An empty bar makes holding it a charge.
    battle->setMpPercentage(Side::Hero, 0);
    down(hud()->button(HudButtonTag::LuyenKi));
    fell(boss());
    until([&] { return battle->battleState() == BattleState::Rage; });
    up();
    EXPECT_EQ(hero()->state(), Idle);
}

TEST_F(FightTest, LeftToItselfTheEnemyRunsInAndUsesAllItsMoves) {
    // So much health keeps either side from falling soon, which gives the enemy time to draw its
    // rarer moves.
    sql("UPDATE DataHero SET Heath = 1000000");
    std::set<ActionState> unseen{Walk,          KiCharge,    Attack1,     Attack2,
                                 KameNhoAttack, Kame1Attack, Kame2Attack, Kame12Attack};
    // The moves are random, so further fights are added until each state has been seen, up to ten.
    for (int fight = 0; fight < 10 && !unseen.empty(); ++fight) {
        begin();
        battle->aiPaused = false;
        standAt(900);
        EXPECT_LT(until([&] { return boss()->x() - hero()->x() <= units(240).x; }), 3);
        for (; battle->battleState() == BattleState::Fighting; step())
            unseen.erase(boss()->state());
    }
    // The message is built only when the check fails, so begin() is never dereferenced on an empty
    // set.
    EXPECT_TRUE(unseen.empty()) << static_cast<int>(*unseen.begin());
}

TEST_F(FightTest, AFallenEnemyNeitherGuardsNorDodges) {
    // Guarding and dodging are random choices, so one quiet attempt would prove little.
    for (int attempt = 0; attempt < 8; ++attempt) {
        begin();
        useSkill(1);
        until([&] { return !battle->isPaused(); });
        advance(0.25);
        battle->aiPaused = false;
        // No damage, so the enemy goes down without losing the round. It has to stay down for more
        // than 1.2 seconds although its decisions run again.
        boss()->knockoutWithDamage(0, {0.1f, 0});
        EXPECT_GT(until([&] { return !isDown(boss()->state()); }), 1.2);
    }
}

TEST_F(FightTest, AfterTheHomeButtonNothingHoldsTheDeparture) {
    begin();
    tap(pauseButton);
    tap(unitsFromCentre(80, -50));
    // These taps come after the home button, and neither may pause the game again or stop it from
    // leaving.
    tap(unitsFromCentre(0, -50));
    tap(pauseButton);
    EXPECT_FALSE(director().isPaused());
    advance(1.1);
    EXPECT_NE(audio::currentMusic(), sounds.front());
    EXPECT_FALSE(saved::winGame.get());
}

TEST_F(FightTest, TheBackKeyEndsTheGameEvenInASpecial) {
    begin();
    useSkill(1);
    director().keyReleased(Key::Back);
    step();
    EXPECT_TRUE(director().hasEnded());
}

class LargeScreenFightTest : public FightTest {
protected:
    LargeScreenFightTest() : FightTest({1920, 1080}) {}
};

TEST_F(LargeScreenFightTest, ASmallShotGoesByItsChargeAloneNotByMissesOrTheScreen) {
    saved::lastMap.set(1);
    begin();
    const auto shoot = [&](int heldSteps) {
        // Refills the health, so that the result is the damage of this shot alone.
        HeroProbe::health(*boss()).hitPoints = boss()->health().maxHitPoints;
        director().fingerDown(0, hud()->button(HudButtonTag::KameNho)->position());
        step(heldSteps);
        up();
        advance(2.5);
        return lostBy(boss());
    };
    const auto expected = [&](float factor) {
        const float attack = hero()->damage().kame1AttackDamage / 4 * factor;
        return waveDamage(WaveKind::SmallShot, attack, hero()->stats(), boss()->stats()) + 1;
    };
    standAt(700);
    // Two charged shots fall short from 700 units. They must not strengthen the shots that follow.
    EXPECT_EQ(shoot(30) + shoot(30), 0);
    standAt(300);
    // An uncharged shot has the factor 0.75, and 30 held steps give 0.925 * 1.3 = 1.2025, about
    // 1.6 times as much.
    EXPECT_NEAR(shoot(0), expected(0.75f), 0.01);
    EXPECT_NEAR(shoot(30), expected(0.925f * 1.3f), 0.01);
}

TEST_F(LargeScreenFightTest, TheThirdSkillsVictimStandsOnTheScreen) {
    begin();
    battle->setMpPercentage(Side::Enemy, 0);
    useSkill(3);
    // The enemy is out of sight for part of the skill, so its place is measured once it appears
    // again.
    until([&] { return boss()->isVisible(); });
    EXPECT_NEAR(boss()->screenBox().middle().x, unitsFromCentre(186, 0).x, 2);
}

}  // namespace
}  // namespace qv
