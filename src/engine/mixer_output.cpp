/*
 * Plays one piece of music and, on channels of their own, several effects through SDL_mixer.
 * Effects are loaded once and cached by name, while music is loaded anew for each playMusic().
 * openMixerOutput() opens the device before it makes the output, and the output's destructor
 * closes it.
 */
#include "engine/mixer_output.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <vector>

#include "engine/files.h"
#include "engine/log.h"
#include "engine/name_map.h"

namespace qv {
namespace {

constexpr int kChannels = 24;
// Headroom, so that several effects over the music do not clip.
constexpr int kEffectVolume = MIX_MAX_VOLUME * 5 / 8;
// With SDL_mixer's maximum of 128, music plays at 64 and effects at 80.
constexpr int kMusicVolume = MIX_MAX_VOLUME / 2;

class MixerOutput final : public AudioOutput {
public:
    MixerOutput() {
        Mix_AllocateChannels(kChannels);
        Mix_Volume(-1, kEffectVolume);
        Mix_VolumeMusic(kMusicVolume);
    }

    ~MixerOutput() override {
        // Music and chunks have to be freed before the mixer closes.
        music_.reset();
        sounding_.clear();
        effects_.clear();
        Mix_CloseAudio();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }

    void playMusic(const std::string& name, bool loop) override {
        // The old music is freed, and so stops, even if the new file fails to load.
        music_.reset(Mix_LoadMUS(files::assetPath(name).c_str()));
        if (!music_) return reportMissingAsset(name);
        Mix_PlayMusic(music_.get(), loop ? -1 : 1);
        Mix_ResumeMusic();
    }

    void stopMusic() override { music_.reset(); }
    void setMusicPaused(bool paused) override { paused ? Mix_PauseMusic() : Mix_ResumeMusic(); }

    void playEffect(const std::string& name) override {
        const Effect& effect = load(name);
        if (!effect) return;
        int channel = Mix_GroupAvailable(-1);
        // With every channel busy, the effect that has played longest gives way.
        if (channel < 0) channel = Mix_GroupOldest(-1);
        if (channel >= 0 && Mix_PlayChannel(channel, effect.get(), 0) >= 0) sounding_[channel] = effect;
    }

    void preloadEffect(const std::string& name) override { load(name); }
    void unloadEffect(const std::string& name) override { effects_.erase(name); }

private:
    using Effect = std::shared_ptr<Mix_Chunk>;

    const Effect& load(const std::string& name) {
        // A failed load stays in the cache as an empty pointer, so the file is not tried again
        // until unloadEffect() drops the entry.
        return effects_.findOrMake(name, [&](Effect& effect) {
            if (Mix_Chunk* chunk = Mix_LoadWAV(files::assetPath(name).c_str()))
                effect.reset(chunk, Mix_FreeChunk);
            else
                reportMissingAsset(name);
        });
    }

    std::unique_ptr<Mix_Music, decltype(&Mix_FreeMusic)> music_{nullptr, Mix_FreeMusic};
    NameMap<Effect> effects_;
    // Each channel keeps its last effect, so that unloading one does not cut it off.
    std::vector<Effect> sounding_{kChannels};
};

}  // namespace

std::unique_ptr<AudioOutput> openMixerOutput() {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) == 0) {
        // A buffer of 1024 samples at 44100 Hz lasts about 23 ms.
        if (Mix_OpenAudio(44100, AUDIO_S16SYS, 2, 1024) == 0) return std::make_unique<MixerOutput>();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }
    logDebug("No sound device, so the game runs silent: {}", SDL_GetError());
    return nullptr;
}

}  // namespace qv
