/*
 * Launches the game application against a host that records requests instead of opening a real
 * view. The tests then drive the director by steps and seconds, and check what was asked of the
 * host, which scene runs and what music plays. The fixture starts and ends each test with the
 * director shut down.
 */
#include "app/game_application.h"

#include <gmock/gmock.h>

#include <optional>
#include <string>
#include <vector>

#include "app/loading.h"
#include "engine/audio.h"
#include "support/engine_test.h"

namespace qv {
namespace {

// Remembers what the game asks of the platform.
class RecordingHost : public Host {
public:
    std::optional<Size> openView(const std::string& title, const SurfaceAttributes& attributes) override {
        titles.push_back(title);
        asked = attributes;
        return Size{1334, 768};
    }

    std::vector<std::string> titles;
    SurfaceAttributes asked;
};

class Launch : public EngineTest {
protected:
    Launch() {
        director().shutDown();
        EXPECT_TRUE(director().launch(application, host));
    }
    // Runs before application and host are destroyed, so the director is shut down while both
    // still exist.
    ~Launch() override { director().shutDown(); }

    static bool showsLoading() {
        const Scene* scene = director().runningScene();
        return scene && scene->children().size() == 1 && dynamic_cast<Loading*>(scene->children()[0].get());
    }

    GameApplication application;
    RecordingHost host;
};

TEST_F(Launch, OpensOneFullViewAndRunsTheLoadingScene) {
    EXPECT_THAT(host.titles, testing::ElementsAre("Quorvane"));
    const SurfaceAttributes& bits = host.asked;
    EXPECT_THAT((std::vector{bits.red, bits.green, bits.blue, bits.alpha, bits.depth, bits.stencil}),
                testing::ElementsAre(8, 8, 8, 8, 24, 8));
    EXPECT_EQ(director().frameSize().width, 1334);
    EXPECT_TRUE(showsLoading());

    // A view that is already there is kept.
    EXPECT_TRUE(application.onLaunch());
    // A second launch asks the host for no further view, and the loading scene still runs after a
    // step.
    step();
    EXPECT_EQ(host.titles.size(), 1u);
    EXPECT_TRUE(showsLoading());
}

TEST_F(Launch, TheBackgroundStopsTheFrameLoopButNotTheMusic) {
    audio::playMusic("BgSound.mp3", true);
    application.onBackground();
    const auto steps = director().stepCount();
    advance(5);
    EXPECT_FALSE(director().isAnimating());
    EXPECT_EQ(director().stepCount(), steps);
    EXPECT_EQ(audio::currentMusic(), "BgSound.mp3");

    application.onForeground();
    advance(1);
    EXPECT_TRUE(director().isAnimating());
    // One second adds exactly one second of steps: the five spent in the background are not made
    // up for.
    EXPECT_EQ(director().stepCount(), steps + kStepsPerSecond);
    EXPECT_EQ(audio::currentMusic(), "BgSound.mp3");
    // A single entry shows that the music played on and was not started again on the return.
    EXPECT_THAT(sounds, testing::ElementsAre("BgSound.mp3"));
    EXPECT_TRUE(showsLoading());
}

}  // namespace
}  // namespace qv
