// Brings the save up to date at the start of the game.
#pragma once

#include <optional>

#include "engine/files.h"

namespace qv {

// Creates any table that is missing, then takes the one step that follows `version`, the stored data version. At 0 or
// less that is the first start, which writes every settings key. A db.db that holds no tables beside played settings
// first restarts their progress, and is left as it is if that cannot be stored. A first start that cannot read what
// its settings follow from stores none of them, and gives the file that it could not read: the game cannot start. So
// does any start that cannot make the tables that are missing.
std::optional<files::UnreadableFile> updateSave(int version);

}  // namespace qv
