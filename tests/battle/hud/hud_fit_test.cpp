// The battle's buttons, drawn as the player sees them, stay clear of one another and of the sides of the screen in
// every arrangement of the controls and on each of the frames that the game is judged at.
#include <fmt/core.h>

#include <vector>

#include "battle/hud/battle_units.h"
#include "battle/hud/hud_layer.h"
#include "data/saved.h"
#include "engine/renderer.h"
#include "support/engine_test.h"

namespace qv {
namespace {

// What a button covers, as a map of the frame's pixels.
struct Cover {
    std::string picture;
    int width = 0, height = 0;
    // One flag for each pixel, row after row: pixel (x, y) is at y * width + x.
    std::vector<bool> lit;

    // A point outside the frame counts as dark, which lets near() search past the edges without a
    // check of its own.
    bool at(int x, int y) const { return x >= 0 && y >= 0 && x < width && y < height && lit[y * width + x]; }
    // Searches a square and not a circle, so a diagonal neighbour counts as near too. A distance
    // of 4 looks at up to 9 * 9 = 81 pixels.
    bool near(int x, int y, int distance) const {
        for (int dy = -distance; dy <= distance; ++dy)
            for (int dx = -distance; dx <= distance; ++dx)
                if (at(x + dx, y + dy)) return true;
        return false;
    }
};

// Builds a HUD for one frame size and measures its buttons by drawing them. A test puts the
// controls into an arrangement and calls expectClear, which takes the pixel maps from covers() and
// compares them.
class HudFit : public EngineTest, public testing::WithParamInterface<Size>, ActionDPadDelegate, ActionButtonDelegate {
protected:
    // Clear space that the eye needs to see two buttons as two, in pixels.
    static constexpr int kGap = 4;

    // The engine and the renderer get the same size, so the pixels read from screen_ match the
    // frame size that covers() asks the director for.
    HudFit() : EngineTest(GetParam()), screen_(GetParam()) {
        pictures::addSheet("joypad.plist");
        pictures::addSheet("AllButton.plist");
        // Of the heroes with five forms, so that every transformation button can be offered.
        saved::pickHero.set("Goku");
        saved::enemyHero.set("Jeice");
        hud = stage(HudLayer::create());
        hud->setDelegates(this, this);
        // A bar of 300 mana, with skills that cost 100, 150 and 200.
        hud->setManaPoint(Side::Hero, {300, {100, 150, 200}});
        hud->setHeroUnlockSkill(true, true);
        hud->showCoreButton();
        advance(0.5);
    }

    std::vector<ActionButton*> offered() const {
        std::vector<ActionButton*> buttons{hud->fightBt,     hud->kameNhoBt, hud->luyenKiBt,
                                           hud->skillMenuBt, hud->comboBt,   hud->defendBt};
        buttons.insert(buttons.end(), hud->skillBt.begin(), hud->skillBt.end());
        buttons.insert(buttons.end(), hud->transBt.begin(), hud->transBt.end());
        // A button can be withdrawn in two ways, by hiding it or by parking it at kOffScreen, and
        // either one takes it off the list.
        std::erase_if(buttons, [](ActionButton* b) { return !b->isVisible() || b->position() == kOffScreen; });
        return buttons;
    }

    // Draws each offered button alone, at full strength, over black.
    std::vector<Cover> covers() {
        // The list has to be made before the loop below hides the children, as offered() leaves
        // out hidden buttons.
        const std::vector<ActionButton*> buttons = offered();
        std::vector<bool> wasVisible;
        // All children are hidden, not just the buttons, so that a lit pixel can come only from
        // the button being drawn.
        for (const Ref<Node>& child : hud->children()) {
            wasVisible.push_back(child->isVisible());
            child->setVisible(false);
        }
        std::vector<Cover> result;
        const Size frame = director().frameSize();
        const int width = static_cast<int>(frame.width), height = static_cast<int>(frame.height);
        for (ActionButton* button : buttons) {
            // Opacity is put back after the drawing, so a button that was faded is measured in
            // full and yet left as it was.
            const int opacity = button->opacity();
            button->setVisible(true);
            button->setOpacity(255);
            screen_.drawFrame();
            Cover cover{std::string(button->pictureName()), width, height, std::vector<bool>(width * height)};
            // Any value other than zero counts as lit, so even the faintest edge of a picture
            // belongs to its cover.
            for (int y = 0; y < height; ++y)
                for (int x = 0; x < width; ++x)
                    cover.lit[y * width + x] = screen_.pixelAt(x, y) != 0;
            result.push_back(std::move(cover));
            button->setOpacity(opacity);
            button->setVisible(false);
        }
        // Visibility is restored by index, which holds only while no child is added, removed or
        // reordered during the drawing.
        for (size_t index = 0; index < wasVisible.size(); ++index)
            hud->children()[index]->setVisible(wasVisible[index]);
        return result;
    }

