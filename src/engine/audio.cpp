/*
 * Keeps one record of the music channel and asks the output for a sound only after its file has
 * been found. The record changes even when there is no output, so currentMusic() answers the same
 * in a silent run.
 */
#include "engine/audio.h"

#include "engine/files.h"
#include "engine/log.h"
#include "engine/name_map.h"

namespace qv::audio {
namespace {

AudioOutput* output = nullptr;

struct {
    std::string name;
    bool looped = false;
    bool paused = false;
} music;

// The answer, also a no, is kept for each name: a file that is added later is not seen.
bool exists(std::string_view name) {
    static NameMap<bool> known;
    return known.findOrMake(name, [name](bool& found) {
        found = files::assetExists(name);
        if (!found) reportMissingAsset(name);
    });
}

}  // namespace

void setOutput(AudioOutput* newOutput) {
    output = newOutput;
    music = {};
}

void playMusic(std::string_view name, bool loop) {
    if (loop && music.looped && music.name == name) return resumeMusic();
    // A missing file also silences the track before it.
    if (!exists(name)) return stopMusic();
    music = {std::string(name), loop};
    if (output) output->playMusic(music.name, loop);
}

void stopMusic() {
    music = {};
    if (output) output->stopMusic();
}

void pauseMusic() {
    if (music.name.empty()) return;
    music.paused = true;
    if (output) output->setMusicPaused(true);
}

void resumeMusic() {
    if (!music.paused) return;
    music.paused = false;
    if (output) output->setMusicPaused(false);
}

std::string_view currentMusic() {
    // The view points into music.name and holds only until the record changes.
    return music.paused ? std::string_view() : music.name;
}

void playEffect(std::string_view name) {
    if (exists(name) && output) output->playEffect(std::string(name));
}

void preloadEffect(std::string_view name) {
    if (exists(name) && output) output->preloadEffect(std::string(name));
}

void unloadEffect(std::string_view name) {
    if (output) output->unloadEffect(std::string(name));
}

}  // namespace qv::audio
