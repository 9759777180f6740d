// The moment a fight's result is stored: at its knock-out, before any screen shows it, so that neither a quit nor a
// kill between the two can lose it. The result screen that follows only shows what was stored. A result is stored
// whole or not at all, as a change of both files (data/both_files.h): its rows first in one transaction, then, once
// they are durable, its pay and its price in one settings write, so that a kill between the two costs at most the pay,
// never the price without the progress. A pay that cannot follow takes the rows back where it can, else they stay
// without it.
#pragma once

#include "data/saved.h"

namespace qv {

// The fight of one against one of that mode (story, arena or legend) has ended.
void settleDuel(GameMode mode, bool won, int stars);
// Spends a raid ticket on a three-star win of the chosen story map. False, with nothing spent, without a ticket.
bool settleRaid();
// The team battle has ended; it costs the team key that its map asked.
void settleTeamBattle(bool won, int stars);

}  // namespace qv
