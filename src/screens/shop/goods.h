// What the shop sells and for how much. The pages, the detail panel and the buying all read these tables.
#pragma once

#include <array>
#include <span>
#include <string_view>
#include <variant>
#include <vector>

#include "data/items.h"
#include "data/wallet.h"

namespace qv {

// From left to right.
enum class ShopTab { Packs, Honors, Points, Items, Swap };

struct Price {
    Currency currency;
    int amount;
};

struct Bundle {
    Currency currency;
    int amount;
    int bonus;

    int total() const { return amount + bonus; }
};

struct Gear {
    ItemKind kind;
    int star;
};

// One item of any type.
struct RandomBox {
    int lowestStar;
    int highestStar;
};

struct PackHero {
    std::string_view name;
    int discount = 0;  // Off the pack's price once the hero is owned.
};

struct HeroPack {
    enum class OnSale { WhileAnyHeroIsLocked, WhileEveryHeroIsLocked, WhileFirstSkillIsLocked };

    OnSale onSale;
    std::span<const PackHero> heroes;
    std::span<const int> skillIds;
};

// One cell of a tab.
struct Goods {
    std::string_view picture;
    std::variant<Bundle, Gear, RandomBox, HeroPack> content;
    Price listPrice;
    float priceX;  // Where the cell writes the price, and where the currency's icon stands.
    float iconX;
};

// In the order of the cells. The swap tab has none.
std::span<const Goods> goodsOf(ShopTab tab);

// Goods as this player can have them.
struct Offer {
    const Goods* goods;
    Price price;
    bool soldOut = false;
};

// Only packs depend on what is owned. One whose rows are missing is sold out.
Offer offerFor(const Goods& goods, const std::vector<DataHero>& heroes, const std::vector<DataSkill>& skills);

Gear RollRandomItem(const RandomBox& box);

// The item that the shop gives for that gear, not yet stored. The shop's items are named without the "Sao": "Glove6".
DataItem CreateItem(const Gear& gear);

using ShardCounts = std::array<int, 4>;

struct ShardSwap {
    Gear gear;
    int cost;  // Of each of the four kinds of shard.
    std::string_view firstCaption;
    std::string_view secondCaption;
};

inline constexpr std::array<ShardSwap, 6> kShardSwaps{{
    {{ItemKind::Glove, 8}, 50, "Power ", "Defence"},
    {{ItemKind::Armor, 8}, 60, "Defence", "Heath "},
    {{ItemKind::Boot, 8}, 45, "Power", "Defence"},
    {{ItemKind::Scouter, 8}, 40, "Power", "Heath"},
    {{ItemKind::Earring, 8}, 40, "Heath", "Ki"},
    {{ItemKind::KiMeter, 8}, 45, "Ki", "Defence"},
}};

// Whether there are enough shards of every kind.
bool CheckSwapItem(const ShardSwap& swap, const ShardCounts& shards);

}  // namespace qv
