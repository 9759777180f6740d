#include "desktop/window.h"

#include <SDL_image.h>
#include <SDL_syswm.h>

#include <algorithm>
#include <atomic>
#include <optional>
#include <utility>

#include "engine/files.h"

namespace qv {
namespace {

// The frame's own size, unless the desktop is too small for that.
float fittingScale() {
    SDL_Rect desktop{};
    if (SDL_GetDisplayUsableBounds(0, &desktop) != 0 || desktop.w <= 0 || desktop.h <= 0) return 1;
    const float room = std::min(static_cast<float>(desktop.w) / kDesktopFrame.width,
                                static_cast<float>(desktop.h) / kDesktopFrame.height);
    return room >= 1 ? 1 : room * 0.92f;
}

// The window as the X display knows it, and whether the display has said that it is gone. The error handler is called
// from inside any call of SDL's, so it only takes note. The game has no other window, so an error about a window that
// is no more is about this one, even before its number is known. Any other error may follow from the loss too (the
// drawing context of a window that is gone, say): whether it does is asked after the call.
std::atomic<Display*> shownDisplay{nullptr};
std::atomic<unsigned long> shownWindow{0};
std::atomic<bool> lost{false};
XErrorHandler earlierHandler = nullptr;
std::optional<std::pair<Display*, XErrorEvent>> doubtfulError;

int onDisplayError(Display* display, XErrorEvent* error) {
    if (lost) return 0;
    if (error->error_code == BadWindow || error->error_code == BadDrawable ||
        (shownWindow != 0 && error->resourceid == shownWindow))
        lost = true;
    else if (!doubtfulError)
        doubtfulError.emplace(display, *error);
    return 0;
}

// An error that the loss of the window does not explain goes where SDL would have sent it.
void settleDoubtfulError() {
    if (!doubtfulError) return;
    Display* display = shownDisplay;
    XWindowAttributes attributes;
    if (!lost && display && shownWindow != 0) {
        XSync(display, False);
        if (!XGetWindowAttributes(display, shownWindow, &attributes)) lost = true;
    }
    const auto [errorDisplay, error] = *std::exchange(doubtfulError, std::nullopt);
    XErrorEvent copy = error;
    if (!lost && earlierHandler) earlierHandler(errorDisplay, &copy);
}

// SDL's video must be up: it puts its own handler in place, which then comes after this one.
void watchDisplay() {
    static const bool watching = [] {
        if (std::string_view(SDL_GetCurrentVideoDriver()) != "x11") return false;
        earlierHandler = XSetErrorHandler(onDisplayError);
        SDL_EventState(SDL_SYSWMEVENT, SDL_ENABLE);
        return true;
    }();
    (void)watching;
}

void watchWindow(SDL_Window* window) {
    SDL_SysWMinfo info;
    SDL_VERSION(&info.version);
    if (!window || !SDL_GetWindowWMInfo(window, &info) || info.subsystem != SDL_SYSWM_X11) return;
    shownDisplay = info.info.x11.display;
    shownWindow = info.info.x11.window;
}

}  // namespace

std::optional<Size> Window::openView(const std::string& title, const SurfaceAttributes& attributes) {
    // The game draws flat pictures, so a display that lacks the depth or stencil asked for still serves.
    if (!open(title, attributes) && !open(title, {})) return std::nullopt;
    SDL_RenderSetLogicalSize(target_.get(), static_cast<int>(kDesktopFrame.width),
                             static_cast<int>(kDesktopFrame.height));
    SDL_SetWindowMinimumSize(window_.get(), 400, 230);
    renderer_.emplace(target_.get());
    const std::shared_ptr<SDL_Surface> icon(IMG_Load(files::assetPath("AppIcon.png").c_str()), SDL_FreeSurface);
    if (icon) SDL_SetWindowIcon(window_.get(), icon.get());
    watchWindow(window_.get());  // SDL may have made it anew for the renderer.
    return kDesktopFrame;
}

bool Window::open(const std::string& title, const SurfaceAttributes& attributes) {
    SDL_GL_SetAttribute(SDL_GL_RED_SIZE, attributes.red);
    SDL_GL_SetAttribute(SDL_GL_GREEN_SIZE, attributes.green);
    SDL_GL_SetAttribute(SDL_GL_BLUE_SIZE, attributes.blue);
    SDL_GL_SetAttribute(SDL_GL_ALPHA_SIZE, attributes.alpha);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, attributes.depth);
    SDL_GL_SetAttribute(SDL_GL_STENCIL_SIZE, attributes.stencil);

    watchDisplay();
    const float scale = fittingScale();
    window_.reset(
        SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                         static_cast<int>(kDesktopFrame.width * scale), static_cast<int>(kDesktopFrame.height * scale),
                         SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI),
        [](SDL_Window* window) {
            if (window) SDL_DestroyWindow(window);
        });
    watchWindow(window_.get());
    SDL_Renderer* target = window_ ? SDL_CreateRenderer(window_.get(), -1, SDL_RENDERER_PRESENTVSYNC) : nullptr;
    if (target) target_.reset(target, SDL_DestroyRenderer);
    return target != nullptr;
}

void Window::handle(const SDL_Event& event) {
    if (event.type != SDL_SYSWMEVENT || event.syswm.msg->subsystem != SDL_SYSWM_X11) return;
    const XEvent& happened = event.syswm.msg->msg.x11.event;
    if (happened.type == DestroyNotify && happened.xdestroywindow.window == shownWindow) lost = true;
}

bool Window::isLost() const {
    settleDoubtfulError();
    return lost;
}

void Window::showFrame() {
    renderer_->drawFrame();
    SDL_RenderPresent(target_.get());
}

}  // namespace qv
