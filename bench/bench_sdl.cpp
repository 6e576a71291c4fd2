// The desktop backend's costs on the software renderer (SDL's offscreen driver unless a
// display driver is chosen): start-up to the first drawn frame, one frame of the attract
// match (update and draw) at two window sizes with the C++ heap allocations it makes, and
// the peak memory of the run.
#include <benchmark/benchmark.h>
#include <sys/resource.h>

#include <cstdio>
#include <limits>
#include <memory>
#include <string>

#include "bench/AllocationCounter.h"
#include "engine/Application.h"
#include "engine/Backend.h"
#include "engine/Preferences.h"
#include "engine/Random.h"
#include "engine/sdl/SdlBackend.h"
#include "scene/Game.h"
#include "scene/MatchRunner.h"

namespace {

// The attract match in battle mode; grid 0..4 is 4x4 .. 8x8.
Varnholt::RunnerOptions Attract(int grid = 2) {
    Varnholt::RunnerOptions o;
    o.rules.gridSize = grid;
    o.matches = std::numeric_limits<long>::max();
    o.rules.mode = 1;
    o.seed = 7;
    return o;
}

std::unique_ptr<Engine::SdlBackend> OpenWindow(int w, int h) {
    Engine::SdlOptions o;
    o.width = w;
    o.height = h;
    o.hidden = true;
    o.software = true;
    std::string error;
    auto b = Engine::SdlBackend::Create(o, error);
    if (!b) std::fprintf(stderr, "bench_sdl: %s\n", error.c_str());
    return b;
}

void BM_StartupToFirstDrawnFrame(benchmark::State& state) {
    for (auto _ : state) {
        Varnholt::Game::ResetStaticRecords();
        Engine::Random::Seed(7);
        auto backend = OpenWindow(1280, 720);
        if (!backend) {
            state.SkipWithError("no window");
            return;
        }
        Engine::MemoryPreferences prefs;
        Varnholt::Game game(prefs);
        Varnholt::MatchRunner runner(game, *backend);
        runner.Begin(Attract());  // creation, scene start and the first frame drawn
        Engine::Application::targetFrameRate = -1;
    }
}
BENCHMARK(BM_StartupToFirstDrawnFrame)->Unit(benchmark::kMillisecond)->Iterations(10);

// One frame of the attract match, ten seconds in so cards, fighters and critters are out.
void BM_AttractMatchFrame(benchmark::State& state) {
    Varnholt::Game::ResetStaticRecords();
    Engine::Random::Seed(7);
    auto backend = OpenWindow(static_cast<int>(state.range(0)), static_cast<int>(state.range(1)));
    if (!backend) {
        state.SkipWithError("no window");
        return;
    }
    Engine::MemoryPreferences prefs;
    Varnholt::Game game(prefs);
    Varnholt::MatchRunner runner(game, *backend);
    runner.Begin(Attract(static_cast<int>(state.range(2))));
    Engine::Application::targetFrameRate = -1;  // measure, do not wait
    for (int i = 0; i < 300; ++i) runner.Step();
    const long before = Bench::AllocationCount();
    for (auto _ : state) runner.Step();
    state.counters["fps"] =
        benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
    state.counters["allocs/frame"] =
        static_cast<double>(Bench::AllocationCount() - before) / static_cast<double>(state.iterations());
}
// Window width, height and grid: the default 6x6 and the full 8x8 field.
BENCHMARK(BM_AttractMatchFrame)
    ->Args({1280, 720, 2})
    ->Args({1920, 1080, 2})
    ->Args({1280, 720, 4})
    ->Args({1920, 1080, 4})
    ->Unit(benchmark::kMillisecond);

// One frame of the game as its window runs it: the menus form with the interface art, fifteen
// seconds in, so the intros are over and the attract match plays behind its overlay.
void BM_MenusFormFrame(benchmark::State& state) {
    Varnholt::Game::ResetStaticRecords();
    Engine::Random::Seed(7);
    auto backend = OpenWindow(static_cast<int>(state.range(0)), static_cast<int>(state.range(1)));
    if (!backend) {
        state.SkipWithError("no window");
        return;
    }
    Engine::MemoryPreferences prefs;
    Varnholt::Game game(prefs, Varnholt::GameForm::menus);
    game.Art().AttachTo(*backend);
    Engine::Loop loop(*backend, game.GetScene());
    // The screens set their own frame rate as they start; measure the work, not the wait.
    auto frame = [&] {
        Engine::Application::targetFrameRate = -1;
        loop.Frame();
    };
    for (int i = 0; i < 450; ++i) frame();
    for (auto _ : state) frame();
    state.counters["fps"] =
        benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
}
BENCHMARK(BM_MenusFormFrame)->Args({1280, 720})->Args({1920, 1080})->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
    setenv("SDL_VIDEODRIVER", "offscreen", 0);
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    rusage u{};
    getrusage(RUSAGE_SELF, &u);
    std::printf("peak memory (max resident set): %.1f MiB\n", static_cast<double>(u.ru_maxrss) / 1024.0);
    return 0;
}
