// The desktop host. It has no activity, so the game's advert calls do nothing and its queries answer false.

#include <SDL.h>
#include <fmt/core.h>
#include <pwd.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <optional>
#include <thread>

#include "app/game_application.h"
#include "app/start_refusal.h"
#include "desktop/events.h"
#include "desktop/window.h"
#include "engine/director.h"
#include "engine/files.h"
#include "engine/mixer_output.h"
#include "engine/step_clock.h"

namespace qv {
namespace {

int refuse(const std::string& advice) {
    fmt::print(stderr, "quorvane: {}\n", advice);
    return 1;
}

// Where SDL_GetPrefPath puts it: "quorvane" in the user's data folder, by the XDG rules. With neither variable set
// the account's home folder is taken, never the working directory.
std::optional<std::string> saveDirectory() {
    const char* dataHome = std::getenv("XDG_DATA_HOME");
    if (dataHome && dataHome[0] == '/') return fmt::format("{}/quorvane", dataHome);
    const char* home = std::getenv("HOME");
    if (!home || home[0] != '/') {
        const passwd* account = getpwuid(getuid());
        home = account && account->pw_dir && account->pw_dir[0] == '/' ? account->pw_dir : nullptr;
    }
    if (!home) return std::nullopt;
    return fmt::format("{}/.local/share/quorvane", home);
}

bool makeWritable(const std::string& directory) {
    std::error_code error;
    std::filesystem::create_directories(directory, error);
    return !error && access(directory.c_str(), W_OK | X_OK) == 0;
}

bool startVideo() {
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    if (SDL_Init(SDL_INIT_VIDEO) != 0) return false;
    SDL_StopTextInput();
    // With no display SDL falls back on a driver that shows nothing. That is only of use to whoever asked for it.
    const std::string_view driver = SDL_GetCurrentVideoDriver();
    return std::getenv("SDL_VIDEODRIVER") || (driver != "offscreen" && driver != "dummy");
}

void runFrames(Window& window, Events& events) {
    using Clock = std::chrono::steady_clock;
    using Seconds = std::chrono::duration<double>;
    StepClock clock;
    Clock::time_point last = Clock::now();
    while (!director().hasEnded() && !window.isLost()) {
        // Not for ever: the display's errors come without an event.
        if (!director().isAnimating()) SDL_WaitEventTimeout(nullptr, 500);
        for (SDL_Event event; SDL_PollEvent(&event);) {
            window.handle(event);
            events.handle(event);
        }

        const Clock::time_point now = Clock::now();
        const int steps = clock.stepsDue(Seconds(now - std::exchange(last, now)).count());
        for (int i = 0; i < steps; ++i) {
            events.beforeStep();
            director().step();
        }
        if (steps > 0 && director().isAnimating()) window.showFrame();
        // With vsync, showing the frame has already used this time up.
        std::this_thread::sleep_until(now + Seconds(clock.secondsToNextStep()));
    }
}

// Ends with `status` once the game has ended, or with a failure where it refused its start on the save.
int play(Application& application, int status) {
    const auto ended = [status] { return wasStartRefused() ? 1 : status; };
    const std::unique_ptr<AudioOutput> sound = openMixerOutput();
    audio::setOutput(sound.get());
    Window window;
    Events events(application);
    const bool launched = director().launch(application, window);
    if (launched) runFrames(window, events);
    if (window.isLost()) {
        // Everything is stored already. SDL would only ask the display about the window again, which ends in an error.
        fmt::print(stderr, "quorvane: The window was closed from outside.\n");
        director().shutDown();
        audio::setOutput(nullptr);
        std::_Exit(ended());
    }
    if (!launched) status = refuse(fmt::format("No window can be opened ({}). Check the display.", SDL_GetError()));
    director().shutDown();
    audio::setOutput(nullptr);
    return launched ? ended() : status;
}

int run() {
    if (const std::optional<std::string_view> missing = missingStartAsset())
        return refuse(fmt::format("The assets are not in {} ({} is missing). Run ./play.sh, or install the game again.",
                                  files::assetDirectory(), *missing));
    const std::optional<std::string> saves = saveDirectory();
    if (!saves) return refuse("There is no home folder to save in. Set HOME, or XDG_DATA_HOME.");
    if (!makeWritable(*saves))
        return refuse(
            fmt::format("Cannot save in {}. Make it writable, or set XDG_DATA_HOME to a folder that is.", *saves));
    files::setWritableDirectory(*saves);
    // Two games on one save would each overwrite what the other stored.
    const std::optional<std::string> refusal = lockRefusal(files::lockWritableDirectory(), *saves);
    if (refusal) refuse(*refusal);

    if (!startVideo()) {
        SDL_Quit();
        return refusal ? 1 : refuse("There is no display. Start the game from a desktop, or set DISPLAY.");
    }
    // Told on the desktop too, where a game started from a menu has nobody reading its errors.
    GameApplication game;
    StartRefusal refused(refusal.value_or(""));
    const int status = refusal ? play(refused, 1) : play(game, 0);
    SDL_Quit();
    return status;
}

}  // namespace
}  // namespace qv

int main(int, char**) {
    return qv::run();
}
