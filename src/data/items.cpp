/*
 * Makes items from a type and a star, stores them and sorts them for the screens. makeItem takes
 * the names and stat fields from kItemTypes and the amounts from the tables here, and its result
 * has no ID until storeItem has inserted it. listItems works on a list already read and leaves it
 * unchanged.
 */
#include "data/items.h"

#include <fmt/core.h>

#include "data/database.h"
#include "engine/log.h"

namespace qv {
namespace {

// The amounts for the type's firstStat and secondStat, in that order.
struct StatPair {
    float first;
    float second;
};

// By type and star. Four cells are off the pattern of the others, and saved items carry them.
// clang-format off
constexpr std::array<StatPair, kMaxItemStar> ItemStatTable[] = {
    {{{16, 1}, {32, 2}, {64, 4}, {96, 4}, {120, 10}, {288, 18}, {480, 30}, {800, 50}}},  // Glove
    {{{3, 20}, {6, 40}, {12, 80}, {18, 120}, {30, 200}, {54, 360}, {90, 600}, {150, 1000}}},  // Armor
    {{{12, 2}, {24, 4}, {48, 8}, {72, 12}, {120, 20}, {216, 36}, {360, 60}, {600, 100}}},  // Boot
    {{{8, 30}, {16, 60}, {32, 120}, {48, 180}, {80, 300}, {144, 540}, {200, 750}, {400, 1500}}},  // Scouter
    {{{40, 10}, {80, 20}, {120, 80}, {240, 60}, {400, 100}, {720, 180}, {1200, 300}, {2000, 500}}},  // Earring
    {{{40, 1}, {80, 2}, {160, 4}, {240, 6}, {400, 10}, {720, 18}, {1200, 30}, {2000, 50}}},  // KiMeter
};
// clang-format on

constexpr int kItemOverAll[kMaxItemStar] = {5, 10, 20, 30, 50, 90, 150, 250};

}  // namespace

const ItemTypeInfo* findItemType(std::string_view name) {
    return findRow(kItemTypes, &ItemTypeInfo::name, name);
}

std::string itemPicture(std::string_view type, int star) {
    return fmt::format("{}{}Sao.png", type, star);
}

DataItem makeItem(ItemKind kind, int star) {
    const ItemTypeInfo& type = itemType(kind);
    DataItem item{.ItemName = fmt::format("{}{}Sao", type.name, star),
                  .ItemStar = star,
                  .ItemType = std::string(type.name),
                  .ItemImage = itemPicture(type.name, star)};
    if (star >= 1 && star <= kMaxItemStar) {
        // The kind's number picks the row, so the table has to keep the order of ItemKind. Armor
        // with 3 stars reads {12, 80}: DefenceAdd 12, HeathAdd 80 and ItemOverAll 20.
        const StatPair stats = ItemStatTable[static_cast<int>(kind)][star - 1];
        item.*statInfo(type.firstStat).ofItem = stats.first;
        item.*statInfo(type.secondStat).ofItem = stats.second;
        item.ItemOverAll = kItemOverAll[star - 1];
    }
    return item;
}

DataItem makeItem(std::string_view type, int star) {
    const ItemTypeInfo* known = findItemType(type);
    return makeItem(known ? known->kind : ItemKind::Glove, star);
}

std::optional<DataItem> storeItem(DataItem item) {
    const Connection db;
    logDebug("ItemNewName = {}", item.ItemName);
    if (!db->InsertDataItem(item)) return std::nullopt;
    // Asked on the connection that made the insert, before anything else is inserted there.
    item.ID = db->lastInsertedId();
    return item;
}

std::vector<DataItem> listItems(const std::vector<DataItem>& items,
                                const std::function<bool(const DataItem&)>& wanted) {
    std::vector<DataItem> list;
    std::ranges::copy_if(items, std::back_inserter(list), [&](const DataItem& item) {
        // A worn item is listed whatever its star is; a free one needs a star from 1 to 8.
        const bool listable =
            item.isWorn() || (item.Used == kNo && item.ItemStar >= 1 && item.ItemStar <= kMaxItemStar);
        return listable && (!wanted || wanted(item));
    });
    // Worn items count as star 9 and so come before the free ones with 8. Equal items keep their
    // order.
    std::ranges::stable_sort(list, std::greater(),
                             [](const DataItem& item) { return item.isWorn() ? kMaxItemStar + 1 : item.ItemStar; });
    return list;
}

}  // namespace qv
