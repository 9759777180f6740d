// The course of a team battle, without any node: turns, rounds, the final clash and the result. The screen plays it a
// step at a time and shows each step; Skip plays the rest of it at once.
//
// In rounds one and two the fighters of each slot strike each other in turn, six times. In round three the teams'
// strengths are spent against each other, from the back.
#pragma once

#include <optional>
#include <vector>

#include "common/side.h"
#include "team/fighter/combatant.h"

namespace qv {

enum class Round { One, Two, Three };

struct TeamResult {
    int stars = 0;

    bool isWin() const { return stars > 0; }
};

class TeamMatch {
public:
    // In slot order. The fighters must outlive their time in the match.
    using Team = std::vector<Combatant*>;

    struct Hit {
        Combatant* target;
        int damage;
    };

    struct Turn {
        Combatant* attacker;
        std::optional<Skill> skill;  // Without one it is a melee strike.
        std::vector<Hit> hits;       // None if either of the pair has fallen.
    };

    struct Exchange {
        Team fallen;
        int push;  // +1 if the player's side was the stronger, -1 if the enemy's, 0 for a tie.
    };

    TeamMatch() = default;
    // Neither team may be empty.
    explicit TeamMatch(BySide<Team> teams) : teams_(std::move(teams)) {}

    const Team& team(Side side) const { return teams_[side]; }
    Round round() const { return round_; }
    // Nothing while the battle is open.
    std::optional<TeamResult> result() const;
    // Whether the other team has no fighter standing. Either holds for an empty team.
    bool CheckIsHeroWin() const { return isWipedOut(Side::Enemy); }
    bool CheckIsEnemyWin() const { return isWipedOut(Side::Hero); }

    // Rounds one and two.

    // Moves on to the next round, and returns true, if this one has had all its turns.
    bool finishRound();
    // The damage is taken at once.
    Turn ActionRound();
    bool CheckHeroInListDie() const;
    // Between rounds: takes the fallen out, so that the others move up, and returns them.
    Team dropFallen();

    // Round three.

    // Sets the two fighters at the back against each other. The weaker leaves its team, or decides the clash if it is
    // the last; the stronger carries what it has left into the next exchange.
    Exchange playExchange();
    std::optional<Side> clashWinner() const { return clashWinner_; }
    // Makes a decided clash the result.
    void endClash();

    // Plays whatever is left. The clash, unless it is decided, becomes a comparison of the teams' strengths.
    TeamResult skipToEnd();

private:
    // Draws the attack and deals its damage, with nothing shown.
    static Turn SkipAction(Combatant* attacker, Combatant* defender, const Team& opponents);
    int pairs() const;
    bool isWipedOut(Side side) const;
    float strengthLeft(Side side, const Combatant* fighter) const;
    float teamStrength(Side side) const;
    TeamResult winFor(Side side) const;

    BySide<Team> teams_;
    Round round_ = Round::One;
    int phase_ = 0;      // How often each pair has acted in this round.
    int turnIndex_ = 0;  // The slot that acts next.
    // What the winner of the last exchange has left: above 0 for the player's side, below 0 for the enemy's.
    int clashBalance_ = 0;
    std::optional<Side> clashWinner_;
    std::optional<TeamResult> clashResult_;
};

}  // namespace qv
