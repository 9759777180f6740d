// The detail panel of the shop, on a screen stretched differently across and up.
#include "engine/label.h"
#include "screens/shop/shop_scene.h"
#include "support/save_test.h"

namespace qv {
namespace {

class ShopDetailTest : public SaveTest {
protected:
    ShopDetailTest() : SaveTest({2001, 960}) {}

    static void tapAt(Vec2 design) {
        tap(layout::at(design));
        advance(0.3);
    }

    // Where the captions of the three rows begin, in design units across.
    static std::vector<float> captionsX(const std::array<std::string, 3>& captions) {
        std::vector<float> xs;
        for (std::size_t row = 0; row < captions.size(); ++row) {
            // The row's height goes through the same layout call that the screen coordinates use,
            // and the labels are compared with it exactly, so the same caption elsewhere on the
            // screen is not counted.
            const float y = layout::at({0, kRowY[row]}).y;
            // A caption that is missing adds nothing, so the result comes out shorter than three
            // and the comparison fails.
            director().runningScene()->forEachInDrawingOrder([&](Node& node) {
                const auto* label = dynamic_cast<const Label*>(&node);
                if (label && label->text() == captions[row] && label->y() == y)
                    xs.push_back((label->x() - layout::at({}).x) / layout::factors().x);
            });
        }
        return xs;
    }

    static constexpr float kRowY[] = {-20, -70, -120};
    static constexpr Vec2 kHonorCell{140, -140};
    static constexpr Vec2 kPackCell{-420, 120};
    static constexpr Vec2 kPackTab{-355, 289};
    static constexpr Vec2 kHonorTab{-141, 289};
    static constexpr Vec2 kCloseDetail{180, 190};
};

// The order of the visits is the point: the honor bundle is opened before and after a pack, and
// its captions differ between the two.
TEST_F(ShopDetailTest, TheCaptionsStayWhereTheLastPackPutThem) {
    run(ShopScene::createScene(ShopMode::Default));
    tapAt(kHonorTab);
    tapAt(kHonorCell);
    EXPECT_EQ(captionsX({"Sale  ", "Total ", "Price "}), (std::vector<float>{-140, -140, -140}));
    tapAt(kCloseDetail);

    tapAt(kPackTab);
    tapAt(kPackCell);
    EXPECT_EQ(captionsX({"Unlock", "All Character", "Total "}), (std::vector<float>{-80, -120, -120}));
    tapAt(kCloseDetail);

    tapAt(kHonorTab);
    tapAt(kHonorCell);
    // The same cell showed -140 in all rows at first. Closing the panel does not restore that, so
    // the pack's -80, -120, -120 remain.
    EXPECT_EQ(captionsX({"Sale  ", "Total ", "Price "}), (std::vector<float>{-80, -120, -120}));
}

}  // namespace
}  // namespace qv
