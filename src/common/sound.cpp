/*
 * Passes effects and music to the audio engine unless the saved flag is set, which is read anew at
 * each call.
 */
#include "common/sound.h"

#include "data/saved.h"
#include "engine/audio.h"
#include "engine/random.h"

namespace qv::sound {

bool isOff() {
    return saved::musicOff.get();
}

void effect(std::string_view file) {
    if (!isOff()) audio::playEffect(file);
}

void music(std::string_view file, bool loop) {
    if (!isOff()) audio::playMusic(file, loop);
}

const char* randomBattleTrack() {
    constexpr const char* kTracks[] = {"BattleTrack1.mp3", "BattleTrack2.mp3", "nhacnen3.mp3", "nhacnen4.mp3"};
    // The bound follows the table, so a track added there is drawn too.
    return kTracks[randomInt(0, std::size(kTracks) - 1)];
}

}  // namespace qv::sound
