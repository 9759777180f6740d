#include "common/hero_pictures.h"

#include <fmt/core.h>

#include "data/heroes.h"

namespace qv {
namespace {

bool isRank(int stars) {
    return stars >= 1 && stars <= 5;
}

}  // namespace

std::string heroPortrait(std::string_view heroName) {
    return isHeroName(heroName) ? fmt::format("{}Avt.png", heroName) : kUnknownPortrait;
}

std::string heroIcon(std::string_view heroName) {
    return isHeroName(heroName) ? fmt::format("{}Icon.png", heroName) : kUnknownIcon;
}

std::string avatarPicture(std::string_view fighterId) {
    // This fighter has two spellings and one picture.
    return fmt::format("{}Avatar.png", fighterId == "Jeice" ? "Jecie" : fighterId);
}

std::string starStrip(int stars) {
    // 3 gives Avatar3Sao.png; 0 and 6 both give Avatar1Sao.png.
    return fmt::format("Avatar{}Sao.png", isRank(stars) ? stars : 1);
}

std::string smallStarStrip(int stars) {
    // No stars is a picture of its own: 0 and 6 both give Stat0Sao.png.
    return fmt::format("Stat{}Sao.png", isRank(stars) ? stars : 0);
}

}  // namespace qv
