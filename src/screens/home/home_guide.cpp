/*
 * Runs the guide on the hub as a list of timed steps on a GuideOverlay. SetTutorial() disables the
 * main buttons, then the saved guide step decides between the short pointer to the roster and the
 * tour of the modes. Each path ends in a lesson that is handed a real button, so the menu must be
 * built before the guide starts.
 */
#include "common/guide_overlay.h"
#include "data/saved.h"
#include "screens/home/home.h"

namespace qv {
namespace {

// The bar keeps clear of the button being explained: low for story and arena at y 128, high for
// legend and team at y -153.
constexpr Vec2 kLowText{0, -200};
constexpr Vec2 kHighText{0, 180};

}  // namespace

// The guide's lessons on this screen: the way to the roster, then a tour of the modes that ends at the story.
struct Home::Lessons {
    using Lesson = GuideOverlay::Lesson;
    static constexpr Lesson kToRoster{.text = "Select Character Before Start The Match",
                                      .seconds = 1.2f,
                                      .highlight = kRoster.picture,
                                      .place = {kRoster.at},
                                      .fadeSeconds = 0.8f,
                                      .hand = Vec2{0, 300}};
    // Each with the place of its bar, and whether the bar folds before it moves there.
    struct Stop {
        Lesson lesson;
        Vec2 textAt;
        // False for the arena, whose bar opens in the same place as the story's before it.
        bool folds;
    };
    // Shorter than the 4 seconds tourTheModes() gives each stop, which leaves about 1.1 seconds
    // before the next step.
    static constexpr float kTyping = 2.9f;
    static constexpr Stop kTour[] = {
        {{.text = "You Can Get Item,Point,Honor In Story Mode",
          .seconds = kTyping,
          .highlight = kStory.picture,
          .place = {kStory.at}},
         kLowText,
         true},
        {{.text = "Fight To Last Enemy,You Can Get Much Honor",
          .seconds = kTyping,
          .highlight = kArena.picture,
          .place = {kArena.at}},
         kLowText,
         false},
        {{.text = "Fight With Legend Enemy To Get Special Item",
          .seconds = kTyping,
          .highlight = kLegend.picture,
          .place = {kLegend.at}},
         kHighText,
         true},
        {{.text = "Build Your Team,Fight Enemy To Get God Items",
          .seconds = kTyping,
          .highlight = kTeam.picture,
          .place = {kTeam.at}},
         kHighText,
         true},
    };
    static constexpr Lesson kToStory{.text = "Now Fight With Story First !!!",
                                     .seconds = 2,
                                     .highlight = kStory.picture,
                                     .place = {kStory.at},
                                     .hand = Vec2{-253, 120},
                                     .textAt = kLowText};
};

void Home::SetTutorial() {
    EnableButton(false);
    if (saved::guideStep.get() < GuideStep::FirstFight)
        pointAtRoster();
    else
        tourTheModes();
}

void Home::pointAtRoster() {
    auto* guide = add<GuideOverlay>({.textAt = {0, 0}, .z = 0, .textZ = 0, .handZ = 0});
    guide->dim();
    // The lesson is taught from inside an action, so it starts after the delay and the unfolding,
    // not while the list is being built.
    guide->run({act::delay(0.4f), GuideOverlay::unfold(),
                act::call([this, guide] { guide->teach(Lessons::kToRoster, characterButton); })});
}

void Home::tourTheModes() {
    auto* guide = add<GuideOverlay>({.textAt = kLowText, .z = 0, .textZ = 0, .handZ = 0});
    guide->label()->setMaxLineWidth(layout::kDesignSize.width + 200);

    // The place is captured by value because the action runs after this method has returned.
    // Moving and clearing come before the unfolding, so the bar opens empty at its new place.
    const auto reopenAt = [guide](Vec2 at) {
        const auto clear = [guide, at] {
            guide->moveText(at);
            guide->clear();
        };
        return act::sequence({act::call(clear), GuideOverlay::unfold()});
    };
    std::vector<ActionPtr> steps;
    for (const Lessons::Stop& stop : Lessons::kTour) {
        if (stop.folds) steps.push_back(GuideOverlay::fold());
        steps.push_back(reopenAt(stop.textAt));
        // Holding the stop by reference works because kTour is static; a local table would be gone
        // by the time the step runs. Four stops take 16 seconds, plus the folding.
        steps.push_back(act::sequence({act::call([guide, &stop] { guide->teach(stop.lesson); }), act::delay(4)}));
    }
    steps.push_back(GuideOverlay::fold());
    steps.push_back(reopenAt(kHighText));
    // No delay follows: this lesson is the last step, and it gets the story button.
    steps.push_back(act::call([this, guide] { guide->teach(Lessons::kToStory, storyButton); }));
    guide->dim();
    guide->run(std::move(steps));
}

}  // namespace qv
