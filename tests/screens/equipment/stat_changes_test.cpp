/*
 * Previews and bonuses built from figures far beyond an int must stop at 2000000000 either way,
 * while losses stay negative.
 */
#include "screens/equipment/stat_changes.h"

#include <gtest/gtest.h>

#include <climits>

namespace qv {
namespace {

// The figures of an edited save reach the screen as whole numbers that an int can hold and negate.
TEST(StatChanges, StoredExtremesAreShownByTheirWholePart) {
    const DataItem picked{.ID = 2, .PowerAdd = 1e10f, .DefenceAdd = -1e10f, .ItemOverAll = INT_MAX};
    const DataItem worn{.ID = 1, .PowerAdd = -1e10f, .DefenceAdd = 1e10f, .ItemOverAll = INT_MIN};
    const StatChanges swapped = previewChanges(itemType(ItemKind::Glove), picked, worn);
    // The change is picked minus worn: 1e10 less -1e10 would be 2e10, so the limit applies.
    EXPECT_EQ(swapped[static_cast<int>(Stat::Power)].signedAmount(), 2000000000);
    EXPECT_EQ(swapped[static_cast<int>(Stat::Defence)].signedAmount(), -2000000000);
    EXPECT_EQ(swapped[kOverAllRow].signedAmount(), 2000000000);

    // Picking the item already worn previews taking it off, so its gains turn into losses.
    const StatChanges takenOff = previewChanges(itemType(ItemKind::Glove), picked, picked);
    EXPECT_EQ(takenOff[static_cast<int>(Stat::Power)].signedAmount(), -2000000000);
    EXPECT_EQ(takenOff[kOverAllRow].signedAmount(), -2000000000);

    // The trend does not alter the sign: a negative total stays negative under Up.
    const StatChanges bonus = bonusChanges({.OverAll = -1e10f, .Power = 1e10f}, Trend::Up);
    EXPECT_EQ(bonus[static_cast<int>(Stat::Power)].amount, 2000000000);
    EXPECT_EQ(bonus[kOverAllRow].amount, -2000000000);
}

}  // namespace
}  // namespace qv
