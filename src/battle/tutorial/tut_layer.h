// The scripted first battle. It has no timer, no result and an enemy that acts only on cue; one lesson after another
// shows a text, points a hand at a control, freezes the stage and waits for the player. It ends on the story map.
#pragma once

#include <string_view>

#include "battle/stage/battle_stage.h"
#include "common/text_bar.h"

namespace qv {

class TutLayer : public BattleStage {
public:
    // What the script waits for. Between two lessons it waits for nothing, and no button acts.
    enum class Lesson {
        None,
        Move,
        Fly,
        FirstBlow,
        FirstCombo,
        Defend,
        FightAgain,
        SecondBlow,
        SecondCombo,
        SmallShot,
        KiCharge,
        SkillMenu,
        Skill,
    };

    static TutLayer* create(Duel duel) { return make<TutLayer>(std::move(duel)); }
    explicit TutLayer(Duel duel);

    Lesson lesson() const { return lesson_; }

    void onEnter() override;
    void update(float seconds) override;
    bool onTouchBegan(const Touch& touch) override;
    void onKeyReleased(Key key) override;

    void actionDPadDidChangeDirection(ActionDPad*, ActionDPadDirection direction) override;
    void actionDPadIsHoldingDirection(ActionDPad*, ActionDPadDirection direction) override;
    void actionDPadTouchEnded(ActionDPad* pad) override;
    void actionButtonWasPressed(ActionButton* button) override;
    void actionButtonWasReleased(ActionButton* button) override;

private:
    using Step = void (TutLayer::*)();

    // The overlay and the ways out (tut_layer.cpp).
    void loadingDone() override;
    void controlsDidLock() override;
    void controlsDidUnlock() override {}
    float smallShotDamage(const Hero& shooter) const override { return repeatedShotDamage(shooter.damage()); }
    void say(std::string_view text);
    void freezeAfter(float seconds);
    // Wakes the stage, and cancels the freeze and the step that were still to come.
    void proceed();
    // Ends the lesson: the hand goes, and `next` follows.
    void passLesson(float seconds, Step next);
    void stopInput();
    void goHome();

    // The script (tut_layer_lessons.cpp).
    void battleBegin();
    void tutGoFly();
    void tutGoFight();
    void bossStartGame(float distance);
    void pressFight();
    void offerCombo(Lesson lesson, std::string_view text, float freezeDelay);
    void pressCombo();
    void tutDefAttack();
    void pressDefend();
    void blowWasBlocked(Side attacker) override;
    void blowDidLand(Side attacker) override;
    void tutFightAgain();
    void tutKameNho();
    void smallShotDidHit() override;
    void tutLuyenLuc();
    void tutKameMenu();
    void tutKame1();
    void tutFinish();

    TextBar bar_;  // Of the lessons' texts.
    Sprite* homeButton_;
    Sprite* skipButton_;

    Lesson lesson_ = Lesson::None;
    ActionPtr pendingFreeze_;
    ActionPtr pendingStep_;
    bool moveLesson_ = false;  // The pad walks. It goes on doing so until the next lesson begins.
    bool padWasUsed_ = false;  // As the running lesson asks.
    bool fightReady_ = true;
    int missedGuards_ = 0;
};

}  // namespace qv
