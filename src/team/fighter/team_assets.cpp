#include "team/fighter/team_assets.h"

#include "battle/fighter/fighter_parts.h"
#include "common/hero_pictures.h"

namespace qv {
namespace {

constexpr std::string_view kStandIn = "Verud";

// Cell changes its look in team battles only.
std::string_view teamFormIdOf(std::string_view name, HeroClass form) {
    if (name == "Cell" && form == HeroClass::Class2) return "Cell2";
    if (name == "Cell" && form == HeroClass::Class4) return "GoCell";
    return formIdOf(name, form);
}

}  // namespace

FighterAssets GetNamePlist(std::string_view name, HeroClass form) {
    return GetNamePlist(name, form, {.formId = teamFormIdOf, .standIn = kStandIn, .keepsBaseVoice = true});
}

std::string GetImageIcon(std::string_view id) {
    return avatarPicture(findFighterAssets(id) ? id : kStandIn);
}

}  // namespace qv
