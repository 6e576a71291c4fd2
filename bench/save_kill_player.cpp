// save-kill-player: the menus form on a data folder of prefs.json, as the app starts it,
// playing single-player matches through taps (the human finds a pair whenever it may pick,
// the AI plays the other side) and rematching from each finish screen, for bench/kill_run.py
// to kill at random moments. One line per event on stdout, flushed at once:
//   start <finished> <results> <stale>   the records as read, stale temporaries removed
//   finishing                            a match was decided; its save comes within frames
//   booked <finished> <results>          the finish screen shows (its save is done)
// <finished> is the finished-matches count, <results> the sum of the per-grid result
// counters: every match played here books exactly one, so the two stay equal.
//
//   save-kill-player --data DIR [--matches N] [--seed S]
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <string_view>

#include "core/GameState.h"
#include "core/SaveMan.h"
#include "engine/Backend.h"
#include "engine/Camera.h"
#include "engine/Node.h"
#include "engine/Preferences.h"
#include "engine/Random.h"
#include "engine/headless/HeadlessBackend.h"
#include "match/LevelManager.h"
#include "scene/Game.h"
#include "services/LocalAdClient.h"
#include "ui/ScreenFader.h"

namespace {

using namespace Varnholt;
using MenuScreen = GameConstants::MenuScreen;

int Results() {
    int sum = 0;
    for (const auto* grid : {&SaveMan.results4x4, &SaveMan.results5x5, &SaveMan.results6x6,
                             &SaveMan.results7x7, &SaveMan.results8x8})
        for (const SoundDelay& c : *grid) sum += c.GetValue();
    return sum;
}

struct Player {
    Game& game;
    Engine::HeadlessBackend& backend;
    Engine::Loop& loop;
    long frames = 0;

    void Step() {
        loop.Frame();
        ++frames;
        if (frames > 30L * 60 * 60 * 24) {
            std::fputs("save-kill-player: no progress in a day of game time\n", stderr);
            std::exit(1);
        }
    }
    void TapAt(Engine::Vec2 world) {
        const Engine::Vec2 p = Engine::FindView(game.GetScene().Root()).WorldToScreen(world);
        backend.InjectTouchDown(p);
        Step();
        backend.InjectTouchUp(p);
        Step();
    }
    void TapNode(const Engine::Node& n) {
        const Engine::Vec3 w = n.WorldPosition();
        TapAt({w.x, w.y});
    }
    // Taps the named object of the shown screen once the screen has settled.
    void Tap(std::string_view name, MenuScreen on) {
        Settle(on);
        Engine::Node* found = nullptr;
        if (Engine::Node* screen = game.Fader()->selectedMenuObject)
            screen->Walk([&](Engine::Node& n) {
                if (!found && n.Name() == name) found = &n;
            });
        if (!found) {
            std::fprintf(stderr, "save-kill-player: no %.*s on the screen\n", static_cast<int>(name.size()),
                         name.data());
            std::exit(1);
        }
        TapNode(*found);
    }
    void Settle(MenuScreen s) {
        ScreenFader& f = *game.Fader();
        while (GameState.currentScreen != s || f.FadeOutActive() || f.FadeInActive()) Step();
    }
    // One match from its start to its finish screen; the human takes a pair on every turn.
    void PlayMatch() {
        LevelManager& level = game.Level();
        while (GameState.currentScreen != MenuScreen::finishMenu) {
            const bool human =
                (GameState.leftTurn && GameState.leftPlayerType == GameConstants::PlayerType::human) ||
                (GameState.rightTurn && GameState.rightPlayerType == GameConstants::PlayerType::human);
            if (GameState.matchOver) {
                std::puts("finishing");
                std::fflush(stdout);
                while (GameState.currentScreen != MenuScreen::finishMenu) Step();
                break;
            }
            if (human && level.PickOpen() && GameState.playFieldActive && !GameState.paused &&
                !level.faceDownCards.empty()) {
                const int first = level.faceDownCards.front();
                int second = -1;
                for (int id : level.faceDownCards)
                    if (id != first && level.cardPairIds[static_cast<std::size_t>(id)] ==
                                           level.cardPairIds[static_cast<std::size_t>(first)])
                        second = id;
                TapNode(*level.cardObjects[static_cast<std::size_t>(first)]);
                if (second >= 0) TapNode(*level.cardObjects[static_cast<std::size_t>(second)]);
            } else {
                Step();
            }
        }
        Settle(MenuScreen::finishMenu);
        std::printf("booked %d %d\n", SaveMan.finishedMatches, Results());
        std::fflush(stdout);
    }
};

}  // namespace

int main(int argc, char** argv) {
    std::filesystem::path data;
    long matches = -1;
    unsigned long seed = 1;
    for (int i = 1; i + 1 < argc; i += 2) {
        const std::string arg = argv[i];
        if (arg == "--data")
            data = argv[i + 1];
        else if (arg == "--matches")
            matches = std::strtol(argv[i + 1], nullptr, 10);
        else if (arg == "--seed")
            seed = std::strtoul(argv[i + 1], nullptr, 10);
    }
    if (data.empty()) {
        std::fputs("usage: save-kill-player --data DIR [--matches N] [--seed S]\n", stderr);
        return 2;
    }
    Engine::Random::Seed(seed);
    const int stale = Engine::FilePreferences::RemoveStaleTemporaries(data);
    Engine::FilePreferences prefs(data / "prefs.json");
    Game game(prefs, GameForm::menus, {data, "player", false});
    game.AdClient()->script.loadSeconds = 1e9;  // no interstitial between matches
    Engine::HeadlessBackend backend;
    Engine::Loop loop(backend, game.GetScene());
    Player p{game, backend, loop};
    p.Step();  // the first frame reads the records
    std::printf("start %d %d %d\n", SaveMan.finishedMatches, Results(), stale);
    std::fflush(stdout);
    // Quick matches: 4x4, easy AI, 3 lives. Classic, not battle: this player never misses, and
    // a battle round is fought only once both sides have missed, so a battle match it plays
    // is dealt again for ever and never decided.
    SaveMan.gameRulesGridSize = 0;
    SaveMan.gameRulesAIDifficulty = 0;
    SaveMan.gameRulesPlayerLives = 0;
    p.Settle(MenuScreen::demoMenu);
    p.TapAt({0, 0});
    p.Tap("Singleplayer Button", MenuScreen::mainMenu);
    p.Tap("Classic Button", MenuScreen::modeMenu);
    p.Tap("SP1 Next Button", MenuScreen::singlePlayMenu1);
    p.Tap("SP2 Start Button", MenuScreen::singlePlayMenu2);
    for (long played = 0; matches < 0 || played < matches; ++played) {
        p.Settle(MenuScreen::inGameMenu);
        p.PlayMatch();
        p.Tap("Rematch Button", MenuScreen::finishMenu);
    }
    return 0;
}
