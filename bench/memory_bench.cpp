// What the game holds above a bare SDL window. The aims: at most 80 MB, and within 5 % of the same after 1,000 changes
// of screen and after meeting every fighter. Run it by itself: what other benchmarks leave behind counts as bare.
#include <fmt/core.h>

#include <algorithm>

#include "bench_game.h"
#include "data/database.h"
#include "playtest/commands.h"

namespace qv {
namespace {

double megabytesHeld() {
    return playtest::residentBytes() / 1e6;
}

// The most that is held on a walk through every screen and a fight.
double tour(BenchGame& game) {
    double most = 0;
    const auto visit = [&](const char* screen, int seconds) {
        game.open(screen);
        for (int step = 0; step < seconds * kStepsPerSecond; ++step) {
            game.rig.step();
            game.renderer.prepareFrame();
            if (step % kStepsPerSecond == 0) game.drawFrame();
            most = std::max(most, megabytesHeld());
        }
        game.rig.takeStepTimes();
    };
    for (const char* screen : kMenuScreens)
        visit(screen, 1);
    game.play({"set int kModeGame 0", "set int kUserLastMap 1", "set text kUserLastHero Verud"});
    visit("GameScene", 20);
    game.chooseTeamBattle();
    visit("TeamGame", 20);
    return most;
}

// Every hero, against the enemy of every story map.
void meetEveryFighter(BenchGame& game) {
    const std::vector<DataHero> heroes = Connection()->GetDataHero().value();
    const std::vector<DataMap> maps = Connection()->GetDataMap().value();
    for (const DataMap& map : maps) {
        game.play({fmt::format("set int kUserLastMap {}", map.ID),
                   "set text kUserLastHero " + heroes[map.ID % heroes.size()].HeroName, "open GameScene", "wait 4"});
        game.drawFrame();
        game.rig.takeStepTimes();
    }
}

void memory(benchmark::State& state) {
    SDL_RenderClear(benchWindow());
    finishFrame();
    const double bare = megabytesHeld();
    BenchGame game;
    while (state.KeepRunning()) {
        tour(game);
        state.counters["mb_at_first"] = tour(game) - bare;
        for (size_t change = 0; change < 1000; ++change) {
            game.open(kMenuScreens[change % std::size(kMenuScreens)]);
            game.drawFrame();
        }
        state.counters["mb_after_1000_screens"] = tour(game) - bare;
        meetEveryFighter(game);
        state.counters["mb_after_every_fighter"] = tour(game) - bare;
    }
}

BENCHMARK(memory)->Unit(benchmark::kSecond)->Iterations(1);

}  // namespace
}  // namespace qv
