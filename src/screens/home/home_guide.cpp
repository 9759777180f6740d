#include "common/guide_overlay.h"
#include "data/saved.h"
#include "screens/home/home.h"

namespace qv {
namespace {

constexpr Vec2 kLowText{0, -200};
constexpr Vec2 kHighText{0, 180};

}  // namespace

void Home::SetTutorial() {
    EnableButton(false);
    if (saved::guideStep.get() < GuideStep::FirstFight)
        pointAtRoster();
    else
        tourTheModes();
}

void Home::pointAtRoster() {
    auto* guide = add<GuideOverlay>({.textAt = {0, 0}, .z = 0, .textZ = 0, .handZ = 0});
    const auto lesson = [this, guide] {
        guide->say("Select Character Before Start The Match", 1.2f);
        characterButton->setEnabled(true);
        guide->highlight(kRoster.picture, {kRoster.at}, 0.8f);
        guide->pointAt({0, 300});
    };
    guide->dim();
    guide->run({act::delay(0.4f), GuideOverlay::unfold(), act::call(lesson)});
}

void Home::tourTheModes() {
    auto* guide = add<GuideOverlay>({.textAt = kLowText, .z = 0, .textZ = 0, .handZ = 0});
    guide->label()->setMaxLineWidth(layout::kDesignSize.width + 200);

    const auto reopenAt = [guide](Vec2 at) {
        const auto clear = [guide, at] {
            guide->moveText(at);
            guide->clear();
        };
        return act::sequence({act::call(clear), GuideOverlay::unfold()});
    };
    const auto present = [guide](const ModeButton& mode, const char* text) {
        const auto lesson = [guide, mode, text] {
            guide->say(text, 2.9f);
            guide->highlight(mode.picture, {mode.at});
        };
        return act::sequence({act::call(lesson), act::delay(4)});
    };
    const auto pointAtStory = [this, guide] {
        guide->moveText(kLowText);
        guide->say("Now Fight With Story First !!!", 2);
        storyButton->setEnabled(true);
        guide->highlight(kStory.picture, {kStory.at});
        guide->pointAt({-253, 120});
    };
    const ActionPtr fold = GuideOverlay::fold();
    guide->dim();
    guide->run({fold, reopenAt(kLowText), present(kStory, "You Can Get Item,Point,Honor In Story Mode"),
                reopenAt(kLowText), present(kArena, "Fight To Last Enemy,You Can Get Much Honor"), fold,
                reopenAt(kHighText), present(kLegend, "Fight With Legend Enemy To Get Special Item"), fold,
                reopenAt(kHighText), present(kTeam, "Build Your Team,Fight Enemy To Get God Items"), fold,
                reopenAt(kHighText), act::call(pointAtStory)});
}

}  // namespace qv
