// attract-sim: plays AI-against-AI matches on the whole headless scene and prints one JSON
// line (matches, frames, wins per side, both lost, re-deals, invariant violations, frames
// per second). Exit status 1 when an invariant was broken, 2 on bad arguments.
//
//   attract-sim --matches 10000 --mix --seed 7
//   attract-sim --matches 50 --grid 4 --mode battle --difficulty 2 --lives 0 --preview 4 --speed 3
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "engine/Preferences.h"
#include "scene/Game.h"
#include "scene/MatchRunner.h"

namespace {

// Command-line options fill one RunnerOptions; a MatchRunner then plays them on a Game whose
// preferences live in memory, and its report decides both the output and the exit status. All
// arguments are read before the Game is built, so a bad one ends the run without any match. The
// JSON line goes to stdout while violation texts and argument errors go to stderr, so stdout can
// be piped on its own.
const char* kUsage =
    "usage: attract-sim [--matches N] [--mix] [--seed S] [--grid 0-4] [--mode classic|battle|relax]\n"
    "                   [--difficulty 0-2] [--lives 0-4] [--preview 0-4] [--speed 0-3] [--theme 0-8]\n"
    "                   [--battleground 0-6]\n";

// Takes a whole base-10 number within min..max and writes out only on success. strtol stops at the
// first character it can't use, so "4x" fails on *end; for "" it would stop at the terminator and
// give 0, hence the separate test of text[0].
bool ParseInt(const char* text, long min, long max, long& out) {
    char* end = nullptr;
    const long v = std::strtol(text, &end, 10);
    if (!text[0] || *end || v < min || v > max) return false;
    out = v;
    return true;
}

}  // namespace

int main(int argc, char** argv) {
    using namespace Varnholt;
    RunnerOptions options;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        // A flag at the end of the line gets "" as its value, which both ParseInt and the mode
        // test refuse, so a trailing --seed exits with 2.
        const char* value = i + 1 < argc ? argv[i + 1] : "";
        long v = 0;
        bool ok = true;
        if (arg == "--mix") {
            options.mix = true;
            continue;
        } else if (arg == "--help") {
            std::fputs(kUsage, stdout);
            return 0;
        } else if (arg == "--matches") {
            // The assignment runs only after a successful parse, and the comma's true becomes the
            // result; without it a valid 0, as in --grid 0, would count as a failure.
            ok = ParseInt(value, 1, 100000000, v) && (options.matches = v, true);
        } else if (arg == "--seed") {
            ok = ParseInt(value, 0, 0x7fffffffL, v) && (options.seed = static_cast<std::uint64_t>(v), true);
        } else if (arg == "--grid") {
            ok = ParseInt(value, 0, 4, v) && (options.rules.gridSize = static_cast<int>(v), true);
        } else if (arg == "--mode") {
            const std::string m = value;
            ok = m == "classic" || m == "battle" || m == "relax";
            // An unknown word also maps to 0 here, but ok is already false and the run ends before
            // the mode is used.
            options.rules.mode = m == "battle" ? 1 : m == "relax" ? 2 : 0;
        } else if (arg == "--difficulty") {
            ok = ParseInt(value, 0, 2, v) && (options.rules.difficulty = static_cast<int>(v), true);
        } else if (arg == "--lives") {
            ok = ParseInt(value, 0, 4, v) && (options.rules.livesIndex = static_cast<int>(v), true);
        } else if (arg == "--preview") {
            ok = ParseInt(value, 0, 4, v) && (options.rules.preview = static_cast<int>(v), true);
        } else if (arg == "--speed") {
            ok = ParseInt(value, 0, 3, v) && (options.rules.speed = static_cast<int>(v), true);
        } else if (arg == "--battleground") {
            ok = ParseInt(value, 0, 6, v) && (options.rules.battleground = static_cast<int>(v), true);
        } else if (arg == "--theme") {
            ok = ParseInt(value, 0, 8, v) && (options.rules.cardTheme = static_cast<int>(v), true);
        } else {
            ok = false;
        }
        if (!ok) {
            std::fprintf(stderr, "attract-sim: bad argument %s %s\n%s", arg.c_str(), value, kUsage);
            return 2;
        }
        // Steps over the value just read; --mix takes none and has already continued.
        ++i;
    }

    Game::ResetStaticRecords();
    Engine::MemoryPreferences prefs;
    Game game(prefs);
    MatchRunner runner(game);
    const RunnerReport report = runner.Run(options);
    std::printf("%s\n", report.ToJson().c_str());
    for (const std::string& v : report.firstViolations) std::fprintf(stderr, "attract-sim: %s\n", v.c_str());
    return report.violations > 0 ? 1 : 0;
}
