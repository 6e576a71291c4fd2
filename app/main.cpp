// Picks the backend, builds the scene and runs the loop.
#include <cstdio>
#include <filesystem>
#include <limits>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "engine/Application.h"
#include "engine/Backend.h"
#include "engine/Preferences.h"
#include "engine/Random.h"
#include "engine/headless/HeadlessBackend.h"
#ifdef VARNHOLT_HAVE_SDL
#include "engine/sdl/SdlBackend.h"
#endif
#include "scene/CommandLine.h"
#include "scene/Game.h"
#include "scene/MatchRunner.h"

int main(int argc, char** argv) {
    using namespace Varnholt;
    const CommandLine cl = CommandLine::Parse(std::vector<std::string>(argv + 1, argv + argc));
    if (!cl.error.empty()) {
        std::fprintf(stderr, "varnholt: %s\n%s", cl.error.c_str(), CommandLine::Usage());
        return 2;
    }
    if (cl.help) {
        std::fputs(CommandLine::Usage(), stdout);
        return 0;
    }
    if (cl.seed)
        Engine::Random::Seed(*cl.seed);
    else
        Engine::Random::SeedFromEntropy();

    const std::filesystem::path folder = Engine::FilePreferences::DefaultFolder();
    if (folder.empty())
        std::fprintf(stderr, "varnholt: no HOME or data folder; saving in the current folder\n");
    Engine::FilePreferences prefs(folder / "prefs.json");

    // The backend before the game, so the game's sounds and sprites go before the device
    // that plays and draws them.
    std::unique_ptr<Engine::Backend> backend;
#ifdef VARNHOLT_HAVE_SDL
    Engine::SdlBackend* window = nullptr;
#endif
    if (cl.headless) {
        backend = std::make_unique<Engine::HeadlessBackend>();
    } else {
#ifdef VARNHOLT_HAVE_SDL
        std::string error;
        auto sdl = Engine::SdlBackend::Create(Engine::SdlOptions{}, error);
        if (!sdl) {
            std::fprintf(stderr, "varnholt: %s\n", error.c_str());
            return 3;
        }
        window = sdl.get();
        backend = std::move(sdl);
#else
        std::fprintf(stderr, "varnholt: this build has no desktop window; run with --headless\n");
        return 3;
#endif
    }
    Game game(prefs);
    // Until the menus exist the game opens straight into the attract match: two AI sides
    // in battle mode, dealt again after every decision, until the window closes.
    RunnerOptions attract;
    attract.matches = std::numeric_limits<long>::max();
    attract.rules.mode = 1;
    attract.seed = cl.seed ? *cl.seed : std::random_device{}();
    MatchRunner runner(game, *backend);
    runner.Begin(attract);
#ifdef VARNHOLT_HAVE_SDL
    // Asked once the first frame is on screen: the sound device opens no sooner.
    if (window && !window->Warning().empty())
        std::fprintf(stderr, "varnholt: %s\n", window->Warning().c_str());
#endif
    for (long frames = 0; !Engine::Application::quitRequested; ++frames) {
        if (cl.frames >= 0 && frames >= cl.frames) {
            Engine::Application::Quit();  // as the close button does
            break;
        }
        runner.Step();
    }
    game.SaveOnExit();
    return 0;
}
