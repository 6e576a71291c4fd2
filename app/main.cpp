// Picks the backend, builds the scene and runs the loop.
#include <cstdio>
#include <filesystem>
#include <future>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/StringCipher.h"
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
#include "scene/InputBuilder.h"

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
    Engine::Application::QuitOnTerminateSignals();
    if (cl.seed)
        Engine::Random::Seed(*cl.seed);
    else
        Engine::Random::SeedFromEntropy();

    const std::filesystem::path folder = Engine::FilePreferences::DefaultFolder();
    if (folder.empty())
        std::fprintf(stderr, "varnholt: no HOME or data folder; saving in the current folder\n");
    // What a save cut short by a kill or a power cut left behind.
    Engine::FilePreferences::RemoveStaleTemporaries(folder.empty() ? "." : folder);
    Engine::FilePreferences prefs(folder / "prefs.json");
    // The online profile and the analytics log go beside prefs.json.
    const GameServices services = GameServices::OnThisComputer(folder.empty() ? "." : folder);

    // The backend before the game, so the game's sounds and sprites go before the device
    // that plays and draws them.
    std::unique_ptr<Engine::Backend> backend;
    std::optional<Game> built;
#ifdef VARNHOLT_HAVE_SDL
    Engine::SdlBackend* window = nullptr;
    if (!cl.headless) Engine::SdlBackend::PrepareProcess();  // before a second thread runs
#endif
    // The scene is built while the window opens, which is mostly waiting for the display
    // server; the two share nothing until the scene is attached. First the check of the
    // built-in action set (no scene is built without one). The menus form: the intros, then
    // the attract match behind its overlay and the menus. Beside both, the cipher's set-up,
    // which the first read of the saved records would otherwise wait for.
    std::future<void> cipher = std::async(std::launch::async, [] { StringCipher::Prepare(); });
    std::future<std::string> building = std::async(std::launch::async, [&] {
        std::string error = CheckInputActions();
        if (error.empty()) built.emplace(prefs, GameForm::menus, services);
#ifdef VARNHOLT_HAVE_SDL
        // What the first frame draws starts reading now, while the window is still opening.
        if (error.empty() && !cl.headless)
            Engine::SdlBackend::ReadAhead(built->Art().FilesInView(built->GetScene().Root()));
#endif
        return error;
    });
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
    // Only a broken build can damage the built-in action asset; without it no touch or key
    // would reach the game, so it stops here and says why.
    if (const std::string error = building.get(); !error.empty()) {
        std::fprintf(stderr, "varnholt: input actions: %s\n", error.c_str());
        return 3;
    }
    cipher.wait();  // long done by now; the records are read from this thread alone
    Game& game = *built;
    game.Art().AttachTo(*backend);
    Engine::Loop loop(*backend, game.GetScene());
    // --frames N runs exactly N frames and ends through the close button's quit request.
    if (cl.frames == 0) Engine::Application::Quit();
    long done = 0;
    if (!Engine::Application::quitRequested) {
        loop.Frame();
        ++done;
    }
#ifdef VARNHOLT_HAVE_SDL
    // Asked once the first frame is on screen: the sound device opens no sooner.
    if (window && !window->Warning().empty())
        std::fprintf(stderr, "varnholt: %s\n", window->Warning().c_str());
#endif
    if (cl.frames >= 0 && done >= cl.frames)
        Engine::Application::Quit();
    else
        loop.Run(cl.frames < 0 ? -1 : cl.frames - done);
    // Every way out saves: the close button, a terminate signal, --frames and the menus'
    // own quits all end the loop here (the confirmed exit has saved already; this writes
    // the same records again). Each booked match has been saved as it was booked.
    game.SaveOnExit();
    return 0;
}
