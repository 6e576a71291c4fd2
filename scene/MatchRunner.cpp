#include "scene/MatchRunner.h"

#include <algorithm>
#include <chrono>
#include <cstdio>

#include "engine/Random.h"
#include "match/GameManager.h"
#include "match/LevelManager.h"
#include "match/PlayCard.h"
#include "match/PlayersManager.h"

namespace Varnholt {

namespace {
constexpr std::size_t kViolationsKept = 8;
}

std::string RunnerReport::ToJson() const {
    char buf[320];
    std::snprintf(buf, sizeof buf,
                  "{\"matches\":%ld,\"frames\":%ld,\"left_wins\":%ld,\"right_wins\":%ld,\"both_lost\":%ld,"
                  "\"redeals\":%ld,\"violations\":%ld,\"fps\":%.0f}",
                  matches, frames, leftWins, rightWins, bothLost, redeals, violations, framesPerSecond);
    return buf;
}

MatchRunner::MatchRunner(Game& game)
    : game_(game),
      ownBackend_(std::make_unique<Engine::HeadlessBackend>()),
      loop_(*ownBackend_, game.GetScene()) {
    seen_.reserve(64);
    cards_.reserve(64);
    cardIds_.reserve(64);
}

MatchRunner::MatchRunner(Game& game, Engine::Backend& backend)
    : game_(game), loop_(backend, game.GetScene()) {
    game.Art().AttachTo(backend);
    seen_.reserve(64);
    cards_.reserve(64);
    cardIds_.reserve(64);
}

const std::vector<std::string>& MatchRunner::Log() const {
    return game_.Gui().log.Entries();
}

int MatchRunner::LivesFor(int livesIndex) {
    static constexpr int lives[] = {3, 5, 10, 20, 30};
    return livesIndex >= 0 && livesIndex <= 4 ? lives[livesIndex] : 10;
}

MatchRules MatchRunner::DrawRules(std::mt19937_64& mix) const {
    auto pick = [&mix](int n) { return static_cast<int>(mix() % static_cast<std::uint64_t>(n)); };
    MatchRules r;
    r.gridSize = pick(5);
    r.mode = pick(3);
    r.difficulty = pick(3);
    r.livesIndex = pick(5);
    r.preview = pick(5);
    r.speed = pick(4);
    r.cardTheme = pick(9);
    r.battleground = pick(7);
    return r;
}

// What the menus do for an attract match: rules, fighters, the level, the opening side.
void MatchRunner::StartMatch(const MatchRules& r) {
    GameState.gridSize = r.gridSize;
    GameState.gameMode = r.mode == 1 ? 1 : 0;
    GameState.relaxMode = r.mode == 2;
    GameState.twoPlayerMode = false;
    GameState.aiDifficulty = r.difficulty;
    GameState.startLives = LivesFor(r.livesIndex);
    GameState.previewTime = r.preview;
    GameState.cardTheme = r.cardTheme;
    GameState.leftPlayerType = GameConstants::PlayerType::ai;
    GameState.rightPlayerType = GameConstants::PlayerType::ai;
    GameState.EnterDemoMode();

    GameManager& gm = game_.Manager();
    gm.SetGameSpeed(r.speed, false);
    if (r.battleground >= 0) gm.ChangeBG(r.battleground);
    gm.PreparePlayers(true);
    gm.PrepareGame(true);
    if (Engine::Random::Range(0.0f, 1.0f) > 0.5f) {
        GameState.leftTurn = true;
        GameState.rightTurn = false;
        GameState.demoStarter = 1;
        gm.SetTurnArrowParams(0.5f, 0, GameConstants::leftTurnArrowAngle);
    } else {
        GameState.leftTurn = false;
        GameState.rightTurn = true;
        GameState.demoStarter = 2;
        gm.SetTurnArrowParams(0.5f, 360, GameConstants::rightTurnArrowAngle);
    }
    gridsDealt_ |= 1u << r.gridSize;
    decided_ = false;
    stalled_ = false;
    framesWithoutPick_ = 0;
    lastScore_ = MatchScore;
    lastMoves_ = GameState.movesCount;
    lastAwaitingFirst_ = GameState.awaitingFirstCard;
    slideInsSeen_ = game_.Gui().log.Count("PlayfieldSlideIn");
    slideOutsSeen_ = game_.Gui().log.Count("PlayfieldSlideOut");
    // What the end of the field's first slide-in starts: the critters and the shake.
    gm.StartFunny();
    gm.ShakeBGs();
    gm.BeginGame();
}

void MatchRunner::Violation(std::string what) {
    ++report_.violations;
    if (report_.firstViolations.size() < kViolationsKept)
        report_.firstViolations.push_back("frame " + std::to_string(report_.frames) + ": " + what);
}

void MatchRunner::CheckInvariants() {
    LevelManager& level = game_.Level();

    // The cards left are the dealt cards still on the field.
    // Each card's component, looked up again only where another card was dealt (node ids
    // are never reused).
    int onField = 0;
    cards_.resize(level.cardObjects.size(), nullptr);
    cardIds_.resize(level.cardObjects.size(), 0);
    for (std::size_t i = 0; i < level.cardObjects.size(); ++i) {
        Engine::Node* n = level.cardObjects[i];
        const std::uint32_t id = n ? n->Id() : 0;
        if (cardIds_[i] != id) {
            cardIds_[i] = id;
            cards_[i] = n ? n->GetComponent<PlayCard>() : nullptr;
        }
        if (!n || !n->ActiveSelf()) continue;
        const PlayCard* c = cards_[i];
        if (c && c->wrapCard && c->wrapCard->ActiveSelf()) ++onField;
    }
    if (onField != level.cardsLeft)
        Violation("cardsLeft " + std::to_string(level.cardsLeft) + " but " + std::to_string(onField) +
                  " on the field");

    // faceDownCards: dealt, on the field, once each, and pickable unless part of the pick on
    // show.
    const int cards = static_cast<int>(level.cardObjects.size());
    seen_.assign(static_cast<std::size_t>(std::max(cards, 0)), 0);
    for (int id : level.faceDownCards) {
        if (id < 0 || id >= cards || !level.cardObjects[id]) {
            Violation("faceDownCards holds " + std::to_string(id));
            continue;
        }
        if (seen_[id]++) Violation("faceDownCards holds " + std::to_string(id) + " twice");
        const Engine::Node* n = level.cardObjects[id];
        const PlayCard* c = cards_[id];
        const bool onShow = !level.PickOpen() && (id == level.firstCard || id == level.secondCard);
        if (!n->ActiveSelf() || !c || !c->wrapCard || !c->wrapCard->ActiveSelf())
            Violation("faceDownCards holds card " + std::to_string(id) + " that left the field");
        else if (!onShow && !c->myCardActivated)
            Violation("faceDownCards holds card " + std::to_string(id) + " that is turned");
    }

    // Lives change only by a round's rule: own defend points minus the opponent's attack
    // (or back to the start by the reset of the next attract match).
    const bool reset = GameState.movesCount < lastMoves_;
    const bool livesChanged = !reset && (MatchScore.leftLives != lastScore_.leftLives ||
                                         MatchScore.rightLives != lastScore_.rightLives);
    if (livesChanged) {
        const bool ruleHolds =
            GameState.gameMode == 1 &&
            MatchScore.leftLives == lastScore_.leftLives + lastScore_.leftDefend - lastScore_.rightAttack &&
            MatchScore.rightLives == lastScore_.rightLives + lastScore_.rightDefend - lastScore_.leftAttack;
        if (!ruleHolds)
            Violation("lives went from " + std::to_string(lastScore_.leftLives) + "/" +
                      std::to_string(lastScore_.rightLives) + " to " + std::to_string(MatchScore.leftLives) +
                      "/" + std::to_string(MatchScore.rightLives));
    }
    lastScore_ = MatchScore;

    // Picks keep coming while a match is undecided.
    if (GameState.movesCount != lastMoves_ || GameState.awaitingFirstCard != lastAwaitingFirst_) {
        framesWithoutPick_ = 0;
    } else if (!decided_ && ++framesWithoutPick_ * GameState.frameTime > kMaxSecondsWithoutPick &&
               !stalled_) {
        stalled_ = true;
        Violation("no pick for " + std::to_string(static_cast<int>(kMaxSecondsWithoutPick)) + " s");
    }
    lastMoves_ = GameState.movesCount;
    lastAwaitingFirst_ = GameState.awaitingFirstCard;

    // One fighter object per skin, reused by every battle.
    if (const PlayersManager* players = level.playersManager) {
        std::size_t fighters = 0;
        players->Pool().ForEach([&fighters](const Engine::Node&) { ++fighters; });
        if (fighters > 2) Violation("fighter pool grew to " + std::to_string(fighters));
    }

    // Once every grid has been dealt the card pool stops growing.
    if (gridsDealt_ == 0x1f) {
        const std::size_t size = level.Pools().Size(game_.CardTemplate());
        if (poolSizeAllGrids_ == 0)
            poolSizeAllGrids_ = size;
        else if (size > poolSizeAllGrids_) {
            Violation("card pool grew to " + std::to_string(size));
            poolSizeAllGrids_ = size;
        }
    }
}

// One frame of the game, then the menus' answer to a new field.
void MatchRunner::Frame() {
    loop_.Frame();
    ++report_.frames;
    RecordingGUIManager& gui = game_.Gui();
    const int slideOuts = gui.log.Count("PlayfieldSlideOut");
    if (slideOuts > slideOutsSeen_) {  // a decision
        slideOutsSeen_ = slideOuts;
        decided_ = true;
        ++report_.matches;
        if (GameState.leftWon)
            ++report_.leftWins;
        else if (GameState.rightWon)
            ++report_.rightWins;
        else
            ++report_.bothLost;
    }
    const int slideIns = gui.log.Count("PlayfieldSlideIn");
    if (slideIns > slideInsSeen_) {  // a new field: a re-deal, or the next attract match
        slideInsSeen_ = slideIns;
        if (!decided_) ++report_.redeals;
        decided_ = false;
        framesWithoutPick_ = 0;
        game_.Manager().ContinueGame();
    }
    CheckInvariants();
}

void MatchRunner::Begin(const RunnerOptions& options) {
    options_ = options;
    report_ = RunnerReport{};
    game_.Gui().log.keepLog = options.keepLog;
    mix_.seed(options.seed);
    Engine::Random::Seed(options.seed);
    loop_.Frame();  // creation and scene start (nothing more once the scene runs)
    ++report_.frames;
    // What the menus' scene start does: the landscape layout of the fighters.
    game_.Manager().SetScreenOrientation(2, false);
    StartMatch(options.mix ? DrawRules(mix_) : options.rules);
}

bool MatchRunner::Step() {
    const long before = report_.matches;
    Frame();
    if (report_.matches >= options_.matches) return false;
    if (stalled_) {
        // A stuck match counts as played (with its violation, and no result) and is replaced,
        // so a run always ends.
        ++report_.matches;
        StartMatch(options_.mix ? DrawRules(mix_) : options_.rules);
    } else if (report_.matches > before && options_.mix) {
        // The next rules at once, as a player starting a match from the menus would; with
        // fixed rules the attract mode's own restart deals the next match.
        StartMatch(DrawRules(mix_));
    }
    return report_.matches < options_.matches;
}

RunnerReport MatchRunner::Run(const RunnerOptions& options) {
    const auto start = std::chrono::steady_clock::now();
    Begin(options);
    while (Step()) {
    }
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    report_.framesPerSecond = seconds > 0 ? static_cast<double>(report_.frames) / seconds : 0;
    return report_;
}

}  // namespace Varnholt
