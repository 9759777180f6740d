/*
 * Turns an offer or a shard swap into the picture and three text rows of the detail panel. For an
 * offer, the type of its content selects one of the rowsOf overloads, and the price shown is the
 * offer's own, with pack discounts already taken off. Gear and swaps share statRows, which builds
 * the real item to read its stats.
 */
#include "screens/shop/goods_detail.h"

#include <fmt/core.h>

#include "common/fonts.h"
#include "common/stat_texts.h"

namespace qv {
namespace {

DetailRow priceRow(const Price& price, float valueX) {
    return {.caption = "Price ",
            .value = std::to_string(price.amount),
            .font = priceFont(price.currency),
            .valueX = valueX,
            .icon = price.currency};
}

DetailRows rowsOf(const Bundle& bundle, const Price& price) {
    DetailRow row{.font = font::kGold};
    if (bundle.currency == Currency::Points) row.font = font::kGreen;
    if (bundle.currency == Currency::TeamKeys) row.font = font::kPink;
    // Team keys and raid tickets get no icon in their rows.
    if (bundle.currency == Currency::Honors || bundle.currency == Currency::Points) row.icon = bundle.currency;
    // One row is filled again and again and returned as a copy, so font and icon carry over while
    // the earlier copies keep their text.
    const auto amountRow = [&row](const char* caption, int amount) {
        row.caption = caption;
        row.value = std::to_string(amount);
        return row;
    };
    // A bundle of 1000 with 300 extra shows Sale 300 and Total 1300.
    return {amountRow("Sale  ", bundle.bonus), amountRow("Total ", bundle.total()), priceRow(price, 0)};
}

// The item's two stats above `last`, their values in line with its own.
DetailRows statRows(const Gear& gear, const DetailRow& last) {
    const DataItem item = CreateItem(gear);
    const auto statRow = [&](Stat stat) {
        return DetailRow{
            .caption = statName(stat), .value = wholeNumber(item.*statInfo(stat).ofItem), .valueX = last.valueX};
    };
    return {statRow(itemType(gear.kind).firstStat), statRow(itemType(gear.kind).secondStat), last};
}

DetailRows rowsOf(const Gear& gear, const Price& price) {
    return statRows(gear, priceRow(price, 30));
}

DetailRows rowsOf(const RandomBox& box, const Price& price) {
    // The item is not rolled until RollRandomItem runs, so only the range of stars can be told.
    return {DetailRow{"OverAll", "???", font::kGold},
            DetailRow{"Level", fmt::format("Lv{}-Lv{}", box.lowestStar, box.highestStar), font::kGold},
            priceRow(price, 0)};
}

DetailRows rowsOf(const HeroPack& pack, const Price& price) {
    const auto rows = [&](std::string first, const char* caption, std::string second, float firstX, float otherX) {
        // The last row is an ordinary price row with its caption renamed and moved.
        DetailRow total = priceRow(price, -20);
        total.caption = "Total ";
        total.captionX = otherX;
        return DetailRows{DetailRow{"Unlock", std::move(first), font::kGold, -20, firstX},
                          DetailRow{caption, std::move(second), font::kGold, -40, otherX}, total};
    };
    const auto hero = [&](int index) { return fmt::format(" {}", pack.heroes[index].name); };
    // Skills are tested first, since the packs with skills also hold a hero. The skill text is
    // fixed and not taken from the ids, so a pack with other skills needs its own text.
    if (!pack.skillIds.empty()) return rows(hero(0), "Skill", "Ozt4,Ozt5", -150, -150);
    // This depends on the number of heroes: two are named one by one, and what is left gets the
    // general caption.
    if (pack.heroes.size() == 2) return rows(hero(0), "Unlock", hero(1), -160, -160);
    return rows("", "All Character", "", -80, -120);
}

}  // namespace

const char* priceFont(Currency currency) {
    return currency == Currency::Gems ? font::kGreen : font::kGold;
}

GoodsDetail describe(const Offer& offer) {
    // A new type of content needs its own rowsOf, or this visit does not compile.
    return {std::string(offer.goods->picture),
            std::visit([&](const auto& content) { return rowsOf(content, offer.price); }, offer.goods->content)};
}

GoodsDetail describe(const ShardSwap& swap) {
    // The quantity takes the place of the price row, so the cost in shards is not among these
    // rows.
    DetailRows rows = statRows(swap.gear, {"Quantity", "01", font::kGreen, 40});
    // Only the captions come from the swap; the values remain the item's first and second stat.
    rows[0].caption = swap.firstCaption;
    rows[1].caption = swap.secondCaption;
    return {CreateItem(swap.gear).ItemImage, rows};
}

}  // namespace qv
