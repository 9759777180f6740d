// Rounds one and two as they are shown: one turn after another, and the closing of ranks between rounds.
#include "team/battle/team_game.h"
#include "team/battle/team_layout.h"

namespace qv {
namespace {

// In seconds from the start of a turn.
struct TurnTimes {
    // When the damage shows on the defender.
    float impact;
    // When playRound is called for the next turn.
    float end;
};

constexpr TurnTimes kStrike{0.45f, 1.5f};
constexpr TurnTimes kBeam{3.1f, 5.3f};
constexpr TurnTimes kBall{3.5f, 5.5f};
constexpr float kPassedTurnSeconds = 0.3f;
// Shorter than the end of both kBeam and kBall, so the band goes before the next turn can open
// another.
constexpr float kSkillBandSeconds = 4.45f;

// The fall is an action of the defender, not of the layer, and starts at the same delay as the
// health effect.
void knockDown(Character* defender, int damage, float delay) {
    defender->ActionHpEffect(damage, delay);
    defender->runAction(act::after(delay, [defender] { defender->KnocDownAction(); }));
}

}  // namespace

// The hub of rounds one and two: each turn and each change of round schedules a return here. The
// order of the tests matters. A decided match ends before anything else is asked of it, round
// three leaves this loop for its own, and a new turn is drawn only if finishRound has not just
// closed the round.
void TeamGame::playRound() {
    if (match_.result()) {
        saveResult();
        MoveSceneVictory();
    } else if (match_.round() == Round::Three) {
        Round3();
    } else if (match_.finishRound()) {
        changeRound();
    } else {
        DoAction(match_.ActionRound());
    }
}

void TeamGame::DoAction(const TeamMatch::Turn& turn) {
    // Tested first because the branches below read the first hit. A turn without hits only costs a
    // short pause.
    if (turn.hits.empty())
        next(kPassedTurnSeconds, &TeamGame::playRound);
    else if (!turn.skill)
        ActionAtack(figure(turn.attacker), turn.hits.front());
    else if (turn.skill == Skill::Second)
        ActionsKame2(figure(turn.attacker), turn.hits);
    else
        ActionsKame(figure(turn.attacker), *turn.skill, turn.hits.front());
}

void TeamGame::ActionAtack(Character* attacker, const TeamMatch::Hit& hit) {
    Character* defender = figure(hit.target);
    defender->ActionHpEffect(hit.damage, kStrike.impact);
    attacker->ActtackActions(defender->position());
    after(kStrike.impact, [this, defender] { stage_.RunHitEffect(defender->position() + layout::scaled({0, 70})); });
    // Chosen as the turn is staged, then played at 0.5 s, just after the impact at 0.45 s.
    const auto reaction = defender->CheckHeroDie() ? &Character::KnocDownAction : &Character::HurtAction;
    defender->runAction(act::after(0.5f, [defender, reaction] { (defender->*reaction)(); }));
    next(kStrike.end, &TeamGame::playRound);
}

// The first and the third skill.
void TeamGame::ActionsKame(Character* attacker, Skill skill, const TeamMatch::Hit& hit) {
    stageSkill(*attacker, skill);
    if (skill == Skill::First)
        attacker->ActionKame1();
    else
        attacker->ActionKame3();

    Character* defender = figure(hit.target);
    knockDown(defender, hit.damage, kBeam.impact);
    after(kBeam.impact, [this, defender] { stage_.ShowHitKameEffect(defender->position() + layout::scaled({0, 30})); });
    // A survivor of the third skill gets up 1.5 s after the impact, 0.7 s before the next turn.
    if (skill == Skill::Third && !defender->CheckHeroDie()) after(4.6f, [defender] { defender->GetupAction(); });
    next(kBeam.end, &TeamGame::playRound);
}

void TeamGame::ActionsKame2(Character* attacker, const std::vector<TeamMatch::Hit>& hits) {
    stageSkill(*attacker, Skill::Second);
    attacker->ActionKame2();
    for (const TeamMatch::Hit& hit : hits)
        knockDown(figure(hit.target), hit.damage, kBall.impact);
    // The ball bursts once, at a point that depends only on the attacker's facing, however many
    // defenders it knocks down.
    after(kBall.impact, [this, attacker] { stage_.ShowHitKame2Effect(ballTarget(attacker->facing())); });
    next(kBall.end, &TeamGame::playRound);
}

void TeamGame::stageSkill(const Character& attacker, Skill skill) {
    stage_.showSkill(attacker.skill(skill)->SkillName, attacker.position(), attacker.facing());
    after(kSkillBandSeconds, [this] { stage_.ShowEffectKame(false); });
}

// The match has already moved on, so round() names the round about to start. With fallen fighters
// the change takes three steps, 0.8 + 0.3 + 3.8 = 4.9 s, before play resumes; without any, 2.2 s.
void TeamGame::changeRound() {
    stage_.setBanner(match_.round() == Round::Two ? "Round2Text.png" : "Round3Text.png");
    if (match_.CheckHeroInListDie()) {
        ClearHeroDieEffect();
        next(0.8f, &TeamGame::GetNewData);
    } else {
        stage_.RunStartRound(0);
        next(2.2f, &TeamGame::playRound);
    }
}

// Only plays the deaths. The fallen stay in the teams until GetNewData drops them, 0.8 s later.
void TeamGame::ClearHeroDieEffect() {
    for (Side side : kSides)
        for (Combatant* fighter : match_.team(side))
            if (fighter->CheckHeroDie()) figure(fighter)->DieAction();
}

// Dropping the fallen shifts the indexes of those behind them, which is why the move to new places
// follows.
void TeamGame::GetNewData() {
    for (Combatant* fighter : match_.dropFallen())
        figure(fighter)->removeWithPieces();
    next(0.3f, &TeamGame::MoveHeroToNewPostion);
}

void TeamGame::MoveHeroToNewPostion() {
    for (Side side : kSides) {
        for (int slot = 0; slot < std::ssize(match_.team(side)); ++slot) {
            Character* fighter = figure(match_.team(side)[slot]);
            const SlotPlaces& places = slotPlaces(side, slot);
            // The four run points of a side differ in x, so x alone tells whether a fighter
            // already stands in its slot. If a hero team of two loses its first, the other is now
            // slot 0 and moves from -280 to -200.
            if (fighter->x() == layout::at(places.runPoint).x) continue;
            fighter->MoveHero(layout::at(places.runPoint));
            fighter->display()->IconHeroMove(places.display, slot);
            fighter->drawAsSlot(slot);
        }
    }
    stage_.RunStartRound(1.4f);
    next(3.8f, &TeamGame::playRound);
}

}  // namespace qv
