// Whole AI matches per second on the headless scene, and the cost of one frame's update
// while a match runs, per grid size and mode, and of the menus form's frame while its attract
// match plays; the frame benchmarks also count the heap allocations per frame (the game's
// own update should make none).
#include <benchmark/benchmark.h>


#include "bench/AllocationCounter.h"
#include "core/GameState.h"
#include "engine/Backend.h"
#include "engine/Preferences.h"
#include "engine/Random.h"
#include "engine/headless/HeadlessBackend.h"
#include "scene/Game.h"
#include "scene/MatchRunner.h"

namespace {
using namespace Varnholt;

struct Rig {
    // Static records back to their start before the scene is built.
    struct Fresh {
        Fresh() { Game::ResetStaticRecords(); }
    } fresh;
    Engine::MemoryPreferences prefs;
    Game game{prefs};
    MatchRunner runner{game};

    Rig(int grid, int mode) {
        RunnerOptions o;
        o.matches = 1L << 40;  // never done: the benchmark decides how long to run
        o.rules = {grid, mode, 1, 2, 0, 3, 0};
        o.seed = 9;
        runner.Begin(o);
    }
};

// Args: grid size, mode (0 classic, 1 battle, 2 relax). One iteration is one whole match.
void BM_WholeMatch(benchmark::State& state) {
    Rig rig(static_cast<int>(state.range(0)), static_cast<int>(state.range(1)));
    long frames = 0;
    for (auto _ : state) {
        const long matches = rig.runner.Report().matches;
        while (rig.runner.Report().matches == matches) rig.runner.Step();
        frames = rig.runner.Report().frames;
    }
    state.SetItemsProcessed(state.iterations());
    state.counters["frames_per_match"] =
        benchmark::Counter(static_cast<double>(frames) / static_cast<double>(state.iterations()));
    state.counters["violations"] = static_cast<double>(rig.runner.Report().violations);
}
BENCHMARK(BM_WholeMatch)->ArgsProduct({{0, 1, 2, 3, 4}, {0, 1, 2}})->Unit(benchmark::kMillisecond);

// One frame of the whole scene with a match running, after a warm-up that has dealt the grid.
void BM_FrameUpdate(benchmark::State& state) {
    Rig rig(static_cast<int>(state.range(0)), static_cast<int>(state.range(1)));
    for (int i = 0; i < 20000; ++i) rig.runner.Step();  // pools and call names in place
    const long before = Bench::AllocationCount();
    for (auto _ : state) rig.runner.Step();
    state.counters["allocs_per_frame"] = benchmark::Counter(
        static_cast<double>(Bench::AllocationCount() - before) / static_cast<double>(state.iterations()));
}
BENCHMARK(BM_FrameUpdate)->ArgsProduct({{0, 1, 2, 3, 4}, {0, 1, 2}})->Unit(benchmark::kMicrosecond);

// One frame of the game as its window runs it, without drawing: the menus form (the attract
// match with the HUD, the menus, the fader) once the intros are over and the attract match
// plays behind its overlay.
void BM_MenusFormUpdate(benchmark::State& state) {
    Game::ResetStaticRecords();
    Engine::Random::Seed(7);
    Engine::MemoryPreferences prefs;
    Engine::HeadlessBackend backend;
    Game game(prefs, GameForm::menus);
    Engine::Loop loop(backend, game.GetScene());
    for (int i = 0; i < 20000; ++i) loop.Frame();  // some attract matches played
    if (GameState.currentScreen != GameConstants::MenuScreen::demoMenu) {
        state.SkipWithError("the attract match is not playing");
        return;
    }
    const long before = Bench::AllocationCount();
    for (auto _ : state) loop.Frame();
    state.counters["allocs_per_frame"] = benchmark::Counter(
        static_cast<double>(Bench::AllocationCount() - before) / static_cast<double>(state.iterations()));
}
BENCHMARK(BM_MenusFormUpdate)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
