// The honor tab writes each bundle's bonus across the right of its plate: the plate is wide enough to hold it.
#include <map>

#include "engine/label.h"
#include "engine/sprite.h"
#include "screens/shop/shop_scene.h"
#include "support/save_test.h"

namespace qv {
namespace {

void collect(const Node& node, std::vector<const Node*>& shown) {
    for (const Ref<Node>& child : node.children()) {
        if (!child->isVisibleInTree()) continue;
        shown.push_back(child.get());
        collect(*child, shown);
    }
}

using HonorPlates = SaveTest;

TEST_F(HonorPlates, HoldTheirBonusInsideTheirRim) {
    // The rim takes this share of a plate's height on every side.
    constexpr float kRim = 0.07f;
    run(ShopScene::createScene(ShopMode::Honors));
    advance(0.5);
    std::vector<const Node*> shown;
    collect(*director().runningScene(), shown);

    std::vector<Rect> plates, bonuses;
    for (const Node* node : shown) {
        if (const auto* sprite = dynamic_cast<const Sprite*>(node);
            sprite && sprite->pictureName().starts_with("HonorShop"))
            plates.push_back(sprite->screenBox());
        if (const auto* label = dynamic_cast<const Label*>(node); label && label->text().starts_with("+"))
            bonuses.push_back(label->screenBox());
    }
    ASSERT_EQ(plates.size(), 6u);
    ASSERT_EQ(bonuses.size(), 6u);
    for (const Rect& bonus : bonuses) {
        const auto plate = std::ranges::find_if(plates, [&](const Rect& box) { return box.contains(bonus.middle()); });
        ASSERT_NE(plate, plates.end());
        const float rim = kRim * plate->height();
        EXPECT_GE(bonus.left, plate->left + rim);
        EXPECT_LE(bonus.right, plate->right - rim) << "the bonus at x " << bonus.middle().x << " overruns its plate";
    }
}

}  // namespace
}  // namespace qv
