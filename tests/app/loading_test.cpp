/*
 * Plays the loading scene with simulated time and checks its label and the moment Home takes over.
 * Each wait is bracketed by a check just before and just after it ends. The saved data version
 * decides between the long first start and the short later ones.
 */
#include "app/loading.h"

#include <gmock/gmock.h>

#include <algorithm>

#include "data/saved.h"
#include "engine/label.h"
#include "screens/home/home.h"
#include "support/engine_test.h"

namespace qv {
namespace {

class LoadingScene : public EngineTest {
protected:
    template <class T>
    static T* shown() {
        const Scene* scene = director().runningScene();
        return scene->children().empty() ? nullptr : dynamic_cast<T*>(scene->children()[0].get());
    }

    // Null when Loading is not the running scene's first child, or has no label as its own first
    // child.
    static Label* label() {
        const Loading* loading = shown<Loading>();
        return loading && !loading->children().empty() ? dynamic_cast<Label*>(loading->children()[0].get()) : nullptr;
    }
};

TEST_F(LoadingScene, AFirstStartBlinksItsLabelAndOpensHomeAfterThreeSeconds) {
    run(Loading::createScene());
    ASSERT_TRUE(label());
    EXPECT_EQ(label()->text(), "Loading...");
    EXPECT_FLOAT_EQ(label()->x(), 447);
    EXPECT_FLOAT_EQ(label()->y(), 204);
    EXPECT_FLOAT_EQ(label()->scaleX(), 1);
    EXPECT_FLOAT_EQ(label()->scaleY(), 1);

    advance(0.95);
    EXPECT_EQ(label()->opacity(), 255);
    advance(0.2);
    EXPECT_LT(label()->opacity(), 255);

    // Brings the total to 2.9 seconds, so the next 0.1 reaches the three at which Home opens.
    advance(1.75);
    EXPECT_TRUE(shown<Loading>());
    advance(0.1);
    EXPECT_TRUE(shown<Home>());
}

TEST_F(LoadingScene, LaterStartsShowNothingAndOpenHomeAfterOneSecond) {
    run(Loading::createScene());
    // Completes the first start, which leaves the data version at 1 for the loop. Its passes then
    // go from 1 to 2, from 2 to 3, and stay at 3.
    advance(3.1);
    for (const int version : {1, 2, 3}) {
        SCOPED_TRACE(version);
        EXPECT_EQ(saved::dataVersion.get(), version);
        run(Loading::createScene());
        EXPECT_EQ(saved::dataVersion.get(), std::min(version + 1, 3));  // Stepped during init.
        EXPECT_FALSE(label());
        advance(0.95);
        EXPECT_TRUE(shown<Loading>());
        advance(0.1);
        EXPECT_TRUE(shown<Home>());
    }
}

}  // namespace
}  // namespace qv
