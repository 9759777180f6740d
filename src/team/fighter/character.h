// The figure of a team fighter. It decides nothing: the battle starts one of its moves and waits a fixed time. Every
// move stops the one before. Points are on the screen.
//
// Its shadow, flame, waves, health display and hit number are not its children, but stand beside it on the battle's
// layer, so that they neither move nor fade with it.
#pragma once

#include "battle/fighter/beam_table.h"
#include "battle/fighter/fighter_parts.h"
#include "engine/actions.h"
#include "team/fighter/combatant.h"
#include "team/fighter/health_display.h"
#include "team/fighter/team_waves.h"

namespace qv {

// Where the second skill's ball lands when it is thrown towards `facing`.
Vec2 ballTarget(int facing);

class Character : public Sprite, public Combatant {
public:
    // One that starts right of the centre faces left. `fighter` already has the stats of `form`.
    static Character* createCharacter(Combatant fighter, Vec2 position, HeroClass form = HeroClass::Class1) {
        return make<Character>(std::move(fighter), position, form);
    }
    Character(Combatant fighter, Vec2 position, HeroClass form);

    // The figure with all its pieces. Higher slots draw in front.
    void addTo(Node& layer, int slot);
    void drawAsSlot(int slot);
    void removeWithPieces();

    // +1 for right, -1 for left.
    int facing() const { return facing_; }
    HealthDisplay* display() const { return display_; }
    const TeamKame3* teamKame3() const { return teamKame3_; }

    void update(float seconds) override;

    // character_actions.cpp. All but the falls end in IdleActions().

    void IdleActions();
    // The run onto the field, 0.8 s.
    void runWithDirection(Vec2 point);
    // 0.4 s.
    void MoveHero(Vec2 point);
    // As MoveHero(), fading away on the way.
    void vanishTowards(Vec2 point);
    // The power-up, 1.5 s.
    void LuyenLuc();
    // Runs up to `target`, strikes after 0.4 s, and is back after 1.33 s.
    void ActtackActions(Vec2 target);
    void HurtAction();
    // Gets up again after 1.45 s, unless it has fallen.
    void KnocDownAction();
    void GetupAction();
    // Fades away in 0.7 s. The health display stays.
    void DieAction();
    // Shows, after `delay`, damage that has been taken already.
    void ActionHpEffect(int damage, float delay);

    // character_skills.cpp.

    // The beam is fired after 3 s.
    void ActionKame1();
    // The ball lands amid the other team after 3.5 s.
    void ActionKame2();
    void ActionKame3();
    // Fires the third beam after 3.3 s, and holds it and the pose until leaveClash().
    void ActionRound3();
    void leaveClash();

private:
    using Step = void (Character::*)();

    void InitEffect();
    void HeroKameStyle();
    void SetInitAnimation();
    std::array<Node*, 8> nodes();
    ActionPtr frames(std::string_view word, int first, int count, float delay) const;
    ActionPtr call(Step step);
    // From the figure, in design units; x counts forwards.
    Vec2 ahead(Vec2 offset) const;
    void say(Voice voice) const;

    void play(ActionPtr action);
    void playThenIdle(ActionPtr action);
    void travel(Vec2 point, float seconds, ActionPtr stride);
    void RunHitText(int damage, float delay);
    void PlayPowerUpSounds();
    void showFlame();
    void powerUpThen(ActionPtr action);

    ActionPtr chargeAndFire(Step charge, Step fire);
    void LuyenCauKame1();
    void LuyenCauKame2();
    void LuyenCauKame3();
    ChargePoints checkCauKame() const;
    void chargeBeam(Beam& beam, float ballScale);
    void Kame1Action();
    void Kame2Action();
    void Kame3Action();
    void fireBeam(Beam& beam);
    void advanceBeam(Beam& beam, bool stopsAtCentre);
    void ShowRound3Flame();
    void SettleRound3Flame();

    FighterAssets assets_;
    const TeamBeams& beams_;
    int facing_;
    bool isRound3_ = false;

    Ref<Sprite> shadowSprite_;
    Ref<Sprite> flameSprite_;
    Ref<TeamKame1> teamKame1_;
    Ref<TeamKame2> teamKame2_;
    Ref<TeamKame3> teamKame3_;
    Ref<HealthDisplay> display_;
    Ref<Label> hitLabel_;

    struct {
        ActionPtr vongluc;  // The flame's loop.
        ActionPtr idle;
        ActionPtr run;
        ActionPtr hurt;
        ActionPtr knocDown;
        ActionPtr getup;
        ActionPtr luyenLuc;
    } animations_;
};

}  // namespace qv
