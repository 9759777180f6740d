// Selling, mixing and upgrading as changes to the save (data/payment.h): a mix or an upgrade is stored before its
// honors are taken, a sale's honors are paid before its items go.
#pragma once

#include <optional>
#include <vector>

#include "screens/items/item_rules.h"

namespace qv {

// Rigged is for the first-run guide: the roll always wins, and a mix always gives an armor.
enum class Luck { Fair, Rigged };

struct TradeOutcome {
    bool stored = false;  // The items are made or used up (their honors taken unless they could not be); otherwise
                          // nothing has changed.
    std::optional<DataItem> made;  // Nothing after a lost roll.
};

// Sells none if any of them is worn or not there. True where its reward is stored: then the items are gone too, unless
// their deletion could not follow it and the reward could not be taken back.
[[nodiscard]] bool sellItems(const std::vector<DataItem>& items);
// Uses up the free `inputs`, whatever the roll.
TradeOutcome mixItems(const std::vector<DataItem>& inputs, const MixRecipe& recipe, Luck luck);
// Uses up the material, and raises or destroys the main item. Either may be worn.
TradeOutcome upgradeItem(const DataItem& main, const DataItem& material, Luck luck);

}  // namespace qv
