// The keyboard in a battle. The game knows only touches, so a key is a finger on a control that is on the screen, and
// does nothing where there is none.
#pragma once

#include <SDL2/SDL_scancode.h>

#include <map>
#include <optional>
#include <vector>

#include "engine/geometry.h"

namespace qv {

class BattleKeys {
public:
    // Keys go by their place on the keyboard, not by their letter.
    void keyDown(SDL_Scancode key);
    void keyUp(SDL_Scancode key);
    // Before each step. A direction key that stays down takes hold of the pad again whenever that comes back.
    void update();

private:
    std::vector<SDL_Scancode> directionKeys_;  // Those that are down. The last one counts.
    std::map<SDL_Scancode, std::vector<int>> fingersOfKey_;
    std::optional<Vec2> padTouch_;
};

}  // namespace qv
