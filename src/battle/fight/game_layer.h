// The one-against-one battle of the story, the arena and the legends: a round of 99 seconds against an enemy that
// decides for itself, with skills, transformations and the beam struggle, from the intro to the stored result.
#pragma once

#include <array>

#include "battle/fight/enemy_rules.h"
#include "battle/fight/fight_rules.h"
#include "battle/fight/pause_menu.h"
#include "battle/fight/struggle.h"
#include "battle/stage/battle_stage.h"

namespace qv {

class GameLayer : public BattleStage {
public:
    // For the fight that the settings describe, with its fighters as they were read.
    static GameLayer* create(Duel duel) {
        const GameMode mode = saved::gameMode.get();
        return make<GameLayer>(mode, chosenFight(mode, duel.arenaStars), std::move(duel));
    }
    GameLayer(GameMode mode, const FightPlan& plan, Duel duel);

    void onEnterTransitionDidFinish() override;
    void update(float seconds) override;
    bool onTouchBegan(const Touch& touch) override;
    void onKeyReleased(Key key) override;

    void actionDPadDidChangeDirection(ActionDPad*, ActionDPadDirection direction) override;
    void actionDPadIsHoldingDirection(ActionDPad*, ActionDPadDirection direction) override;
    void actionButtonWasPressed(ActionButton* button) override;
    void actionButtonWasReleased(ActionButton* button) override;

    // The enemy's attacks. Each does nothing unless the enemy is free and the player is on its feet.
    void bossAttack();
    void bossSkillKameNho();
    void bossSkillKame1();
    void bossSkillKame2();
    void bossSkillKameSpecial();

    // While set, the enemy decides nothing.
    bool aiPaused = false;

private:
    // What the third skill's beam is doing, once the battle has taken it over from the fighter.
    enum class VsStep { None, ClosingIn, Struggle, Flying };

    struct Round {
        int roundTime = kRoundSeconds;
        float roundTimeAccum = 0;
        int rageLives = 0;
    };

    struct ThirdSkill {
        Side actor = Side::Hero;    // Who began it.
        Side shooter = Side::Hero;  // Whose beam goes through.
        VsStep vsStep = VsStep::None;
        BySide<Vec2> posBeforeSpecial;
    };

    struct EnemyMind {
        AIDecision decision = AIDecision::Attack;
        float decisionDuration = 0;  // Counts down only while the enemy could decide.
        float reactionTimer = 0;
        float defendCooldown = 0;
        int enemyKiChargeTime = 0;  // Ticks of the round timer for which a ki charge still pays.
        int blockedHits = 0;
        bool runningIn = false;
        bool dodgedKameNho = false;
        bool enemySkillRunning = false;
    };

    // The round (game_layer.cpp).
    void loadingDone() override;
    void battleBegin();
    void updateRoundTimer(float seconds);
    void updateEvent();
    void endRound(Verdict verdict);
    void checkStarWin();
    void gameOver();
    void winGame();
    void finishGame();
    void controlsDidLock() override;
    void controlsDidUnlock() override;
    void selectPause();
    void selectUnPause();
    void selectHelp();
    void goHome();

    // The player's controls (game_layer_input.cpp).
    void pressCombo();
    void pressSkill(HudButtonTag tag);
    void pressCounter();
    void releaseKiCharge(bool live);
    void checkComboImage();
    void showChainButton(int chainCombo);
    bool hasEnergyToDefend(float cost) const;
    void enableDefendHero(float cost);
    void enableDefendKame(float cost);
    void disableDefendKame();

    // Transformations and a legend's rage (game_layer_forms.cpp).
    void offerForms();
    void effectChangeForm(int form);
    void changeHeroForm();
    void bossRageSk();
    void effectBossRage();
    void beginBossRage();
    void setBossRageStat();
    void endBossRage();
    void gatherPower(Side side, float pauseSeconds);

    // The second and third skills (game_layer_skills.cpp).
    void castBall(Side side);
    void actionSkill2();
    void beginSkillAction(Side actor);
    void enableBgSpecialVS(const Hero& performer);
    // Spends the energy and stages the charge; the beam follows from kameSpecialActor() or kameSpecialDefender().
    void chargeThirdSkill(Side side);
    void kameSpecialActor() { fighter(thirdSkill_.actor)->luyenKame12(); }
    void kameSpecialDefender() { fighter(opponentOf(thirdSkill_.actor))->luyenKame12(); }
    void updateKameVS(float seconds);
    void watchWaves(Side side);
    void takeOverBeam(Side side);
    void notDefendSpecialKame(Side actor);
    void defenderCounterKame();
    void counterKameSpecial();
    void sendBeamThrough(Side shooter, float startBehind);
    void hitWithThirdSkill();
    void endVSKame();
    void standUpAfterSpecial(Side winner);
    void heroWin() { standUpAfterSpecial(Side::Hero); }
    void bossWin() { standUpAfterSpecial(Side::Enemy); }

    // What the enemy decides (game_layer_enemy_mind.cpp).
    void updateAI(float seconds);
    bool canBossReact() const;
    void reactToBeam();
    void reactToSmallShot();
    void continueRunningIn();
    void setRateDef();
    void decide(float seconds);
    Situation sizeUp() const;
    void checkDecision(AIDecision decision);
    void shootIfLevel();
    void approach();
    void reposition();
    void walkBesidePlayer(float distance);
    void luyenKi();
    void attackKame();
    void goDefendAttack();
    void dodge();
    void holdDecision(float shortest, float longest);
    bool areLevel() const { return isLevel(hero()->position(), boss()->position()); }
    float enemyEnergy() const { return boss()->health().mpPercent * boss()->stats().ki / 100; }

    // How it attacks (game_layer_enemy_attacks.cpp).
    bool mayBossAttack() const;
    void blowWasBlocked(Side attacker) override;
    void bossPhanDon();
    void startBossChain(int highestCombo);
    void bossCombo(int highestCombo);
    void bossKameNhoAttk();

    const Temperament& temperament_;
    Round round_;
    ThirdSkill thirdSkill_;
    EnemyMind mind_;
    std::array<bool, 5> formOffered_{};  // By transformation: once in the ki-charge place, never above it again.

    PauseMenu pauseMenu_;
    Label* roundTimeLabel_;
    SpecialBeam specialBeam_;
    Struggle struggle_;
};

}  // namespace qv
