#pragma once
// The façade through which the menus, the input layer and the online part reach the
// match. It holds the application-wide set-up at creation, the one per-frame callback that
// drives the game (menus first, then the level), the focus handling and the booking of a
// finished single-player match into the saved counters and quests; every other command
// only routes to the level, the menus, the quests or the online part.
#include <string>
#include <string_view>

#include "core/IGPGSNotices.h"
#include "core/IQuestLookup.h"
#include "engine/Node.h"
#include "engine/Sprite.h"

namespace Varnholt {

class IGUIManager;
class IAchievementsManager;
class IGPGSManager;
class LevelManager;

class GameManager : public Engine::Cloneable<GameManager>, public IGPGSNotices, public IQuestLookup {
public:
    // The scene sets every reference before the scene starts.
    void Connect(IGUIManager& gui, LevelManager& level, IAchievementsManager& achievements,
                 IGPGSManager& gpgs);

    // Engine callbacks: creation set-up, the main loop, focus.
    void Awake() override;
    void Update() override;
    void OnApplicationFocus(bool focused) override;

    // Match set-up and play (to the level).
    void PrepareGame(bool demo);
    void PreparePlayers(bool demo);
    void ChangeBG(int battlegroundChoice);
    void SetTurnArrowParams(float ignored, float from, float to);
    void BeginGame();
    void ContinueGame();
    void SelectPlayCard(int cardId);
    void PauseGame();
    void ResumeGame();
    void FinishGame();
    void RestartGame();
    void QuitGame();
    // The relax match's empty side loses its banner (to the fighters).
    void PlayerBannersDisabler(int side);

    // Settings reached from the settings screens.
    void SetGameSpeed(int speed, bool playSound);
    void SetScreenOrientation(int orientation, bool playSound);

    // Battleground and critters.
    void ShakeBGs();
    void StartFunny();
    void QuitFunny();

    // Match clock, think times and names for the finish screen and the HUD.
    std::string GetGameTimeGUI() const;
    int GetGameTimeInSeconds() const;
    std::string GetPlayersThinkTime(bool rightSide) const;
    std::string GetLeftPlayerName() const;
    std::string GetRightPlayerName() const;
    std::string GetUserNameName() const { return {}; }

    // Results booking of a finished single-player match (the finish screen calls one).
    void AddWinnerValuesToLocalSaveAndIncrementAchievements();
    void AddDefeatValuesToLocalSaveAndIncrementAchievements();

    // Quests (to the quests), for the finish screen and the quests menu.
    void FinishedGame();
    std::string_view GetAchievementNameText(int id) const override;
    std::string_view GetAchievementDescText(int id) const override;
    bool IsAchievementHidden(int id) const override;
    int GetAchievementTotalToUnlock(int id) const override;
    int GetAchievementsTotalCount() const override;
    int GetAchievementCurrentLocalValue(int id) const override;
    bool IsSteamAchievementUnlocked(int id) const override;

    // Online games service: its notices go to the menus, the menus' requests to it.
    void GPGSLoggedIn(std::string_view userName, const Engine::Sprite* avatar) override;
    void GPGSLoggedOut() override;
    void GPGSSetLogging() override;
    void GPGSPhoto(const Engine::Sprite* avatar) override;
    void GPGSSign();
    void GPGSAutoSignIn();
    void GPGSAchievementsMenu();

private:
    IGUIManager* guiManager_ = nullptr;
    LevelManager* levelManager_ = nullptr;
    IAchievementsManager* achievementsManager_ = nullptr;
    IGPGSManager* gpgsManager_ = nullptr;
};

}  // namespace Varnholt
