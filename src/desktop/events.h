// Turns what happens at the desktop into what the game knows: fingers, the back key, background and foreground.
#pragma once

#include <SDL.h>

#include <vector>

#include "desktop/battle_keys.h"
#include "engine/application.h"

namespace qv {

class Events {
public:
    explicit Events(Application& application) : application_(application) {}

    void handle(const SDL_Event& event);
    void beforeStep() { battleKeys_.update(); }

private:
    void handleTouch(const SDL_TouchFingerEvent& event);
    void handleWindow(const SDL_WindowEvent& event);

    Application& application_;
    BattleKeys battleKeys_;
    std::vector<SDL_FingerID> touches_;  // A finger's number is its place here.
    bool inBackground_ = false;
};

}  // namespace qv
