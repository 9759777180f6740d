// What the real battle and the tutorial share: the stage with its two fighters, how their blows and waves land, the
// moves that both offer the player, and the locks and pauses round a special move. Whatever the two fighters do alike
// is written once, over a Side.
//
// A delayed step is an action of this layer, so it waits while the stage is paused.
#pragma once

#include <string_view>

#include "battle/fighter/hero.h"
#include "battle/hud/hud_layer.h"
#include "battle/stage/battle_sounds.h"
#include "battle/stage/camera.h"
#include "battle/stage/combo_images.h"
#include "battle/stage/hit_feedback.h"
#include "battle/stage/special_art.h"

namespace qv {

enum class BattleState {
    Intro,     // The help picture.
    Entering,  // The fighters run in.
    Fighting,
    Rage,  // A legend rises again.
    Over,  // Decided, or being left.
};

// The fight takes place this many battle units right of the origin, so that nobody ever reaches the stage's end.
inline constexpr float kStageMiddle = 1'000'000;

class BattleStage : public Layer, public ActionDPadDelegate, public ActionButtonDelegate, public HeroDelegate {
public:
    // Before the scene runs. The stage becomes the delegate of the HUD's controls.
    void setHud(HudLayer* hud);
    HudLayer* hud() const { return hud_; }
    Hero* fighter(Side side) const { return fighters_[side]; }
    Hero* hero() const { return fighters_.hero; }
    Hero* boss() const { return fighters_.enemy; }
    BattleState battleState() const { return battleState_; }
    bool areControlsLocked() const { return controlsLocked_; }
    bool isDark() const { return specialArt_.isDark(); }
    // The third skill has the screen: camera, round timer and the end of the round wait for it.
    bool isSpecialActive() const { return specialActive_; }

    // Each changes the side's bar and the fighter's copy of it.
    void addMp(Side side, float points);
    void spendMp(Side side, float points);
    void setMpPercentage(Side side, float percent);

    void onExit() override;
    bool actionSpriteDidAttack(Hero* attacker) override;
    void actionSpriteDidDie(Hero* fallen) override;
    void actionDPadTouchEnded(ActionDPad*) override;
    void actionButtonIsHeld(ActionButton* button) override;

protected:
    // Where the two kinds of battle differ in a value. Lengths are in battle units.
    struct Setup {
        GameMode mode;
        std::string_view background;
        bool musicOff;
        float enemyStart;  // Right of the player's.
        Vec2 titleBannerScale;
        float hitStopDelay;   // Into the first special combo.
        float heldKiDivisor;  // A frame of charging gains bootKi over this, times ki.
    };

    // The player fights as `duel.player` in each of its forms, against `duel.enemy`. Touches and the back key reach
    // onTouchBegan() and onKeyReleased() also while the stage is paused.
    BattleStage(const Setup& setup, Duel duel);

    GameMode mode() const { return setup_.mode; }
    // The layer that the camera moves, under both fighters: for the pieces of a battle that move with the field.
    Layer& stageLayer() const { return *stageLayer_; }
    void setBattleState(BattleState state) { battleState_ = state; }
    // The player's form, from 1: the controls come back with its transformation on offer.
    int formNumber() const { return formNumber_; }
    void setFormNumber(int form) { formNumber_ = form; }
    // The third skill takes the screen until resetAfterSpecial().
    void setSpecialActive() { specialActive_ = true; }
    void playSound(std::string_view effect) const { sounds_.play(effect); }

    // The staging of a special move.
    void enableBgSpecial(Vec2 point, float stretch = 1) { specialArt_.enableBgSpecial(point, stretch); }
    void moveAvA(Side side, const Hero& fighter) { specialArt_.moveAvA(side, fighter); }
    void hidePose(Side side) { specialArt_.hidePose(side); }
    void trungDonKame(WaveKind kind, float damage, Vec2 point) { feedback_.trungDonKame(kind, damage, point); }

    // The images of the player's chain of blows. strike() and enableButton() arm them, disableButton() disarms them.
    bool isComboImageArmed() const { return comboImageArmed_; }
    void disarmComboImage() { comboImageArmed_ = false; }
    void showChainImage(int blows) { comboImages_.showChain(blows); }
    bool isChainImageShown() const { return comboImages_.isShown(); }
    void resetChainImage() { comboImages_.reset(); }

