/*
 * Sets up games for the benchmarks through playtest script lines and draws them with one renderer
 * that every BenchGame shares. A drawn frame passes through the game's renderer and then
 * finishFrame, so that a clock around drawFrame takes in the drawing and not just its queueing.
 */
#include "bench_game.h"

#include "playtest/commands.h"

namespace qv {

SDL_Renderer* benchWindow() {
    static SDL_Renderer* const renderer = [] {
        SDL_Init(SDL_INIT_VIDEO);
        // Without an X11 or Wayland display, frames go to a surface in memory of the same size as
        // the window.
        if (!std::getenv("DISPLAY") && !std::getenv("WAYLAND_DISPLAY"))
            return SDL_CreateSoftwareRenderer(SDL_CreateRGBSurfaceWithFormat(0, 1334, 768, 32, SDL_PIXELFORMAT_RGB888));
        return SDL_CreateRenderer(SDL_CreateWindow("Quorvane benchmark", 0, 0, 1334, 768, 0), -1, 0);
    }();
    return renderer;
}

void finishFrame() {
    const SDL_Rect corner{0, 0, 1, 1};
    Uint32 pixel = 0;
    // Reading a pixel back makes SDL carry out its queued commands and wait for the result. It has
    // to come before the present, after which the back buffer's content is no longer defined.
    SDL_RenderReadPixels(benchWindow(), &corner, SDL_PIXELFORMAT_ARGB8888, &pixel, sizeof pixel);
    SDL_RenderPresent(benchWindow());
}

BenchGame::BenchGame() {
    play({"fresh"});
}

void BenchGame::play(std::initializer_list<std::string_view> lines) {
    for (const std::string_view line : lines)
        playtest::runLine(rig, line);
}

void BenchGame::open(const std::string& screen) {
    playtest::openScreen(rig, screen, 0);
    renderer.prepareFrame();
}

void BenchGame::drawFrame() {
    renderer.drawFrame();
    finishFrame();
}

void BenchGame::chooseLongFight() {
    // The update has no WHERE, so it reaches every hero. A second call on the same save multiplies
    // again, to 100 times the health.
    play({"set int kModeGame 0", "set text kUserLastSaga Thalmyr", "set int kUserLastMap 100",
          "set text kUserLastHero GokuGod", R"(sql "UPDATE DataHero SET Heath = Heath * 10")"});
}

void BenchGame::chooseTeamBattle() {
    rig.sql("UPDATE DataTeam SET Hero1Name = 'Goku', Hero2Name = 'Cell', Hero3Name = 'Broly', Hero4Name = 'Verud'");
    play({"set int kUserLastTeamMap 8"});
}

}  // namespace qv
