// The pictures and the voice of a team fighter.
#pragma once

#include <string>
#include <string_view>

#include "battle/fighter/asset_table.h"

namespace qv {

// The id, sheet and frames of `name` in that form, with the voice that it has in its base form. A name that no fighter
// has is drawn as Verud.
FighterAssets GetNamePlist(std::string_view name, HeroClass form);

// The avatar of a hero, a form or an enemy.
std::string GetImageIcon(std::string_view id);

}  // namespace qv
