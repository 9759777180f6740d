// The battle's track and the effects that the stage itself plays.
#pragma once

#include <string_view>

namespace qv {

class BattleSounds {
public:
    // Preloads the effects, and starts one of the four tracks, which plays once.
    explicit BattleSounds(bool musicOff);

    void play(std::string_view effect) const;
    // Call it before the next screen is made, which starts music of its own.
    void stopMusic() const;
    void flushPreloadedSounds() const;

private:
    void preloadSound() const;

    bool musicOff_;
};

}  // namespace qv
