#pragma once
// The static records of the running application: GameState (rules of the current match,
// the flags of what runs, whose turn, statistics, current screen, frame time, layout values,
// advert timing, content flags) and MatchScore (per-side lives, points and pairs shown by
// the HUD). Each is one global object of a record type; Reset() restores the values of
// application start, so every test starts from the same state. Never saved.
#include <string_view>
#include <vector>

#include "core/GameConstants.h"

namespace Varnholt {

struct GameStateRecord {
    bool matchRunning = false;
    bool paused = false;
    bool matchOver = false;
    bool demoRunning = false;
    int language = 0;
    bool leftTurn = false;
    bool rightTurn = false;
    int demoStarter = 0;
    int movesCount = 0;
    int roundNumber = 0;
    int leftPairsFound = 0;
    int leftAttackPairs = 0;
    int leftDefendPairs = 0;
    int leftMisses = 0;
    int rightPairsFound = 0;
    int rightAttackPairs = 0;
    int rightDefendPairs = 0;
    int rightMisses = 0;
    bool leftWon = false;
    bool rightWon = false;
    bool playFieldActive = false;
    bool awaitingFirstCard = false;
    bool twoPlayerMode = false;
    float frameTime = 0;
    int cardTheme = 0;
    int gridSize = 2;
    int gameMode = 0;
    int startLives = 10;
    int previewTime = 0;
    int aiDifficulty = 1;
    float cursorSpeedFactor = 0;
    bool slidersEnabled = false;
    bool adsDisabled = false;
    bool relaxMode = false;
    GameConstants::PlayerType leftPlayerType = GameConstants::PlayerType::human;
    GameConstants::PlayerType rightPlayerType = GameConstants::PlayerType::human;
    GameConstants::MenuScreen currentScreen = GameConstants::MenuScreen::loading;
    float characterStandX = 0;
    float characterY = 0;
    float characterEntryX = 0;
    bool musicRepeat = false;
    bool musicShuffle = false;
    int battleground = 0;
    bool interstitialRequestAllowed = true;
    int lastInterstitialTime = 0;
    bool foodThemeAvailable = true;
    bool fruitThemeAvailable = true;
    bool magicThemeAvailable = true;
    bool natureThemeAvailable = true;
    bool thingsThemeAvailable = true;
    bool toolsThemeAvailable = true;
    std::vector<int> cardThemeCandidates = std::vector<int>(0);

    // Flag routines of the match and attract-mode life cycle.
    void EnterDemoMode();
    void SetMatchStarted();
    void ClearMatchFlags();

    // Name look-ups for analytics; out-of-table values give "English" or "error".
    std::string_view GetLanguageName() const;
    static std::string_view GetBattlegroundName(int choice);
    static std::string_view GetGridSizeName(int index);
    static std::string_view GetCardThemeName(int theme);

    // A random available theme 1..8 (one integer draw).
    int PickRandomCardTheme();
    bool IsCardThemeAvailable(int theme) const;

    void Reset() { *this = GameStateRecord{}; }
};

struct MatchScoreRecord {
    int leftLives = 10;
    int rightLives = 10;
    int leftAttack = 0;
    int rightAttack = 0;
    int leftDefend = 0;
    int rightDefend = 0;
    int leftCards = 0;
    int rightCards = 0;

    void Reset() { *this = MatchScoreRecord{}; }
};

inline GameStateRecord GameState;
inline MatchScoreRecord MatchScore;

}  // namespace Varnholt
