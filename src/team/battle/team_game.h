// The team battle. It plays by itself: TeamMatch decides each step, and this screen shows it and waits for it to end.
//
// Whatever leads to the next step is an action of this layer, so that Skip ends the battle by stopping those.
#pragma once

#include "common/screen.h"
#include "team/battle/clash_beams.h"
#include "team/battle/team_match.h"
#include "team/battle/team_stage.h"
#include "team/fighter/character.h"

namespace qv {

class TeamGame : public Screen {
public:
    static Scene* createScene() { return sceneWith<TeamGame>(); }
    TeamGame();

    void onEnter() override;
    void update(float seconds) override;

    const TeamMatch& match() const { return match_; }

private:
    using Step = void (TeamGame::*)();

    // Every fighter of the match is a figure on this layer.
    static Character* figure(Combatant* fighter) { return static_cast<Character*>(fighter); }
    Character* lead(Side side) const { return figure(match_.team(side).front()); }
    void next(float seconds, Step step);

    // team_game.cpp: the start and the end.
    // False, with no fighter made, when any of the battle's rows cannot be read.
    bool GetData();
    void InitHero(Side side, Combatant fighter);
    void BeforGameStart();
    void CheckClassHeros(int firstSlot);
    void transform(int slot, HeroClass form);
    void StarGame();
    // Back to a menu before the battle has begun, which owes no key.
    void leaveUnfought(void (*openNextScreen)());
    void SkipClick();
    void saveResult();
    void MoveSceneVictory();
    void onBackKey() override;

    // team_game_rounds.cpp: rounds one and two.
    void playRound();
    void DoAction(const TeamMatch::Turn& turn);
    void ActionAtack(Character* attacker, const TeamMatch::Hit& hit);
    void ActionsKame(Character* attacker, Skill skill, const TeamMatch::Hit& hit);
    void ActionsKame2(Character* attacker, const std::vector<TeamMatch::Hit>& hits);
    void stageSkill(const Character& attacker, Skill skill);
    void changeRound();
    void ClearHeroDieEffect();
    void GetNewData();
    void MoveHeroToNewPostion();

    // team_game_clash.cpp: round three.
    void Round3();
    void EffectRound3();
    void SetNextRound3();
    void sweepAway(Side loser);
    void EndRound3(Side loser);

    TeamStage stage_;
    MenuItem* skipButton_;
    bool maySkip_ = false;
    bool keyOwed_ = false;            // From the first round until the result, which pays it, is stored.
    BySide<TeamMatch::Team> lineUp_;  // Until the match begins.
    TeamMatch match_;
    ClashBeams* clashBeams_ = nullptr;
};

}  // namespace qv