    // Fighters and intro (battle_stage.cpp).
    // Replaces the player's fighter.
    void intHeroWithClass(HeroClass form, Vec2 position);
    // Multiplies the fighter's stats, which restores its health, and empties its energy bar.
    void empower(Side side, float factor);
    // Shows the help picture for `seconds`, then the stage, and calls loadingDone().
    void initloading(float seconds);
    virtual void loadingDone() = 0;
    // To `distance` right of where the player started.
    void runIn(Side side, float distance);
    // Stops the music and the stage, and calls `openNextScreen`.
    void leave(void (*openNextScreen)());

    // The frame. After each fighter's own update(): places it, and lets the opponent's waves meet it.
    void updatePositionHero() { updatePosition(Side::Hero); }
    void updatePositionBoss() { updatePosition(Side::Enemy); }
    void updateView(float seconds);
    void setViewpointCenter(Vec2 point);

    // Time, locks and pauses.
    ActionPtr after(float seconds, Callback step);
    // Like after(), but dropped if another special move begins first: that one then tidies up.
    void afterInSpecial(float seconds, Callback step);
    // Locks the controls, and sorts the fighters for a special move of `performer`.
    void beginSpecial(Side performer);
    void resetAfterSpecial();
    void disableButton();
    void enableButton();
    virtual void controlsDidLock() = 0;
    virtual void controlsDidUnlock() = 0;
    void disableDefendHero();
    // Until resumeAction(). The HUD goes on.
    void pauseActionAllAction();
    void pauseActionAllActionWithout(Side performer, float seconds);
    void pauseActionAllActionWithoutHero(float seconds) { pauseActionAllActionWithout(Side::Hero, seconds); }
    void pauseActionAllActionWithoutBoss(float seconds) { pauseActionAllActionWithout(Side::Enemy, seconds); }
    void resumeAction();

    // Hits (battle_stage_hits.cpp).
    void showHealth(Side side);
    virtual void blowWasBlocked(Side attacker) = 0;
    virtual void blowDidLand(Side /*attacker*/) {}
    virtual float smallShotDamage(const Hero& shooter) const { return shooter.damage().kameNhoAttackDamage; }
    virtual void smallShotDidHit() {}

    // Moves (battle_stage_moves.cpp).
    static bool isFree(const Hero* fighter);
    // Not while down, nor on the way to another lane, where the combo would leave it.
    static bool canStartCombo(const Hero* fighter);
    // Whether the fighters are far enough apart for a wave.
    bool hasRoomToShoot() const;
    bool canSteer() const;
    // Returns false if the player is in that lane already.
    bool changeLane(ActionDPadDirection upOrDown);
    void steer(ActionDPadDirection direction);
    void holdDirection(ActionDPadDirection direction);
    void checkInvisSkill();
    void strike();
    void bossAttackThuong();
    void startKiCharge();
    void startGuard();
    void endGuard();
    void startSmallShot(Side side);
    void releaseSmallShot();
    // `size` is the shot's scale in battle units, by which its damage grows too. Only while the fighter charges one.
    void fireSmallShot(Side side, float size, float bonus = 1);
    // `number` is 1 to 4.
    void startSpecialCombo(Side side, int number);
    // The first skill. The controls return `lockSeconds` after its pause.
    void castBeam(Side side, float lockSeconds);
    void haltIfMoving(Side side);
    void runTitleSkill(Side side, std::string_view title);

private:
    void initHero(Contender enemy);
    void addFighter(Side side, Hero* added, Vec2 position);
    void sendManaFigures(Side side);
    void updatePosition(Side side);
    void reorderActors();
    void reorderActorsSpecial(Side performer);
    void meetWaves(Side target);
    void meetSmallShot(Side attacker);
    void applyWave(Side attacker, WaveKind kind, float attackDamage, int direction);
    bool damageKame(const Hero& attacker, WaveKind kind, float damage, Hero& target, int direction);
    void blockBlow(Side attacker);
    void gainKi(float divisor);
    void growSmallShot();
    void resetComboBt();

    const Setup setup_;
    const Contender player_;  // Read once, so that a transformation reads nothing.
    Layer* const stageLayer_;
    const BySide<Layer*> fighterLayers_;
    BattleSounds sounds_;
    Camera camera_;
    SpecialArt specialArt_;
    HitFeedback feedback_;
    ComboImages comboImages_;

    HudLayer* hud_ = nullptr;
    BattleState battleState_ = BattleState::Intro;
    int formNumber_ = 1;
    bool specialActive_ = false;
    bool comboImageArmed_ = false;

    BySide<Ref<Hero>> fighters_;
    BySide<bool> hasFiredShot_;
    Node* listener_;
    int specialsBegun_ = 0;
    bool controlsLocked_ = false;
    ActionDPadDirection lastDirection_ = ActionDPadDirection::Centre;
    float doubleTapTimer_ = 0;
};

}  // namespace qv
