#include "common/sound.h"

#include "data/saved.h"
#include "engine/audio.h"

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

}  // namespace qv::sound
