// What the first-run guide lays over a screen: a shade, a bar with typed text, a bright copy of the button that is
// meant, and a hand. It blocks no touch; the screen enables the buttons that a lesson allows.
//
// A screen keeps its lessons as a table, `struct Screen::Lessons`, at the top of its guide file, and shows each with
// one call:
//
//     static constexpr Lesson kToSkills{.text = "Tap Here To View Skill Hero", .seconds = 1.2f,
//                                       .highlight = "SkillBt.png", .place = column::kBottomTab,
//                                       .hand = Vec2{-460, -280}};
//     guide_->swap(Lessons::kToSkills, skillButton_);
//
// One script runs at a time: open(), swap() and run() drop whatever is left of the one before.
#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "common/pointing_hand.h"
#include "common/screen.h"
#include "common/text_bar.h"

namespace qv {

class GuideOverlay : public Node {
public:
    struct Options {
        Vec2 textAt{0, -200};
        int z = 200;  // Of the shade and the highlights.
        int textZ = 200;
        int handZ = 220;
    };

    // What one lesson shows, all at once. A part that is left out is not shown, and what was there before stays.
    struct Lesson {
        std::string_view text;
        float seconds = 1.5f;        // Of typing; 0 shows the text whole.
        std::string_view highlight;  // The picture of the control that is meant.
        Place place;                 // Of the highlight; its z is not used.
        float fadeSeconds = 0.4f;    // Of the highlight.
        std::optional<Vec2> hand;    // Where the hand points.
        std::optional<Vec2> textAt;  // Where the bar moves first.

        // The same lesson with its highlight somewhere known only on the screen, of the same scale or in that place.
        constexpr Lesson highlightAt(Vec2 at) const {
            Lesson moved = *this;
            moved.place.at = at;
            return moved;
        }
        constexpr Lesson highlightAt(const Place& place) const {
            Lesson moved = *this;
            moved.place = place;
            return moved;
        }
        // The same lesson with another text.
        constexpr Lesson saying(std::string_view other) const {
            Lesson said = *this;
            said.text = other;
            return said;
        }
    };

    // Everything starts out of sight.
    GuideOverlay(Screen& screen, const Options& options);

    // Dims the screen, unfolds the bar, and then (0.2 s) calls `lesson`.
    void open(Callback lesson);
    // Dims the screen, folds the bar, clears, unfolds it, and then (0.4 s) calls `lesson`.
    void swap(Callback lesson);
    // The same, showing `lesson` and enabling `button` (if any) when it comes up.
    void open(const Lesson& lesson, MenuItem* button = nullptr);
    void swap(const Lesson& lesson, MenuItem* button = nullptr);
    // Shows `lesson` now and enables `button`, if any.
    void teach(const Lesson& lesson, MenuItem* button = nullptr);
    // Any other script: a sequence of the steps below, delays and calls.
    void run(std::vector<ActionPtr> steps);
    static ActionPtr fold(float seconds = 0.2f) { return TextBar::fold(seconds); }
    static ActionPtr unfold(float seconds = 0.2f) { return TextBar::unfold(seconds); }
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
    Sprite* bar() const { return bar_.bar(); }
    TypewriterLabel* label() const { return label_; }
    Sprite* highlightSprite() const { return highlight_; }
    Sprite* hand() const { return hand_.sprite(); }

private:
    Screen& screen_;
    int z_;
    Sprite* shade_;
    Sprite* highlight_;
    PointingHand hand_;
    TextBar bar_;
    TypewriterLabel* label_;
};

}  // namespace qv
