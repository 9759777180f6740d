// The fighter of a one-against-one battle, the player's and the enemy alike.
//
// Its owner adds it and its attachments() to a layer, calls setDelegate() and setOpponent(), and each frame calls
// update() and then places it: setGroundPosition(motion().desiredPosition), and the sprite motion().jumpHeight above
// that. Delayed
// steps are actions of the fighter itself, so whatever stops its actions cancels them. A call in a state that does not
// accept it does nothing.
#pragma once

#include <algorithm>
#include <array>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "battle/fighter/action_state.h"
#include "battle/fighter/asset_table.h"
#include "battle/fighter/fighter_parts.h"
#include "battle/fighter/hero_delegate.h"
#include "battle/fighter/hero_stats.h"
#include "battle/waves/ball.h"
#include "battle/waves/beam.h"
#include "battle/waves/kame_nho.h"
#include "engine/sprite.h"

namespace qv {

class DamageNumber;

// In battle units: multiply by the battle's factors.
inline constexpr float kFighterScale = 0.42f;
inline constexpr float kGroundLane = 60;
inline constexpr float kUpperLane = 160;

inline constexpr float kKameChargeSeconds = 1.9f;

struct HeroHealth {
    float hitPoints = 0;  // May fall below 0 until the fighter lands.
    float maxHitPoints = 0;
    float hpPercent = 100;  // As of the last setHpProgress().
    float mpPercent = 0;    // The owner's copy of the energy bar.
    // The damage that it can take while already hurt before it is knocked out. Refills in five seconds.
    float hurtTolerance = 0;
    float hurtLimit = 0;
};

struct HeroMotion {
    Vec2 velocity;
    Vec2 desiredPosition;  // Where this frame wants the foot point.
    Vec2 groundPosition;   // The foot point.
    float jumpVelocity = 0;
    float jumpHeight = 0;  // Above the foot point, during a knock-out.
};

struct HeroChain {
    int chainCombo = 0;  // The number of the last blow, 1 to 5; 0 when no chain runs.
    bool dHit = false;   // A blow of this chain has connected.
    float chainWindow = 0;
    bool secondSet = false;  // The two sets of five blows take turns.
    float attackCooldown = 0;
    int hitCombo = 0;  // For the hit counter.
    float hitCounterWindow = 0;
};

struct HeroFlags {
    bool activeCombo = false;  // Set by a skill's charge, cleared by the owner.
    bool isCombo = false;      // A special combo is running.
    bool notKnock = false;     // The fighter waits in GetUp for the owner to run recoverAction.
    bool heroCounter = false;  // It answers the opponent's third skill with its own.
};

// Built once. Each plays once: whoever wants a loop wraps it.
struct HeroActions {
    ActionPtr idleAction, flyAction, walkAction, runAction, defendAction, jumpFallAction, jumpLandAction;
    ActionPtr hurtAction, hurtCbAction, knockedOutAction, recoverAction, dieAction;
    ActionPtr luyenLucAction;  // A second of the power-up pose, then idle().
    ActionPtr luyenSp;         // The same pose, held.
    ActionPtr kameLuyenAction, kameLuyenAction12, kameLuyenAction2, kameLuyenActionNho;
    ActionPtr kameAttackAction, kameAttackAction12, kameAttackAction2, kameAttackActionNho;
    ActionPtr runAttackAction, damNgangAction, damLenAction, damXuongAction, daNgangAction, daLenAction, daXuongAction;
    ActionPtr combat1Action, combat1aAction, combat2Action, combat3Action, combat5Action, combat6Action, combat7Action,
        combat8Action, combat9Action, attackAction;
};

class Hero : public Sprite {
public:
    // The player's fighter is the hero that was picked last; the enemy is chosen by `mode`. Null when its rows cannot
    // be read. It shows no frame, and is neither scaled nor placed, until its owner sees to that.
    static Hero* initWithHeroType(bool isEnemy, HeroClass heroClass, GameMode mode);
    Hero(Contender contender, bool isEnemy, HeroClass form);

