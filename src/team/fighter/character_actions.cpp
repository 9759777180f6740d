// What a team fighter does with its body: running, striking, being hit and falling.
#include "common/sound.h"
#include "common/widgets.h"
#include "engine/random.h"
#include "team/fighter/character.h"

namespace qv {
namespace {

constexpr float kDashSeconds = 0.4f;
constexpr float kBlinkSeconds = 0.2f;
constexpr float kStrikeDistance = 140;
// Counted from the start of the fall, so it includes the 0.5 s of the knockdown frames.
constexpr float kLyingSeconds = 1.45f;

struct Strike {
    std::string_view word;
    int firstFrame;
};

// One is drawn at random; those that stand here more than once come up more often.
constexpr Strike kStrikes[] = {
    {"damngang", 1}, {"damngang", 3}, {"dangang", 1},  {"damngang", 3}, {"damlen", 1},  {"damlen", 3},
    {"dalen", 1},    {"daxuong", 1},  {"damxuong", 1}, {"dangang", 5},  {"dangang", 5}, {"dangang", 5},
};

ActionPtr blinkTo(Vec2 point) {
    return act::sequence({act::fadeOut(kBlinkSeconds), act::place(point), act::fadeIn(kBlinkSeconds)});
}

}  // namespace

// Stops movement and timers as well as frames. Anything meant to run alongside must therefore be
// started after this call.
void Character::play(ActionPtr action) {
    stopAllActions();
    runAction(std::move(action));
}

// IdleActions() stops all actions, including this sequence, so it has to be the last step.
void Character::playThenIdle(ActionPtr action) {
    play(act::sequence({std::move(action), call(&Character::IdleActions)}));
}

void Character::IdleActions() {
    play(act::repeatForever(animations_.idle));
    // The flame is a separate node that play() does not stop, so a power-up's flame burns until
    // the figure is idle again.
    flameSprite_->setVisible(false);
    flameSprite_->stopAllActions();
}

void Character::travel(Vec2 point, float seconds, ActionPtr stride) {
    play(std::move(stride));
    // Started after play(), which would have stopped it. Arrival also ends a stride that repeats
    // for ever, by way of IdleActions().
    runAction(act::sequence({act::moveTo(seconds, point), call(&Character::IdleActions)}));
    shadowSprite_->runAction(act::moveTo(seconds, point));
}

void Character::runWithDirection(Vec2 point) {
    travel(point, 0.8f, act::repeatForever(animations_.run));
}

void Character::MoveHero(Vec2 point) {
    travel(point, kDashSeconds, animations_.run);
}

void Character::vanishTowards(Vec2 point) {
    // The delay and the fade add up to 0.4 s, the length of the dash, so the fighter is gone just
    // as it arrives.
    const ActionPtr fade = act::sequence({act::delay(0.1f), act::fadeOut(0.3f), act::hide()});
    travel(point, kDashSeconds, act::spawn({animations_.run, fade}));
    shadowSprite_->runAction(fade);
}

void Character::PlayPowerUpSounds() {
    sound::effect("aura.wav");
    say(Voice::LuyenLuc);
}

void Character::showFlame() {
    flameSprite_->setVisible(true);
    flameSprite_->runAction(animations_.vongluc);
}

// `action` should lead to IdleActions() sooner or later, since that is what puts the flame out.
void Character::powerUpThen(ActionPtr action) {
    play(act::sequence({call(&Character::PlayPowerUpSounds), animations_.luyenLuc, std::move(action)}));
    flameSprite_->setPosition(ahead({14, 70}));
    showFlame();
}

void Character::LuyenLuc() {
    powerUpThen(call(&Character::IdleActions));
}

void Character::ActtackActions(Vec2 target) {
    const Strike& strike = kStrikes[randomInt(0, std::size(kStrikes) - 1)];
    // Stops 140 design units short of the target, on the attacker's own side: left of it when
    // facing right, right of it when facing left.
    const ActionPtr dash = act::moveTo(kDashSeconds, target - layout::scaled({kStrikeDistance * facing_, 0}));
    // The dash takes 0.4 s, the strike 0.2, the idle frames 0.33 and the blink 0.4, together 1.33
    // s. position() is read now, before the run begins, so the blink leads back to the starting
    // place.
    playThenIdle(act::sequence({act::spawn({animations_.run, dash}), frames(strike.word, strike.firstFrame, 2, 0.1f),
                                animations_.idle, blinkTo(position())}));
    shadowSprite_->runAction(act::sequence({dash, act::delay(0.5f), blinkTo(ahead({14, 0}))}));
}

void Character::HurtAction() {
    playThenIdle(animations_.hurt);
    say(Voice::DinhDon);
}

void Character::KnocDownAction() {
    play(animations_.knocDown);
    say(CheckHeroDie() ? Voice::Die : Voice::DinhDon);
    // The damage has been taken before this is called, so a fighter who fell to this blow stays
    // down. The timer is an action of the figure, so any later move cancels it.
    if (!CheckHeroDie()) runAction(act::after(kLyingSeconds, [this] { GetupAction(); }));
}

void Character::GetupAction() {
    playThenIdle(animations_.getup);
}

void Character::DieAction() {
    // The shadow is not a child and does not fade along, so it is hidden together with the figure
    // at the end.
    play(act::sequence({act::fadeOut(0.7f), act::call([this] { setShown({this, shadowSprite_}, false); })}));
}

void Character::ActionHpEffect(int damage, float delay) {
    // GetHeroHp() already lacks the damage, while the bar still has to drop by it. With Heath
    // 6000, a damage of 540 takes 9 points off the percentage.
    display_->RunEffectHp(GetHeroHp(), display_->percentage() - damage / getHero().Heath * 100, delay);
    RunHitText(damage, delay);
}

void Character::RunHitText(int damage, float delay) {
    // A number that is still fading gives way, or it would show the new damage before the blow.
    hitLabel_->stopAllActions();
    hitLabel_->setScale(0);
    hitLabel_->setText(std::to_string(-damage));
    hitLabel_->setPosition(ahead({0, 30}));
    // Both ends are worked out now, so the number does not follow a fighter who moves. The fade-in
    // is needed each time because `swell` leaves the label transparent.
    const ActionPtr rise = act::sequence({act::fadeIn(0.2f), act::moveTo(1.4f, ahead({0, 110}))});
    const ActionPtr swell =
        act::sequence({scaleToDesign(0.2f, {1.8f, 1.8f}), scaleToDesign(0.1f, {1.3f, 1.3f}),
                       scaleToDesign(1, {0.9f, 0.9f}), act::fadeOut(0.5f), scaleToDesign(0.1f, {0, 0})});
    hitLabel_->runAction(act::sequence({act::delay(delay), act::spawn({rise, swell})}));
}

}  // namespace qv
