// No new save can get stuck: whatever interrupts the guide, a player who follows its hand reaches the first battle.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>

#include "data/saved.h"
#include "journey/player.h"

namespace qv::playtest {
namespace {

constexpr int kLongestSilence = 25;  // Seconds. The tour of the modes takes 18.
constexpr int kMostTaps = 80;

// The tests take a sample of the interruptions, unless QUORVANE_WHOLE_JOURNEY is set.
inline bool isWholeJourney() {
    return std::getenv("QUORVANE_WHOLE_JOURNEY") != nullptr;
}

bool isGuided() {
    return saved::guideStep.get() != GuideStep::Finished;
}

// The live button under the hand.
MenuItem* suggestedButton() {
    constexpr float kReach = 110;
    const std::vector<Node*> nodes = shownNodes();
    const auto hand = std::ranges::find(nodes, "HandTut.png", [](Node* node) { return pictureOf(*node); });
    if (hand == nodes.end() || (*hand)->opacity() < 255) return nullptr;
    const Vec2 finger = (*hand)->screenBox().middle() + Vec2{-30, 30};
    const auto distance = [finger](MenuItem* button) {
        const Vec2 way = button->screenBox().middle() - finger;
        return std::hypot(way.x, way.y);
    };
    const std::vector<MenuItem*> buttons = shownButtons();
    const auto nearest = std::ranges::min_element(buttons, {}, distance);
    return nearest != buttons.end() && distance(*nearest) < kReach ? *nearest : nullptr;
}

// Where the hand has nothing to offer: a message is in the way, or the lesson has only one button left.
MenuItem* lastResort() {
    for (const char* picture : {"cancelBt.png", "okBt.png", "SelectHeroBt.png"})
        if (hasButton(picture)) return shownButtons(picture).front();
    return nullptr;
}

class Pupil : public Player {
public:
    explicit Pupil(std::uint64_t seed = 1) : Player(seed) { restart(); }

    void restart() { play("start", "until Home"); }

    // Gives the number of taps that it took.
    int followGuide(int mostTaps = kMostTaps) {
        int taps = 0;
        for (; taps < mostTaps && isGuided(); ++taps)
            tap(awaitButton()->screenBox().middle());
        return taps;
    }

    void finishGuide() {
        followGuide();
        if (isGuided()) throw lost();
        play("expect sql \"SELECT Unlock FROM DataHero WHERE HeroName = 'Verud'\" No");
    }

private:
    MenuItem* awaitButton() {
        for (int second = 0; second < kLongestSilence; ++second) {
            advance(1);
            if (MenuItem* button = suggestedButton()) return button;
            if (second >= 2 && lastResort()) return lastResort();
        }
        // The shop can be reached from the guide, and has no lesson.
        if (isScreen("ShopScene") && hasButton("Close-icon.png")) return shownButtons("Close-icon.png").front();
        throw lost();
    }

    Mismatch lost() {
        std::string buttons;
        for (MenuItem* button : shownButtons())
            buttons += fmt::format(" {}", pictureOf(*button));
        return {"a way on", fmt::format("none on {} at step {}, with:{}", screenName(),
                                        static_cast<int>(saved::guideStep.get()), buttons)};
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
