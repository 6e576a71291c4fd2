// Picks the backend, builds the scene and runs the loop.
#include <cstdio>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "engine/Application.h"
#include "engine/Backend.h"
#include "engine/Preferences.h"
#include "engine/Random.h"
#include "engine/headless/HeadlessBackend.h"
#include "scene/CommandLine.h"
#include "scene/Game.h"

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
    if (folder.empty()) std::fprintf(stderr, "varnholt: no HOME or data folder; saving in the current folder\n");
    Engine::FilePreferences prefs(folder / "prefs.json");

    Game game(prefs);
    // The desktop backend is not built yet: every run is headless for now.
    Engine::HeadlessBackend backend;
    Engine::Loop loop(backend, game.GetScene());
    loop.Run(cl.frames);
    game.SaveOnExit();
    return 0;
}
