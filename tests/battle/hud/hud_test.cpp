/*
 * Drives a HudLayer by touches, mana and offers and checks which controls it shows, enables and
 * reports. The fixture is the delegate of both pad and buttons and records their calls in lists
 * and counters, which the tests compare. Holding is reported once a frame, so a finger that is
 * down needs a step before it counts. Two tests do without the HUD's own controls: one asks
 * directionOf directly and one runs a Gauge alone.
 */
#include <cmath>
#include <numbers>

#include "battle/hud/battle_units.h"
#include "battle/hud/hud_layer.h"
#include "data/saved.h"
#include "support/engine_test.h"

namespace qv {
namespace {

using Direction = ActionDPadDirection;

class HudTest : public EngineTest, protected ActionDPadDelegate, protected ActionButtonDelegate {
protected:
    HudTest() { open("Gohan"); }

    // Can be called again within a test to change the hero. That replaces the scene and hud, so
    // buttons taken from the old one must not be used, while the recorded calls stay as they were.
    void open(const std::string& heroId) {
        pictures::addSheet("joypad.plist");
        pictures::addSheet("AllButton.plist");
        saved::pickHero.set(heroId);
        saved::enemyHero.set("Jeice");
        run(Scene::create());
        hud = stage(HudLayer::create());
        hud->setDelegates(this, this);
        // The bar holds 300 mana and the skills cost 100, 150 and 200; the percentages in the
        // tests follow from these.
        hud->setManaPoint(Side::Hero, {300, {100, 150, 200}});
        hud->showCoreButton();
        advance(1);
    }

    // Takes any node, so a button's ring can be checked apart from the button.
    static bool isOffered(const Node* node) { return node->isVisible() && node->position() != kOffScreen; }

    void actionButtonWasPressed(ActionButton* button) override { pressed.push_back(button->tagBT); }
    void actionButtonIsHeld(ActionButton*) override { ++heldFrames; }
    void actionButtonWasReleased(ActionButton*) override { ++releases; }
    void actionDPadDidChangeDirection(ActionDPad*, Direction direction) override { turns.push_back(direction); }
    void actionDPadIsHoldingDirection(ActionDPad*, Direction) override { ++padFrames; }
    void actionDPadTouchEnded(ActionDPad*) override { ++padEnds; }

