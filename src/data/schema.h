// The nine tables of "db.db", each with its columns in the order of the file and their declared types. This is the
// one place that names them: the statements that fill and read a table are made from its row here, and a file whose
// tables differ from these is not the game's. Each table is created by the statement given with it, letter for letter
// as every save has been made, since SQLite keeps that text in the file; it declares the same columns.
#pragma once

#include <array>
#include <span>
#include <string_view>

namespace qv::schema {

struct Column {
    std::string_view name;
    std::string_view type;  // As the table was created; "integer primary key autoincrement" for an ID.
};

struct Table {
    std::string_view name;
    std::span<const Column> columns;  // The ID first, in the tables that have one.
    std::string_view create;          // The statement that makes the table, its blanks included.
};

inline constexpr std::string_view kId = "integer primary key autoincrement";

inline constexpr Column kDataMap[] = {
    {"ID", kId},          {"SagaName", "nvarchar(64)"},     {"MapName", "nvarchar(64)"},
    {"MapStar", "int"},   {"MapUnlock", "nvarchar(16)"},    {"MapOverAll", "int"},
    {"MoneyDrop", "int"}, {"ItemTypeDrop", "nvarchar(64)"}, {"ItemDropLv", "int"},
};
inline constexpr Column kDataMapTeam[] = {
    {"ID", kId},
    {"MapName", "nvarchar(64)"},
    {"MapOverAll", "int"},
    {"MapStar", "int"},
    {"MapUnlock", "nvarchar(16)"},
    {"ItemTypeDrop1", "nvarchar(64)"},
    {"ItemTypeDrop2", "nvarchar(64)"},
    {"MapLv", "nvarchar(64)"},
};
inline constexpr Column kDataHero[] = {
    {"ID", kId},          {"HeroName", "nvarchar(64)"}, {"HeroStar", "int"},        {"OverAll", "float"},
    {"Power", "float"},   {"Defence", "float"},         {"Heath", "float"},         {"Ki", "float"},
    {"GloveID", "int"},   {"ArmorID", "int"},           {"BootID", "int"},          {"ScouterID", "int"},
    {"EarringID", "int"}, {"KiMeterID", "int"},         {"Unlock", "nvarchar(16)"}, {"Win", "int"},
    {"Lose", "int"},
};
inline constexpr Column kDataItem[] = {
    {"ID", kId},
    {"ItemName", "nvarchar(64)"},
    {"PowerAdd", "int"},
    {"DefenceAdd", "int"},
    {"HeathAdd", "int"},
    {"KiAdd", "int"},
    {"ItemStar", "int"},
    {"Used", "nvarchar(16)"},
    {"ItemType", "nvarchar(64)"},
    {"ItemImage", "nvarchar(64)"},
    {"HeroUsed", "nvarchar(64)"},
    {"ItemOverAll", "int"},
};
inline constexpr Column kDataSkill[] = {
    {"ID", kId},          {"SkillName", "nvarchar(64)"}, {"PowerAdd", "int"},        {"Dest", "nvarchar(128)"},
    {"SkillStar", "int"}, {"UpgradeCost", "int"},        {"Unlock", "nvarchar(16)"}, {"HeroUsed", "nvarchar(64)"},
    {"Mode", "int"},      {"ManaCost", "int"},           {"Image", "nvarchar(64)"},
};
inline constexpr Column kDataBonus[] = {
    {"OverAll", "float"}, {"Power", "float"}, {"Defence", "float"}, {"Heath", "float"}, {"Ki", "float"},
};
inline constexpr Column kDataTeam[] = {
    {"Hero1Name", "nvarchar(64)"},
    {"Hero2Name", "nvarchar(64)"},
    {"Hero3Name", "nvarchar(64)"},
    {"Hero4Name", "nvarchar(64)"},
};
inline constexpr Column kDataShard[] = {
    {"Shard1", "int"},
    {"Shard2", "int"},
    {"Shard3", "int"},
    {"Shard4", "int"},
};
inline constexpr Column kDataArenaMap[] = {
    {"ID", kId},
    {"MapsName", "nvarchar(64)"},
    {"MapsStar", "int"},
    {"MapsOverAll", "int"},
    {"ItemsDrop", "nvarchar(64)"},
};

// In the order in which a new save creates them.
inline constexpr std::array<Table, 9> kTables = {{
    {"DataMap", kDataMap,
     "create table DataMap( ID integer primary key autoincrement,SagaName nvarchar(64),MapName nvarchar(64),MapStar "
     "int , MapUnlock nvarchar(16) , MapOverAll int , MoneyDrop int , ItemTypeDrop nvarchar(64) , ItemDropLv int ) "},
    {"DataMapTeam", kDataMapTeam,
     "create table DataMapTeam(ID integer primary key autoincrement,MapName nvarchar(64),MapOverAll int,MapStar int , "
     "MapUnlock nvarchar(16), ItemTypeDrop1 nvarchar(64) , ItemTypeDrop2 nvarchar(64), MapLv nvarchar(64)) "},
    {"DataHero", kDataHero,
     "create table DataHero( ID integer primary key autoincrement,HeroName nvarchar(64),HeroStar int,OverAll "
     "float,Power float,Defence float,Heath float,Ki float,GloveID int,ArmorID int,BootID int,ScouterID int,EarringID "
     "int,KiMeterID int,Unlock nvarchar(16),Win int , Lose int ) "},
    {"DataItem", kDataItem,
     "create table DataItem( ID integer primary key autoincrement,ItemName nvarchar(64),PowerAdd int,DefenceAdd "
     "int,HeathAdd int,KiAdd int,ItemStar int ,Used nvarchar(16), ItemType nvarchar(64) , ItemImage nvarchar(64), "
     "HeroUsed nvarchar(64),ItemOverAll int ) "},
    {"DataSkill", kDataSkill,
     "create table DataSkill( ID integer primary key autoincrement,SkillName nvarchar(64),PowerAdd int,Dest "
     "nvarchar(128),SkillStar int,UpgradeCost int, Unlock nvarchar(16) , HeroUsed nvarchar(64),Mode int,ManaCost int, "
     "Image nvarchar(64)) "},
    {"DataBonus", kDataBonus, "create table DataBonus(OverAll float,Power float,Defence float,Heath float ,Ki float) "},
    {"DataTeam", kDataTeam,
     "create table DataTeam(Hero1Name nvarchar(64),Hero2Name nvarchar(64),Hero3Name nvarchar(64),Hero4Name "
     "nvarchar(64)) "},
    {"DataShard", kDataShard, "create table DataShard(Shard1 int,Shard2 int,Shard3 int,Shard4 int) "},
    {"DataArenaMap", kDataArenaMap,
     "create table DataArenaMap(ID integer primary key autoincrement,MapsName nvarchar(64),MapsStar int,MapsOverAll "
     "int,ItemsDrop nvarchar(64) ) "},
}};

}  // namespace qv::schema
