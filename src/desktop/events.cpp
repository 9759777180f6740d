/*
 * Sorts SDL's events and passes them on: pointers to the director as numbered fingers, keys to
 * BattleKeys, and window changes to the application. The left mouse button is finger 0, and
 * touches get the numbers from 1 up by their slot in touches_.
 */
#include "desktop/events.h"

#include <algorithm>

#include "desktop/window.h"
#include "engine/director.h"

namespace qv {
namespace {

// A touch screen's fingers count up from the mouse's; negative numbers are free for the keys.
constexpr int kMouseFinger = 0;
// Marks a slot in touches_ whose number is free to be used again.
constexpr SDL_FingerID kLifted = -1;

// SDL has already mapped the window to the frame.
Vec2 fromTopLeft(float x, float y) {
    // SDL counts y down from the top, the game up from the bottom: 0 becomes 768.
    return {x, kDesktopFrame.height - y};
}

Vec2 fromTopLeft(int x, int y) {
    return fromTopLeft(static_cast<float>(x), static_cast<float>(y));
}

}  // namespace

void Events::handle(const SDL_Event& event) {
    switch (event.type) {
        case SDL_QUIT: return director().end();
        case SDL_WINDOWEVENT: return handleWindow(event.window);
        case SDL_FINGERDOWN:
        case SDL_FINGERMOTION:
        case SDL_FINGERUP: return handleTouch(event.tfinger);
        case SDL_MOUSEBUTTONDOWN:
            if (event.button.button == SDL_BUTTON_LEFT)
                director().fingerDown(kMouseFinger, fromTopLeft(event.button.x, event.button.y));
            return;
        case SDL_MOUSEMOTION:
            if (event.motion.state & SDL_BUTTON_LMASK)
                director().fingerMoved(kMouseFinger, fromTopLeft(event.motion.x, event.motion.y));
            return;
        case SDL_MOUSEBUTTONUP:
            if (event.button.button == SDL_BUTTON_LEFT)
                director().fingerUp(kMouseFinger, fromTopLeft(event.button.x, event.button.y));
            return;
        case SDL_KEYDOWN:
            // A repeat would lift the key's fingers and put them down again while it is held.
            if (!event.key.repeat) battleKeys_.keyDown(event.key.keysym.scancode);
            return;
        case SDL_KEYUP:
            battleKeys_.keyUp(event.key.keysym.scancode);
            if (event.key.keysym.sym == SDLK_ESCAPE || event.key.keysym.sym == SDLK_AC_BACK)
                director().keyReleased(Key::Back);
            return;
    }
}

void Events::handleTouch(const SDL_TouchFingerEvent& event) {
    if (SDL_GetTouchDeviceType(event.touchId) != SDL_TOUCH_DEVICE_DIRECT) return;  // A touchpad moves the mouse.
    // Looks for the finger's own slot, then for a free one, then adds one. If the first of two
    // fingers lifts, the second stays number 2 and the next new finger becomes number 1.
    auto slot = std::find(touches_.begin(), touches_.end(), event.fingerId);
    if (slot == touches_.end()) slot = std::find(touches_.begin(), touches_.end(), kLifted);
    if (slot == touches_.end()) slot = touches_.insert(slot, kLifted);
    *slot = event.type == SDL_FINGERUP ? kLifted : event.fingerId;

    const int finger = kMouseFinger + 1 + static_cast<int>(slot - touches_.begin());
    // SDL gives a touch as a share of the frame: (0.5, 0.25) becomes (667, 576).
    const Vec2 location = fromTopLeft(event.x * kDesktopFrame.width, event.y * kDesktopFrame.height);
    if (event.type == SDL_FINGERDOWN) director().fingerDown(finger, location);
    if (event.type == SDL_FINGERMOTION) director().fingerMoved(finger, location);
    if (event.type == SDL_FINGERUP) director().fingerUp(finger, location);
}

void Events::handleWindow(const SDL_WindowEvent& event) {
    const bool returns = event.event == SDL_WINDOWEVENT_RESTORED || event.event == SDL_WINDOWEVENT_MAXIMIZED ||
                         event.event == SDL_WINDOWEVENT_FOCUS_GAINED;
    // The flag pairs the calls. If a window is restored and then gains focus, only the first of
    // the two events brings the game to the foreground.
    if (event.event == SDL_WINDOWEVENT_MINIMIZED && !std::exchange(inBackground_, true)) application_.onBackground();
    if (returns && std::exchange(inBackground_, false)) application_.onForeground();
}

}  // namespace qv
