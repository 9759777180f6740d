// Whole fights under random fingers, over all modes, levels and heroes. Each must end, and the stage must be in order
// whenever the player has the controls. QUORVANE_FIGHTS sets how many are played.
#include <cstdlib>

#include "battle/fight/game_layer.h"
#include "engine/random.h"
#include "support/battle_test.h"

namespace qv {
namespace {

// Fifteen minutes of play. The loop in the test fails at this count, so a fight that can't finish
// shows as a failure and not as a hang.
constexpr int kLongestFightSteps = 15 * 60 * kStepsPerSecond;
// The longest special is a struggle that goes the distance.
constexpr int kLongestLockSteps = 25 * kStepsPerSecond;
constexpr int kFingers = 3;

// Text that is no number reads as 0, and the range of fights is then empty.
int fightCount() {
    const char* count = std::getenv("QUORVANE_FIGHTS");
    return count ? std::atoi(count) : 16;
}

// The element is returned by value, so the range may be a temporary, as most callers pass. It must
// hold at least one element.
template <class Range>
auto anyOf(const Range& range) {
    return *std::next(std::begin(range), randomInt(0, std::size(range) - 1));
}

// The parameter is the number of the fight. It serves as the seed and also picks the screen, the
// mode and the hero, so a failing fight can be played again by its number.
class RandomFightTest : public BattleTest<GameLayer>, public testing::WithParamInterface<int> {
protected:
    // Fights 4, 9, 14 and so on get the larger screen. Since 5 and 3 share no factor, fifteen
    // fights in a row show it with each of the three modes.
    RandomFightTest() : BattleTest(GetParam() % 5 == 4 ? Size{1920, 1080} : Size{1334, 768}) {}

    // The hero is made a match for its enemy, so that the fight lasts.
    static void chooseFight(int number) {
        const auto heroes = rowsOf(Connection()->GetDataHero());
        const DataMap map = anyOf(rowsOf(Connection()->GetDataMap()));
        const auto mode = static_cast<GameMode>(number % 3);
        // Lives until the end of the function and so spans all the settings below. It needs its
        // name, as an unnamed one would end on this line.
        const settings::Batch together;
        saved::gameMode.set(mode);
        saved::lastHero.set(heroes[number % heroes.size()].HeroName);
        saved::lastMap.set(map.ID);
        saved::lastSaga.set(map.SagaName);
        // The choices for the legend and the arena are saved in every mode, so nothing here
        // depends on which one the number gave.
        saved::lastLegend.set(anyOf(std::array{"Frieza", "Cell", "MajinBuu", "KidBuu", "BrolyOzt3", "GokuOzt3"}));
        saved::lastArenaMap.set(1);
        EXPECT_TRUE(resetArenaTable());
        EXPECT_TRUE(Connection()->InsertDataArenaMap({.MapsName = "Piccolo", .MapsStar = randomInt(1, 5)}));

        // An enemy with an overall of 300 and a factor of 2 gives a rating of 600, hence 600 power
        // and ki, about 86 defence and 7200 health.
        const double rating =
            getDataEnemy(mode).value().stats.overAll * randomFloat(0.7f, mode == GameMode::Legend ? 9 : 2);
        sql("UPDATE DataHero SET Power = ?1, Defence = ?1 / 7, Heath = ?1 * 12, Ki = ?1", {rating});
        sql("UPDATE DataSkill SET Unlock = 'No'");
    }

    // Anything but the home button, which would cut the fight short.
    Vec2 anyTarget() const {
        if (director().isPaused()) return unitsFromCentre(anyOf(std::array{-80.0f, 0.0f}), -50);
        if (randomInt(1, 150) == 1) return unitsFromBottomCentre(0, 260);
        // This target is always in the list, so there is something to pick even when the pad and
        // the buttons aren't offered.
        std::vector<Vec2> targets{unitsFromCentre(200, -120)};
        if (isOffered(hud()->pad())) {
            const Vec2 anyWay{randomFloat(-100, 100), randomFloat(-100, 100)};
            // A push straight at the enemy is as likely a pick as a random one, which keeps
            // bringing the fighters together.
            const Vec2 toEnemy{boss()->x() > hero()->x() ? 100.0f : -100.0f, 0};
            targets.insert(targets.end(), {hud()->pad()->position() + anyWay, hud()->pad()->position() + toEnemy});
        }
        for (const Node* child : hud()->children())
            if (dynamic_cast<const ActionButton*>(child) && isOffered(child)) targets.push_back(child->position());
        return anyOf(targets);
    }