    // Checks three things for the buttons now offered: each one lights at least one pixel, none
    // lights the leftmost or rightmost column, and no two come closer than kGap. The top and
    // bottom edges are not checked.
    void expectClear(const char* arrangement) {
        const std::vector<Cover> drawn = covers();
        // Without a minimum, an arrangement that shows no buttons would pass unnoticed.
        ASSERT_GE(drawn.size(), 4u) << arrangement;
        for (const Cover& cover : drawn) {
            bool onScreen = false, atSide = false;
            // The inner loop stops at the first lit pixel, but the rows go on to the end because
            // the sides need every one of them.
            for (int y = 0; y < cover.height; ++y) {
                atSide = atSide || cover.at(0, y) || cover.at(cover.width - 1, y);
                for (int x = 0; x < cover.width && !onScreen; ++x)
                    onScreen = cover.at(x, y);
            }
            EXPECT_TRUE(onScreen) << arrangement << ": " << cover.picture;
            EXPECT_FALSE(atSide) << arrangement << ": " << cover.picture << " runs past a side of the screen";
        }
        for (size_t i = 0; i < drawn.size(); ++i)
            for (size_t j = i + 1; j < drawn.size(); ++j) {
                // Each pair is compared once. The costly near() runs only where the second button
                // is lit. With a gap of 4, lit pixels at x 100 and 104 in one row touch, while 100
                // and 105 are clear.
                bool touch = false;
                for (int y = 0; y < drawn[j].height && !touch; ++y)
                    for (int x = 0; x < drawn[j].width && !touch; ++x)
                        touch = drawn[j].at(x, y) && drawn[i].near(x, y, kGap);
                EXPECT_FALSE(touch) << arrangement << ": " << drawn[i].picture << " and " << drawn[j].picture;
            }
    }

    // The controls come back after a lock, as after a beam or a round's banner, with form 1 on offer.
    void unlockWithFormsOnOffer() {
        hud->lockControls();
        hud->unlockControls(1);
        hud->restoreSmallShotButton();
        hud->restoreSkillMenuButton();
        // A form stays on offer only with a full bar, so the bar is filled before the two offers.
        hud->setMpPercentage(Side::Hero, 100);
        hud->showTransform(1, OfferPlace::KiCharge);
        hud->showTransform(5, OfferPlace::Upper);
        step();
    }

    HudLayer* hud = nullptr;

private:
    // The HUD needs delegates, but these tests only look at the picture, so the calls are ignored.
    void actionButtonWasPressed(ActionButton*) override {}
    void actionButtonIsHeld(ActionButton*) override {}
    void actionButtonWasReleased(ActionButton*) override {}
    void actionDPadDidChangeDirection(ActionDPad*, ActionDPadDirection) override {}
    void actionDPadIsHoldingDirection(ActionDPad*, ActionDPadDirection) override {}
    void actionDPadTouchEnded(ActionDPad*) override {}

    OffscreenRenderer screen_;
};

TEST_P(HudFit, AtTheStart) {
    expectClear("core buttons");
    // Each arrangement builds on the one before: the combo is still set when the skill menu opens.
    hud->heroChainCombo = 1;
    hud->showButtonCombo();
    expectClear("combo in the small shot's place");
    hud->showButtonSkill();
    expectClear("skill menu");
}

TEST_P(HudFit, AfterALockWithFormsOnOffer) {
    unlockWithFormsOnOffer();
    // Makes sure that both forms really are on offer; otherwise the check below would pass without
    // having seen them.
    ASSERT_TRUE(hud->transBt[0]->isVisible() && hud->transBt[4]->position() != kOffScreen);
    expectClear("forms on offer");
    hud->showButtonSkill();
    expectClear("skill menu");
    hud->hideButtonSkill();
    // The skill menu is closed first, so the defence button is measured beside the ordinary
    // controls.
    HudLayer::openWindow(hud->defendBt);
    expectClear("defence on offer");
}

// Width to height runs from 1.33 through 1.74 to 2.22, so the layout is tried on narrow and on
// wide frames.
INSTANTIATE_TEST_SUITE_P(Frames, HudFit, testing::Values(Size{1334, 768}, Size{1024, 768}, Size{2400, 1080}),
                         [](const testing::TestParamInfo<Size>& info) {
                             // Test names may hold only letters, digits and underscores, so an x
                             // joins the two sides.
                             return fmt::format("{}x{}", info.param.width, info.param.height);
                         });

}  // namespace
}  // namespace qv
