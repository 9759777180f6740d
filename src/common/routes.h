// Every place that a screen can lead to. No screen includes another: each of these pushes a new scene of the class
// named beside it, which takes over at the end of the step.
#pragma once

namespace qv {

// Where a chain of hero and item screens was entered, and so where closing it leads.
enum class Origin { Solo, Team };

// The tab that the shop opens on.
enum class ShopMode { Default = 1, Honors = 2, Points = 3, Items = 4, HeroPacks = 5 };

// What the router scene stands between.
enum class Passage { BattleEnd, TeamBattleStart, TeamBattleEnd };

void openHome();        // Home
void openStoryMap();    // StoryMap
void openSelectHero();  // SelectHero
void openArenaMap();    // ArenaMap
void openLegendMap();   // LegendMap

void openBattle();                 // GameScene
void openRouter(Passage passage);  // DDirect

void openStoryResult();   // VictoryStory
void openArenaResult();   // VictoryArena
void openLegendResult();  // VictoryLegend
void openTeamResult();    // VictoryTeam

void openSelectTeam();  // SelectTeam
void openTeamMap();     // TeamMap
void openTeamBattle();  // TeamGame

void openRoster(Origin origin);         // CharacterScene
void openStatUpgrade(Origin origin);    // UpgradeScene
void openEquipment(Origin origin);      // ItemScene
void openSkills(Origin origin);         // SkillScene
void openItemCatalogue(Origin origin);  // AllItemScene
void openItemMixing(Origin origin);     // MixItemScene
void openItemUpgrade(Origin origin);    // UpgradeItemScene
void openShop(ShopMode mode);           // ShopScene

}  // namespace qv
