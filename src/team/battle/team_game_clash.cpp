// Round three as it is shown: the two leads' beams meet, and each exchange pushes the meeting point to its loser.
#include "engine/random.h"
#include "team/battle/team_game.h"
#include "team/battle/team_layout.h"

namespace qv {
namespace {

constexpr float kExchangeSeconds = 2.2f;
constexpr int kLeastPush = 100;
constexpr int kGreatestPush = 240;
constexpr float kSweepSeconds = 0.3f;
constexpr float kSweep = 3300;

void emptyDisplay(const Character& fallen, float delay, float stepSeconds) {
    fallen.display()->RunEffectHp(0, 0, delay);
    fallen.display()->HideIcon(stepSeconds);
}

}  // namespace

// The leads walk to their clash points while their team mates vanish towards them. The mates leave
// the picture here but stay in the match's teams.
void TeamGame::Round3() {
    for (Side side : kSides) {
        const Vec2 point = layout::at(clashPoint(side));
        lead(side)->MoveHero(point);
        after(0.6f, [this, side] { lead(side)->ActionRound3(); });
        for (Combatant* fighter : match_.team(side))
            if (fighter != lead(side)) figure(fighter)->vanishTowards(point);
    }
    const BySide<int> styles{lead(Side::Hero)->teamKame3()->GetKametype(),
                             lead(Side::Enemy)->teamKame3()->GetKametype()};
    clashBeams_ = addChild(ClashBeams::create(styles), kClashZ + 1);
    next(3.885f, &TeamGame::EffectRound3);
}

// The slide starts at 0.15 s and takes 0.5 s, so the beams have stood still for half a second when
// the first exchange comes at 1.15 s.
void TeamGame::EffectRound3() {
    stage_.openClashBand();
    clashBeams_->startFlash();
    after(0.15f, [this] { clashBeams_->slideIn(); });
    next(1.15f, &TeamGame::SetNextRound3);
}

// Calls itself again after each exchange until one yields a winner. That last exchange gets no
// ordinary push: the sweep takes its place.
void TeamGame::SetNextRound3() {
    const TeamMatch::Exchange exchange = match_.playExchange();
    if (const std::optional<Side> winner = match_.clashWinner()) return sweepAway(opponentOf(*winner));

    for (Combatant* fighter : exchange.fallen)
        emptyDisplay(*figure(fighter), 1, 0.3f);
    // The match gives the direction and chance the distance: a push of 1 with a draw of 150 moves
    // the meeting point 150 units to the right. The move lasts exactly until the next exchange, so
    // pushes never overlap.
    clashBeams_->push(static_cast<float>(exchange.push * randomInt(kLeastPush, kGreatestPush)), kExchangeSeconds);
    next(kExchangeSeconds, &TeamGame::SetNextRound3);
}

void TeamGame::sweepAway(Side loser) {
    // The sweep runs towards the loser's side: the enemy faces -1, which gives +3300, to the
    // right.
    const float sweep = -kSweep * facingOf(loser);
    lead(loser)->leaveClash();
    clashBeams_->push(sweep, kSweepSeconds);
    after(kSweepSeconds, [this, sweep] {
        clashBeams_->hideFlash();
        clashBeams_->push(sweep, kSweepSeconds);
    });
    // The second sweep ends at 0.6 s, so the band folds at 1 s over beams that have come to rest.
    after(kSweepSeconds + 0.7f, [this, loser] { stage_.foldClashBand([this, loser] { EndRound3(loser); }); });
}

void TeamGame::EndRound3(Side loser) {
    // The band's fold is no action of this layer, so a Skip may have ended the battle meanwhile.
    if (match_.result()) return;
    // Comes before saveResult, which reads the match's result; the check above has just found
    // none.
    match_.endClash();
    lead(opponentOf(loser))->leaveClash();
    Character* beaten = lead(loser);
    stage_.ShowHitKameEffect(beaten->position());
    emptyDisplay(*beaten, 0, 0.05f);
    beaten->runAction(act::after(0.2f, [beaten] { beaten->KnocDownAction(); }));
    saveResult();
    next(0.7f, &TeamGame::MoveSceneVictory);
}

}  // namespace qv