    // Shadow, auras and waves, which go beside the fighter in its layer.
    std::array<Node*, 7> attachments() const;
    // The id of the form, such as "GokuOzt2".
    std::string profile() const { return std::string(assets_.id); }
    // What the names of its frames begin with.
    std::string avString() const { return std::string(assets_.framePrefix); }
    bool isPlayer() const { return isPlayer_; }

    // Multiplies the stats, on top of earlier calls, and restores full health.
    void setStatHero(float factor);
    void setHpProgress();
    // Called by the owner, never by the engine.
    void update(float seconds) override;
    // Reports the hit frames of an attack to the delegate.
    void setSpriteFrame(const SpriteFrame* frame) override;

    // Poses.
    void idle();
    // Like idle(), but also starts the loop of a fighter that is already Idle.
    void restartIdle();
    void defendAttack();

    // Movement. A direction is a unit step such as (1, 0).
    void walkWithDirection(Vec2 direction);
    void runWithDirection(Vec2 direction);
    void moveWithDirection(Vec2 direction);
    // The caller places the fighter at `from`.
    void enterFromWithDuration(Vec2 from, Vec2 to, float seconds);
    void flyStand();
    void downStand();
    // Stores the foot point, and moves the shadow and the visible auras there.
    void setGroundPosition(Vec2 point);
    // Whether the fighter is on the lane at height `laneY`, in points.
    bool checkVitri(float laneY) const;

    // Facing and after-images.
    // +1 or -1, by the sign of the x scale.
    int facing() const { return scaleX() < 0 ? -1 : 1; }
    // Turns the fighter and its waves to the opponent, at normal size. With no opponent it keeps its facing.
    void checkHuongKame();
    void shadowMotion(float stepSeconds);
    // Undoes shadowMotion(), and idles.
    void endShadowMotion();

    // Blows. The x of `direction` sets the step forward.
    void attack(Vec2 direction);
    void comboSP1();
    void comboSP2();
    void comboSP3();
    void comboSP4();
    // Applies the blow that this fighter is dealing, and returns whether it did damage. `number` may be null.
    bool checkSpriteAttack(Hero* target, DamageNumber* number);

    // Taking hits. The caller has already taken the defence off `amount`.
    void hurtWithDamage(float amount, float push, Vec2 direction);
    void knockoutWithDamage(float amount, Vec2 direction);
    enum class Lift { High, Low };
    void hurtComboWithDamage(float amount, Lift lift, Vec2 direction);
    void die();

    // Energy. The three skills fire by themselves after 1.9 s.
    void luyenKame();
    void luyenKame12();
    void luyenKame2();
    // The second skill's lead-in: a teleport beside the opponent, and luyenKame2() after a second.
    void moveToKameSpecial();
    // The caller shows skillKameNho first. The charge is held until kameAttackNho().
    void luyenKameNho();
    void kameAttackNho();
    // A ki charge that ends after a second.
    void luyenLuc();
    // A ki charge that is held until idle().
    void luyenLucHero();
    void soundHeroLuyen() const { say(Voice::LuyenLuc); }
    void soundChangeForm() const { say(Voice::LuyenLuc); }

    // What the fighter is, and where.
    ActionState state() const { return actionState_; }
    const HeroStats& stats() const { return stats_; }
    // What it deals before the target's defence.
    const HeroDamage& damage() const { return damage_; }
    const HeroHealth& health() const { return health_; }
    const HeroMotion& motion() const { return motion_; }
    const HeroChain& chain() const { return chain_; }
    const HeroFlags& flags() const { return flags_; }
    // The x scale without the battle's factor: negative when facing left, and 0 while an opponent's combo holds it.
    float directionX() const { return directionX_; }
    Hero* opponent() const { return targetActor_; }
    // In points: the unit of steps and pushes in melee, and how far apart in height fighters still count as level.
    float attackForce() const { return attackForce_; }
    float laneTolerance() const { return laneTolerance_; }

    // Its pieces in the layer: the shadow, and the four waves, which keep their own state.
    Sprite* shadow() const { return shadow_; }
    Kame1* skillKame1() const { return skillKame1_; }
    Kame12* skillKame12() const { return skillKame12_; }
    Kame2* skillKame2() const { return skillKame2_; }
    KameNho* skillKameNho() const { return skillKameNho_; }

