#include <map>

#include "app/loading.h"
#include "battle/scene/d_direct.h"
#include "battle/scene/game_scene.h"
#include "playtest/commands.h"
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

namespace qv::playtest {
namespace {

using SceneMaker = Scene* (*)(int argument);

template <class Screen>
Scene* plain(int) {
    return Screen::createScene();
}

// For a screen that is opened with a flag or a mode.
template <class Screen, class Argument = bool>
Scene* with(int argument) {
    return Screen::createScene(static_cast<Argument>(argument));
}

// In alphabetical order.
const std::map<std::string, SceneMaker> kScreens = {
    {"AllItemScene", with<AllItemScene, Origin>},
    {"ArenaMap", plain<ArenaMap>},
    {"CharacterScene", with<CharacterScene, Origin>},
    {"DDirect", [](int mode) -> Scene* { return DDirect::createScene(static_cast<Passage>(mode)); }},
    {"GameScene", plain<GameScene>},
    {"Home", plain<Home>},
    {"ItemScene", with<ItemScene, Origin>},
    {"LegendMap", plain<LegendMap>},
    {"Loading", plain<Loading>},
    {"MixItemScene", with<MixItemScene, Origin>},
    {"SelectHero", plain<SelectHero>},
    {"SelectTeam", plain<SelectTeam>},
    {"ShopScene", with<ShopScene, ShopMode>},
    {"SkillScene", with<SkillScene, Origin>},
    {"StoryMap", plain<StoryMap>},
    {"TeamGame", plain<TeamGame>},
    {"TeamMap", plain<TeamMap>},
    {"UpgradeItemScene", with<UpgradeItemScene, Origin>},
    {"UpgradeScene", with<UpgradeScene, Origin>},
    {"VictoryArena", plain<VictoryArena>},
    {"VictoryLegend", plain<VictoryLegend>},
    {"VictoryStory", plain<VictoryStory>},
    {"VictoryTeam", plain<VictoryTeam>},
};

}  // namespace

void openScreen(Rig& rig, const std::string& screen, int argument) {
    const auto maker = kScreens.find(screen);
    if (maker == kScreens.end()) throw SyntaxError("no screen is called " + screen);
    rig.application();
    director().pushScene(maker->second(argument));
    rig.step();
}

}  // namespace qv::playtest
