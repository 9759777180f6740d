// The six types of item and the item maker: every item of the game follows from a type and a star.
#pragma once

#include <algorithm>
#include <array>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "data/records.h"

namespace qv {

inline constexpr int kMaxItemStar = 8;

enum class Stat { Power, Defence, Heath, Ki };

struct StatInfo {
    Stat stat;
    float DataHero::*ofHero;
    float DataItem::*ofItem;
    float DataBonus::*ofBonus;
};

inline constexpr std::array<StatInfo, 4> kStats{{
    {Stat::Power, &DataHero::Power, &DataItem::PowerAdd, &DataBonus::Power},
    {Stat::Defence, &DataHero::Defence, &DataItem::DefenceAdd, &DataBonus::Defence},
    {Stat::Heath, &DataHero::Heath, &DataItem::HeathAdd, &DataBonus::Heath},
    {Stat::Ki, &DataHero::Ki, &DataItem::KiAdd, &DataBonus::Ki},
}};

constexpr const StatInfo& statInfo(Stat stat) {
    return kStats[static_cast<int>(stat)];
}

// In the order of a hero's slots.
enum class ItemKind { Glove, Armor, Boot, Scouter, Earring, KiMeter };

struct ItemTypeInfo {
    ItemKind kind;
    std::string_view name;  // As stored in ItemType.
    Stat firstStat;         // An item adds to these two only.
    Stat secondStat;
    int DataHero::*slot;
};

inline constexpr std::array<ItemTypeInfo, 6> kItemTypes{{
    {ItemKind::Glove, "Glove", Stat::Power, Stat::Defence, &DataHero::GloveID},
    {ItemKind::Armor, "Armor", Stat::Defence, Stat::Heath, &DataHero::ArmorID},
    {ItemKind::Boot, "Boot", Stat::Power, Stat::Defence, &DataHero::BootID},
    {ItemKind::Scouter, "Scouter", Stat::Power, Stat::Heath, &DataHero::ScouterID},
    {ItemKind::Earring, "Earring", Stat::Heath, Stat::Ki, &DataHero::EarringID},
    {ItemKind::KiMeter, "KiMeter", Stat::Ki, Stat::Defence, &DataHero::KiMeterID},
}};

constexpr const ItemTypeInfo& itemType(ItemKind kind) {
    return kItemTypes[static_cast<int>(kind)];
}
// Null for the placeholder's "Slot" and any other text.
const ItemTypeInfo* findItemType(std::string_view name);

// "Armor7Sao.png".
std::string itemPicture(std::string_view type, int star);

// A free item without an ID. A star outside 1 to 8 gives no stats; an unknown type gives a glove.
DataItem makeItem(ItemKind kind, int star);
DataItem makeItem(std::string_view type, int star);
// The star of what a story map drops: its ItemDropLv, brought within the stars that items have.
inline int dropStar(const DataMap& map) {
    return std::clamp(map.ItemDropLv, 1, kMaxItemStar);
}
// Adds the item to the player's and returns it with its ID, or nothing if it could not be stored.
std::optional<DataItem> storeItem(DataItem item);

// The items that `wanted` accepts (all, without it) in the order of the screens' lists: the worn ones, then the free
// ones from the highest star down. The placeholder is never listed.
std::vector<DataItem> listItems(const std::vector<DataItem>& items,
                                const std::function<bool(const DataItem&)>& wanted = {});

}  // namespace qv
