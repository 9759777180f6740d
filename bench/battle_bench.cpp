// Whole fights at the highest difficulty, against an enemy that never runs out of energy. The aims: a step takes at
// most 100 µs at the 99th percentile, and no frame needs more than 40 draw calls.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>

#include "app/game_application.h"
#include "battle/scene/game_scene.h"
#include "battle/stage/battle_stage.h"
#include "common/layout.h"
#include "common/routes.h"
#include "data/data_version.h"
#include "data/database.h"
#include "engine/director.h"
#include "engine/draw_list.h"
#include "engine/files.h"
#include "engine/random.h"
#include "playtest/auto_fighter.h"

namespace qv {
namespace {

constexpr int kStepsBetweenRefills = 8 * kStepsPerSecond;

struct Figures {
    std::vector<double> stepMicroseconds;
    std::size_t drawCalls = 0;
};

// Both sides last the whole round.
void chooseFight() {
    updateSave(0);
    saved::gameMode.set(GameMode::Story);
    saved::lastSaga.set("Thalmyr");
    saved::lastMap.set(100);
    saved::lastHero.set("GokuGod");
    Connection()->Execute("UPDATE DataHero SET Heath = Heath * 10");
}

void playFight(Figures& figures) {
    openBattle();
    director().step();
    AutoFighter player;
    DrawList frame;
    while (BattleStage* battle = runningBattle()) {
        if (battle->battleState() == BattleState::Fighting && director().stepCount() % kStepsBetweenRefills == 0)
            battle->setMpPercentage(Side::Enemy, 100);
        player.play(*battle);

        const auto start = std::chrono::steady_clock::now();
        director().step();
        const std::chrono::duration<double, std::micro> taken = std::chrono::steady_clock::now() - start;
        figures.stepMicroseconds.push_back(taken.count());

        frame.reset(director().frameSize());
        director().draw(frame);
        figures.drawCalls = std::max(figures.drawCalls, frame.batches().size());
    }
}

void battle(benchmark::State& state) {
    std::string directory = std::filesystem::temp_directory_path() / "quorvane-bench-XXXXXX";
    if (!mkdtemp(directory.data())) return state.SkipWithError("no temporary directory");
    files::setWritableDirectory(directory);
    seedRandom(1);
    chooseFight();
    GameApplication application;
    HeadlessHost host(layout::kDesignSize);
    director().launch(application, host);

    Figures figures;
    while (state.KeepRunning())
        playFight(figures);
    director().shutDown();
    std::filesystem::remove_all(directory);

    std::vector<double>& steps = figures.stepMicroseconds;
    std::ranges::sort(steps);
    state.counters["step_us_p50"] = steps[steps.size() / 2];
    state.counters["step_us_p99"] = steps[steps.size() * 99 / 100];
    state.counters["draw_calls_max"] = figures.drawCalls;
}

BENCHMARK(battle)->Unit(benchmark::kMillisecond)->Iterations(10);

}  // namespace
}  // namespace qv
