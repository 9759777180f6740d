// Drawn battle frames against bare SDL frames of one full-screen and 60 small blended pictures, in turn on the same
// renderer. The aims: at most 2.5 times the bare frame, and 60 frames a second.
#include <SDL_image.h>

#include "battle/scene/game_scene.h"
#include "bench_game.h"
#include "engine/files.h"
#include "playtest/auto_fighter.h"

namespace qv {
namespace {

class BareFrame {
public:
    void draw() const {
        SDL_RenderClear(benchWindow());
        SDL_RenderCopy(benchWindow(), backdrop_.get(), nullptr, nullptr);
        for (int i = 0; i < 60; ++i) {
            const SDL_Rect place{20 + i % 10 * 130, 20 + i / 10 * 120, 100, 100};
            SDL_RenderCopy(benchWindow(), small_.get(), nullptr, &place);
        }
        finishFrame();
    }

private:
    static std::shared_ptr<SDL_Texture> load(const char* name, SDL_BlendMode mode) {
        SDL_Texture* texture = IMG_LoadTexture(benchWindow(), files::assetPath(name).c_str());
        SDL_SetTextureBlendMode(texture, mode);
        SDL_SetTextureScaleMode(texture, SDL_ScaleModeLinear);
        return {texture, SDL_DestroyTexture};
    }

    std::shared_ptr<SDL_Texture> backdrop_ = load("nen1.png", SDL_BLENDMODE_NONE);
    std::shared_ptr<SDL_Texture> small_ = load("btnpause.png", SDL_BLENDMODE_BLEND);
};

void battleFrame(benchmark::State& state) {
    BenchGame game;
    const BareFrame bare;
    game.chooseLongFight();
    game.play({"open GameScene", "wait 5"});
    game.drawFrame();
    AutoFighter player;
    double gameSeconds = 0;
    double bareSeconds = 0;
    while (state.KeepRunning()) {
        // Every sixth frame is drawn, so that a minute of the fight is sampled.
        for (int i = 0; i < 6 && runningBattle(); ++i) {
            player.play(*runningBattle());
            game.rig.step();
        }
        const double seconds = secondsFor([&] { game.drawFrame(); });
        state.SetIterationTime(seconds);
        gameSeconds += seconds;
        bareSeconds += secondsFor([&] { bare.draw(); });
    }
    SDL_RendererInfo info{};
    SDL_GetRendererInfo(benchWindow(), &info);
    state.SetLabel(info.name);
    state.counters["times_bare_frame"] = gameSeconds / bareSeconds;
    state.counters["frames_a_second"] = state.iterations() / gameSeconds;
}

BENCHMARK(battleFrame)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(600);

}  // namespace
}  // namespace qv
