// Runs one scene at a time in fixed steps. Each step is: input, actions, timers and updates, the scene switch, and the
// freeing of objects that nothing keeps.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "engine/application.h"
#include "engine/node.h"

namespace qv {

inline constexpr int kStepsPerSecond = 60;
inline constexpr double kStepSeconds = 1.0 / kStepsPerSecond;

class Director {
public:
    // For the game.

    bool hasView() const { return frameSize_.width > 0; }
    bool createView(const std::string& title);
    Size frameSize() const { return frameSize_; }
    // The game draws in frame pixels and scales its own layout, so the visible area is the whole frame.
    Size visibleSize() const { return frameSize_; }
    Vec2 visibleOrigin() const { return {}; }
    Vec2 visibleCentre() const { return {frameSize_.width / 2, frameSize_.height / 2}; }

    // The scene takes over at the end of this step, and the one it covers is freed: nothing returns to it. From the
    // push on, the old scene gets no more input. Of several pushes in one step the last holds.
    void pushScene(Scene* scene);
    Scene* runningScene() const { return running_; }

    // Time stops; drawing and touches go on.
    void pause() { paused_ = true; }
    void resume() { paused_ = false; }
    bool isPaused() const { return paused_; }
    // The frame loop, which stands while the game is in the background.
    void stopAnimation() { animating_ = false; }
    void startAnimation() { animating_ = true; }
    bool isAnimating() const { return animating_; }
    // Asks the host to quit.
    void end() { ended_ = true; }
    bool hasEnded() const { return ended_; }

    // Runs `task` on the engine's thread at the start of the next step. The only call that other threads may make.
    void post(Callback task);

    // For the host.

    // Both must outlive shutDown().
    bool launch(Application& application, Host& host);
    // Ends the running scene and frees it. The director can then be launched again.
    void shutDown();
    // In the background, or once ended, a step only runs what was posted.
    void step();
    void draw(DrawList& list) const;
    std::uint64_t stepCount() const { return steps_; }

    // Input is queued for the next step. A cancelled finger is reported as lifted.
    void fingerDown(int finger, Vec2 location);
    void fingerMoved(int finger, Vec2 location);
    void fingerUp(int finger, Vec2 location);
    void keyReleased(Key key);

private:
    friend Director& director();
    struct Queues;

    Director();
    ~Director();
    void runPosted();
    void switchScene();
    void retireRunningScene();

    std::unique_ptr<Queues> queues_;
    Application* application_ = nullptr;
    Host* host_ = nullptr;
    Ref<Scene> running_;
    Ref<Scene> next_;
    Size frameSize_;
    std::uint64_t steps_ = 0;
    bool paused_ = false;
    bool animating_ = true;
    bool ended_ = false;
};

Director& director();

}  // namespace qv
