// Where the upgrade screen's guide puts its text, on a screen stretched differently across and up.
#include "common/guide_overlay.h"
#include "screens/items/upgrade_item_scene.h"
#include "support/save_test.h"

namespace qv {
namespace {

// The size given here is the stretched screen. Expected places go through layout::at, so they are
// stated in layout units and scale with it.
class UpgradeGuideTest : public SaveTest {
protected:
    UpgradeGuideTest() : SaveTest({2001, 960}) {}

    static GuideOverlay* guide() {
        GuideOverlay* found = nullptr;
        // The search does not stop at a match, so the overlay drawn last wins. Without one the
        // result is null, which the test must rule out before it uses it.
        director().runningScene()->forEachInDrawingOrder([&](Node& node) {
            if (auto* overlay = dynamic_cast<GuideOverlay*>(&node)) found = overlay;
        });
        return found;
    }
};

TEST_F(UpgradeGuideTest, ArrivingForTheClosingLessonRaisesTheTextButNotItsBar) {
    for (const GuideStep step : {GuideStep::UpgradeSkill, GuideStep::FirstFight}) {
        // The step is stored before the scene is created, as createScene is told only the origin.
        saved::guideStep.set(step);
        run(UpgradeItemScene::createScene(Origin::Solo));
        advance(1);
        ASSERT_TRUE(guide());
        EXPECT_EQ(guide()->label()->position(), layout::at({0, 80})) << static_cast<int>(step);
        EXPECT_EQ(guide()->bar()->position(), layout::at({0, -200})) << static_cast<int>(step);
        EXPECT_TRUE(guide()->label()->isVisible());
    }
}

}  // namespace
}  // namespace qv
