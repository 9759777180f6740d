/*
 * Opens the game's screens for callers that include only the routes header, so that one screen can
 * lead to another without knowing its class. Each function builds a new scene and hands it to the
 * director. Because the scene is the argument of pushScene, it is complete before the director
 * receives it, and a push made while it is being built comes first.
 */
#include "common/routes.h"

#include "battle/scene/d_direct.h"
#include "battle/scene/game_scene.h"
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

void openHome() {
    director().pushScene(Home::createScene());
}

void openStoryMap() {
    director().pushScene(StoryMap::createScene());
}

void openSelectHero() {
    director().pushScene(SelectHero::createScene());
}

void openArenaMap() {
    director().pushScene(ArenaMap::createScene());
}

void openLegendMap() {
    director().pushScene(LegendMap::createScene());
}

// The scene takes no argument: which fight it shows follows from saved settings such as kModeGame,
// kUserLastMap and kUserLastHero, so these have to be set before the call.
void openBattle() {
    director().pushScene(GameScene::createScene());
}

void openRouter(Passage passage) {
    director().pushScene(DDirect::createScene(passage));
}

void openStoryResult() {
    director().pushScene(VictoryStory::createScene());
}

void openArenaResult() {
    director().pushScene(VictoryArena::createScene());
}

void openLegendResult() {
    director().pushScene(VictoryLegend::createScene());
}

void openTeamResult() {
    director().pushScene(VictoryTeam::createScene());
}

void openSelectTeam() {
    director().pushScene(SelectTeam::createScene());
}

void openTeamMap() {
    director().pushScene(TeamMap::createScene());
}

// As with openBattle, the choice is made beforehand: the heroes come from the DataTeam table and
// the map from kUserLastTeamMap.
void openTeamBattle() {
    director().pushScene(TeamGame::createScene());
}

// The origin is handed to the scene unchanged, as in the other functions that take one.
void openRoster(Origin origin) {
    director().pushScene(CharacterScene::createScene(origin));
}

void openStatUpgrade(Origin origin) {
    director().pushScene(UpgradeScene::createScene(origin));
}

void openEquipment(Origin origin) {
    director().pushScene(ItemScene::createScene(origin));
}

void openSkills(Origin origin) {
    director().pushScene(SkillScene::createScene(origin));
}

void openItemCatalogue(Origin origin) {
    director().pushScene(AllItemScene::createScene(origin));
}

void openItemMixing(Origin origin) {
    director().pushScene(MixItemScene::createScene(origin));
}

void openItemUpgrade(Origin origin) {
    director().pushScene(UpgradeItemScene::createScene(origin));
}

void openShop(ShopMode mode) {
    director().pushScene(ShopScene::createScene(mode));
}

}  // namespace qv
