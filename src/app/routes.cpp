#include "common/routes.h"

#include "battle/scene/d_direct.h"
#include "battle/scene/game_scene.h"
#include "engine/director.h"
#include "engine/log.h"
#include "screens/equipment/item_scene.h"
#include "screens/home/home.h"
#include "screens/shop/shop_scene.h"
#include "screens/skills/skill_scene.h"

namespace qv {

void openHome() {
    director().pushScene(Home::createScene());
}

void openStoryMap() {
    logError("There is no StoryMap to open");
}

void openSelectHero() {
    logError("There is no SelectHero to open");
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
    logError("There is no VictoryStory to open");
}

void openArenaResult() {
    logError("There is no VictoryArena to open");
}

void openLegendResult() {
    logError("There is no VictoryLegend to open");
}

void openTeamResult() {
    logError("There is no VictoryTeam to open");
}

void openSelectTeam() {
    logError("There is no SelectTeam to open");
}

void openTeamMap() {
    logError("There is no TeamMap to open");
}

void openTeamBattle() {
    logError("There is no TeamGame to open");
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

void openItemCatalogue(Origin) {
    logError("There is no AllItemScene to open");
}

void openItemMixing(Origin) {
    logError("There is no MixItemScene to open");
}

void openItemUpgrade(Origin) {
    logError("There is no UpgradeItemScene to open");
}

void openShop(ShopMode mode) {
    director().pushScene(ShopScene::createScene(mode));
}

}  // namespace qv