    // What its owner tells it.
    void setDelegate(HeroDelegate* delegate) { delegate_ = delegate; }
    void setOpponent(Hero* opponent) { targetActor_ = opponent; }
    // Where the owner places the foot point this frame.
    void setDesiredPosition(Vec2 point) { motion_.desiredPosition = point; }
    // At once, on its lane: sprite, foot point and the place of this frame.
    void putAt(Vec2 place);
    // Ends a knock-out's height above the foot point.
    void dropToFootPoint() { motion_.jumpHeight = 0; }
    // The owner's copy of the energy bar.
    void setMpPercent(float percent) { health_.mpPercent = percent; }
    // Keeps `percent` of the hit points.
    void keepHealthShare(float percent) { health_.hitPoints *= percent / 100; }
    // Leaves at least one hit point, so that the fighter cannot fall for good.
    void spareLastHitPoint() { health_.hitPoints = std::max(health_.hitPoints, 1.0f); }
    // The number of the last blow of the chain, which chooses the special combo.
    void setChainCombo(int number) { chain_.chainCombo = number; }
    void clearActiveCombo() { flags_.activeCombo = false; }
    // Whether it answers the opponent's third skill with its own; takeCounter() also clears that.
    void armCounter(bool answers) { flags_.heroCounter = answers; }
    bool takeCounter() { return std::exchange(flags_.heroCounter, false); }
    // While held down the fighter waits in GetUp until getUpNow().
    void holdDown(bool held) { flags_.notKnock = held; }
    void setSmallShotDamage(float amount) { damage_.kameNhoAttackDamage = amount; }
    void showShadow(bool shown) { shadow_->setVisible(shown); }

    // The charge aura, which the owner stages in skills and transformations.
    void showChargeAura(bool shown) { luyen_->setVisible(shown); }
    void showChargeAuraAt(Vec2 point);
    // Back to the fighter's own size.
    void fitChargeAura() { luyen_->setScale(scale()); }
    void growChargeAura(float seconds, Vec2 size);

    // Staged poses, which leave the state as it is unless they say so.
    // A second of the power-up pose, then idle().
    void burstPose();
    // The power-up pose, held.
    void holdPowerPose();
    // The held power-up pose, in the air: the fighter is in Fly.
    void hoverInPowerPose();
    // The run's frames in Enter, while the owner moves the fighter; what stops its actions ends them.
    void startRunningIn();
    // Gets up now, after a fall that was held down.
    void getUpNow();

private:
    friend struct HeroProbe;  // The tests' way to set up a state.
    using Stage = void (Hero::*)();

    // hero.cpp
    void createAurasAndShadow();
    void createWaves();
    std::array<Wave*, 4> waves() const;
    void countDownWindows(float seconds);
    void start(ActionState state, const ActionPtr& action);
    void startStanding(ActionState state, const ActionPtr& action);
    ActionPtr call(Stage stage);
    void schedule(float seconds, Stage stage);
    void say(Voice voice) const;
    void shout(Voice voice) const;

    // hero_animations.cpp
    // Each builder makes one of `actions`; the init ones make several.
    void initAction();
    void setFly();
    void setDefend();
    void setIdle();
    void setWalk();
    void setRun();
    void setHurt();
    void setHurtCb();
    void setKnock();
    void setDie();
    void setRecover();
    void setJumpFall();
    void setJumpLand();
    void setRunAtt();
    void initChainHits();
    void setDaLen();
    void setDamXuong();
    void setDaXuong();
    void setLuyenLuc();
    void setLuyenSp();
    void setKameAtt();
    void setKameLuyen();
    void initSkillWaves();
    void setKameAttNho();
    void setKameLuyenNho();
    void initCombats();
    void setAttAction();
    ActionPtr frames(std::string_view word, int first, int count, float delay) const;
    ActionPtr chainHit(std::string_view word);
    ActionPtr charge(Stage showBall, int pose);
    ActionPtr release(Stage launch, int pose, Stage rest);
    ActionPtr thenIdle(ActionPtr action);
    void setLandingDisplayFrame();

