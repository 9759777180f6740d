/*
 * Keeps one table of the game's screens by name, and opens them from it. Code that has a name only
 * at run time looks it up with findScreen or walks screens(), while the open functions below name
 * their row at build time. Both ways end in the row's createScene, which takes a plain int, so an
 * origin, mode or passage travels as a number and is turned back into its enum by the row's own
 * function.
 */
#include "app/screens.h"

#include <algorithm>

#include "app/loading.h"
#include "battle/scene/d_direct.h"
#include "battle/scene/game_scene.h"
#include "common/routes.h"
#include "engine/director.h"
#include "screens/arena/arena_map.h"
#include "screens/equipment/item_scene.h"
#include "screens/home/home.h"
#include "screens/items/all_item_scene.h"
#include "screens/items/mix_item_scene.h"
#include "screens/items/upgrade_item_scene.h"
#include "screens/legend/legend_map.h"
#include "screens/results/victory_arena.h"
#include "screens/results/victory_legend.h"
#include "screens/results/victory_story.h"
#include "screens/results/victory_team.h"
#include "screens/roster/character_scene.h"
#include "screens/roster/upgrade_scene.h"
#include "screens/select_hero/select_hero.h"
#include "screens/shop/shop_scene.h"
#include "screens/skills/skill_scene.h"
#include "screens/story/story_map.h"
#include "team/battle/team_game.h"
#include "team/menus/select_team.h"
#include "team/menus/team_map.h"

namespace qv {
namespace {

// Ignores its number. The parameter is there so that these screens fit the same function type in
// the table as those that need an argument.
template <class Screen>
Scene* plain(int) {
    return Screen::createScene();
}

// For a screen that is opened with an origin, a mode or a passage.
template <class Screen, class Argument>
Scene* with(int argument) {
    // The cast is not checked against the enumerators, so a number from outside has to be one that
    // Argument knows.
    return Screen::createScene(static_cast<Argument>(argument));
}

// Scripts use these names too. Renaming a row stops the build at the open functions below, but a
// script that has the old name fails only when it runs.
constexpr ScreenEntry kScreens[] = {
    {"Home", plain<Home>},
    {"StoryMap", plain<StoryMap>},
    {"SelectHero", plain<SelectHero>},
    {"ArenaMap", plain<ArenaMap>},
    {"LegendMap", plain<LegendMap>},
    {"CharacterScene", with<CharacterScene, Origin>},
    {"UpgradeScene", with<UpgradeScene, Origin>},
    {"ItemScene", with<ItemScene, Origin>},
    {"SkillScene", with<SkillScene, Origin>},
    {"AllItemScene", with<AllItemScene, Origin>},
    {"MixItemScene", with<MixItemScene, Origin>},
    {"UpgradeItemScene", with<UpgradeItemScene, Origin>},
    {"ShopScene", with<ShopScene, ShopMode>},
    {"SelectTeam", plain<SelectTeam>},
    {"TeamMap", plain<TeamMap>},
    {"TeamGame", plain<TeamGame>},
    {"GameScene", plain<GameScene>},
    {"VictoryStory", plain<VictoryStory>},
    {"VictoryArena", plain<VictoryArena>},
    {"VictoryLegend", plain<VictoryLegend>},
    {"VictoryTeam", plain<VictoryTeam>},
    {"DDirect", with<DDirect, Passage>, true},
    {"Loading", plain<Loading>, true},
};

// The row of that name. A name that no row has stops the build.
consteval const ScreenEntry& screen(std::string_view name) {
    for (const ScreenEntry& entry : kScreens)
        if (entry.name == name) return entry;
    // A throw cannot be part of a constant expression, so a call that gets this far, such as
    // screen("Hom"), does not compile. At run time nothing is searched or thrown.
    throw "no screen has that name";
}

void open(const ScreenEntry& entry, int argument = 0) {
    director().pushScene(entry.createScene(argument));
}

}  // namespace

// The span views the static table, so it stays valid for as long as the program runs.
std::span<const ScreenEntry> screens() {
    return kScreens;
}

const ScreenEntry* findScreen(std::string_view name) {
    // The match is exact, capitals included: "home" finds nothing and gives nullptr, which the
    // caller has to check for.
    const auto* entry = std::ranges::find(kScreens, name, &ScreenEntry::name);
    return entry == std::end(kScreens) ? nullptr : entry;
}

void openHome() {
    open(screen("Home"));
}

void openStoryMap() {
    open(screen("StoryMap"));
}

void openSelectHero() {
    open(screen("SelectHero"));
}

void openArenaMap() {
    open(screen("ArenaMap"));
}

void openLegendMap() {
    open(screen("LegendMap"));
}

void openBattle() {
    open(screen("GameScene"));
}

void openRouter(Passage passage) {
    open(screen("DDirect"), static_cast<int>(passage));
}

void openStoryResult() {
    open(screen("VictoryStory"));
}

void openArenaResult() {
    open(screen("VictoryArena"));
}

void openLegendResult() {
    open(screen("VictoryLegend"));
}

void openTeamResult() {
    open(screen("VictoryTeam"));
}

void openSelectTeam() {
    open(screen("SelectTeam"));
}

void openTeamMap() {
    open(screen("TeamMap"));
}

void openTeamBattle() {
    open(screen("TeamGame"));
}

void openRoster(Origin origin) {
    open(screen("CharacterScene"), static_cast<int>(origin));
}

void openStatUpgrade(Origin origin) {
    open(screen("UpgradeScene"), static_cast<int>(origin));
}

void openEquipment(Origin origin) {
    open(screen("ItemScene"), static_cast<int>(origin));
}

void openSkills(Origin origin) {
    open(screen("SkillScene"), static_cast<int>(origin));
}

void openItemCatalogue(Origin origin) {
    open(screen("AllItemScene"), static_cast<int>(origin));
}

void openItemMixing(Origin origin) {
    open(screen("MixItemScene"), static_cast<int>(origin));
}

void openItemUpgrade(Origin origin) {
    open(screen("UpgradeItemScene"), static_cast<int>(origin));
}

// The enum here has to be the one in the table's row. Once it is an int, the compiler can no
// longer tell a ShopMode from an Origin, and a mismatch would build and open the screen with the
// wrong meaning.
void openShop(ShopMode mode) {
    open(screen("ShopScene"), static_cast<int>(mode));
}

}  // namespace qv
