// From the push of a screen until its first frame is ready to be drawn. The aims: 16 ms with its pictures loaded, 60 ms
// without, 150 ms for a battle, and 60 ms for the item screens with 5,000 items.
#include "bench_game.h"

namespace qv {
namespace {

enum class Pictures { Loaded, NotLoaded };

void timeOpening(benchmark::State& state, BenchGame& game, const std::string& screen, Pictures pictures) {
    game.open(screen);
    while (state.KeepRunning()) {
        if (pictures == Pictures::NotLoaded) {
            director().pushScene(Scene::create());
            game.rig.step();
            game.renderer.prepareFrame();
        }
        state.SetIterationTime(secondsFor([&] { game.open(screen); }));
    }
}

void openScreen(benchmark::State& state, const char* screen, Pictures pictures) {
    BenchGame game;
    timeOpening(state, game, screen, pictures);
}

// A battle opens on its help picture, so the stage and the fighters that come after that are counted in.
void enterBattle(benchmark::State& state) {
    BenchGame game;
    game.chooseLongFight();
    while (state.KeepRunning()) {
        game.open("Home");
        state.SetIterationTime(secondsFor([&] {
            game.open("GameScene");
            for (int step = 0; step < 2 * kStepsPerSecond; ++step) {
                game.rig.step();
                game.renderer.prepareFrame();
            }
        }));
    }
}

void openTeamBattle(benchmark::State& state) {
    BenchGame game;
    game.chooseTeamBattle();
    timeOpening(state, game, "TeamGame", Pictures::NotLoaded);
}

void openWithFullInventory(benchmark::State& state, const char* screen) {
    BenchGame game;
    game.rig.sql(
        "WITH RECURSIVE copies(n) AS (SELECT 1 UNION ALL SELECT n + 1 FROM copies WHERE n < 5000) "
        "INSERT INTO DataItem (ItemName, PowerAdd, DefenceAdd, HeathAdd, KiAdd, ItemStar, Used, ItemType, ItemImage, "
        "HeroUsed, ItemOverAll) "
        "SELECT ItemName, PowerAdd, DefenceAdd, HeathAdd, KiAdd, ItemStar, Used, ItemType, ItemImage, HeroUsed, "
        "ItemOverAll "
        "FROM copies, DataItem LIMIT 5000");
    timeOpening(state, game, screen, Pictures::NotLoaded);
}

template <class... Args>
void add(const std::string& name, Args... args) {
    benchmark::RegisterBenchmark(name.c_str(), args...)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(10);
}

const bool registered = [] {
    for (const char* screen : kMenuScreens) {
        add(std::string("open/loaded/") + screen, openScreen, screen, Pictures::Loaded);
        add(std::string("open/notLoaded/") + screen, openScreen, screen, Pictures::NotLoaded);
    }
    add("open/battle", enterBattle);
    add("open/teamBattle", openTeamBattle);
    for (const char* screen : {"ItemScene", "AllItemScene", "MixItemScene", "UpgradeItemScene"})
        add(std::string("open/5000Items/") + screen, openWithFullInventory, screen);
    return true;
}();

}  // namespace
}  // namespace qv
