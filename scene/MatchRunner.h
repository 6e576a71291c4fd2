#pragma once
// Plays AI-against-AI matches on the whole scene, headless, as the attract mode does, and
// checks the match's invariants after every frame. The runner stands in for the menus: it
// sets the rules, prepares and begins each match, and continues play whenever a new field
// has slid in. Used by the whole-match tests and by bench/attract-sim.
#include <cstdint>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "core/GameState.h"
#include "engine/Backend.h"
#include "engine/headless/HeadlessBackend.h"
#include "scene/Game.h"

namespace Varnholt {

class PlayCard;

struct MatchRules {
    int gridSize = 2;    // 0..4: 4x4 .. 8x8
    int mode = 0;        // 0 classic, 1 battle, 2 relax (classic without turn passing)
    int difficulty = 1;  // 0 easy, 1 normal, 2 hard
    int livesIndex = 2;  // 0..4: 3, 5, 10, 20, 30 lives
    int preview = 0;     // 0..4: none, 1, 3, 5, 10 s
    int speed = 0;       // game speed 0..3
    int cardTheme = 0;   // 0 mixed, 1..8 one theme
    int battleground = -1;  // choice 0 random, 1..6 one of them; -1 keeps the one shown
};

struct RunnerOptions {
    long matches = 1;
    bool mix = false;  // every match draws its rules from the whole range
    MatchRules rules;
    std::uint64_t seed = 1;
    bool keepLog = false;  // keep the ordered HUD calls (for comparing runs)
};

struct RunnerReport {
    long matches = 0;
    long frames = 0;
    long leftWins = 0;
    long rightWins = 0;
    long bothLost = 0;
    long redeals = 0;
    long violations = 0;
    double framesPerSecond = 0;
    std::vector<std::string> firstViolations;  // the first few, for the message

    std::string ToJson() const;
};

class MatchRunner {
public:
    // No stretch of game time this long may pass without a pick.
    static constexpr float kMaxSecondsWithoutPick = 120;

    explicit MatchRunner(Game& game);
    // Frames go through another backend (the app's window) instead of the runner's own,
    // which is told where the game's art is.
    MatchRunner(Game& game, Engine::Backend& backend);

    // The whole run: Begin, then Step until the matches are played.
    RunnerReport Run(const RunnerOptions& options);
    // Piecewise, for benchmarks and tests: the first match set up, then one frame at a time
    // (false once the matches are played).
    void Begin(const RunnerOptions& options);
    bool Step();
    const RunnerReport& Report() const { return report_; }
    // The ordered HUD calls of the last run when keepLog was set.
    const std::vector<std::string>& Log() const;

    static int LivesFor(int livesIndex);

private:
    MatchRules DrawRules(std::mt19937_64& mix) const;
    void StartMatch(const MatchRules& rules);
    void Frame();
    void CheckInvariants();
    void Violation(std::string what);

    Game& game_;
    RunnerOptions options_;
    std::mt19937_64 mix_;
    std::vector<char> seen_;
    std::vector<const PlayCard*> cards_;
    std::vector<std::uint32_t> cardIds_;  // the node each entry of cards_ was looked up on
    // Only when no backend is given: a headless backend installs its own audio device,
    // which must not displace the window's.
    std::unique_ptr<Engine::HeadlessBackend> ownBackend_;
    Engine::Loop loop_;
    RunnerReport report_;

    // What the last frame left, to see what this one changed.
    MatchScoreRecord lastScore_;
    int lastMoves_ = 0;
    bool lastAwaitingFirst_ = true;
    long framesWithoutPick_ = 0;
    bool stalled_ = false;
    int slideInsSeen_ = 0;
    int slideOutsSeen_ = 0;
    bool decided_ = false;
    unsigned gridsDealt_ = 0;  // bit per grid size
    std::size_t poolSizeAllGrids_ = 0;
};

}  // namespace Varnholt
