// The rows of "db.db" as plain values. Members are named and ordered as the columns, whose spellings are stored data.
// In the lock columns (Unlock, MapUnlock) "Yes" means locked.
#pragma once

#include <algorithm>
#include <iterator>
#include <string>
#include <string_view>

namespace qv {

inline constexpr const char* kYes = "Yes";
inline constexpr const char* kNo = "No";
// The HeroUsed of an item that is not worn.
inline constexpr const char* kNobody = "Unknow";
// The slots of DataTeam, and what one that holds no hero reads.
inline constexpr int kTeamSlots = 4;
inline constexpr const char* kEmptyTeamSlot = "Select";

// A story map. Eight sagas of 15 follow each other, and the map of ID n is at index n - 1.
struct DataMap {
    int ID = 0;
    std::string SagaName = "Frieza";
    std::string MapName = "Zarbon";  // The enemy, or "Add" for a rematch against that of the map before.
    int MapStar = 0;
    std::string MapUnlock = kNo;
    int MapOverAll = 150;
    int MoneyDrop = 50;  // Honors for a win with three stars.
    std::string ItemTypeDrop = "Glove";
    int ItemDropLv = 1;

    bool isLocked() const { return MapUnlock == kYes; }
    bool isOpen() const { return MapUnlock == kNo; }
    bool isRematch() const { return MapName == "Add"; }
};

struct DataMapTeam {
    int ID = 0;
    std::string MapName = "Zarbon";
    int MapOverAll = 150;
    int MapStar = 0;
    std::string MapUnlock = kNo;
    std::string ItemTypeDrop1 = "PointShop1";
    std::string ItemTypeDrop2 = kNo;  // "No" is none.
    std::string MapLv = "Normal";

    bool isLocked() const { return MapUnlock == kYes; }
    bool isOpen() const { return MapUnlock == kNo; }
};

// The five stats include what the hero wears.
struct DataHero {
    int ID = 0;
    std::string HeroName = "Xicor";
    int HeroStar = 1;
    float OverAll = 100;
    float Power = 100;
    float Defence = 17;
    float Heath = 500;
    float Ki = 80;
    // The ID of the item in each slot, or 0.
    int GloveID = 0;
    int ArmorID = 0;
    int BootID = 0;
    int ScouterID = 0;
    int EarringID = 0;
    int KiMeterID = 0;
    std::string Unlock = kYes;
    int Win = 0;
    int Lose = 0;

    bool isLocked() const { return Unlock == kYes; }
};

// The default is the placeholder that an empty slot shows; it is also the table's first row.
struct DataItem {
    int ID = 0;
    std::string ItemName = "Slots";
    float PowerAdd = 0;
    float DefenceAdd = 0;
    float HeathAdd = 0;
    float KiAdd = 0;
    int ItemStar = 0;
    std::string Used = kNo;
    std::string ItemType = "Slot";
    std::string ItemImage = "Slots.png";
    std::string HeroUsed = kNobody;
    int ItemOverAll = 0;

    bool isWorn() const { return Used == kYes; }
    // The first row of a new save: a "Slot" of no star. An item of that type with a star is one of no known type.
    bool isPlaceholder() const { return ItemType == "Slot" && ItemStar == 0; }
};

// In ID order a hero's rows are its modes 1, 2, 3 and so on.
struct DataSkill {
    int ID = 0;
    std::string SkillName = "Ki Blast";
    float PowerAdd = 110;  // A percentage.
    std::string Dest = "Enemy Can Evade or Block";
    int SkillStar = 0;
    int UpgradeCost = 100;
    std::string Unlock = kYes;
    std::string HeroUsed = "Xicor";
    int Mode = 1;  // 1 to 3 are attacks, 4 is the ki recovery, 5 to 9 are forms.
    int ManaCost = 80;
    std::string Image = "XicorSkill1.png";

    bool isLocked() const { return Unlock == kYes; }
};

struct DataArenaMap {
    int ID = 0;
    std::string MapsName = "Zarbon";
    int MapsStar = 1;
    int MapsOverAll = 150;
    std::string ItemsDrop = "RandomItem1.png";
};

// What a full set adds. The row of star n is at index n - 1.
struct DataBonus {
    float OverAll = 0;
    float Power = 0;
    float Defence = 0;
    float Heath = 0;
    float Ki = 0;
};

// The first row whose `column` equals `value`, or null: findRow(heroes, &DataHero::HeroName, name).
template <class Rows, class Column, class Value>
auto* findRow(Rows& rows, Column column, const Value& value) {
    const auto found =
        std::find_if(std::begin(rows), std::end(rows), [&](const auto& row) { return row.*column == value; });
    return found == std::end(rows) ? nullptr : &*found;
}

// The row at `index`, or null. A table that could not be read is empty, so no index is safe without this.
template <class Rows>
auto* rowAt(Rows& rows, int index) {
    return index >= 0 && index < std::ssize(rows) ? &rows[index] : nullptr;
}

// The row of `number`, counted from 1 (a mode, a star), or null. Any int is safe, a stored one too.
template <class Rows>
auto* rowNumbered(Rows& rows, int number) {
    return number >= 1 && number <= std::ssize(rows) ? &rows[number - 1] : nullptr;
}

}  // namespace qv
