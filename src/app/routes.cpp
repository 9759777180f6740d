#include "common/routes.h"

#include "battle/scene/d_direct.h"
#include "battle/scene/game_scene.h"
#include "engine/director.h"
#include "engine/log.h"
#include "screens/equipment/item_scene.h"
#include "screens/home/home.h"
#include "screens/items/all_item_scene.h"
#include "screens/items/mix_item_scene.h"
#include "screens/items/upgrade_item_scene.h"
#include "screens/results/victory_arena.h"
#include "screens/results/victory_legend.h"
#include "screens/results/victory_story.h"
#include "screens/results/victory_team.h"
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
    logError("There is no ArenaMap to open");
}

void openLegendMap() {
    logError("There is no LegendMap to open");
}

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

void openTeamBattle() {
    director().pushScene(TeamGame::createScene());
}

void openRoster(Origin) {
    logError("There is no CharacterScene to open");
}

void openStatUpgrade(Origin) {
    logError("There is no UpgradeScene to open");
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
