// Peak memory of the art at 1920 x 1080 on the software renderer. The window reads an atlas
// when it is first drawn and lets it go when unused for ten seconds, so a long attract run
// in the mixed theme (every card atlas at once) over every battleground is the game's worst
// case; the run ends by reading every atlas at once, which the game itself never does, to
// show what that would cost. Prints the figures; fails nothing.
#include <sys/resource.h>

#include <cstdio>
#include <cstdlib>
#include <limits>
#include <string>

#include "engine/Application.h"
#include "engine/Preferences.h"
#include "engine/Random.h"
#include "engine/sdl/SdlBackend.h"
#include "scene/Game.h"
#include "scene/MatchRunner.h"

int main() {
    setenv("SDL_VIDEODRIVER", "offscreen", 0);
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    Varnholt::Game::ResetStaticRecords();
    Engine::Random::Seed(7);
    Engine::SdlOptions o;
    o.width = 1920;
    o.height = 1080;
    o.hidden = true;
    o.software = true;
    std::string error;
    auto backend = Engine::SdlBackend::Create(o, error);
    if (!backend) {
        std::fprintf(stderr, "bench_sdl_art_memory: %s\n", error.c_str());
        return 0;
    }
    Engine::MemoryPreferences prefs;
    Varnholt::Game game(prefs);
    Varnholt::MatchRunner runner(game, *backend);
    auto peak = [] {
        rusage u{};
        getrusage(RUSAGE_SELF, &u);
        return static_cast<double>(u.ru_maxrss) / 1024.0;
    };
    Varnholt::RunnerOptions attract;
    attract.matches = std::numeric_limits<long>::max();
    attract.rules.mode = 1;
    attract.rules.gridSize = 4;      // the full 8x8 field
    attract.rules.cardTheme = 0;     // mixed: pictures of all eight themes
    attract.rules.battleground = 0;  // a random one each match
    attract.seed = 7;
    runner.Begin(attract);
    Engine::Application::targetFrameRate = -1;
    const long frames = std::getenv("FRAMES") ? std::atol(std::getenv("FRAMES")) : 30L * 60 * 8;
    for (long f = 0; f < frames; ++f) runner.Step();
    std::printf("peak memory (max resident set) of %ld frames of mixed-theme attract play: %.1f MiB\n",
                frames, peak());
    const auto& files = game.Art().AtlasFiles();
    for (std::size_t i = 1; i < files.size(); ++i)
        if (!backend->LoadAtlas(static_cast<int>(i), files[i], error))
            std::fprintf(stderr, "bench_sdl_art_memory: %s\n", error.c_str());
    runner.Step();
    std::printf("with all %zu atlases (%zu sprites) read at once: %.1f MiB\n", files.size() - 1,
                game.Art().Count(), peak());
    return 0;
}
