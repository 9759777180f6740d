/*
 * Runs the contest between two beam heads, whose position is the score. begin() remembers where
 * the first head stood; from then on push() moves heads and flash together, and update() turns the
 * distance from that spot into the bar's percentage. The bar measures left against right, not hero
 * against enemy, so leftSide_ is needed both to turn a push the right way and to name the winner.
 * The parts are built once and then only shown or hidden, so one object serves struggle after
 * struggle.
 */
#include "battle/fight/struggle.h"

#include <string>

#include "battle/hud/battle_units.h"
#include "battle/hud/hud_layer.h"
#include "battle/stage/stage_art.h"
#include "battle/stage/stage_rules.h"
#include "battle/waves/wave.h"
#include "common/fonts.h"

namespace qv {
namespace {

constexpr int kCountdownSeconds = 10;
// When the countdown ends, the left side needs this much of the bar.
constexpr float kWinningPercent = 51;

// In points of the stage, whatever the size of the screen.
constexpr float kPointsPerPercent = 5;
// In battle units.
constexpr float kEnemyPushPerFrame = 1;
// The power ratio is taken off this: at equal power a tap pushes 5.2 units, as much as the enemy
// gains in about five frames.
constexpr float kStrongestTap = 6.2f;
constexpr float kTapRadius = 80;

Sprite* addTapButton(Node& screen, float x) {
    Sprite* button =
        addHidden(screen, Sprite::createWithFrame("nhayKame1.png"), 10, units(0.8f), unitsFromCentre(x, -120));
    button->runAction(act::repeatForever(numberedFrames("nhayKame", 2)));
    return button;
}

ProgressBar* createBar() {
    return ProgressBar::create(pictures::file("HpBar.png"), ProgressBar::Kind::Horizontal, {1, 0});
}

}  // namespace

// The frame copies the bar's scale and position, so vsBar_ must stay declared before vsBarFrame_:
// members are initialized in the order of their declaration.
Struggle::Struggle(Node& screen, Node& stage, SpecialBeam& beam)
    : beam_(beam),
      vsBar_(addHidden(screen, createBar(), 5, units(0.8f, 0.5f), unitsFromCentre(0, -140))),
      vsBarFrame_(addHidden(screen, Sprite::create("ExpBar.png"), 4, vsBar_->scale(), vsBar_->position())),
      vsCountLabel_(addHidden(screen, Label::create(font::kHit, ""), 10, units(0.5f), unitsFromCentre(0, -120))),
      vsTaps_{addTapButton(screen, 200), addTapButton(screen, -200)},
      effectDoKame_(addHidden(stage, Sprite::create("EffectDoKame.png"), 6, units(0.8f))) {
    effectDoKame_->runAction(act::repeatForever(pulse(0.25f)));
}

void Struggle::begin(Side actor) {
    // A beam that flies right started on the left, so its owner holds the left side; otherwise the
    // opponent does.
    leftSide_ = beam_.direction() > 0 ? actor : opponentOf(actor);
    vsMeetX_ = beam_.head().x;
    // The clock keeps what it gathered since its last second, when a bar end decided the last struggle.
    vsCount_ = kCountdownSeconds;
    vsCountLabel_->setText(std::to_string(vsCount_));
    effectDoKame_->setPosition(beam_.head() + units(50 * layout::kBattleZoom * beam_.direction(), 0));
    setShown(true);
}

std::optional<Side> Struggle::update(float seconds) {
    // The bar starts at 50 and gains one percent for every 5 points to the right, so 250 points
    // either way reach an end. When time runs out, the left side needs a lead of 5 points; a
    // smaller one goes to the right side.
    vsBar_->setPercentage(50 + (beam_.head().x - vsMeetX_) / kPointsPerPercent);
    const float percent = vsBar_->percentage();
    const bool timeIsUp = countDown(seconds);
    // The percentage was read before this push, so the outcome matches what the bar shows on this
    // frame.
    push(-kEnemyPushPerFrame);
    if (!timeIsUp && percent > 0 && percent < 100) return std::nullopt;
    setShown(false);
    return percent >= kWinningPercent ? leftSide_ : opponentOf(leftSide_);
}

// A call counts down by one at most and drops what the clock holds beyond a second, so a long
// frame skips no number. The tenth tick brings the count to 0, and it is back at 10 before the
// call returns.
bool Struggle::countDown(float seconds) {
    vsClock_ += seconds;
    if (vsClock_ < 1) return false;
    vsClock_ = 0;
    vsCountLabel_->setText(std::to_string(--vsCount_));
    if (vsCount_ >= 1) return false;
    vsCount_ = kCountdownSeconds;
    vsCountLabel_->setText(std::to_string(vsCount_));
    return true;
}

void Struggle::tapVSKameSpecial(Vec2 touch, float powerRatio) {
    for (const Sprite* button : vsTaps_)
        if (isHit(*button, touch, kTapRadius)) push(kStrongestTap - powerRatio);
}

void Struggle::addControls(HudLayer& hud) const {
    for (const Sprite* button : vsTaps_)
        hud.addBattleControl(Control::Guard, button);
}

void Struggle::push(float distance) {
    // Towards the enemy means right when the hero holds the left side, and left otherwise.
    const float shift = units(leftSide_ == Side::Hero ? distance : -distance).x;
    beam_.shift(shift);
    effectDoKame_->setX(effectDoKame_->x() + shift);
}

void Struggle::setShown(bool shown) {
    // The element type is spelled out because the parts are pointers to different classes, from
    // which none could be deduced.
    for (Node* part :
         std::initializer_list<Node*>{vsBar_, vsBarFrame_, vsCountLabel_, vsTaps_[0], vsTaps_[1], effectDoKame_})
        part->setVisible(shown);
}

}  // namespace qv
