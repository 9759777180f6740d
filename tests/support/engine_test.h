// The fixture for tests that need the engine: a director without a window, an empty writable directory, a fixed seed
// and date. A missing asset, a failed statement or a failed check fails the test, unless it calls allowFaults().
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

#include "engine/audio.h"
#include "engine/director.h"

namespace qv {

class EngineTest : public testing::Test, private Application, private AudioOutput {
protected:
    explicit EngineTest(Size frameSize = {1334, 768});
    ~EngineTest() override;

    // Makes `scene` the running one, in one step.
    static void run(Scene* scene);
    // Adds `node` to the running scene, which at first is an empty one.
    template <class T>
    static T* stage(T* node) {
        return director().runningScene()->addChild(node);
    }
    static void step(int count = 1);
    static void advance(double seconds);
    // A finger down and up, a step each.
    static void tap(Vec2 location, int finger = 0);
    // Whether a visible label of the running scene holds the text.
    static bool showsText(std::string_view text);

    void allowFaults() { faultsAllowed_ = true; }

    std::vector<std::string> faults;  // The message of each.
    std::vector<std::string> sounds;  // Every effect and track started.

private:
    SurfaceAttributes surfaceAttributes() const override { return {}; }
    bool onLaunch() override { return director().createView("Test"); }
    void onBackground() override {}
    void onForeground() override {}
    void playMusic(const std::string& name, bool) override { sounds.push_back(name); }
    void playEffect(const std::string& name) override { sounds.push_back(name); }

    HeadlessHost host_;
    std::string directory_;
    bool faultsAllowed_ = false;
};

}  // namespace qv
