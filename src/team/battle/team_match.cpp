/*
 * Runs the battle as plain state: whoever drives it asks result(), then finishRound(), then takes
 * one turn or one exchange. In the first two rounds ActionRound() walks the slots and deals damage
 * on the spot, and dropFallen() closes the gaps between rounds. In round three playExchange()
 * wears the teams down from the back through clashBalance_ until clashWinner_ is set, and
 * endClash() turns that into the result. skipToEnd() follows the same order without a screen.
 */
#include "team/battle/team_match.h"

#include <functional>

#include "common/stat_texts.h"
#include "team/battle/team_rules.h"

namespace qv {
namespace {

// A phase is one strike in every pair. Since the sides alternate, six phases give each fighter of
// a pair three turns.
constexpr int kPhasesInRound = 6;
constexpr int kStarsByRound[] = {3, 2, 1};

}  // namespace

// Ask this before finishRound(): the stars depend on round_, so a win on the last turn of round
// one is worth 3 before the round moves on and 2 after it.
std::optional<TeamResult> TeamMatch::result() const {
    // Round three looks only at the stored result, so the battle stays open between clashWinner_
    // being set and endClash().
    if (round_ == Round::Three) return clashResult_;
    if (CheckIsHeroWin()) return winFor(Side::Hero);
    if (CheckIsEnemyWin()) return winFor(Side::Enemy);
    return std::nullopt;
}

// phase_ grows only when turnIndex_ wraps to 0, so a new round starts at the first slot. In round
// three no turns are counted, and this keeps returning false.
bool TeamMatch::finishRound() {
    if (phase_ < kPhasesInRound) return false;
    round_ = round_ == Round::One ? Round::Two : Round::Three;
    phase_ = 0;
    return true;
}

TeamMatch::Turn TeamMatch::ActionRound() {
    // Neighbouring slots start with opposite sides, and each slot swaps sides every phase. In
    // phase 0 slots 0, 1, 2 are struck by hero, enemy, hero; in phase 1 by enemy, hero, enemy.
    const Side side = (phase_ + turnIndex_) % 2 == 0 ? Side::Hero : Side::Enemy;
    const Team& opponents = teams_[opponentOf(side)];
    Combatant* attacker = teams_[side][turnIndex_];
    Combatant* defender = opponents[turnIndex_];
    // Moves on before the blow, so a pair with a fallen fighter still uses up its turn and the
    // round keeps its length.
    if (++turnIndex_ == pairs()) {
        turnIndex_ = 0;
        ++phase_;
    }
    if (attacker->CheckHeroDie() || defender->CheckHeroDie()) return {attacker};
    return SkipAction(attacker, defender, opponents);
}

TeamMatch::Turn TeamMatch::SkipAction(Combatant* attacker, Combatant* defender, const Team& opponents) {
    Turn turn{attacker, drawSkill(*attacker)};
    // The second skill strikes the whole other team, including fighters who have no partner in a
    // slot; anything else strikes only the defender.
    for (Combatant* target : turn.skill == Skill::Second ? opponents : Team{defender}) {
        if (target->CheckHeroDie()) continue;
        const int damage = turn.skill
                               ? skillDamage(attacker->getHero(), *attacker->skill(*turn.skill), target->getHero())
                               : meleeDamage(attacker->getHero(), target->getHero());
        target->loseHp(static_cast<float>(damage));
        turn.hits.push_back({target, damage});
    }
    return turn;
}

bool TeamMatch::CheckHeroInListDie() const {
    return std::ranges::any_of(
        kSides, [this](Side side) { return std::ranges::any_of(teams_[side], &Combatant::CheckHeroDie); });
}

// Call it only between rounds. It shifts the slots and can lower pairs(), which in mid-round could
// leave turnIndex_ past the last pair.
TeamMatch::Team TeamMatch::dropFallen() {
    Team fallen;
    for (Side side : kSides) {
        std::ranges::copy_if(teams_[side], std::back_inserter(fallen), &Combatant::CheckHeroDie);
        std::erase_if(teams_[side], std::mem_fn(&Combatant::CheckHeroDie));
    }
    return fallen;
}

TeamMatch::Exchange TeamMatch::playExchange() {
    // The balance is the hero's strength minus the enemy's. With 500 against 300 it is 200, and
    // the enemy leaves; if the next enemy has 250, the hero counts as 200, the balance becomes
    // -50, and that enemy goes on with 50.
    clashBalance_ =
        wholePart(strengthLeft(Side::Hero, teams_.hero.back()) - strengthLeft(Side::Enemy, teams_.enemy.back()));
    Exchange exchange{.push = (clashBalance_ > 0) - (clashBalance_ < 0)};
    // A tie spends both, and between the last two it goes to the player.
    const BySide<bool> isSpent{.hero = exchange.push <= 0, .enemy = exchange.push >= 0};
    // The enemy is looked at first, so a tie between the last two finds the enemy spent and names
    // the hero. The loser stays in its team here, because endClash() still needs it.
    for (Side side : {Side::Enemy, Side::Hero}) {
        if (!isSpent[side] || teams_[side].size() > 1) continue;
        clashWinner_ = opponentOf(side);
        return exchange;
    }
    for (Side side : kSides) {
        if (!isSpent[side]) continue;
        teams_[side].back()->fall();
        exchange.fallen.push_back(teams_[side].back());
        teams_[side].pop_back();
    }
    return exchange;
}

// Needs clashWinner_ to be set. The loser's last fighter falls only now, so the screen can show
// the decision first.
void TeamMatch::endClash() {
    teams_[opponentOf(*clashWinner_)].back()->fall();
    clashResult_ = winFor(*clashWinner_);
}

TeamResult TeamMatch::skipToEnd() {
    while (!result()) {
        if (finishRound()) dropFallen();
        if (round_ != Round::Three) {
            ActionRound();
        } else {
            // The clash is not played out: the sums of strength left decide, and equal sums go to
            // the hero. A winner already found by playExchange() takes precedence.
            const Side stronger = teamStrength(Side::Hero) >= teamStrength(Side::Enemy) ? Side::Hero : Side::Enemy;
            clashResult_ = winFor(clashWinner_.value_or(stronger));
        }
    }
    return *result();
}

// With 4 against 3 there are 3 pairs, and the fourth fighter takes no turns of its own.
int TeamMatch::pairs() const {
    return static_cast<int>(std::min(teams_.hero.size(), teams_.enemy.size()));
}

bool TeamMatch::isWipedOut(Side side) const {
    return std::ranges::all_of(teams_[side], &Combatant::CheckHeroDie);
}

float TeamMatch::strengthLeft(Side side, const Combatant* fighter) const {
    // The sign tells whose remainder it is: at -50 the enemy's back fighter counts as 50, while
    // all others, the hero's back one included, count in full. After a tie nobody carries
    // anything.
    const int carried = side == Side::Hero ? clashBalance_ : -clashBalance_;
    return carried > 0 && fighter == teams_[side].back() ? static_cast<float>(carried) : fighter->strength();
}

float TeamMatch::teamStrength(Side side) const {
    float sum = 0;
    for (const Combatant* fighter : teams_[side])
        if (!fighter->CheckHeroDie()) sum += strengthLeft(side, fighter);
    return sum;
}

TeamResult TeamMatch::winFor(Side side) const {
    return {side == Side::Hero ? kStarsByRound[static_cast<int>(round_)] : 0};
}

}  // namespace qv
