/*
 * Plays the first-run guide by tapping where its hand points. For each tap the game is run a
 * second at a time until a button near the hand, or later a fallback button, turns up. No state is
 * kept between taps: each look reads the running scene and the saved guide step afresh.
 */
#include "playtest/guide_follower.h"

#include <fmt/core.h>

#include <algorithm>
#include <cmath>

#include "data/saved.h"
#include "playtest/inspect.h"
#include "playtest/script_line.h"

namespace qv::playtest {
namespace {

constexpr int kLongestSilence = 25;  // Seconds. The tour of the modes takes 18.

bool hasButton(std::string_view picture) {
    return !shownButtons(picture).empty();
}

// The live button under the hand.
MenuItem* suggestedButton() {
    constexpr float kReach = 110;
    const std::vector<Node*> nodes = shownNodes();
    const auto hand = std::ranges::find(nodes, "HandTut.png", [](Node* node) { return pictureOf(*node); });
    // A hand that is not fully opaque counts as absent, so a half-faded one draws no tap.
    if (hand == nodes.end() || (*hand)->opacity() < 255) return nullptr;
    // The finger is taken to be 30 left of and 30 above the middle of the hand's box.
    const Vec2 finger = (*hand)->screenBox().middle() + Vec2{-30, 30};
    const auto distance = [finger](MenuItem* button) {
        const Vec2 way = button->screenBox().middle() - finger;
        return std::hypot(way.x, way.y);
    };
    const std::vector<MenuItem*> buttons = shownButtons();
    const auto nearest = std::ranges::min_element(buttons, {}, distance);
    // With a reach of 110, a nearest button whose middle is 100 away is taken, and one at 110 is
    // not.
    return nearest != buttons.end() && distance(*nearest) < kReach ? *nearest : nullptr;
}

MenuItem* lastResort() {
    for (const char* picture : {"cancelBt.png", "okBt.png", "SelectHeroBt.png"})
        if (hasButton(picture)) return shownButtons(picture).front();
    return nullptr;
}

Mismatch lost() {
    std::string buttons;
    for (MenuItem* button : shownButtons())
        buttons += fmt::format(" {}", pictureOf(*button));
    return {"a way on in the guide", fmt::format("none on {} at step {}, with:{}", screenName(),
                                                 static_cast<int>(saved::guideStep.get()), buttons)};
}

MenuItem* awaitButton(Rig& rig) {
    for (int second = 0; second < kLongestSilence; ++second) {
        rig.advance(1);
        if (MenuItem* button = suggestedButton()) return button;
        // Only from the third second on, so that a hand still to appear goes first.
        if (second >= 2 && lastResort()) return lastResort();
    }
    // The shop can be reached from the guide, and has no lesson.
    if (isScreen("ShopScene") && hasButton("Close-icon.png")) return shownButtons("Close-icon.png").front();
    throw lost();
}

}  // namespace

bool isGuided() {
    return saved::guideStep.get() != GuideStep::Finished;
}

int followGuide(Rig& rig, int mostTaps) {
    int taps = 0;
    for (; taps < mostTaps && isGuided(); ++taps)
        rig.tap(awaitButton(rig)->screenBox().middle());
    return taps;
}

}  // namespace qv::playtest
