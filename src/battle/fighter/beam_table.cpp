/*
 * Turns one table of rows into two arrays, one for each kind of battle, and looks a form up in
 * either. Both arrays keep the order of the rows and are complete before the program starts, so a
 * lookup only searches and copies nothing.
 */
#include "battle/fighter/beam_table.h"

#include <algorithm>
#include <iterator>

#include "battle/fighter/beam_rows.h"

namespace qv {
namespace {

constexpr Vec2 vec(beam_rows::Point point) {
    return {point.x, point.y};
}

constexpr FighterBeams duelBeams(std::string_view id, const beam_rows::Duel& duel) {
    return {id, {duel.styles[0], duel.styles[1], duel.styles[2]}, vec(duel.hand), vec(duel.release)};
}

constexpr TeamBeams teamBeams(std::string_view id, const beam_rows::Team& team) {
    return {id, team.styles, vec(team.hand), vec(team.release)};
}

// One view of the table for each battle, made when the program is compiled.
template <typename View, typename Make>
constexpr auto viewOf(Make make) {
    std::array<View, std::size(beam_rows::kRows)> rows{};
    std::ranges::transform(beam_rows::kRows, rows.begin(), make);
    return rows;
}

constexpr auto kDuelRows = viewOf<FighterBeams>([](const beam_rows::Row& row) { return duelBeams(row.id, row.duel); });
constexpr auto kTeamRows = viewOf<TeamBeams>([](const beam_rows::Row& row) { return teamBeams(row.id, row.team); });

constexpr FighterBeams kUnlistedDuel = duelBeams("", beam_rows::kUnlistedDuel);
constexpr TeamBeams kUnlistedTeam = teamBeams("", beam_rows::kUnlistedTeam);

// Returns a reference, so `rows` and `unlisted` must outlive its use, as the constants above do; a
// temporary would leave it dangling. Ids match exactly: a form without a row gets the unlisted
// entry, not its hero's.
template <typename View>
const View& rowOf(const auto& rows, std::string_view formId, const View& unlisted) {
    const auto row = std::ranges::find(rows, formId, &View::id);
    return row == rows.end() ? unlisted : *row;
}

}  // namespace

const FighterBeams& HeroKameStyle(std::string_view formId) {
    return rowOf(kDuelRows, formId, kUnlistedDuel);
}

const TeamBeams& teamBeamsOf(std::string_view formId) {
    return rowOf(kTeamRows, formId, kUnlistedTeam);
}

}  // namespace qv
