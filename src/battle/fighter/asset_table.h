// Which sheet, frames and voice belong to a fighter, and which fighter a hero becomes in each of its forms.
// Both kinds of battle use it.
#pragma once

#include <span>
#include <string>
#include <string_view>

#include "engine/action.h"

namespace qv {

// The base form, then transformations 1 to 5.
enum class HeroClass { Class1, Class2, Class3, Class4, Class5, Class6 };

// Three attack shouts, death, hurt, three skill shouts, power-up.
enum class Voice { Dam1, Dam2, Dam3, Die, DinhDon, Kame1, Kame2, Kame3, LuyenLuc };

struct FighterAssets {
    std::string_view id;
    std::string_view sheet;
    std::string_view framePrefix;
    std::string_view soundName;
};

std::span<const FighterAssets> allFighterAssets();
// Null for an id that no fighter has.
const FighterAssets* findFighterAssets(std::string_view id);
// The id of `hero` in that form. A hero without that form keeps its own.
std::string_view formIdOf(std::string_view hero, HeroClass heroClass);

std::string voiceFile(std::string_view soundName, Voice voice);
// For example ("goku", "idle", 1) gives "goku_idle_01.png".
std::string fighterFrameName(std::string_view framePrefix, std::string_view word, int number);
// `count` frames from number `first`. The fighter's sheet must have been added.
Animation animationWithPrefix(std::string_view framePrefix, std::string_view word, int first, int count, float delay);

}  // namespace qv
