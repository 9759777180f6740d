// No new save can get stuck: whatever interrupts the guide, a player who follows its hand reaches the first battle.
#include <gtest/gtest.h>

#include <cstdlib>

#include "data/saved.h"
#include "journey/player.h"
#include "playtest/guide_follower.h"

namespace qv::playtest {
namespace {

constexpr int kMostTaps = 80;

// The tests take a sample of the interruptions, unless QUORVANE_WHOLE_JOURNEY is set.
inline bool isWholeJourney() {
    return std::getenv("QUORVANE_WHOLE_JOURNEY") != nullptr;
}

class Pupil : public Player {
public:
    explicit Pupil(std::uint64_t seed = 1) : Player(seed) { restart(); }

    void restart() { play("start", "until Home"); }

    // Gives the number of taps that it took.
    int followGuide(int mostTaps = kMostTaps) { return playtest::followGuide(*this, mostTaps); }

    void finishGuide() {
        followGuide();
        if (isGuided()) throw Mismatch("the guide to end", screenName());
        play("expect sql \"SELECT Unlock FROM DataHero WHERE HeroName = 'Verud'\" No");
    }
};

// Interrupts a new player after each of the guide's taps in turn, at once and when the screen has come to rest.
void interruptEverywhere(const std::function<void(Pupil&)>& interrupt) {
    const int length = Pupil().followGuide();
    ASSERT_LT(length, kMostTaps);
    const std::vector<double> pauses = isWholeJourney() ? std::vector<double>{0, 0.3, 2, 4, 8} : std::vector<double>{0};
    for (int taps = 0; taps < length; taps += isWholeJourney() ? 1 : 3) {
        for (double pause : pauses) {
            SCOPED_TRACE(fmt::format("{} s after tap {}", pause, taps));
            Pupil pupil;
            pupil.followGuide(taps);
            pupil.advance(pause);
            interrupt(pupil);
            EXPECT_NO_THROW({
                pupil.finishGuide();
                pupil.play("until TutLayer");
            });
        }
    }
}

TEST(Guide, GoesOnAfterARestartAtAnyStep) {
    interruptEverywhere(&Pupil::restart);
}

TEST(Guide, GoesOnAfterTheBackKeyAtAnyStep) {
    interruptEverywhere([](Pupil& pupil) {
        const bool quits = isScreen("Home");
        pupil.play("back");
        if (quits) pupil.restart();
    });
}

// As a kill leaves it between the storing of a lesson's result and the storing of the next step: a lesson whose goal
// is reached moves on.
TEST(Guide, MovesOnFromAStepWhoseGoalIsReached) {
    const int length = Pupil().followGuide();
    for (int taps = 0; taps < length; ++taps) {
        Pupil pupil;
        pupil.followGuide(taps);
        const GuideStep before = saved::guideStep.get();
        pupil.followGuide(1);
        const GuideStep after = saved::guideStep.get();
        if (after == before || after == GuideStep::Finished) continue;
        SCOPED_TRACE(fmt::format("step {} reached by tap {}", static_cast<int>(before), taps + 1));
        saved::guideStep.set(before);
        pupil.restart();
        EXPECT_NO_THROW({
            pupil.finishGuide();
            pupil.play("until TutLayer");
        });
    }
}

TEST(Guide, GoesOnAfterRandomPlay) {
    for (int seed = 1; seed <= (isWholeJourney() ? 600 : 10); ++seed) {
        SCOPED_TRACE(fmt::format("seed {}", seed));
        Pupil pupil(seed);
        EXPECT_NO_THROW({
            for (int spells = pupil.randomInt(1, 12); spells > 0; --spells) {
                pupil.followGuide(pupil.randomInt(1, 8));
                if (isGuided()) monkey(pupil, pupil.randomInt(1, 6));
            }
            pupil.finishGuide();
        });
    }
}

TEST(Guide, ItsBattleCanBeFinishedAfterRandomPlay) {
    for (int seed = 1; seed <= (isWholeJourney() ? 300 : 8); ++seed) {
        SCOPED_TRACE(fmt::format("seed {}", seed));
        Player player(seed);
        player.play("fresh", "set int kModeGame 5", "open GameScene");
        for (int seconds = player.randomInt(1, 25); seconds > 0 && isScreen("TutLayer"); --seconds)
            monkey(player, 1);
        if (!isScreen("TutLayer")) continue;  // It was skipped.
        EXPECT_NO_THROW(player.play("autofight", "until StoryMap"));
    }
}

}  // namespace
}  // namespace qv::playtest
