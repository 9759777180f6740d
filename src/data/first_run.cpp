// The heroes, items, set bonuses, team, shards and arena of a new save, and the seeding of all tables.
#include "data/database.h"
#include "data/heroes.h"
#include "data/items.h"
#include "data/schema.h"

namespace qv {
namespace {

// The position of a row in kHeroes decides its hero's ID, so a new hero belongs at the end: one
// put in earlier would shift the IDs of all after it.
struct HeroRow {
    const char* name;
    int star;
    float overAll, power, defence, health, ki;
};

// clang-format off
constexpr HeroRow kHeroes[] = {
    {"Verud", 1, 110, 80, 13, 660, 130},
    {"Frieza", 2, 400, 350, 52, 2400, 320},
    {"Gohan", 2, 500, 450, 70, 3000, 400},
    {"Cell", 3, 900, 800, 140, 5400, 750},
    {"Vegeta", 3, 1000, 920, 150, 6000, 820},
    {"Goku", 3, 1200, 1050, 165, 7200, 1200},
    {"Gotenks", 3, 1500, 1300, 200, 8000, 1400},
    {"MajinBuu", 4, 1800, 1650, 240, 11000, 1600},
    {"Gogeta", 4, 2000, 1800, 260, 12000, 1900},
    {"Vegito", 4, 2500, 2400, 320, 15000, 2300},
    {"KidBuu", 5, 3000, 2500, 400, 18000, 2700},
    {"Broly", 5, 3500, 3200, 460, 21000, 3300},
    {"Xicor", 5, 4000, 3600, 520, 24000, 3600},
    {"Trunk", 5, 4500, 4200, 600, 28000, 4200},
    {"VegetaGod", 5, 5000, 5000, 700, 34000, 5000},
    {"GokuGod", 5, 5500, 5500, 750, 40000, 5500},
};

// By star.
constexpr DataBonus kSetBonuses[] = {
    {6, 7.2f, 1.4f, 18, 10},
    {12, 14.4f, 2.8f, 36, 20},
    {24, 28.8f, 5.6f, 72, 40},
    {36, 43.2f, 8.4f, 108, 60},
    {60, 72, 14, 180, 100},
    {108, 129.6f, 25.2f, 324, 180},
    {180, 216, 42, 540, 300},
    {300, 360, 70, 900, 500},
};
// clang-format on

// All of one star. The first-run guide uses up exactly these, in this order.
constexpr ItemKind kFirstItems[] = {ItemKind::Glove,   ItemKind::Armor,   ItemKind::Boot, ItemKind::Scouter,
                                    ItemKind::Earring, ItemKind::KiMeter, ItemKind::Glove};

// Pairs a table's name with the member function that creates and fills it, so that
// createMissingTables can call it on the Database of its transaction.
struct Table {
    std::string_view name;
    bool (Database::*create)();
};

// The tables of schema.h, in its order, with what creates each.
constexpr Table kTables[] = {
    {"DataMap", &Database::CreateDataMap},           {"DataMapTeam", &Database::CreateDataMapTeam},
    {"DataHero", &Database::CreateDataHero},         {"DataItem", &Database::CreateDataItem},
    {"DataSkill", &Database::CreateDataSkill},       {"DataBonus", &Database::CreateDataBonus},
    {"DataTeam", &Database::CreateDataTeam},         {"DataShard", &Database::CreateDataShard},
    {"DataArenaMap", &Database::CreateDataArenaMap},
};
static_assert(std::ranges::equal(kTables, schema::kTables, {}, &Table::name, &schema::Table::name));

}  // namespace

// Looks the hero up by name in kHeroes and gives nothing for a name that is not there.
std::optional<DataHero> firstRunHero(std::string_view name) {
    const HeroRow* row = findRow(kHeroes, &HeroRow::name, name);
    if (!row) return std::nullopt;
    // The distance from the start of the array gives the ID: Gohan is at index 2, so 3.
    // InsertDataHero ignores this ID, but the new table assigns the same one, as CreateDataHero
    // inserts in array order.
    return DataHero{.ID = static_cast<int>(row - kHeroes) + 1,
                    .HeroName = row->name,
                    .HeroStar = row->star,
                    .OverAll = row->overAll,
                    .Power = row->power,
                    .Defence = row->defence,
                    .Heath = row->health,
                    .Ki = row->ki};
}

// Each name comes from kHeroes itself, so firstRunHero finds it and its result can be dereferenced
// unchecked. The first failed insert ends the run; undoing the rows before it is left to the
// caller's transaction.
bool Database::CreateDataHero() {
    return createTable("DataHero") &&
           std::ranges::all_of(kHeroes, [this](const HeroRow& row) { return InsertDataHero(*firstRunHero(row.name)); });
}

// A default DataItem goes in first and takes ID 1, so the seven items of kFirstItems get IDs 2 to
// 8.
bool Database::CreateDataItem() {
    return createTable("DataItem") && InsertDataItem(DataItem{}) &&
           std::ranges::all_of(kFirstItems, [this](ItemKind kind) { return InsertDataItem(makeItem(kind, 1)); });
}

bool Database::CreateDataBonus() {
    return createTable("DataBonus") &&
           std::ranges::all_of(kSetBonuses, [this](const DataBonus& bonus) { return InsertDataBonus(bonus); });
}

// One row holds the whole team. If kTeamSlots grew, the slots not listed here would be
// std::monostate instead of kEmptyTeamSlot.
bool Database::CreateDataTeam() {
    return createTable("DataTeam") &&
           insertRow("DataTeam",
                     std::array<SqlValue, kTeamSlots>{kEmptyTeamSlot, kEmptyTeamSlot, kEmptyTeamSlot, kEmptyTeamSlot});
}

bool Database::CreateDataShard() {
    return createTable("DataShard") && insertRow("DataShard", std::array<SqlValue, 4>{0, 0, 0, 0});
}

// The arena starts without rows, which is why resetArenaTable can use this to empty it.
bool Database::CreateDataArenaMap() {
    return createTable("DataArenaMap");
}

// If the names cannot be read, the change returns false and creates nothing, rather than taking
// every table for missing. A table that is there is skipped even if it has no rows.
bool createMissingTables() {
    return transact([](Database& db) {
        const Rows<std::string> present = db.tableNames();
        return present && std::ranges::all_of(kTables, [&](const Table& table) {
                   return std::ranges::find(*present, table.name) != present->end() || (db.*table.create)();
               });
    });
}

// Dropping and creating share one transaction, so a failed creation brings the old table and its
// rows back. Without IF EXISTS, the DROP fails where there is no such table, and the result is
// false.
bool resetArenaTable() {
    return transact([](Database& db) { return db.Execute("DROP TABLE DataArenaMap") && db.CreateDataArenaMap(); });
}

}  // namespace qv
