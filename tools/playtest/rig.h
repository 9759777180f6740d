// The real game on a test bench: the clock, the date, the seed, the sound output and the activity are the rig's.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <random>
#include <set>
#include <string>
#include <vector>

#include "app/game_application.h"
#include "engine/audio.h"
#include "engine/director.h"
#include "engine/java_bridge.h"
#include "engine/renderer.h"

struct sqlite3;

namespace qv::playtest {

struct Options {
    std::string dataDirectory;  // Empty for a temporary one.
    Size frameSize{1334, 768};
    std::uint64_t seed = 1;
};

class Rig : private AudioOutput, private JavaBridge {
public:
    explicit Rig(Options options);
    ~Rig() override;

    // Shuts a running game down first.
    void start();
    void shutDown();
    // Throws a Mismatch if the game has not been started.
    Application& application();

    // These throw a Mismatch as soon as the game reports a fault.
    void step();
    void advance(double seconds);
    void tap(Vec2 location, int finger = 0);
    void throwPendingFault();
    void allowSqlErrors() { sqlErrorsAllowed_ = true; }

    // Between design units from the centre and frame pixels.
    Vec2 toScreen(Vec2 design) const;
    Vec2 toDesign(Vec2 screen) const;

    // On the rig's own connection. Gives the first column of the first row, if there is one.
    std::optional<std::string> sql(const std::string& statements);
    OffscreenRenderer& drawFrame();
    // The microseconds of each step since the last call.
    std::vector<float> takeStepTimes() { return std::exchange(stepTimes_, {}); }
    // For the players of the rig. It is apart from the game's own chance.
    int randomInt(int low, int high) { return low + static_cast<int>(chance_() % (high - low + 1)); }

    std::set<std::string> sounds;       // Started since the last start() or clearing.
    std::set<std::string> calls;        // Activity methods, likewise.
    std::set<std::string> trueQueries;  // What the activity says yes to.

private:
    void playMusic(const std::string& name, bool) override { sounds.insert(name); }
    void playEffect(const std::string& name) override { sounds.insert(name); }
    bool callStatic(const char* method, const char* signature) override;

    Options options_;
    bool ownsDirectory_;
    HeadlessHost host_;
    std::optional<GameApplication> application_;
    std::optional<OffscreenRenderer> renderer_;
    std::shared_ptr<sqlite3> connection_;
    std::optional<std::string> fault_;
    std::vector<float> stepTimes_;
    std::mt19937_64 chance_;
    bool sqlErrorsAllowed_ = false;
};

}  // namespace qv::playtest
