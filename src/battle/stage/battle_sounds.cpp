/*
 * Puts one flag, fixed at construction, in front of the battle's music and effects. With it set,
 * nothing is played or stopped here, yet the effects are still preloaded, so
 * flushPreloadedSounds() is due either way.
 */
#include "battle/stage/battle_sounds.h"

#include <algorithm>
#include <array>

#include "common/sound.h"
#include "engine/audio.h"

namespace qv {
namespace {

constexpr std::array kEffects{"DoKame.mp3",     "kameNho.wav", "explosion.wav", "doKame.wav",
                              "changeBeam.wav", "aura.wav",    "nga.wav",       "BtClick.mp3"};

}  // namespace

BattleSounds::BattleSounds(bool musicOff) : musicOff_(musicOff) {
    preloadSound();
    // Drawn before the flag is checked, so also with the music off.
    const char* track = sound::randomBattleTrack();
    if (!musicOff_) audio::playMusic(track, false);
}

void BattleSounds::play(std::string_view effect) const {
    if (!musicOff_) audio::playEffect(effect);
}

void BattleSounds::stopMusic() const {
    if (!musicOff_) audio::stopMusic();
}

void BattleSounds::preloadSound() const {
    std::ranges::for_each(kEffects, audio::preloadEffect);
}

void BattleSounds::flushPreloadedSounds() const {
    std::ranges::for_each(kEffects, audio::unloadEffect);
}

}  // namespace qv
