// The story maps and the team maps of a new save. Screens find rows by position, so the order is part of the game.
#include "data/database.h"

namespace qv {
namespace {

// One map of the story table, filled by position: swapping two neighbouring fields of the same
// type would still compile and quietly exchange their values in the whole table. The rows come in
// eight runs of fifteen, one run for each saga. In a run, seven named enemies each take a row with
// an "Add" row after it, and the saga's last enemy stands alone at the end: 7 * 2 + 1 = 15, so 120
// maps in all.
struct StoryMapRow {
    // The same text on all fifteen rows of a run. It can equal an enemy's name, as "Frieza",
    // "Cell" and "Broly" do, so a search has to say whether it means SagaName or MapName.
    const char* saga;
    // Stored as MapName, which is no key: "Add" stands on 56 rows, and "MajinBuu" closes one saga
    // and opens the next. "Frieza" carries a rule: winStoryMap opens the first forms when the map
    // after the one just won has that name, so the win that counts is on the "Add" row at 300.
    // Renaming the enemy here and not in kFirstBoss would leave those forms closed.
    const char* enemy;
    // Rises with every row, across the borders of the sagas too: the first saga ends at 350 and
    // the second begins at 400. The whole table runs from 120 to 70000.
    int overAll;
    // Stored as MoneyDrop. Unlike overAll it can fall: in the first seven sagas both rows of a
    // pair have the same value and the last row has more, and the second to seventh sagas start
    // below the row before them, as from 100 at Frieza to 90 at DrGero. SuperGod starts higher,
    // 420 after 400, and rises with every row.
    int honors;
    // Has to be spelled like a name in kItemTypes. makeItem turns any other text into a glove
    // without an error, so a slip such as "Boots" would go unnoticed. The last row of each saga
    // has "Armor".
    const char* dropType;
    // From 1 to 8, the range that dropStar() clamps the stored value to. The last row of a saga is
    // one star above the rest of it, and the next saga goes on from there: Frieza has 1 and ends
    // with 2, Cell has 2 and ends with 3. SuperGod is the exception, with 7 again after the 8 that
    // ends Thalmyr.
    int dropStar;
};

// clang-format off
constexpr StoryMapRow kStoryMaps[] = {
    {"Frieza", "GoFrie", 120, 50, "Glove", 1},
    {"Frieza", "Add", 130, 50, "Glove", 1},
    {"Frieza", "GoCell", 140, 55, "Boot", 1},
    {"Frieza", "Add", 150, 55, "Boot", 1},
    {"Frieza", "GoBuu", 160, 60, "Scouter", 1},
    {"Frieza", "Add", 180, 60, "Scouter", 1},
    {"Frieza", "Recoome", 190, 65, "Earring", 1},
    {"Frieza", "Add", 200, 65, "Earring", 1},
    {"Frieza", "Jecie", 210, 70, "KiMeter", 1},
    {"Frieza", "Add", 220, 70, "KiMeter", 1},
    {"Frieza", "Ginyus", 240, 75, "Armor", 1},
    {"Frieza", "Add", 260, 75, "Armor", 1},
    {"Frieza", "Nail", 280, 80, "Glove", 1},
    {"Frieza", "Add", 300, 80, "Glove", 1},
    {"Frieza", "Frieza", 350, 100, "Armor", 2},

    {"Cell", "DrGero", 400, 90, "Scouter", 2},
    {"Cell", "Add", 430, 90, "Scouter", 2},
    {"Cell", "VegetaOzt1", 460, 95, "Boot", 2},
    {"Cell", "Add", 490, 95, "Boot", 2},
    {"Cell", "Piccolo", 520, 100, "Earring", 2},
    {"Cell", "Add", 550, 100, "Earring", 2},
    {"Cell", "Android18", 580, 105, "KiMeter", 2},
    {"Cell", "Add", 610, 105, "KiMeter", 2},
    {"Cell", "Android17", 640, 110, "Armor", 2},
    {"Cell", "Add", 670, 110, "Armor", 2},
    {"Cell", "Android16", 700, 115, "Glove", 2},
    {"Cell", "Add", 730, 115, "Glove", 2},
    {"Cell", "Cell2", 760, 120, "Boot", 2},
    {"Cell", "Add", 800, 120, "Boot", 2},
    {"Cell", "Cell", 900, 140, "Armor", 3},

    {"MajinBuu", "Goten", 1000, 130, "Earring", 3},
    {"MajinBuu", "Add", 1040, 130, "Earring", 3},
    {"MajinBuu", "Trunk", 1080, 135, "Glove", 3},
    {"MajinBuu", "Add", 1120, 135, "Glove", 3},
    {"MajinBuu", "PuiPui", 1160, 140, "Scouter", 3},
    {"MajinBuu", "Add", 1200, 140, "Scouter", 3},
    {"MajinBuu", "KaioShin", 1240, 145, "KiMeter", 3},
    {"MajinBuu", "Add", 1280, 145, "KiMeter", 3},
    {"MajinBuu", "Dabura", 1320, 150, "Armor", 3},
    {"MajinBuu", "Add", 1360, 150, "Armor", 3},
    {"MajinBuu", "GohanOzt2", 1400, 155, "Boot", 3},
    {"MajinBuu", "Add", 1440, 155, "Boot", 3},
    {"MajinBuu", "MVegeta", 1480, 160, "Glove", 3},
    {"MajinBuu", "Add", 1520, 160, "Glove", 3},
    {"MajinBuu", "MajinBuu", 1700, 180, "Armor", 4},

    {"KidBuu", "MajinBuu", 1800, 170, "KiMeter", 4},
    {"KidBuu", "Add", 1850, 170, "KiMeter", 4},
    {"KidBuu", "EvilBuu", 1900, 175, "Earring", 4},
    {"KidBuu", "Add", 1950, 175, "Earring", 4},
    {"KidBuu", "SuperBuu", 2000, 180, "Scouter", 4},
    {"KidBuu", "Add", 2050, 180, "Scouter", 4},
    {"KidBuu", "GotenksOzt3", 2100, 185, "Glove", 4},
    {"KidBuu", "Add", 2150, 185, "Glove", 4},
    {"KidBuu", "BuuGotenks", 2200, 190, "Armor", 4},
    {"KidBuu", "Add", 2250, 190, "Armor", 4},
    {"KidBuu", "BuuGohan", 2300, 195, "Boot", 4},
    {"KidBuu", "Add", 2350, 195, "Boot", 4},
    {"KidBuu", "VegitoOzt1", 2400, 200, "KiMeter", 4},
    {"KidBuu", "Add", 2450, 200, "KiMeter", 4},
    {"KidBuu", "KidBuu", 2700, 240, "Armor", 5},

    {"Broly", "Paragus", 2900, 230, "Boot", 5},
    {"Broly", "Add", 3000, 230, "Boot", 5},
    {"Broly", "KingVegeta", 3100, 235, "Glove", 5},
    {"Broly", "Add", 3200, 235, "Glove", 5},
    {"Broly", "Chilled", 3300, 240, "Scouter", 5},
    {"Broly", "Add", 3400, 240, "Scouter", 5},
    {"Broly", "Bardock", 3500, 245, "KiMeter", 5},
    {"Broly", "Add", 3600, 245, "KiMeter", 5},
    {"Broly", "GokuOzt1", 3700, 250, "Armor", 5},
    {"Broly", "Add", 3800, 250, "Armor", 5},
    {"Broly", "Broly", 3900, 255, "Earring", 5},
    {"Broly", "Add", 4000, 255, "Earring", 5},
    {"Broly", "BrolyOzt2", 4100, 260, "Boot", 5},
    {"Broly", "Add", 4200, 260, "Boot", 5},
    {"Broly", "BrolyOzt3", 4500, 280, "Armor", 6},

    {"FusionReborn", "Gotenks", 5000, 270, "Glove", 6},
    {"FusionReborn", "Add", 5200, 270, "Glove", 6},
    {"FusionReborn", "BuuGohan", 5400, 275, "Earring", 6},
    {"FusionReborn", "Add", 5600, 275, "Earring", 6},
    {"FusionReborn", "BuuGotenks", 5800, 280, "Scouter", 6},
    {"FusionReborn", "Add", 6000, 280, "Scouter", 6},
    {"FusionReborn", "GoFrie", 6200, 285, "KiMeter", 6},
    {"FusionReborn", "Add", 6400, 285, "KiMeter", 6},
    {"FusionReborn", "GoCell", 6600, 290, "Armor", 6},
    {"FusionReborn", "Add", 6800, 290, "Armor", 6},
    {"FusionReborn", "GoBuu", 7000, 300, "Boot", 6},
    {"FusionReborn", "Add", 7200, 300, "Boot", 6},
    {"FusionReborn", "Gogeta", 7400, 305, "Glove", 6},
    {"FusionReborn", "Add", 7600, 305, "Glove", 6},
    {"FusionReborn", "Vegito", 8000, 320, "Armor", 7},

    {"Thalmyr", "XicorOzt3", 9000, 300, "Scouter", 7},
    {"Thalmyr", "Add", 9500, 300, "Scouter", 7},
    {"Thalmyr", "GotenksOzt3", 10000, 310, "KiMeter", 7},
    {"Thalmyr", "Add", 10500, 310, "KiMeter", 7},
    {"Thalmyr", "GohanOzt3", 11000, 320, "Earring", 7},
    {"Thalmyr", "Add", 11500, 320, "Earring", 7},
    {"Thalmyr", "VegetaOzt3", 12000, 330, "Boot", 7},
    {"Thalmyr", "Add", 12500, 330, "Boot", 7},
    {"Thalmyr", "GokuOzt3", 13000, 340, "Armor", 7},
    {"Thalmyr", "Add", 13500, 340, "Armor", 7},
    {"Thalmyr", "BrolyOzt3", 14000, 350, "Glove", 7},
    {"Thalmyr", "Add", 14500, 350, "Glove", 7},
    {"Thalmyr", "GogetaOzt3", 15000, 360, "Scouter", 7},
    {"Thalmyr", "Add", 16000, 360, "Scouter", 7},
    {"Thalmyr", "VegitoOzt3", 20000, 400, "Armor", 8},

    {"SuperGod", "VegetaGod", 25000, 420, "Scouter", 7},
    {"SuperGod", "Add", 27000, 430, "Scouter", 7},
    {"SuperGod", "GokuGod", 29000, 440, "KiMeter", 7},
    {"SuperGod", "Add", 31000, 450, "KiMeter", 7},
    {"SuperGod", "GokuOzt4", 35000, 460, "Earring", 7},
    {"SuperGod", "Add", 37000, 470, "Earring", 7},
    {"SuperGod", "VegetaOzt4", 39000, 480, "Boot", 7},
    {"SuperGod", "Add", 41000, 490, "Boot", 7},
    {"SuperGod", "VegetaOzt5", 44000, 500, "Armor", 7},
    {"SuperGod", "Add", 46000, 510, "Armor", 7},
    {"SuperGod", "GokuOzt5", 50000, 520, "Glove", 7},
    {"SuperGod", "Add", 52000, 530, "Glove", 7},
    {"SuperGod", "VegetaGs3", 58000, 540, "Scouter", 7},
    {"SuperGod", "Add", 62000, 550, "Scouter", 7},
    {"SuperGod", "GokuGs3", 70000, 600, "Armor", 8},
};
// clang-format on

struct TeamMapRow {
    // Stored as MapName. The 64 team maps stand in eight runs of eight, and names repeat among
    // them: "MajinBuu" ends the third run at 2900 and opens the fourth at 3200, and the sixth run
    // has "Gogeta" and "Vegito" twice. A result is therefore stored by the map's ID. The name
    // "Frieza" opens no forms here, as winTeamMap has no such step.
    const char* enemy;
    // Rises with every row, from 150 to 40000. It is set apart from the story's figure for the
    // same enemy: Frieza has 350 there and 500 here.
    int overAll;
    // In each run the fourth row has a shard here and the seventh a "GemShop" name, while the
    // Normal rows have a "PointShop" or "HonorShop" name. A shard has to be spelled like one of
    // the four names in kShards, because addShard refuses any other text.
    const char* firstDrop;
    // "No" on every Normal row and a real drop on every Hard and Boss row, so a change of level
    // needs a look at this field too. Both drops may be the same shard, as on KidBuu's row with
    // "Shard4" twice; addShard adds one for each call.
    const char* secondDrop;
    // Follows the place in the run: the fourth and seventh rows are "Hard", the eighth is "Boss"
    // and the other five are "Normal". In the first run these are Recoome, Nail and Frieza.
    const char* level;
};

// clang-format off
constexpr TeamMapRow kTeamMaps[] = {
    {"Zarbon", 150, "PointShop1", "No", "Normal"},
    {"Guldo", 200, "HonorShop1", "No", "Normal"},
    {"Burter", 250, "PointShop1", "No", "Normal"},
    {"Recoome", 300, "Shard1", "HonorShop1", "Hard"},
    {"Jecie", 350, "HonorShop1", "No", "Normal"},
    {"Ginyus", 400, "PointShop1", "No", "Normal"},
    {"Nail", 450, "GemShop1", "PointShop1", "Hard"},
    {"Frieza", 500, "Shard2", "GemShop1", "Boss"},

    {"DrGero", 600, "PointShop1", "No", "Normal"},
    {"VegetaOzt1", 700, "HonorShop1", "No", "Normal"},
    {"Piccolo", 800, "PointShop1", "No", "Normal"},
    {"Android18", 900, "Shard3", "HonorShop1", "Hard"},
    {"Android17", 1000, "HonorShop1", "No", "Normal"},
    {"Android16", 1100, "PointShop1", "No", "Normal"},
    {"Cell2", 1200, "GemShop1", "PointShop1", "Hard"},
    {"Cell", 1300, "Shard4", "GemShop2", "Boss"},

    {"Goten", 1500, "PointShop2", "No", "Normal"},
    {"Trunk", 1700, "HonorShop2", "No", "Normal"},
    {"PuiPui", 1900, "PointShop2", "No", "Normal"},
    {"KaioShin", 2100, "Shard1", "Shard1", "Hard"},
    {"Dabura", 2300, "HonorShop2", "No", "Normal"},
    {"GohanOzt2", 2500, "PointShop2", "No", "Normal"},
    {"MVegeta", 2700, "GemShop2", "PointShop2", "Hard"},
    {"MajinBuu", 2900, "Shard2", "Shard3", "Boss"},

    {"MajinBuu", 3200, "PointShop3", "No", "Normal"},
    {"EvilBuu", 3500, "HonorShop3", "No", "Normal"},
    {"SuperBuu", 3800, "PointShop3", "No", "Normal"},
    {"GotenksOzt3", 4100, "Shard3", "Shard2", "Hard"},
    {"BuuGotenks", 4400, "HonorShop3", "No", "Normal"},
    {"BuuGohan", 4700, "PointShop3", "No", "Normal"},
    {"VegitoOzt1", 5000, "GemShop3", "Shard3", "Hard"},
    {"KidBuu", 5300, "Shard4", "Shard4", "Boss"},

    {"Paragus", 5700, "PointShop3", "No", "Normal"},
    {"KingVegeta", 6100, "HonorShop3", "No", "Normal"},
    {"Chilled", 6500, "PointShop3", "No", "Normal"},
    {"Bardock", 6900, "Shard1", "Shard1", "Hard"},
    {"GokuOzt1", 7300, "HonorShop3", "No", "Normal"},
    {"Broly", 7700, "PointShop3", "No", "Normal"},
    {"BrolyOzt2", 8100, "GemShop3", "Shard2", "Hard"},
    {"BrolyOzt3", 8500, "Shard2", "Shard3", "Boss"},

    {"Gotenks", 9000, "PointShop4", "No", "Normal"},
    {"BuuGotenks", 9500, "HonorShop4", "No", "Normal"},
    {"BuuGohan", 10000, "PointShop4", "No", "Normal"},
    {"Gogeta", 10500, "Shard3", "Shard1", "Hard"},
    {"Vegito", 11000, "HonorShop4", "No", "Normal"},
    {"Broly", 11500, "PointShop4", "No", "Normal"},
    {"Gogeta", 12000, "GemShop4", "Shard1", "Hard"},
    {"Vegito", 12500, "Shard4", "Shard2", "Boss"},

    {"XicorOzt3", 13000, "PointShop4", "No", "Normal"},
    {"GotenksOzt3", 14000, "HonorShop4", "No", "Normal"},
    {"GohanOzt3", 15000, "PointShop4", "No", "Normal"},
    {"VegetaOzt3", 16000, "Shard1", "Shard2", "Hard"},
    {"GokuOzt3", 17000, "HonorShop4", "No", "Normal"},
    {"BrolyOzt3", 18000, "PointShop4", "No", "Normal"},
    {"GogetaOzt3", 19000, "GemShop4", "Shard3", "Hard"},
    {"VegitoOzt3", 20000, "Shard4", "Shard4", "Boss"},

    {"VegetaGod", 22000, "PointShop4", "No", "Normal"},
    {"GokuGod", 24000, "HonorShop4", "No", "Normal"},
    {"VegetaOzt4", 26000, "PointShop4", "No", "Normal"},
    {"GokuOzt4", 28000, "Shard1", "Shard2", "Hard"},
    {"VegetaOzt5", 30000, "HonorShop4", "No", "Normal"},
    {"GokuOzt5", 32000, "PointShop4", "No", "Normal"},
    {"VegetaGs3", 35000, "GemShop4", "Shard3", "Hard"},
    {"GokuGs3", 40000, "GemShop4", "Shard4", "Boss"},
};
// clang-format on

}  // namespace

// Creates the table and then inserts the rows from top to bottom, stopping with false at the first
// that fails; it takes back nothing itself. MapUnlock reads the other way round: kNo marks an open
// map and kYes a locked one, so only the first map starts open and each win opens the one after
// it. The first row is known by its address, so the lambda has to take the row by reference: a
// copy would have another address, and the first map would be locked as well.
bool Database::CreateDataMap() {
    return createTable("DataMap") && std::ranges::all_of(kStoryMaps, [this](const StoryMapRow& row) {
               return InsertDataMap({.SagaName = row.saga,
                                     .MapName = row.enemy,
                                     .MapUnlock = &row == kStoryMaps ? kNo : kYes,
                                     .MapOverAll = row.overAll,
                                     .MoneyDrop = row.honors,
                                     .ItemTypeDrop = row.dropType,
                                     .ItemDropLv = row.dropStar});
           });
}

// Works like CreateDataMap, with the same reversed MapUnlock and the same need to take the row by
// reference. Zarbon at 150 is the one map open at the start, and winTeamMap opens the rest one by
// one. The order of insertion matters because the map to open is the neighbour in the list that is
// read back, not one looked up by name or strength.
bool Database::CreateDataMapTeam() {
    return createTable("DataMapTeam") && std::ranges::all_of(kTeamMaps, [this](const TeamMapRow& row) {
               return InsertDataMapTeam({.MapName = row.enemy,
                                         .MapOverAll = row.overAll,
                                         .MapUnlock = &row == kTeamMaps ? kNo : kYes,
                                         .ItemTypeDrop1 = row.firstDrop,
                                         .ItemTypeDrop2 = row.secondDrop,
                                         .MapLv = row.level});
           });
}

}  // namespace qv
