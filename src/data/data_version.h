// Brings the save up to date at the start of the game.
#pragma once

namespace qv {

// Creates any table that is missing, then takes the one step that follows `version`, the stored data version. At 0 or
// less that is the first start, which writes every settings key.
void updateSave(int version);

}  // namespace qv
