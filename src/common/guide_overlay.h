// What the first-run guide lays over a screen: a shade, a bar with typed text, a bright copy of the button that is
// meant, and a hand. It blocks no touch; the screen enables the buttons that a lesson allows.
//
//     guide->swap([this] {
//         guide->say("Tap Here To View Skill Hero", 1.2f);
//         guide->highlight("SkillBt.png", column::kBottomTab);
//         guide->pointAt({-460, -280});
//     });
//
// One script runs at a time: open(), swap() and run() drop whatever is left of the one before.
#pragma once

#include <vector>

#include "common/screen.h"

namespace qv {

class GuideOverlay : public Node {
public:
    struct Options {
        Vec2 textAt{0, -200};
        int z = 200;  // Of the shade and the highlights.
        int textZ = 200;
        int handZ = 220;
    };

    // Everything starts out of sight.
    GuideOverlay(Screen& screen, const Options& options);

    // Dims the screen, unfolds the bar, and then (0.2 s) calls `lesson`.
    void open(Callback lesson);
    // Dims the screen, folds the bar, clears, unfolds it, and then (0.4 s) calls `lesson`.
    void swap(Callback lesson);
    // Any other script: a sequence of the steps below, delays and calls.
    void run(std::vector<ActionPtr> steps);
    static ActionPtr fold(float seconds = 0.2f) { return scaleToDesign(seconds, {1, 0}); }
    static ActionPtr unfold(float seconds = 0.2f) { return scaleToDesign(seconds, {1, 1}); }
    // A step that lasts until the text has faded away.
    ActionPtr fadeText(float seconds);

    void dim(float seconds = 0.4f);
    // Replaces the text and types it over `seconds`; 0 shows it whole.
    void say(std::string_view text, float seconds);
    // Both the text and its bar.
    void moveText(Vec2 at);
    // Fades the highlight in as that picture. The z of `place` is not used.
    void highlight(std::string_view picture, const Place& place, float seconds = 0.4f);
    // Moves the hand there, fades it in and lets it pulse.
    void pointAt(Vec2 at, float seconds = 1.2f);

    void hideText();
    void hideHighlight();
    void hideHand();
    // All three; the highlight and the hand fade over 0.2 s.
    void clear();

    // A further highlight, transparent, for the screen to fade in.
    Sprite* addHighlight(std::string_view picture, const Place& place);

    Sprite* shade() const { return shade_; }
    Sprite* bar() const { return bar_; }
    TypewriterLabel* label() const { return label_; }
    Sprite* highlightSprite() const { return highlight_; }
    Sprite* hand() const { return hand_; }

private:
    void fadeHand(ActionPtr fade);

    Screen& screen_;
    int z_;
    Sprite* shade_;
    Sprite* highlight_;
    Sprite* hand_;
    Sprite* bar_;
    TypewriterLabel* label_;
    ActionPtr handFade_;
    bool handPulses_ = false;
};

}  // namespace qv
