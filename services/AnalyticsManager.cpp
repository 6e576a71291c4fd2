/*
 * Turns GameState, as it stands at the moment of a report, into the values of a prebuilt list and
 * passes that list to the client. The constructor lays down the keys, and each report overwrites
 * the values through Set, which replaces but never adds. The match reports share FillGameParams,
 * so GameState must still describe the finished match when they are called.
 */
#include "services/AnalyticsManager.h"

#include <cmath>
#include <string>

#include "core/GameState.h"
#include "engine/Time.h"

namespace Varnholt {
namespace {

// Gives eight entries with the difficulty and seven without. The placeholders are strings even for
// numbers such as game_lives; Set replaces the whole value, type included.
AnalyticsParams GameParams(bool withDifficulty) {
    AnalyticsParams p = {{"game_bg", std::string()},    {"game_cards", std::string()},
                         {"game_mode", std::string()},  {"game_size", std::string()},
                         {"game_lives", std::string()}, {"game_preview", std::string()}};
    if (withDifficulty) p.emplace_back("game_difficulty", std::string());
    p.emplace_back("game_lenght", std::string());  // spelled so by the service's reports
    return p;
}

// A key that is not in the list is ignored without notice, so a misspelt one loses its value. Keys
// must be unique, as the value is moved into the first match.
void Set(AnalyticsParams& params, std::string_view key, AnalyticsValue value) {
    for (auto& [k, v] : params)
        if (k == key) v = std::move(value);
}

}  // namespace

AnalyticsManager::AnalyticsManager()
    : singleplayerWinParams(GameParams(true)),
      singleplayerLoseParams(GameParams(true)),
      multiplayerGameParams(GameParams(false)),
      appQuitParams({{"app_language", std::string()}, {"app_duration", 0}}) {
    instance_ = this;
}

AnalyticsManager::~AnalyticsManager() {
    // The test keeps the end of an older object from clearing a newer instance.
    if (instance_ == this) instance_ = nullptr;
}

int AnalyticsManager::PreviewSeconds(int previewIndex) {
    switch (previewIndex) {
        case 0:
            return 0;
        case 1:
            return 1;
        case 2:
            return 3;
        case 3:
            return 5;
        default:
            return 10;
    }
}

void AnalyticsManager::FillGameParams(AnalyticsParams& params, int seconds) const {
    // The lookup is asked for one more than the stored index: battleground 0 asks for name 1.
    Set(params, "game_bg", std::string(GameStateRecord::GetBattlegroundName(GameState.battleground + 1)));
    Set(params, "game_cards", std::string(GameStateRecord::GetCardThemeName(GameState.cardTheme)));
    Set(params, "game_mode", std::string(GameState.gameMode != 0 ? "battle" : "normal"));
    Set(params, "game_size", std::string(GameStateRecord::GetGridSizeName(GameState.gridSize)));
    Set(params, "game_lives", GameState.startLives);
    // Seconds go out, not the index: index 2 is sent as 3.
    Set(params, "game_preview", PreviewSeconds(GameState.previewTime));
    Set(params, "game_difficulty", GameState.aiDifficulty);  // absent from the two-player list
    Set(params, "game_lenght", seconds);
}

void AnalyticsManager::ReportSinglePlayerWinEvent(int seconds) {
    FillGameParams(singleplayerWinParams, seconds);
    Send("singleplayer_win", singleplayerWinParams);
}

void AnalyticsManager::ReportSinglePlayerLoseEvent(int seconds) {
    FillGameParams(singleplayerLoseParams, seconds);
    Send("singleplayer_lose", singleplayerLoseParams);
}

void AnalyticsManager::ReportMultiPlayerGameEvent(int seconds) {
    FillGameParams(multiplayerGameParams, seconds);
    Send("multiplayer_game", multiplayerGameParams);
}

void AnalyticsManager::ReportEventOnAppQuit() {
    Set(appQuitParams, "app_language", std::string(GameState.GetLanguageName()));
    // The fraction is dropped: 125.9 seconds are sent as 125.
    Set(appQuitParams, "app_duration", static_cast<int>(std::trunc(Engine::Time::realtimeSinceStartup)));
    Send("app_quit", appQuitParams);
}

void AnalyticsManager::Send(const char* event, const AnalyticsParams& params) {
    if (client_) client_->LogEvent(event, params);
}

}  // namespace Varnholt
