// Brings the save up to date at the start of the game.
#pragma once

namespace qv {

// Creates any table that is missing, then takes the one step that follows `version`, the stored data version. At 0 or
// less that is the first start, which writes every settings key. A db.db that holds no tables beside played settings
// first restarts their progress, and is left as it is if that cannot be stored.
void updateSave(int version);

}  // namespace qv
