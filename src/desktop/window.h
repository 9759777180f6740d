// The game's window: a frame of 1334 x 768, scaled to fit with bars at the edges.
#pragma once

#include <SDL.h>

#include <memory>
#include <optional>

#include "engine/application.h"
#include "engine/renderer.h"

namespace qv {

inline constexpr Size kDesktopFrame{1334, 768};

class Window : public Host {
public:
    // SDL's video must be up. On failure SDL_GetError() says why.
    std::optional<Size> openView(const std::string& title, const SurfaceAttributes& attributes) override;
    void showFrame();

    // Before the game sees the event. Another program may destroy the window: then there is nothing left to draw on,
    // and each later call about it is an error of the display's, so the game must end without touching it again.
    void handle(const SDL_Event& event);
    bool isLost() const;

private:
    bool open(const std::string& title, const SurfaceAttributes& attributes);

    std::shared_ptr<SDL_Window> window_;
    std::shared_ptr<SDL_Renderer> target_;
    std::optional<Renderer> renderer_;
};

}  // namespace qv