    void moveFingers() {
        for (int finger = 0; finger < kFingers; ++finger) {
            // A finger given 20 rests for 19 calls and acts on the twentieth. All start at 0 and
            // so act on the first call.
            if (--stepsLeft_[finger] > 0) continue;
            // Lifted before it may go down again, so no finger is put down twice in a row.
            director().fingerUp(finger, {});
            stepsLeft_[finger] = anyOf(std::array{1, 3, 8, 20, 70});
            if (randomInt(0, 1)) director().fingerDown(finger, anyTarget());
            if (randomInt(1, 10) == 1) director().fingerUp(finger, {});
        }
        // Gifts of energy make the specials, and their meetings, frequent.
        if (battle->battleState() == BattleState::Fighting && randomInt(1, 300) == 1)
            battle->setMpPercentage(anyOf(kSides), 100);
    }

    void checkStage() {
        const bool held = battle->areControlsLocked() && !director().isPaused();
        // Counts only while the controls are locked, the game isn't paused and the player's hit
        // points stand still. Any change in them starts the count again.
        lockedSteps_ = held && hero()->health().hitPoints == lastHitPoints_ ? lockedSteps_ + 1 : 0;
        lastHitPoints_ = hero()->health().hitPoints;
        ASSERT_LT(lockedSteps_, kLongestLockSteps) << "the controls stay away";
        // The rest holds only while the player has the controls; during a special the stage may be
        // dark and a fighter hidden.
        if (battle->areControlsLocked() || battle->battleState() != BattleState::Fighting) return;
        ASSERT_FALSE(battle->isDark() || battle->isSpecialActive());
        for (Side side : kSides)
            checkFighter(side);
    }

    void checkFighter(Side side) {
        const Hero* fighter = battle->fighter(side);
        const ActionState state = fighter->state();
        SCOPED_TRACE(testing::Message() << "side " << static_cast<int>(side) << " in state "
                                        << static_cast<int>(state));
        ASSERT_TRUE(fighter->isVisible());
        ASSERT_EQ(fighter->health().mpPercent, hud()->mpPercentage(side));
        const bool endless = state == ActionState::Idle || state == ActionState::Walk || state == ActionState::Run;
        // Compares with the state of the last check, so it must run before that is overwritten.
        // Steps with locked controls never get here and don't count.
        stepsInState_[side] = state == lastState_[side] && !endless ? stepsInState_[side] + 1 : 0;
        lastState_[side] = state;
        ASSERT_LT(stepsInState_[side], 10 * kStepsPerSecond) << "stuck";
        if (state != ActionState::Idle) return;
        ASSERT_EQ(fighter->opacity(), 255);
        ASSERT_EQ(fighter->scale(), units(kFighterScale * fighter->facing(), kFighterScale));
        ASSERT_GT(fighter->runningActionCount(), 0) << "a still picture";
        ASSERT_EQ(fighter->motion().jumpHeight, 0);
        ASSERT_TRUE(fighter->checkVitri(units(kGroundLane).y) || fighter->checkVitri(units(kUpperLane).y))
            << fighter->y();
    }

private:
    std::array<int, kFingers> stepsLeft_{};
    int lockedSteps_ = 0;
    float lastHitPoints_ = 0;
    BySide<ActionState> lastState_;
    BySide<int> stepsInState_;
};

TEST_P(RandomFightTest, ReachesItsEnd) {
    seedRandom(GetParam());
    chooseFight(GetParam());
    saved::winStar.set(-1);
    openBattle();
    for (int steps = 0; battle; ++steps) {
        ASSERT_LT(steps, kLongestFightSteps);
        checkStage();
        // A fatal assertion leaves only the function it stands in, so without this line the fight
        // would go on after a failed check.
        ASSERT_FALSE(HasFatalFailure()) << "at step " << steps;
        moveFingers();
        step();
    }
    // The stars were set to -1 before the battle opened, so a value from 0 up shows that the fight
    // stored a result.
    EXPECT_GE(saved::winStar.get(), 0);
}

INSTANTIATE_TEST_SUITE_P(Seeded, RandomFightTest, testing::Range(0, fightCount()));

}  // namespace
}  // namespace qv