    HudLayer* hud = nullptr;
    std::vector<HudButtonTag> pressed;
    std::vector<Direction> turns;
    int heldFrames = 0;
    int releases = 0;
    int padFrames = 0;
    int padEnds = 0;
};

TEST(DPad, SplitsTheCircleIntoEightDirections) {
    using enum ActionDPadDirection;
    // Each direction owns 45 degrees centred on its axis, so the borders lie at 22.5, 67.5 and so
    // on. The angles sit just beside a border, and 157.6 and -157.6 must both give Left, across
    // the jump from 180 to -180.
    const std::pair<double, Direction> cases[] = {
        {22.4, Right},      {22.6, UpRight},    {67.6, Up},    {112.6, UpLeft},    {157.6, Left},
        {-22.6, DownRight}, {-67.4, DownRight}, {-67.6, Down}, {-112.6, DownLeft}, {-157.6, Left}};
    for (const auto& [degrees, direction] : cases) {
        const auto angle = static_cast<float>(degrees * std::numbers::pi / 180);
        EXPECT_EQ(directionOf({std::cos(angle), std::sin(angle)}), direction) << degrees;
    }
}

TEST_F(HudTest, PadAndButtonFollowAFingerEach) {
    const Vec2 pad = hud->dPad->position();
    director().fingerDown(0, pad + Vec2{100, 0});
    director().fingerDown(1, hud->fightBt->position());
    step(5);
    EXPECT_EQ(padFrames, 5);
    EXPECT_EQ(heldFrames, 5);

    // At (110, 5) the angle is under 3 degrees, still Right, so no turn is reported. The move to
    // (0, 100) reports Up. At (-170, 0) the finger is too far out: it gives no turn to Left, and
    // it does not end the touch either.
    director().fingerMoved(0, pad + Vec2{110, 5});
    director().fingerMoved(0, pad + Vec2{0, 100});
    director().fingerMoved(0, pad + Vec2{-170, 0});
    // The finger lifts far from the button, and the button it pressed still gets its release.
    director().fingerUp(1, {});
    step();
    EXPECT_EQ(turns, (std::vector{Direction::Right, Direction::Up}));
    EXPECT_EQ(hud->dPad->pictureName(), "dpad_up.png");
    EXPECT_EQ(pressed, std::vector{HudButtonTag::Fight});
    EXPECT_EQ(releases, 1);
    EXPECT_EQ(padEnds, 0);
}

TEST_F(HudTest, LockedControlsReportNothingButTheRelease) {
    director().fingerDown(0, hud->dPad->position() + Vec2{100, 0});
    director().fingerDown(1, hud->fightBt->position());
    // The one frame before the lock accounts for the single pad report and the single hold report
    // in the result. The three locked frames add none, but lifting each finger is still reported
    // once.
    step();
    hud->lockControls();
    director().fingerMoved(1, {});
    step(3);
    director().fingerUp(0, {});
    director().fingerUp(1, {});
    step();
    EXPECT_EQ((std::array{padFrames, heldFrames, padEnds, releases}), (std::array{1, 1, 1, 1}));
}

TEST_F(HudTest, AButtonRefusesAQuickSecondPressAndATouchBeyondItsRadius) {
    // A point at exactly 112.5 from the centre still counts as a hit. Moved down by 20 it is about
    // 114.3 away and misses.
    const Vec2 rim = hud->fightBt->position() + Vec2{112.5f, 0};
    tap(rim);
    advance(0.1);
    tap(rim);
    // By now 0.3 seconds have passed since the first press, enough for a new one. The miss that
    // follows is therefore due to the distance alone, as the last tap on the rim confirms.
    advance(0.2);
    tap(rim + Vec2{0, -20});
    EXPECT_EQ(pressed.size(), 1u);
    tap(rim);
    EXPECT_EQ(pressed.size(), 2u);
}

TEST_F(HudTest, RingsDecideWhenAButtonIsUsable) {
    ActionButton* button = hud->kameNhoBt;
    button->ring->setPercentage(100);
    // The ten frames of holding do not shorten the wait: the full ring needs 50 frames after the
    // button is let go, and the 49th still finds it disabled.
    button->isHeld = true;
    step(10);
    button->isHeld = false;
    step(49);
    EXPECT_FALSE(button->isEnable);
    step();
    EXPECT_TRUE(button->isEnable);

    for (RingType type : {RingType::TimedCooldown, RingType::Countdown}) {
        button->typeBt = type;
        // Both times are set, so one loop serves both ring types. With 2 seconds, the button is
        // still disabled at 1.9 and usable at 2.1.
        button->btCooldown = button->timeBt = 2;
        advance(1.9);
        EXPECT_FALSE(button->isEnable);
        advance(0.2);
        EXPECT_TRUE(button->isEnable);
    }
    EXPECT_NEAR(button->ring->percentage(), 100, 0.1);
}

TEST_F(HudTest, TheDefendButtonTakesNoTouchUntilItIsOffered) {
    // The same point is tapped before and after the offer, so only the offer can explain the
    // difference.
    tap(units(178, 30));
    EXPECT_TRUE(pressed.empty());
    HudLayer::openWindow(hud->defendBt);
    tap(units(178, 30));
    EXPECT_EQ(pressed, std::vector{HudButtonTag::Defend});
}

TEST_F(HudTest, AControlIsItsFirstButtonOnTheScreenElseEveryShownPlaceThatTheBattleAdded) {
    const std::array<Node*, 2> taps{stage(Node::create()), stage(Node::create())};
    taps[0]->setPosition(units(400, 100));
    taps[1]->setPosition(units(200, 100));
    for (Node* place : taps) {
        // Both places start hidden, so Guard has nowhere to be touched until one is shown.
        place->setVisible(false);
        hud->addBattleControl(Control::Guard, place);
    }
    EXPECT_EQ(hud->touchesFor(Control::Shot), std::vector{hud->kameNhoBt->position()});
    EXPECT_TRUE(hud->touchesFor(Control::Guard).empty());
    EXPECT_TRUE(hud->touchesFor(Control::Pause).empty());

    taps[0]->setVisible(true);
    taps[1]->setVisible(true);
    EXPECT_EQ(hud->touchesFor(Control::Guard), (std::vector{taps[0]->position(), taps[1]->position()}));
    // A place left of the screen is dropped although it is visible.
    taps[1]->setPosition(units(-1000, 100));
    EXPECT_EQ(hud->touchesFor(Control::Guard), std::vector{taps[0]->position()});
    // A button of the HUD replaces the added places, one of which is still shown. counterBt then
    // goes before defendBt, which is still open.
    HudLayer::openWindow(hud->defendBt);
    EXPECT_EQ(hud->touchesFor(Control::Guard), std::vector{hud->defendBt->position()});
    HudLayer::openWindow(hud->counterBt);
    EXPECT_EQ(hud->touchesFor(Control::Guard), std::vector{hud->counterBt->position()});
}

TEST_F(HudTest, TheSkillMenuIsUsableExactlyWhileSkill1IsAffordable) {
    // Skill 1 costs 100, so 40 mana leaves 60 percent of the ring to go.
    hud->addMp(Side::Hero, 40);
    step();
    EXPECT_NEAR(hud->skillMenuBt->ring->percentage(), 60, 0.01);
    EXPECT_FALSE(hud->skillMenuBt->isEnable);
    // The bar stops at 300, so spending 150 leaves half of it. Without that limit 890 would
    // remain.
    hud->addMp(Side::Hero, 1000);
    hud->spendMp(Side::Hero, 150);
    step();
    EXPECT_EQ(hud->mpPercentage(Side::Hero), 50);
    EXPECT_TRUE(hud->skillMenuBt->isEnable);
}

TEST_F(HudTest, TheSkillMenuShowsWhatIsLearntAndAffordable) {
    // Skill 2 is not learnt and skill 3 is. Half a bar is 150 mana: enough for skill 1, while
    // skill 3 lacks 50 of its 200, which is the 25 percent on its ring. Skill 2 would be
    // affordable, but only its ring is shown.
    hud->setHeroUnlockSkill(false, true);
    hud->setMpPercentage(Side::Hero, 50);
    hud->showButtonSkill();
    step();
    EXPECT_TRUE(isOffered(hud->skillBt[0]) && hud->skillBt[0]->isEnable);
    EXPECT_TRUE(!isOffered(hud->skillBt[1]) && isOffered(hud->skillBt[1]->ring));
    EXPECT_TRUE(isOffered(hud->skillBt[2]) && !hud->skillBt[2]->isEnable);
    EXPECT_EQ(hud->skillBt[2]->ring->percentage(), 25);
    EXPECT_FALSE(isOffered(hud->kameNhoBt) || isOffered(hud->luyenKiBt) || isOffered(hud->skillMenuBt));

    // With a combo waiting, closing the menu brings back the combo button in place of the small
    // shot.
    hud->heroChainCombo = 2;
    hud->hideButtonSkill();
    EXPECT_TRUE(isOffered(hud->comboBt) && isOffered(hud->luyenKiBt) && isOffered(hud->skillMenuBt));
    EXPECT_FALSE(hud->isSkillMenuOpen() || isOffered(hud->kameNhoBt) || isOffered(hud->skillBt[1]->ring));
}

TEST_F(HudTest, ATransformationStaysOnOfferOnlyForItsFormAndAFullBar) {
    // Energy, the form passed to showTransformBt, and whether form 2 stays on offer. Only the
    // matching form with a bar of 100 keeps it; 99 is not enough.
    const std::tuple<float, int, bool> cases[] = {{100, 2, true}, {100, 1, false}, {99, 2, false}};
    for (const auto& [energy, form, stays] : cases) {
        hud->setMpPercentage(Side::Hero, energy);
        hud->showTransform(2, OfferPlace::KiCharge);
        hud->showTransformBt(form);
        EXPECT_EQ(isOffered(hud->transBt[1]), stays);
        // The form's button takes the place of the charge button, so exactly one of the two is
        // shown.
        EXPECT_NE(isOffered(hud->luyenKiBt), stays);
    }

    // Gohan has no fifth form, so the offer does nothing until the HUD is opened again for Goku.
    hud->showTransform(5, OfferPlace::Upper);
    EXPECT_FALSE(isOffered(hud->transBt[4]));
    open("Goku");
    hud->showTransform(5, OfferPlace::Upper);
    tap(hud->transBt[4]->position());
    EXPECT_EQ(pressed, std::vector{HudButtonTag::Trans5});
}

TEST_F(HudTest, ASecondLossRestartsTheTrail) {
    Gauge* gauge = stage(Gauge::create({"HpBar.png", {1, 1}, 1, 100}, Side::Hero));
    gauge->setWithTrail(60);
    advance(0.2);
    gauge->setWithTrail(40);
    // The first loss is now 0.65 seconds old and the second 0.45. The trail still stands at 100,
    // because the second loss began the wait anew. After 0.4 seconds more it has come down to 40.
    advance(0.45);
    EXPECT_EQ(gauge->lostPercentage(), 100);
    advance(0.4);
    EXPECT_EQ(gauge->lostPercentage(), 40);
}

}  // namespace
}  // namespace qv