    // hero_movement.cpp
    void update1(float seconds);
    void travel(float seconds);
    void followSprite();
    void fall(float seconds);
    void slide(float seconds);
    void flipSpriteForVelocity(Vec2 velocity);
    void face(int side);
    Vec2 scaleOf(float width, float height) const;
    bool isOnGround() const { return checkVitri(kGroundLane * sy); }
    void vanish();
    void changeLane(float lane);
    void moveToLane(float lane);
    void endMotionShadowCombo();
    void moveSpecial();
    void becomePower();

    // hero_hits.cpp
    bool staggerIntoKnockout(float amount, Vec2 direction);
    void throwBack(float amount, Vec2 direction);
    void collapseIfSpent();
    void checkFailCombo();
    void checkFailCombo3();
    void stopMoving();
    void recover();
    void getUp();
    void jumpLand();

    // hero_melee.cpp
    void randomAtackFirst(Vec2 direction);
    void strike(ActionState state, float atX, const ActionPtr& action, Voice voice);
    void runAttack();
    void applyBlow(Hero* target, float amount);

    // hero_combos.cpp
    struct Hop;
    bool canStartCombo() const;
    bool isOpponentIn(ActionState state) const;
    float besideOpponent() const;
    const ActionPtr& byVariant(const ActionPtr& first, const ActionPtr& other) const;
    bool hop(const Hop& plan);
    void reappear(float seconds, Stage nextStrike);
    bool continuesCombo3();
    void motionActionSp();
    void comboSP2End();
    void attackCbSp2();
    void comboSP3Begin();
    void attackCbSp3();
    void attackCbSp3p1();
    void attackCbSp3p2();
    void goAttackSp3();
    void attackCbSp3End();
    void comboSP4Begin();
    void comboSP4p2();
    void comboSP4p2End();
    void actionSP4();

    // hero_energy.cpp
    bool startCharge(ActionState state, const ActionPtr& action);
    bool startKiCharge(const ActionPtr& action);
    void fire(ActionState state, const ActionPtr& action);
    void setLuyenPostion(float height);
    ChargePoints checkCauKame() const;
    void showBeamCharge(Beam* beam, Vec2 ballScale, float lift);
    Vec2 smallShotHand() const;
    void moveCauKame();
    void moveCauKameB();
    void moveCauKame2();
    void moveCauKameNho();
    void kameAttack();
    void kameAttackB();
    void kameAttack2();
    void beginKameAttack();
    void beginKameAttackB();
    void beginKameAttack2();
    void beginKameAttackNho();
    void idleKameNho();
    void endKameAttack();
    void checkEndKameNho();
    void dropAbandonedCharges();
    void moveWaves();
    void moveBall();

    // The battle's factors, and two distances in points that follow from them.
    const float sx;
    const float sy;
    const float attackForce_ = 10 * sx;
    const float laneTolerance_ = 10 * sx;
    // In points and seconds. Heights too go by the horizontal factor.
    const float walkSpeed_ = 200 * sx;
    const float runSpeed_ = 300 * sx;
    const float gravity_ = 1000 * sx;
    const float jumpForce_ = 340 * sx;

    const FighterAssets assets_;
    const bool isPlayer_;

    HeroDelegate* delegate_ = nullptr;
    WeakRef<Hero> targetActor_;
    ActionState actionState_ = ActionState::None;
    float directionX_ = kFighterScale;  // Negative when facing left.

    HeroStats stats_;
    HeroDamage damage_;
    HeroHealth health_;
    HeroMotion motion_;
    HeroChain chain_;
    HeroFlags flags_;
    HeroActions actions_;

    Ref<Sprite> shadow_;
    Ref<Sprite> luaLuc_;  // The power aura.
    Ref<Sprite> luyen_;   // The charge aura.
    Ref<Kame1> skillKame1_;
    Ref<Kame12> skillKame12_;
    Ref<Kame2> skillKame2_;
    Ref<KameNho> skillKameNho_;

    std::vector<const SpriteFrame*> hitFrames_;
    int comboVariant_ = 1;
    bool blurred_ = false;  // By shadowMotion().
    // Where the ki ball flies to, or where the small shot's range counts from.
    Vec2 kame2TargetHero_;
};

}  // namespace qv
