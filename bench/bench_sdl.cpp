// The desktop backend's costs on the software renderer (SDL's offscreen driver unless a
// display driver is chosen): start-up to the first drawn frame, one frame of the attract
// match (update and draw) at two window sizes, and the peak memory of the run.
#include <benchmark/benchmark.h>
#include <sys/resource.h>

#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>

#include "engine/Application.h"
#include "engine/Backend.h"
#include "engine/Preferences.h"
#include "engine/Random.h"
#include "engine/sdl/SdlBackend.h"
#include "scene/Game.h"

namespace {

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
        Engine::Application::targetFrameRate = -1;  // measure, do not wait
        Engine::Loop loop(*backend, game.GetScene());
        loop.Frame();
    }
}
BENCHMARK(BM_StartupToFirstDrawnFrame)->Unit(benchmark::kMillisecond)->Iterations(10);

// One frame of the attract match, a few seconds in so cards, fighters and critters are out.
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
    Engine::Loop loop(*backend, game.GetScene());
    loop.Frame();
    Engine::Application::targetFrameRate = -1;
    Engine::Application::vSyncCount = 0;
    for (int i = 0; i < 300; ++i) loop.Frame();
    for (auto _ : state) loop.Frame();
    state.counters["fps"] =
        benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
}
BENCHMARK(BM_AttractMatchFrame)->Args({1280, 720})->Args({1920, 1080})->Unit(benchmark::kMillisecond);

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
