// Every picture whose name is formed from an item or a reward must exist.
#include "data/items.h"
#include "engine/files.h"
#include "support/save_test.h"

namespace qv {
namespace {

using PicturesTest = SaveTest;

TEST_F(PicturesTest, EveryItemAndRewardHasOne) {
    std::vector<std::string> names;
    for (const ItemTypeInfo& type : kItemTypes) {
        names.push_back(std::string(type.name) + "Slot.png");
        names.push_back(std::string(type.name) + "Text.png");
        for (int star = 1; star <= kMaxItemStar; ++star)
            names.push_back(makeItem(type.kind, star).ItemImage);
    }
    for (const DataMapTeam& map : rowsOf(Connection()->GetDataMapTeam())) {
        names.push_back(map.ItemTypeDrop1 + ".png");
        if (map.ItemTypeDrop2 != kNo) names.push_back(map.ItemTypeDrop2 + ".png");
    }
    for (const std::string& name : names)
        EXPECT_TRUE(files::assetExists(name)) << name;
}

}  // namespace
}  // namespace qv
