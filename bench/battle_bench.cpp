// Whole fights at the highest difficulty, against an enemy that never runs out of energy. The aims: a step takes at
// most 100 µs at the 99th percentile, the fight runs 500 times as fast as real time, and no frame needs more than 40
// draw calls.
#include <algorithm>
#include <numeric>

#include "battle/scene/game_scene.h"
#include "battle/stage/battle_stage.h"
#include "bench_game.h"
#include "playtest/auto_fighter.h"

namespace qv {
namespace {

constexpr int kStepsBetweenRefills = 8 * kStepsPerSecond;

void battle(benchmark::State& state) {
    BenchGame game;
    game.chooseLongFight();
    std::vector<float> steps;
    std::size_t drawCalls = 0;
    DrawList frame;
    while (state.KeepRunning()) {
        game.play({"open GameScene"});
        game.rig.takeStepTimes();
        AutoFighter player;
        while (BattleStage* battle = runningBattle()) {
            if (battle->battleState() == BattleState::Fighting && director().stepCount() % kStepsBetweenRefills == 0)
                battle->setMpPercentage(Side::Enemy, 100);
            player.play(*battle);
            game.rig.step();
            director().draw(frame);
            drawCalls = std::max(drawCalls, frame.batches().size());
        }
        std::ranges::copy(game.rig.takeStepTimes(), std::back_inserter(steps));
    }

    std::ranges::sort(steps);
    state.counters["step_us_p50"] = steps[steps.size() / 2];
    state.counters["step_us_p99"] = steps[steps.size() * 99 / 100];
    state.counters["times_real_time"] =
        steps.size() * kStepSeconds * 1e6 / std::accumulate(steps.begin(), steps.end(), 0.0);
    state.counters["draw_calls_max"] = drawCalls;
}

BENCHMARK(battle)->Unit(benchmark::kMillisecond)->Iterations(10);

}  // namespace
}  // namespace qv
