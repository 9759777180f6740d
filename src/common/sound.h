// The sound gate: the game starts all music and effects through these, which do nothing while the sound is switched
// off.
#pragma once

#include <string_view>

namespace qv::sound {

bool isOff();

void effect(std::string_view file);
void music(std::string_view file, bool loop = true);

// What the menus share: a button, a close button, a choice from a list, and their music.
inline void click() {
    effect("BtClick.mp3");
}
inline void back() {
    effect("Back.mp3");
}
inline void select() {
    effect("Select.mp3");
}
inline void menuMusic() {
    music("BgSound.mp3");
}

// One of the four, for either kind of battle.
const char* randomBattleTrack();

}  // namespace qv::sound
