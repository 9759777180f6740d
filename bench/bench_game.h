// The game as the benchmarks play it: a new save with the guide behind it, drawn in a real window without vsync where
// there is a display, and by SDL's software renderer otherwise.
#pragma once

#include <SDL.h>
#include <benchmark/benchmark.h>

#include <chrono>
#include <initializer_list>
#include <string_view>

#include "playtest/rig.h"

namespace qv {

// Opened at the first call, and kept.
SDL_Renderer* benchWindow();
// Shows the frame, and waits until it really has been drawn.
void finishFrame();

template <class Work>
double secondsFor(Work work) {
    const auto start = std::chrono::steady_clock::now();
    work();
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

// Every screen that is not a battle, by the name that scripts open it with.
inline constexpr const char* kMenuScreens[] = {"Home",       "StoryMap",       "SelectHero",   "ArenaMap",
                                               "LegendMap",  "CharacterScene", "UpgradeScene", "ItemScene",
                                               "SkillScene", "AllItemScene",   "MixItemScene", "UpgradeItemScene",
                                               "ShopScene",  "SelectTeam",     "TeamMap",      "VictoryStory"};

class BenchGame {
public:
    BenchGame();

    // Lines of the playtest language.
    void play(std::initializer_list<std::string_view> lines);
    // Builds the screen, switches to it and loads the pictures of its first frame.
    void open(const std::string& screen);
    void drawFrame();
    // A story fight at the highest difficulty, in which both sides last the whole round.
    void chooseLongFight();
    // Four heroes against a boss map.
    void chooseTeamBattle();

    playtest::Rig rig{{}};
    Renderer renderer{benchWindow()};
};

}  // namespace qv
