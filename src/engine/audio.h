// One music channel and any number of overlapping effects, by file name. A missing file is reported once and plays
// nothing. Without an output the game runs silent.
#pragma once

#include <string>
#include <string_view>

namespace qv {

// Where sound goes. It is only given files that exist.
class AudioOutput {
public:
    virtual ~AudioOutput() = default;

    virtual void playMusic(const std::string& name, bool loop) = 0;
    virtual void stopMusic() {}
    virtual void setMusicPaused(bool /*paused*/) {}
    virtual void playEffect(const std::string& name) = 0;
    virtual void preloadEffect(const std::string& /*name*/) {}
    virtual void unloadEffect(const std::string& /*name*/) {}
};

namespace audio {

// The output must stay until it is replaced; null is silence.
void setOutput(AudioOutput* output);

// Asking for the looped track that is already playing lets it play on.
void playMusic(std::string_view name, bool loop);
void stopMusic();
void pauseMusic();
// Does nothing when no music is paused.
void resumeMusic();
// The track that was started last and is neither stopped nor paused, or "".
std::string_view currentMusic();

void playEffect(std::string_view name);
void preloadEffect(std::string_view name);
// An effect that is still sounding plays to its end. An unknown name is harmless.
void unloadEffect(std::string_view name);

}  // namespace audio
}  // namespace qv
