// The lessons in their order, each with the input that passes it.
#include <cmath>

#include "battle/hud/battle_units.h"
#include "battle/tutorial/tut_layer.h"

namespace qv {
namespace {

constexpr std::string_view kTextMove = "Tap on Left or Right gamepad to move your Hero.";
constexpr std::string_view kTextFly = "Tap on Up or Down gamepad to fly or stand your Hero.";
constexpr std::string_view kTextFight = "Tap on Fight to attack your enemy.";
constexpr std::string_view kTextDefend = "Tap and Hold button Defence to defend an enemy's attack.";
constexpr std::string_view kTextCombo = "Tap on Combo to attack your enemy with Special Combo.";
constexpr std::string_view kTextFightAgain = "Fight again , You can do Special Combo 2";
constexpr std::string_view kTextCombo2 = "Tap on Combo to attack your enemy with Special Combo2";
constexpr std::string_view kTextSmallSkill = "Tap and Hold button to attack with Small Skill.";
constexpr std::string_view kTextKiCharge = "Tap and Hold button to boost hero's Ki.";
constexpr std::string_view kTextOpenSkill = "Tap here to open Hero's Special Skill.";
constexpr std::string_view kTextFinish = " Let's Battle Fighting !!! Thank You.";

// In battle units.
constexpr float kSparringDistance = 50;
constexpr float kShootingDistance = 200;
constexpr float kShortestShot = 60;

// After this many blows taken, the guard stays up however briefly its button is held.
constexpr int kMissedGuardsBeforeHelp = 2;

// 75 units left of the fight button and 20 below it.
Vec2 besideFightButton(const HudLayer& hud) {
    return hud.button(HudButtonTag::Fight)->position() - units(75, 20);
}

}  // namespace

// The two pad lessons set no freeze. This one passes when the finger lifts after a plain Left or
// Right, not at the moment of the touch.
void TutLayer::battleBegin() {
    lesson_ = Lesson::Move;
    moveLesson_ = true;
    say(kTextMove);
    hud()->slideHand(units(80, -10), units(-140, 0));
}

void TutLayer::tutGoFly() {
    lesson_ = Lesson::Fly;
    moveLesson_ = false;
    // The pad went on walking during the 1.5 s before this lesson, so the hero may still be on the
    // move.
    hero()->idle();
    say(kTextFly);
    hud()->slideHand(units(10, 50), units(0, -140));
}

void TutLayer::actionDPadDidChangeDirection(ActionDPad*, ActionDPadDirection direction) {
    if (battleState() != BattleState::Fighting || !canSteer()) return;
    if (isVertical(direction)) {
        // changeLane() has to succeed: a push that changes no lane leaves the lesson open.
        if (lesson_ == Lesson::Fly && changeLane(direction)) padWasUsed_ = true;
    } else if (moveLesson_) {
        steer(direction);
        // Other directions that are not vertical still steer the hero, but do not count towards
        // the lesson.
        const bool straight = direction == ActionDPadDirection::Left || direction == ActionDPadDirection::Right;
        if (lesson_ == Lesson::Move && straight) padWasUsed_ = true;
    }
}

// A finger that came down before the fight began only moves the fighter: the lesson waits for a change of direction.
void TutLayer::actionDPadIsHoldingDirection(ActionDPad*, ActionDPadDirection direction) {
    if (moveLesson_ && battleState() == BattleState::Fighting) holdDirection(direction);
}

void TutLayer::actionDPadTouchEnded(ActionDPad* pad) {
    BattleStage::actionDPadTouchEnded(pad);
    // Reading the flag also clears it, so one gesture counts once and cannot pass the next lesson
    // as well. If the pad was not used as asked, the lesson simply goes on.
    if (!std::exchange(padWasUsed_, false)) return;
    if (lesson_ == Lesson::Move) {
        passLesson(1.5f, &TutLayer::tutGoFly);
    } else if (lesson_ == Lesson::Fly) {
        // From here on the player cannot change the distance to the enemy, so the script has to
        // set it with bossStartGame().
        pad->setVisible(false);
        passLesson(1.5f, &TutLayer::tutGoFight);
    }
}

// The enemy is placed 200 units away, starts running after 1 s and arrives after 2 s at 50 units,
// inside the 70 that a blow reaches. The lesson opens at that moment, so an earlier press does
// nothing.
void TutLayer::tutGoFight() {
    hero()->downStand();
    boss()->setPosition(hero()->x() + units(kShootingDistance).x, units(kGroundLane).y);
    say(kTextFight);
    after(1, [this] { bossStartGame(kSparringDistance); });
    after(2, [this] {
        lesson_ = Lesson::FirstBlow;
        hud()->pointAt(HudButtonTag::Fight);
    });
}

// The enemy runs to `distance` right of the player.
void TutLayer::bossStartGame(float distance) {
    boss()->showShadow(true);
    boss()->dropToFootPoint();
    // The run takes 1 s, and callers count on it: pressCombo() starts it at 1.1 s, so it ends at
    // 2.1 s, before the guard lesson at 2.5 s. The goal is fixed from where the hero stands now.
    boss()->enterFromWithDuration(boss()->position(), {hero()->x() + units(distance).x, units(kGroundLane).y}, 1);
    hero()->checkHuongKame();
    hud()->hideButton(HudButtonTag::Fight);
}

// A press acts when the button is shown and the running lesson is among those listed for its tag.
// Between lessons lesson_ is None, which no branch lists, so nothing happens.
void TutLayer::actionButtonWasPressed(ActionButton* button) {
    using enum Lesson;
    if (!button->isVisible()) return;
    const auto asks = [&](HudButtonTag tag, auto... lessons) {
        return button->tagBT == tag && ((lesson_ == lessons) || ...);
    };

    if (asks(HudButtonTag::Fight, FirstBlow, FightAgain, SecondBlow) && fightReady_) {
        pressFight();
    } else if (asks(HudButtonTag::Combo, FirstCombo, SecondCombo)) {
        pressCombo();
    } else if (asks(HudButtonTag::Defend, Defend)) {
        pressDefend();
    } else if (asks(HudButtonTag::KameNho, SmallShot)) {
        // The lesson is not passed here but in smallShotDidHit(), so after a miss the button can
        // be used again.
        proceed();
        startSmallShot(Side::Hero);
    } else if (asks(HudButtonTag::LuyenKi, KiCharge)) {
        // The 3 s count from the press, however long the button is held; tutKameMenu() then ends
        // the charge.
        passLesson(3, &TutLayer::tutKameMenu);
        startKiCharge();
        button->setVisible(false);
    } else if (asks(HudButtonTag::Skill1, Skill) && isFree(hero())) {
        // Both delays wait for the skill's pause of 1.5 s.
        passLesson(3.5f, &TutLayer::tutFinish);
        castBeam(Side::Hero, 1);
    }
}

void TutLayer::actionButtonWasReleased(ActionButton* button) {
    if (battleState() != BattleState::Fighting) return;
    switch (button->tagBT) {
        case HudButtonTag::KameNho: releaseSmallShot(); break;
        case HudButtonTag::LuyenKi:
            // A late release, after the charge has already ended, must not break off what the hero
            // does next.
            if (hero()->state() == ActionState::KiCharge) hero()->idle();
            break;
        case HudButtonTag::Defend:
            // With no blow or one blow taken, letting go drops the guard. From the second on, the
            // release is ignored while the lesson runs.
            if (lesson_ != Lesson::Defend || missedGuards_ < kMissedGuardsBeforeHelp) endGuard();
            break;
        case HudButtonTag::SkillMenu:
            // The menu opens on release, not on press, so this lesson has no branch in
            // actionButtonWasPressed().
            if (lesson_ != Lesson::SkillMenu) break;
            passLesson(0.1f, &TutLayer::tutKame1);
            disarmComboImage();
            hud()->showButtonSkill();
            break;
        default: break;
    }
}

// Serves three lessons. FirstBlow stays open until blowDidLand() reports a hit, so a miss can be
// repeated. FightAgain moves on to SecondBlow at the press, and the next press offers the second
// combo whether or not that blow lands.
void TutLayer::pressFight() {
    proceed();
    strike();
    fightReady_ = false;
    after(0.5f, [this] { fightReady_ = true; });
    if (lesson_ == Lesson::FightAgain) {
        lesson_ = Lesson::SecondBlow;
        say(kTextFight);
        // Longer than the 0.5 s after which fightReady_ returns. A sooner freeze could hold that
        // timer back, and the press meant to wake the stage would be refused.
        freezeAfter(0.6f);
    } else if (lesson_ == Lesson::SecondBlow) {
        hero()->setChainCombo(2);
        offerCombo(Lesson::SecondCombo, kTextCombo2, 0.5f);
    }
}

void TutLayer::blowDidLand(Side attacker) {
    if (attacker == Side::Hero && lesson_ == Lesson::FirstBlow) offerCombo(Lesson::FirstCombo, kTextCombo, 0.3f);
    if (attacker == Side::Enemy && lesson_ == Lesson::Defend) {
        ++missedGuards_;
        // The lesson is shown again after 1 s. If the player presses the guard button before that,
        // proceed() in pressDefend() cancels the repeat.
        passLesson(1, &TutLayer::tutDefAttack);
        lesson_ = Lesson::Defend;  // The player need not wait for the hand to try again.
    }
}

// The delay lets the blow play on before the stage stops: 0.3 s from the first blow's hit, 0.5 s
// from the second blow's press.
void TutLayer::offerCombo(Lesson lesson, std::string_view text, float freezeDelay) {
    lesson_ = lesson;
    hud()->hideButton(HudButtonTag::Fight);
    hud()->offer(HudButtonTag::Combo, besideFightButton(*hud()));
    say(text);
    freezeAfter(freezeDelay);
}

void TutLayer::pressCombo() {
    // Has to be read before passLesson(), which resets lesson_ to None; read later, the first
    // combo would pass for the second.
    const bool first = lesson_ == Lesson::FirstCombo;
    passLesson(2.5f, first ? &TutLayer::tutDefAttack : &TutLayer::tutKameNho);
    startSpecialCombo(Side::Hero, first ? 1 : 2);
    if (first) after(1.1f, [this] { bossStartGame(kSparringDistance); });
}

// Runs again after each blow that gets past the guard, until blowWasBlocked() passes the lesson.
void TutLayer::tutDefAttack() {
    lesson_ = Lesson::Defend;
    boss()->checkHuongKame();
    hud()->openWindow(HudButtonTag::Defend);
    hud()->pointAt(HudButtonTag::Defend);
    say(kTextDefend);
    freezeAfter(0.3f);
}

void TutLayer::pressDefend() {
    proceed();
    hud()->hideHand();
    startGuard();
    // The blow comes 0.3 s after the press, so a short tap can drop the guard before it. Each
    // press sets its own timer, and the check discards an attack that falls due once the lesson
    // has passed.
    after(0.3f, [this] {
        if (lesson_ == Lesson::Defend) bossAttackThuong();
    });
}

void TutLayer::blowWasBlocked(Side) {
    if (lesson_ != Lesson::Defend) return;
    hud()->hideButton(HudButtonTag::Defend);
    passLesson(1, &TutLayer::tutFightAgain);
}

void TutLayer::tutFightAgain() {
    // The guard may still be up here: after two blows taken, letting go of the button during the
    // lesson did not end it.
    disableDefendHero();
    after(0.4f, [this] {
        lesson_ = Lesson::FightAgain;
        hud()->pointAt(HudButtonTag::Fight);
        say(kTextFightAgain);
    });
    // Counted from the start of this step, so the stage stops 0.2 s after the lesson and its text
    // appear.
    freezeAfter(0.6f);
}

void TutLayer::tutKameNho() {
    // A combo that went wrong may have left the enemy nearer than a shot appears, and the pad is gone.
    if (std::abs(boss()->x() - hero()->x()) < units(kShortestShot).x) {
        bossStartGame(kShootingDistance);
        // Tries again once the 1 s run is over. The enemy then stands about 200 units away, beyond
        // the limit of 60, so the second call goes on to the lesson.
        passLesson(1.1f, &TutLayer::tutKameNho);
        return;
    }
    lesson_ = Lesson::SmallShot;
    hud()->offer(HudButtonTag::KameNho, besideFightButton(*hud()));
    say(kTextSmallSkill);
    freezeAfter(0.2f);
}

void TutLayer::smallShotDidHit() {
    if (lesson_ != Lesson::SmallShot) return;
    hud()->putAway(HudButtonTag::KameNho);
    passLesson(1, &TutLayer::tutLuyenLuc);
}

void TutLayer::tutLuyenLuc() {
    lesson_ = Lesson::KiCharge;
    hud()->offer(HudButtonTag::LuyenKi, {hud()->button(HudButtonTag::Fight)->x() - units(60).x, units(100).y});
    say(kTextKiCharge);
    freezeAfter(0.2f);
}

// However briefly the player charged, the first skill must be affordable now.
void TutLayer::tutKameMenu() {
    lesson_ = Lesson::SkillMenu;
    hero()->idle();
    addMp(Side::Hero, hero()->stats().bootKi);
    // Asked for after the first gift, so that it covers what is still lacking. The result is a
    // percentage of the cost; skill 1 here is skills[0] there.
    addMp(Side::Hero, hud()->missingForSkill(1) / 100 * hero()->stats().skills[0].manaCost);
    hud()->offer(HudButtonTag::SkillMenu, {director().visibleSize().width - units(52).x, units(120).y});
    say(kTextOpenSkill);
    freezeAfter(0.2f);
}

// Comes 0.1 s after the menu button is let go. Until lesson_ is Skill, a press on the first skill
// does nothing.
void TutLayer::tutKame1() {
    lesson_ = Lesson::Skill;
    hud()->pointAt(HudButtonTag::Skill1);
    freezeAfter(0.2f);
}

void TutLayer::tutFinish() {
    say(kTextFinish);
    // goHome() waits another second, so the map opens about 3.5 s after this text.
    after(2.5f, [this] { goHome(); });
}

}  // namespace qv
