/*
 * Keeps the shop's price tables and works out what a player is offered from them. goodsOf hands
 * out a tab's table, and offerFor turns one of its rows into an offer; for packs it lowers the
 * price for heroes already owned and decides whether the pack is still on sale. The other
 * functions make the gear and items that a purchase or swap yields. Nothing here takes payment or
 * stores anything.
 */
#include "screens/shop/goods.h"

#include <fmt/core.h>

#include "engine/random.h"

namespace qv {
namespace {

using enum HeroPack::OnSale;

constexpr Price gems(int amount) {
    return {Currency::Gems, amount};
}

constexpr Price honors(int amount) {
    return {Currency::Honors, amount};
}

// The discounts add up to 6600, the full list price of the pack. With only Frieza and Goku owned
// it costs 6600 - 140 - 350 = 6110.
constexpr PackHero kAllButGods[] = {
    {"Verud", 0},    {"Frieza", 140},  {"Gohan", 180},    {"Cell", 240},   {"Vegeta", 290},
    {"Goku", 350},   {"Gotenks", 400}, {"MajinBuu", 460}, {"Gogeta", 540}, {"Vegito", 620},
    {"KidBuu", 720}, {"Broly", 820},   {"Xicor", 890},    {"Trunk", 950},
};
// No discounts are needed, since this pack is sold only while both heroes are locked.
constexpr PackHero kGods[] = {{"GokuGod"}, {"VegetaGod"}};
constexpr PackHero kGoku[] = {{"Goku", 500}};
constexpr PackHero kVegeta[] = {{"Vegeta", 400}};
// Their fourth and fifth forms.
constexpr int kGokuSkillIds[] = {31, 32};
constexpr int kVegetaSkillIds[] = {22, 23};

// The packs hold spans into the arrays above, which must therefore be static. A pack sold
// WhileFirstSkillIsLocked needs at least one skill id, because isOnSale reads the first without
// asking.
constexpr Goods kPackGoods[] = {
    {"Pack4.png", HeroPack{WhileAnyHeroIsLocked, kAllButGods, {}}, gems(6600), -430, -340},
    {"Pack3.png", HeroPack{WhileEveryHeroIsLocked, kGods, {}}, gems(3000), -150, -60},
    {"Pack1.png", HeroPack{WhileFirstSkillIsLocked, kGoku, kGokuSkillIds}, gems(1200), 130, 220},
    {"Pack2.png", HeroPack{WhileFirstSkillIsLocked, kVegeta, kVegetaSkillIds}, gems(1000), 410, 500},
};

// The bonus comes on top of the amount: the first cell gives 500 + 100 = 600 honors for 50 gems.
constexpr Goods kHonorGoods[] = {
    {"HonorShop1.png", Bundle{Currency::Honors, 500, 100}, gems(50), -420, -360},
    {"HonorShop2.png", Bundle{Currency::Honors, 1000, 300}, gems(100), -150, -70},
    {"HonorShop3.png", Bundle{Currency::Honors, 2500, 1000}, gems(250), 130, 210},
    {"HonorShop4.png", Bundle{Currency::Honors, 5000, 2500}, gems(500), 410, 490},
    {"HonorShop5.png", Bundle{Currency::Honors, 10000, 10000}, gems(1000), -430, -340},
    {"HonorShop6.png", Bundle{Currency::Honors, 20000, 40000}, gems(2000), -150, -60},
    {"ItemKey.png", Bundle{Currency::TeamKeys, 10, 1}, gems(60), 120, 180},
    {"RaidShop.png", Bundle{Currency::RaidTickets, 10, 1}, gems(40), 400, 460},
};

// The second four reuse the pictures of the first four but cost honors and give no bonus, so a
// picture does not identify a row.
constexpr Goods kPointGoods[] = {
    {"PointShop1.png", Bundle{Currency::Points, 50, 5}, gems(50), -420, -360},
    {"PointShop2.png", Bundle{Currency::Points, 100, 15}, gems(100), -150, -70},
    {"PointShop3.png", Bundle{Currency::Points, 250, 40}, gems(250), 130, 210},
    {"PointShop4.png", Bundle{Currency::Points, 500, 100}, gems(500), 410, 490},
    {"PointShop1.png", Bundle{Currency::Points, 20, 0}, honors(400), -440, -360},
    {"PointShop2.png", Bundle{Currency::Points, 50, 0}, honors(1000), -160, -70},
    {"PointShop3.png", Bundle{Currency::Points, 120, 0}, honors(2500), 120, 210},
    {"PointShop4.png", Bundle{Currency::Points, 300, 0}, honors(7000), 400, 490},
};

constexpr Goods kItemGoods[] = {
    {"Glove6Sao.png", Gear{ItemKind::Glove, 6}, gems(100), -440, -360},
    {"Armor6Sao.png", Gear{ItemKind::Armor, 6}, gems(100), -160, -80},
    {"Boot6Sao.png", Gear{ItemKind::Boot, 6}, gems(100), 120, 200},
    {"Scouter6Sao.png", Gear{ItemKind::Scouter, 6}, gems(100), 400, 480},
    {"Earring6Sao.png", Gear{ItemKind::Earring, 6}, gems(100), -440, -360},
    {"KiMeter6Sao.png", Gear{ItemKind::KiMeter, 6}, gems(100), -160, -80},
    {"RandomItem1.png", RandomBox{2, 4}, honors(1000), 110, 200},
    {"RandomItem2.png", RandomBox{4, 6}, honors(2000), 400, 490},
};

// Owned heroes lower the price, and a hero missing from the table leaves it as it is. The single
// Goku pack falls from 1200 to 700 once he is owned.
int packPrice(const HeroPack& pack, int listPrice, const std::vector<DataHero>& heroes) {
    int price = listPrice;
    for (const PackHero& member : pack.heroes) {
        const DataHero* hero = findRow(heroes, &DataHero::HeroName, member.name);
        if (hero && hero->Unlock == kNo) price -= member.discount;
    }
    // A pack is never given away.
    return price > 0 ? price : listPrice;
}

bool isOnSale(const HeroPack& pack, const std::vector<DataHero>& heroes, const std::vector<DataSkill>& skills) {
    const auto heroOf = [&](const PackHero& member) { return findRow(heroes, &DataHero::HeroName, member.name); };
    const auto skillOf = [&](int id) { return findRow(skills, &DataSkill::ID, id); };
    // Must stay first: the lambdas below read through the found rows, which would be null for a
    // missing hero or skill.
    if (!std::ranges::all_of(pack.heroes, heroOf) || !std::ranges::all_of(pack.skillIds, skillOf)) return false;

    const auto isLocked = [&](const PackHero& member) { return heroOf(member)->isLocked(); };
    switch (pack.onSale) {
        case WhileAnyHeroIsLocked: return std::ranges::any_of(pack.heroes, isLocked);
        case WhileEveryHeroIsLocked: return std::ranges::all_of(pack.heroes, isLocked);
        // The second skill has to exist, but whether it is locked does not matter.
        case WhileFirstSkillIsLocked: return skillOf(pack.skillIds.front())->isLocked();
    }
    return false;
}

}  // namespace

// The spans point at static tables, so they stay valid for as long as the program runs.
std::span<const Goods> goodsOf(ShopTab tab) {
    switch (tab) {
        case ShopTab::Packs: return kPackGoods;
        case ShopTab::Honors: return kHonorGoods;
        case ShopTab::Points: return kPointGoods;
        case ShopTab::Items: return kItemGoods;
        case ShopTab::Swap: break;
    }
    return {};
}

Offer offerFor(const Goods& goods, const std::vector<DataHero>& heroes, const std::vector<DataSkill>& skills) {
    // The offer keeps a pointer to `goods`, which has to outlive it; the rows from goodsOf do.
    Offer offer{&goods, goods.listPrice};
    if (const auto* pack = std::get_if<HeroPack>(&goods.content)) {
        // The price is worked out for sold out packs too. With all fourteen heroes owned the big
        // pack comes to 0 and so shows its list price.
        offer.price.amount = packPrice(*pack, goods.listPrice.amount, heroes);
        offer.soldOut = !isOnSale(*pack, heroes, skills);
    }
    return offer;
}

Gear RollRandomItem(const RandomBox& box) {
    const ItemKind kind = kItemTypes[randomInt(0, static_cast<int>(kItemTypes.size()) - 1)].kind;
    // Both bounds are included, as in the draw of the kind above, where the upper bound is the
    // last index. A box of 2 to 4 can give 2, 3 or 4 stars.
    return {kind, randomInt(box.lowestStar, box.highestStar)};
}

DataItem CreateItem(const Gear& gear) {
    DataItem item = makeItem(gear.kind, gear.star);
    // Replaces the name from makeItem, and has to follow it because the new name is built from the
    // type and star it fills in.
    item.ItemName = fmt::format("{}{}", item.ItemType, item.ItemStar);
    return item;
}

bool CheckSwapItem(const ShardSwap& swap, const ShardCounts& shards) {
    // The scarcest kind decides: at a cost of 50, counts of 80, 60, 49 and 70 are not enough.
    return std::ranges::min(shards) >= swap.cost;
}

}  // namespace qv
