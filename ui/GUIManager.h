/*
 * Keeps the state of the menus, the HUD and the cursor in one object, whose members are shared by
 * all the method groups below. The scene's references have to be set before Awake, which hides or
 * shows panels and loads the saved rules; Start then derives the cursor limits, texts and rule
 * widgets from them, and OnAppLoaded adds the card themes and opens the intro. From then on
 * UpdateMe drives the fader, the input and the idle return. A screen change is asked of the fader,
 * which comes back through the handler overrides.
 */
#pragma once
// The one scene controller of the menus, the in-game HUD and the pointer cursor: start-up
// and the attract mode, every screen's Prepare and FinishedFader handlers, the buttons, the
// rules pages, the settings sliders, the HUD setters, the finish statistics, the screen
// texts and the cursor's hover and click routing. The match reaches it through IGUIManager
// and IPlayersEvents, the input manager through IMenuInput, the screen fader through
// IScreenHandlers, the adverts (going on after an interstitial) through IAdContinuations.
//
// It has no Update: the façade's per-frame callback calls UpdateMe. Its node comes before
// the level's, so its scene start (texts, widgets) has run when the level reports itself
// loaded. The bodies are split by subject:
//   GUIManager.cpp         creation, scene start, intro, attract mode, per-frame step, menus
//   GUIManagerTexts.cpp    screen texts and the language switch
//   GUIManagerMatch.cpp    match start, pause, rematch and leaving a match
//   GUIManagerFinish.cpp   the finish screen and its statistics
//   GUIManagerHud.cpp      the in-game HUD and the play-field panel
//   GUIManagerRules.cpp    the rules pages
//   GUIManagerCursor.cpp   cursor, hover and click routing
//   GUIManagerSliders.cpp  settings sliders and volumes
#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "core/GameConstants.h"
#include "core/IAdContinuations.h"
#include "core/IGUIManager.h"
#include "core/IMenuInput.h"
#include "core/IPlayersEvents.h"
#include "engine/Math.h"
#include "engine/Node.h"
#include "engine/Sprite.h"
#include "ui/IScreenHandlers.h"

namespace Engine {
// The members below only point at these types, so their names are enough here. A source file that
// calls through such a pointer has to include the full header itself, as GUIManager.cpp does for
// Animator and Camera. Types held by value, such as Color, need the includes above.
class Animator;
class Camera;
class CanvasGroup;
class Image;
class Preferences;
class Slider;
class Text;
}  // namespace Engine

namespace Varnholt {

class GameManager;
class IAdMobManager;
class IAnalyticsManager;
class IInputsManager;
class IQuestsMenu;
class PlayersManager;
class ScreenFader;

// Owns none of the objects it points at: no destructor is declared, so the raw pointers are simply
// dropped with the manager, and their targets must live as long as they are used here. Each
// override answers to a base in this list, so a new name or parameter has to go into that
// interface too, or the class no longer compiles. Methods without override can be reached only by
// code that knows GUIManager itself.
class GUIManager : public Engine::Cloneable<GUIManager>,
                   public IGUIManager,
                   public IPlayersEvents,
                   public IMenuInput,
                   public IScreenHandlers,
                   public IAdContinuations {
public:
    using ButtonId = GameConstants::ButtonId;
    using SliderId = GameConstants::SliderId;
    using PlayerType = GameConstants::PlayerType;
    using CharacterSkin = GameConstants::CharacterSkin;

    // Runs after the initial values written at the members and replaces six of them:
    // hoveredCardId, idleTimeout and the four cursor margins. Changing the zeros at those members
    // therefore has no effect; the numbers to change are in the constructor. A value the scene
    // assigns after construction wins over both.
    GUIManager();

    // ==== References the scene sets ====
    Engine::Preferences* prefs = nullptr;  // where the saved records live
    // Start-up, the attract mode and the per-frame step test these references before calling
    // through them. A null one skips its own step and the rest goes on, so a scene can run that
    // code without adverts, input or a match.
    GameManager* gameManager = nullptr;
    PlayersManager* playersManager = nullptr;
    IAdMobManager* adMobManager = nullptr;
    IAnalyticsManager* analyticsManager = nullptr;
    IQuestsMenu* guiAchievements = nullptr;
    IInputsManager* inputsManager = nullptr;
    // Carries out the screen changes. ShowMainMenu, BackToDemoMenu and the idle return only ask it
    // for one and do not write GameState.currentScreen themselves, so without a fader they leave
    // the current screen in place.
    ScreenFader* screenFader = nullptr;
    // Start reads it to find the edges of the view for the cursor limits. Those limits are plain
    // numbers afterwards, so moving or zooming the camera does not by itself change them. With no
    // camera a default CameraView is used.
    Engine::Camera* mainCam = nullptr;

    // Panels and intros.
    Engine::Animator* playMenuAnimator = nullptr;
    // Awake hides the nodes of the two in-game HUD animators and shows those of the two intro
    // animators, whatever state the scene gave them.
    Engine::Animator* inGameHUDTopMenuAnimator = nullptr;
    Engine::Animator* inGameHUDMenuAnimator = nullptr;
    Engine::Animator* introLogosAnimator = nullptr;
    Engine::Animator* introCompanyAnimator = nullptr;
    Engine::Animator* leftPlayerNameAnimator = nullptr;
    Engine::Animator* rightPlayerNameAnimator = nullptr;

    // ==== Creation, scene start, intro and attract mode (GUIManager.cpp) ====
    void Awake() override;
    // Needs the saved records that Awake loads. The order inside matters as well: the language
    // table comes before the localized texts, and both come before the widgets for volume, speed
    // and rules. The card-theme widgets are left to OnAppLoaded.
    void Start() override;
    // Loads the saved records and copies the single-player rules into the game state.
    void LoadAll();
    void OnAppLoaded() override;
    void StartIntroCompany();
    // Meant for the end of the intro and not for each return to the attract mode: besides marking
    // the intro finished and enabling the sliders, it lowers the in-game sounds, asks for the
    // automatic sign-in and requests an advert banner, and a second call would ask for all of that
    // again. StartDemoMode only plays the slide-in sound and opens the panel.
    void StartDemoModeFirstStart();
    void StartDemoMode() override;
    // Sets up a match between two computer players from the saved single-player rules. It
    // overwrites the card theme, grid, preview, lives, difficulty and both player types in
    // GameState, so a match for people has to write its own values after it.
    void PrepareDemoMode();
    void ShowMainMenu() override;
    void BackToDemoMenu() override;
    void UpdateMe() override;
    // The saved lives index as lives: 3, 5, 10, 20, 30; anything else 10.
    static int LivesForIndex(int index);
    // The music of the exit screen (its credits).
    static constexpr int kCreditsMusic = 9;

    Engine::Text* creditsVersionNumberText = nullptr;
    // Limits in world units, not pixels: Start converts the corners of the reference screen
    // through the camera and shifts them by the margins below. Until then all four are 0, which
    // leaves no room for the cursor to move in.
    float cursorMinX = 0, cursorMaxX = 0, cursorMinY = 0, cursorMaxY = 0;
    // Distances measured inward from each edge of the view. A positive margin stops the cursor
    // short of the edge and a negative one lets it go past: with the constructor's numbers it ends
    // 0.2 inside the left and top edges and 0.08 outside the right and bottom ones. Start reads
    // them once, so a different margin has to be set before it runs.
    float cursorMarginLeft = 0, cursorMarginRight = 0, cursorMarginBottom = 0, cursorMarginTop = 0;
    // Hash of the open trigger's name, worked out in Awake so that later code can use a number in
    // place of the string. It is 0 before that.
    std::uint32_t openTriggerHash = 0;
    // Switches the countdown in UpdateMe on. It may stay true on other screens, where the
    // remaining time just stands still. UpdateMe clears it when the time runs out, so the next
    // wait has to be started anew.
    bool idleTimerActive = false;
    // Remaining time, in the unit of GameState.frameTime. It begins at 0, so raising
    // idleTimerActive without first copying idleTimeout here would end the wait at the next step
    // on the main menu. After a wait has run out, UpdateMe has already put the full time back.
    float idleTimeLeft = 0;
    float idleTimeout = 0;
    // StartDemoModeFirstStart raises this flag and introFinished and clears
    // activatePlayFieldAfterSlideIn. It does so before it calls the fader, so code that runs
    // during that transition already sees all three values.
    bool firstSlideIn = false;
    bool activatePlayFieldAfterSlideIn = false;
    bool introFinished = false;
    bool delayedPlacePlayers = false;
    int playMenuSlideInCount = 0;

    // ==== Menu screens and buttons (GUIManager.cpp) ====
    void ModeMenuPrepare() override;
    // The Prepare handlers take no arguments, so what a screen needs has to be in GameState,
    // SaveMan or the members of this object before the fader calls them.
    void QuestsMenuPrepare() override;
    void SettingsMenuPrepare() override;
    void ExitAppMenuPrepare() override;
    void PrepareBackToMainMenu() override;
    void BackToMainFinishedFader() override;

    void ShowSingleplayerModeMenu();
    void ShowMultiplayerModeMenu();
    void ClassicModeSelected();
    void BattleModeSelected();
    void RelaxModeSelected();
    void ShowModeMenu() override;
    void BackToSingleplayer1Menu(bool fromPage2) override;
    void Singleplayer1NextButton();
    void ShowSingleplayerMenu1();
    void ShowSingleplayerMenu2();
    void ShowMultiplayerMenu();
    void ShowQuestsMenu();
    void ShowSettingsMenu();
    void BackToMainMenu() override;
    void ShowExitAppMenuButton() override;
    void ExitAppConfirmButton();
    void ExitAppFaderFinished() override;
    void ExitAppAfterAd() override;
    void Exitus();
    void GPGSSign();
    void GPGSAchievementsMenu();
    void RefreshModeMenuRelaxInfo();

    // The sign-in corner of the main menu.
    void GPGSSetLogging() override;
    // UpdateMe calls it once a frame while loggingAnimActive is true, whichever screen is shown.
    // It is given no time step, so it has to take its pace from shared state and keep its progress
    // in members between calls.
    void AnimateLoggingText();
    // The name is only a view of characters that belong to the caller, so it must be copied if it
    // is to be shown after the call returns. The avatar is a plain pointer too, and its type
    // passes no ownership.
    void GPGSLoggedIn(std::string_view userName, const Engine::Sprite* avatar) override;
    void GPGSLoggedOut() override;
    void GPGSUpdateButtons(int state, std::string_view userName, const Engine::Sprite* avatar);
    void GPGSUpdatePhoto(const Engine::Sprite* avatar) override;

    Engine::Text* text_menu_title_mode = nullptr;
    Engine::Node* modeRelaxGO = nullptr;
    Engine::Node* modeRelaxCheckboxGO = nullptr;
    Engine::Node* modeRelaxInfoTextGO = nullptr;
    Engine::Node* modeClassicInfoTextGO = nullptr;
    // Slot i belongs to theme i + 3: slot 0 is theme 3 and slot 5 is theme 8. Subtract 3 before
    // indexing, since theme 6 used directly would already be past the end.
    std::array<Engine::Image*, 6> dlcIconsImages{};  // the exit screen's themes 3 .. 8
    Engine::Node* GPGSUserName = nullptr;            // carries the name text; its parent is the corner
    Engine::Node* GPGSLoginButtons = nullptr;
    Engine::Node* GPGSLogoutButtons = nullptr;
    bool loggingAnimActive = false;
    int loggingDots = 0;
    float loggingTimer = 0;

    // ==== Screen texts and the language switch (GUIManagerTexts.cpp) ====
    void ApplyLocalizedTexts();
    void SwitchLanguages();

    // Captions that follow the language. Start loads the language table before it calls
    // ApplyLocalizedTexts, because the other order would fill the captions before there are any
    // texts to take. Labels that show numbers during a match are declared further down, with the
    // HUD and the statistics.
    Engine::Text* text_menu_title_single1 = nullptr;
    Engine::Text* text_menu_title_single2 = nullptr;
    Engine::Text* text_menu_title_multi = nullptr;
    Engine::Text* text_menu_title_quests = nullptr;
    Engine::Text* text_menu_title_settings = nullptr;
    Engine::Text* text_menu_title_pause = nullptr;
    Engine::Text* text_menu_title_finish = nullptr;
    Engine::Text* text_menu_title_exit = nullptr;
    Engine::Text* text_menu_button_single = nullptr;
    Engine::Text* text_menu_button_multi = nullptr;
    Engine::Text* text_menu_button_settings = nullptr;
    Engine::Text* text_menu_button_exit = nullptr;
    Engine::Text* text_menu_button_resume = nullptr;
    Engine::Text* text_menu_button_restart = nullptr;
    Engine::Text* text_menu_button_quit = nullptr;
    Engine::Text* text_menu_button_yes = nullptr;
    Engine::Text* text_menu_button_no = nullptr;
    Engine::Text* text_menu_button_SP1_back = nullptr;
    Engine::Text* text_menu_button_SP1_next = nullptr;
    Engine::Text* text_menu_button_SP2_back = nullptr;
    Engine::Text* text_menu_button_SP2_start = nullptr;
    Engine::Text* text_menu_button_MP1_back = nullptr;
    Engine::Text* text_menu_button_MP1_start = nullptr;
    Engine::Text* text_menu_button_finish_rematch = nullptr;
    Engine::Text* text_menu_button_finish_quit = nullptr;
    Engine::Text* text_menu_singlerule_battleground = nullptr;
    Engine::Text* text_menu_singlerule_theme = nullptr;
    Engine::Text* text_menu_singlerule_size = nullptr;
    Engine::Text* text_menu_button_classic = nullptr;
    Engine::Text* text_menu_button_battle = nullptr;
    Engine::Text* text_menu_singlerule_lives = nullptr;
    Engine::Text* text_menu_singlerule_previewtime = nullptr;
    Engine::Text* text_menu_rule_position = nullptr;
    Engine::Text* text_menu_rule_character = nullptr;
    Engine::Text* text_menu_rule_difficulty = nullptr;
    Engine::Text* text_menu_multirule_theme = nullptr;
    Engine::Text* text_menu_multirule_size = nullptr;
    Engine::Text* text_menu_multirule_lives = nullptr;
    Engine::Text* text_menu_multirule_previewtime = nullptr;
    Engine::Text* text_menu_settings_sound = nullptr;
    Engine::Text* text_menu_settings_music = nullptr;
    Engine::Text* text_menu_pause_sound = nullptr;
    Engine::Text* text_menu_pause_music = nullptr;
    Engine::Text* text_menu_settings_gamespeed = nullptr;
    Engine::Text* text_menu_pause_gamespeed = nullptr;
    Engine::Text* text_dialog_demo_press_key1 = nullptr;
    Engine::Text* text_finish_missed_pairs = nullptr;
    Engine::Text* text_finish_matched_pairs = nullptr;
    Engine::Text* text_finish_matched_attack_pairs = nullptr;
    Engine::Text* text_finish_matched_defend_pairs = nullptr;
    Engine::Text* text_finish_time_spend_thinking = nullptr;
    Engine::Text* text_finish_total_time = nullptr;
    Engine::Text* text_finish_total_rounds = nullptr;
    Engine::Text* text_finish_total_missed_pairs = nullptr;
    Engine::Text* text_finish_total_matched_pairs = nullptr;
    Engine::Text* text_finish_total_turned_pairs = nullptr;
    Engine::Text* text_credits_programmer = nullptr;
    Engine::Text* text_credits_music = nullptr;
    Engine::Text* text_credits_DLC = nullptr;

    // ==== Match start, pause, rematch and leaving a match (GUIManagerMatch.cpp) ====
    void StartButton(bool click);
    void StartGamePrepare() override;
    void StartGameFinishedFader() override;
    void PlayMenuSlideInFinished(bool firstOpen);
    void InGameTopMenuSlideFinished();
    void PauseButton() override;
    void PauseMenuPrepare() override;
    void PauseMenuFinishedFader() override;
    void ResumeButton() override;
    void ResumeGameFinishedFader() override;
    void RestartButton();
    void RestartGamePrepare() override;
    void RestartGameFinishedFader() override;
    void QuitToMainButton() override;
    void QuitToMainPrepare() override;
    void QuitToMainFinishedFader() override;
    // The fader's release of a fade-in held while an interstitial showed.
    void AllowFadeInNextMenu() override;

    // Whether the play field took picks when the pause began; the resume restores it.
    bool playFieldActiveBeforePause = false;

    // ==== Finish screen and statistics (GUIManagerFinish.cpp) ====
    void ShowFinishGameMenu() override;
    void FinishGameMenuPrepare() override;
    void FinishGameMenuFinishedFader() override;

    Engine::Text* finishWinLoseInfo = nullptr;
    // Plain colour values in spite of their names, with red, green, blue and alpha from 0 to 1.
    // The blue below is 0.2, 0.4, 1 and the red 0.9, 0.2, 0.2, all with an alpha of 1 and so fully
    // opaque.
    Engine::Color fontColorBlackMaterial{0, 0, 0, 1};
    Engine::Color fontColorBlueMaterial{0.2f, 0.4f, 1, 1};
    Engine::Color fontColorRedMaterial{0.9f, 0.2f, 0.2f, 1};
    Engine::Text* statsGameTimeTotal = nullptr;
    Engine::Text* statsPickedPairsTotal = nullptr;
    Engine::Text* statsRoundsTotal = nullptr;
    Engine::Text* statsMissedTotal = nullptr;
    Engine::Text* statsMatchedTotal = nullptr;
    Engine::Text* statsPlayerLeftSuccessPairs = nullptr;
    Engine::Text* statsPlayerLeftAttackSuccessPairs = nullptr;
    Engine::Text* statsPlayerLeftDefendSuccessPairs = nullptr;
    Engine::Text* statsPlayerLeftMissedPairs = nullptr;
    Engine::Text* statsPlayerLeftTimeSpendThink = nullptr;
    Engine::Text* statsPlayerRightSuccessPairs = nullptr;
    Engine::Text* statsPlayerRightAttackSuccessPairs = nullptr;
    Engine::Text* statsPlayerRightDefendSuccessPairs = nullptr;
    Engine::Text* statsPlayerRightMissedPairs = nullptr;
    Engine::Text* statsPlayerRightTimeSpendThink = nullptr;
    Engine::Node* statsPlayersAttackSuccessPairsRow = nullptr;
    Engine::Node* statsPlayersDefendSuccessPairsRow = nullptr;
    Engine::Node* statsPlayerNames = nullptr;
    // Start fills the two headings from GameConstants::labelP1 and labelP2 before the language is
    // loaded, so they come from constants and not from the language table.
    Engine::Text* statsPlayerLeftColumnName = nullptr;
    Engine::Text* statsPlayerRightColumnName = nullptr;
    Engine::Node* statsPlayerLeftKnight = nullptr;  // its parent is the icon row
    Engine::Node* statsPlayerLeftSkeleton = nullptr;
    Engine::Node* statsPlayerRightKnight = nullptr;
    Engine::Node* statsPlayerRightSkeleton = nullptr;

    // ==== In-game HUD and the play-field panel (GUIManagerHud.cpp) ====
    void InsertLeftLives(int n) override;
    void InsertRightLives(int n) override;
    void InsertLeftAttack(int n) override;
    void InsertRightAttack(int n) override;
    void InsertLeftDefend(int n) override;
    void InsertRightDefend(int n) override;
    void InsertLeftCards(int n) override;
    void InsertRightCards(int n) override;
    void InsertTotalRounds(int n) override;
    void FlashLivesNumber(bool right, int delta) override;
    void FlashAttackNumber(bool right, int n) override;
    void FlashDefendNumber(bool right, int n) override;
    void FlashCardsNumber(bool right, int n) override;
    void EnableLeftPlayerMarker() override;
    void EnableRightPlayerMarker() override;
    void DisableBothPlayerMarkers() override;
    void DisableLeftPlayerMarker();
    void DisableRightPlayerMarker();
    void ChangeArrowAngle(float degrees) override;
    void SetTopHUDActive(bool leftTurn) override;
    void ResetTopHUDBG() override;
    // The caller splits the time before it calls: 3725.5 seconds would arrive as 1, 2 and 5.5.
    // Only the seconds carry a fraction.
    void UpdateGameTimer(int hours, int minutes, float seconds) override;
    // The type comes in as an argument, so writing GameState.leftPlayerType later does not change
    // the name shown. PrepareDemoMode shows the order to keep: it sets both types first, then
    // calls the two name setters with them and with false for twoPlayers.
    void SetLeftPlayerName(PlayerType type, bool twoPlayers);
    void SetRightPlayerName(PlayerType type, bool twoPlayers);
    void CardsGUIDisabler(int side);
    void ShowInGameTopHUD();
    void ShowInGameHUDMenu();
    void ResetInGameHUD() override;
    void PlayfieldSlideIn(bool activate) override;
    void SlideInPlayfield();
    void PlayfieldSlideOut() override;
    void ActivatePlayField() override;
    void DeactivatePlayField() override;
    void PlayersAtStartPositions() override;
    void EnableDelayedPlacePlayerAtPosition() override;

    Engine::Text* LeftLives = nullptr;
    Engine::Text* LeftAttack = nullptr;
    Engine::Text* LeftDefend = nullptr;
    Engine::Text* LeftCards = nullptr;
    Engine::Text* RightLives = nullptr;
    Engine::Text* RightAttack = nullptr;
    Engine::Text* RightDefend = nullptr;
    Engine::Text* RightCards = nullptr;
    Engine::Text* GameRoundText = nullptr;
    Engine::Text* LeftPlayerNameText = nullptr;
    Engine::Text* RightPlayerNameText = nullptr;
    Engine::Animator* leftPlayerLivesAnimator = nullptr;
    Engine::Animator* leftPlayerCardsAnimator = nullptr;
    Engine::Animator* leftPlayerAttackAnimator = nullptr;
    Engine::Animator* leftPlayerDefendAnimator = nullptr;
    Engine::Animator* rightPlayerLivesAnimator = nullptr;
    Engine::Animator* rightPlayerCardsAnimator = nullptr;
    Engine::Animator* rightPlayerAttackAnimator = nullptr;
    Engine::Animator* rightPlayerDefendAnimator = nullptr;
    Engine::Text* leftPlayerAttackFlyingNumber = nullptr;
    Engine::Text* leftPlayerDefendFlyingNumber = nullptr;
    Engine::Text* rightPlayerAttackFlyingNumber = nullptr;
    Engine::Text* rightPlayerDefendFlyingNumber = nullptr;
    Engine::Node* LeftPlayerTopHUD = nullptr;
    Engine::Node* LeftPlayerLivesRow = nullptr;
    Engine::Node* RightPlayerTopHUD = nullptr;
    Engine::Node* RightPlayerLivesRow = nullptr;
    Engine::Image* topMenuLeftBG = nullptr;
    Engine::Image* topMenuRightBG = nullptr;
    const Engine::Sprite* topMenuBGLeftAct = nullptr;
    const Engine::Sprite* topMenuBGRightAct = nullptr;
    const Engine::Sprite* topMenuBGnot = nullptr;
    Engine::Text* GameTimeHoursText = nullptr;
    Engine::Text* GameTimeMinutesText = nullptr;
    Engine::Text* GameTimeSecondsText = nullptr;
    Engine::Node* wheelSpinArrowGO = nullptr;
    Engine::CanvasGroup* playFieldCanvasGrp = nullptr;

    // ==== Rules pages (GUIManagerRules.cpp) ====
    void RulesButtonPressed(ButtonId id, bool flag);
    // Start calls the Init methods from here to InitMultiPreviewTimeRule once the records are
    // loaded and the texts are in place. Battleground, grid size, lives and preview time have a
    // Multi twin, so a change to one of these rules usually concerns two methods; position, skin
    // and AI difficulty have none.
    void InitBattlegroundRule();
    void InitGridSizeRule();
    void InitPlayerLivesRule();
    void InitPreviewTimeRule();
    void InitPlayerPositionRule();
    void InitGameRulesPlayerSkinSliderValue();
    void InitAIDifficultyRule();
    void InitMultiBattlegroundRule();
    void InitMultiGridSizeRule();
    void InitMultiPlayerLivesRule();
    void InitMultiPreviewTimeRule();
    // This and its Multi twin are called from OnAppLoaded and not from Start with the other rules,
    // so code that runs between the two cannot count on the card-theme widgets.
    void InitGameRulesCardThemeSlider();
    void InitGameRulesMultiCardThemeSlider();
    void SingleplayerMenu1Prepare() override;
    void SingleplayerMenu2Prepare() override;
    void MultiplayerMenuPrepare() override;
    void ApplySingleplayerRules();
    void ApplyMultiplayerRules();
    // Takes the index of a rule's choice and not the value behind it: by LivesForIndex, index 3
    // stands for 20 lives. The result is a string of its own, which the caller may keep.
    std::string GetLivesText(int index) const;
    std::string GetGridSizeText(int index) const;
    std::string GetPreviewTimeText(int index) const;
    const Engine::Sprite* GetBattlegroundSprite(int index) const;
    const Engine::Sprite* GetCardThemeSprite(int index) const;
    // Turns the saved card choice into the theme a match uses. LoadAll and PrepareDemoMode hand it
    // the saved number without a clamp, unlike the grid size and preview time, and store the
    // result straight in GameState.cardTheme. A damaged record therefore reaches this method
    // unchanged, and any limit on the theme has to be kept here.
    int ResolveCardThemeChoice(int choice) const;
    void RefreshCharacterPreview(CharacterSkin skin, int side);

    Engine::Image* gameRulesPreviewSP1Battleground = nullptr;
    Engine::Image* gameRulesPreviewSP2Battleground = nullptr;
    Engine::Image* gameRulesMultiPreviewBattleground = nullptr;
    Engine::Image* gameRulesPreviewSP1Cards = nullptr;
    Engine::Image* gameRulesPreviewSP2Cards = nullptr;
    Engine::Image* gameRulesMultiPreviewCards = nullptr;
    Engine::Text* gameRulesGridSizeSP1PreviewText = nullptr;
    Engine::Text* gameRulesGridSizeSP2PreviewText = nullptr;
    Engine::Text* gameRulesMultiGridSizeSliderText = nullptr;
    Engine::Text* gameRulesPreviewTimeSP1PreviewText = nullptr;
    Engine::Text* gameRulesPreviewTimeSP2PreviewText = nullptr;
    Engine::Text* gameRulesMultiPreviewTimeSliderText = nullptr;
    Engine::Text* gameRulesPlayerLivesSP1LSliderText = nullptr;
    Engine::Text* gameRulesPlayerLivesSP1RSliderText = nullptr;
    Engine::Text* gameRulesPlayerLivesSP2LSliderText = nullptr;
    Engine::Text* gameRulesPlayerLivesSP2RSliderText = nullptr;
    Engine::Text* gameRulesMultiPlayerLivesPreviewLText = nullptr;
    Engine::Text* gameRulesMultiPlayerLivesPreviewRText = nullptr;
    Engine::Text* gameRulesAIDifficultySliderText = nullptr;
    Engine::Image* gameRulesPreviewSP1CharacterLeft = nullptr;
    Engine::Image* gameRulesPreviewSP1CharacterRight = nullptr;
    Engine::Image* gameRulesPreviewSP1BannerLeft = nullptr;
    Engine::Image* gameRulesPreviewSP1BannerRight = nullptr;
    Engine::Image* gameRulesPreviewSP1ShadowLeft = nullptr;
    Engine::Image* gameRulesPreviewSP1ShadowRight = nullptr;
    Engine::Text* gameRulesCharacterNameSP1LeftPreviewText = nullptr;
    Engine::Text* gameRulesCharacterNameSP1RightPreviewText = nullptr;
    Engine::Image* gameRulesPreviewSP2CharacterLeft = nullptr;
    Engine::Image* gameRulesPreviewSP2CharacterRight = nullptr;
    Engine::Image* gameRulesPreviewSP2BannerLeft = nullptr;
    Engine::Image* gameRulesPreviewSP2BannerRight = nullptr;
    Engine::Image* gameRulesPreviewSP2ShadowLeft = nullptr;
    Engine::Image* gameRulesPreviewSP2ShadowRight = nullptr;
    Engine::Text* gameRulesCharacterNameSP2LeftPreviewText = nullptr;
    Engine::Text* gameRulesCharacterNameSP2RightPreviewText = nullptr;
    Engine::Image* gameRulesMultiPreviewCharacterLeft = nullptr;
    Engine::Image* gameRulesMultiPreviewCharacterRight = nullptr;
    Engine::Image* gameRulesMultiPreviewBannerLeft = nullptr;
    Engine::Image* gameRulesMultiPreviewBannerRight = nullptr;
    Engine::Node* gameRulesSingleLivesLineGO = nullptr;
    Engine::Node* gameRulesMultiLivesLineGO = nullptr;
    const Engine::Sprite* characterKnightSprite = nullptr;
    const Engine::Sprite* characterSkeletonSprite = nullptr;
    const Engine::Sprite* bannerKnightBlueSprite = nullptr;
    const Engine::Sprite* bannerSkeletonBlueSprite = nullptr;
    const Engine::Sprite* bannerKnightRedSprite = nullptr;
    const Engine::Sprite* bannerSkeletonRedSprite = nullptr;
    // Valid indices are 0 to 6. The empty braces set each slot to null, so one that the scene does
    // not fill can be recognised. Indexing with square brackets does no range check.
    std::array<const Engine::Sprite*, 7> battlegroundsSnapSprites{};
    // Card-theme pictures, one array for the rules pages and the exit screen.
    std::array<const Engine::Sprite*, 10> dlcAvailableIcons{};
    // Shorter than dlcAvailableIcons, so one index does not suit both arrays: 7 is a valid slot
    // there and past the end here.
    std::array<const Engine::Sprite*, 6> dlcUnavailableIcons{};

    // ==== Settings sliders and volumes (GUIManagerSliders.cpp) ====
    void ChangeSoundVolume(float value);
    // Sound, music and game speed each have a slider on the settings screen and a second one on
    // the pause screen, with a handler for each. Both copies stand for one stored value, so a
    // change on either has to be carried to the other; ShowVolume and ShowGameSpeed take that
    // other slider as their first argument.
    void ChangeSoundVolumePause(float value);
    void ChangeMusicVolume(float value);
    void ChangeMusicVolumePause(float value);
    void ChangeGameSpeed(float value);
    void ChangeGameSpeedPause(float value);
    // The three slider Init methods run in Start, when Awake has already loaded the saved
    // settings. Called earlier they would find the values from before loading.
    void InitMusicVolumeSlider();
    void InitSoundVolumeSlider();
    void InitGameSpeedSlider();
    // Only the music can be stepped like this; the sound volume has no matching pair and changes
    // through its sliders.
    void NextMusicVolumeLevel();
    void PrevMusicVolumeLevel();
    // A stored volume (0..1) as the whole number the labels and slider positions show.
    static int VolumePercent(float volume);

    Engine::Slider* soundVolumeSlider = nullptr;
    Engine::Slider* musicVolumeSlider = nullptr;
    Engine::Slider* soundVolumePauseSlider = nullptr;
    Engine::Slider* musicVolumePauseSlider = nullptr;
    Engine::Slider* settingGameSpeedSlider = nullptr;
    Engine::Slider* settingGameSpeedPauseSlider = nullptr;
    Engine::Text* soundVolumeText = nullptr;
    Engine::Text* soundVolumePauseText = nullptr;
    Engine::Text* musicVolumeText = nullptr;
    Engine::Text* musicVolumePauseText = nullptr;
    Engine::Text* settingGameSpeedSliderText = nullptr;
    Engine::Text* settingGameSpeedPauseSliderText = nullptr;

    // ==== Cursor, hover and click routing (GUIManagerCursor.cpp) ====
    void TeleportCursor(Engine::Vec2 screenPosition) override;
    // Takes a screen position, while the cursor limits are in world units, so a conversion through
    // the camera lies between the two. It is kept apart from TeleportCursor because a mouse that
    // leaves a button must also let go of the selection there.
    void TeleportMouseCursor(Engine::Vec2 screenPosition) override;
    void MoveCursor(Engine::Vec2 direction);
    void RefreshCursorPosition();
    void EnableP1Cursor();
    void DisableP1Cursor();
    void SetP1CursorStartPosition();
    void PlayerClick() override;
    void PlayerClickEnded() override;
    // BackToDemoMenu and the idle return both call this before they ask the fader for the attract
    // overlay, so that no hover or selection from the old screen is carried into the new one. Keep
    // that order in any new way of leaving a screen.
    void ClearHoveredSelectedButtonsAndSliders() override;
    void SelectPlayCard(int cardId);

    // Awake puts this node at a local height of -0.5, scales it to zero and switches it off.
    // Showing the cursor therefore takes two things, an active node and a scale other than zero;
    // with only one of them it stays invisible.
    Engine::Node* cursorP1Tranform = nullptr;
    Engine::Node* cursorP1PointerTranform = nullptr;
    // Both selections begin at None, so a click that comes before any hover finds neither a button
    // nor a slider chosen.
    ButtonId buttonSelected = ButtonId::None;
    SliderId sliderSelected = SliderId::None;
    Engine::Node* sliderSelectedGO = nullptr;
    bool startDragSlider = false;
    bool startButtonPress = false;
    // The two ends of a drag in position and, on the next line, in value. All four begin at 0,
    // which is an empty range, and sliders differ in place and range, so they have to be set for
    // the chosen slider before a drag can be turned into a value.
    float sliderDragMinX = 0, sliderDragMaxX = 0;
    float sliderMinValue = 0, sliderMaxValue = 0;
    // The constructor turns this 0 into -1, so a new manager does not start with card 0 as the
    // hovered one. Code that tests for a hovered card must not treat 0 as none.
    int hoveredCardId = 0;
    bool cursorOverCard = false;
    bool cursorOverFunny = false;

    // Normal and hovered pictures come in pairs with the same number, three for the plain buttons,
    // three for the big square ones and one for the small square ones. A new kind of button needs
    // both pictures, or its hover has nothing to change to or back from.
    const Engine::Sprite* buttonNormalSprite1 = nullptr;
    const Engine::Sprite* buttonNormalSprite2 = nullptr;
    const Engine::Sprite* buttonNormalSprite3 = nullptr;
    const Engine::Sprite* buttonHoveredSprite1 = nullptr;
    const Engine::Sprite* buttonHoveredSprite2 = nullptr;
    const Engine::Sprite* buttonHoveredSprite3 = nullptr;
    const Engine::Sprite* buttonSquareBigNormalSprite1 = nullptr;
    const Engine::Sprite* buttonSquareBigNormalSprite2 = nullptr;
    const Engine::Sprite* buttonSquareBigNormalSprite3 = nullptr;
    const Engine::Sprite* buttonSquareBigHoveredSprite1 = nullptr;
    const Engine::Sprite* buttonSquareBigHoveredSprite2 = nullptr;
    const Engine::Sprite* buttonSquareBigHoveredSprite3 = nullptr;
    const Engine::Sprite* buttonSquareSmallNormalSprite1 = nullptr;
    const Engine::Sprite* buttonSquareSmallHoveredSprite1 = nullptr;
    const Engine::Sprite* sliderNormalSprite = nullptr;
    const Engine::Sprite* sliderHoveredSprite = nullptr;
    const Engine::Sprite* sliderBGHoveredSprite = nullptr;

    // Button images, by their normal picture.
    Engine::Image* inGamePauseButtonImage = nullptr;
    Engine::Image* singleplayerButtonImage = nullptr;
    Engine::Image* settingsButtonImage = nullptr;
    Engine::Image* gpgsLoginButtonImage = nullptr;
    Engine::Image* multiplayerButtonImage = nullptr;
    Engine::Image* exitButtonImage = nullptr;
    Engine::Image* questsButtonImage = nullptr;
    Engine::Image* singleplayer1BackButtonImage = nullptr;
    Engine::Image* singleplayer2BackButtonImage = nullptr;
    Engine::Image* multiplayerBackToModeButtonImage = nullptr;
    Engine::Image* questsPrevPageButtonImage = nullptr;
    Engine::Image* modeBackToMainButtonImage = nullptr;
    Engine::Image* settingsBackToMainButtonImage = nullptr;
    Engine::Image* exitNoButtonImage = nullptr;
    Engine::Image* gpgsLogoutButtonImage = nullptr;
    Engine::Image* pausedQuitButtonImage = nullptr;
    Engine::Image* finishRestartButtonImage = nullptr;
    Engine::Image* singleplayer1NextButtonImage = nullptr;
    Engine::Image* singleplayer2StartGameButtonImage = nullptr;
    Engine::Image* multiplayerStartGameButtonImage = nullptr;
    Engine::Image* questsNextPageButtonImage = nullptr;
    Engine::Image* modeBattleButtonImage = nullptr;
    Engine::Image* exitYesButtonImage = nullptr;
    Engine::Image* pausedResumeButtonImage = nullptr;
    Engine::Image* finishQuitButtonImage = nullptr;
    // Each Prev and Next image from here on has a rule step of the same direction among the
    // private methods. The names differ in one place: what is called Background here is
    // Battleground there, so singleplayerBackgroundPrevButtonImage goes with PrevBattleground.
    Engine::Image* singleplayerBackgroundPrevButtonImage = nullptr;
    Engine::Image* singleplayerBackgroundNextButtonImage = nullptr;
    Engine::Image* singleplayerCardThemePrevButtonImage = nullptr;
    Engine::Image* singleplayerCardThemeNextButtonImage = nullptr;
    Engine::Image* singleplayerGridSizePrevButtonImage = nullptr;
    Engine::Image* singleplayerGridSizeNextButtonImage = nullptr;
    Engine::Image* singleplayerPreviewTimePrevButtonImage = nullptr;
    Engine::Image* singleplayerPreviewTimeNextButtonImage = nullptr;
    Engine::Image* singleplayerCharacterPrevButtonImage = nullptr;
    Engine::Image* singleplayerCharacterNextButtonImage = nullptr;
    Engine::Image* singleplayerPositionPrevButtonImage = nullptr;
    Engine::Image* singleplayerPositionNextButtonImage = nullptr;
    Engine::Image* singleplayerPlayerLivesPrevButtonImage = nullptr;
    Engine::Image* singleplayerPlayerLivesNextButtonImage = nullptr;
    Engine::Image* singleplayerAIDifficultyPrevButtonImage = nullptr;
    Engine::Image* singleplayerAIDifficultyNextButtonImage = nullptr;
    Engine::Image* multiplayerBackgroundPrevButtonImage = nullptr;
    Engine::Image* multiplayerBackgroundNextButtonImage = nullptr;
    Engine::Image* multiplayerCardThemePrevButtonImage = nullptr;
    Engine::Image* multiplayerCardThemeNextButtonImage = nullptr;
    Engine::Image* multiplayerGridSizePrevButtonImage = nullptr;
    Engine::Image* multiplayerGridSizeNextButtonImage = nullptr;
    Engine::Image* multiplayerPreviewTimePrevButtonImage = nullptr;
    Engine::Image* multiplayerPreviewTimeNextButtonImage = nullptr;
    Engine::Image* multiplayerPlayerLivesPrevButtonImage = nullptr;
    Engine::Image* multiplayerPlayerLivesNextButtonImage = nullptr;
    Engine::Image* questsBackToMainButtonImage = nullptr;
    Engine::Image* modeClassicButtonImage = nullptr;
    Engine::Image* gpgsAchievementsButtonImage = nullptr;
    Engine::Image* pausedRestartButtonImage = nullptr;
    // Slider handles and backgrounds.
    Engine::Image* soundVolumeSliderHandleImage = nullptr;
    Engine::Image* soundVolumePauseSliderHandleImage = nullptr;
    Engine::Image* musicVolumeSliderHandleImage = nullptr;
    Engine::Image* musicVolumePauseSliderHandleImage = nullptr;
    Engine::Image* settingGameSpeedSliderHandleImage = nullptr;
    Engine::Image* settingGameSpeedPauseSliderHandleImage = nullptr;
    Engine::Image* soundVolumeSliderBGImage = nullptr;
    Engine::Image* musicVolumeSliderBGImage = nullptr;
    Engine::Image* soundVolumePauseSliderBGImage = nullptr;
    Engine::Image* musicVolumePauseSliderBGImage = nullptr;
    Engine::Image* settingGameSpeedSliderBGImage = nullptr;
    Engine::Image* settingGameSpeedPauseSliderBGImage = nullptr;

private:
    // Gives one test class access to everything private below, so renaming or removing a private
    // member can break the tests although no public name has changed.
    friend class GUIManagerTestAccess;

    // Match set-up shared by a new match and a rematch: the opening side (its turn flags,
    // arrow and demoStarter), the relax-classic opening on the human's side, and the rules
    // with their controls and battleground (a rematch of two players sets no controls), and
    // the start of play once the in-game screen is in.
    void SetOpeningSide(bool leftOpens);
    void OpenOnHumanSide();
    void ApplyMatchRules(bool newMatch);
    void PlayStarts();

    // Cursor helpers: a button's normal or hover picture by kind, a handle becoming the
    // selected slider, the drag of the selected slider, the tip's world position, whether a
    // card may be picked, and what a click on a button does.
    const Engine::Sprite* ButtonSprite(int hover, bool hovered) const;
    // The cursor's move and hover; with followsPointer (the mouse) a selection the pointer is
    // not over is dropped first, its picture back to normal.
    void Teleport(Engine::Vec2 screenPosition, bool followsPointer);
    void UpdateCursor(Engine::Vec2 direction, bool followsPointer);
    void DropSelectionNotUnder(const Engine::Node* over);
    void SelectHandle(SliderId id, Engine::Node& handle);
    void DragSelectedSlider();
    Engine::Vec3 CursorTip() const;
    // Static, so it has no manager to ask: the answer has to come from state outside this object,
    // such as the turn flags and player types in GameState. Those must be up to date before it is
    // called.
    static bool HumanToMove();
    void ClickButton(ButtonId id);
    // Both copies of a slider and both labels after a change on one of them.
    void ShowVolume(Engine::Slider* other, Engine::Text* a, Engine::Text* b, float value, bool sound);
    // Takes the speed as a whole number, while the two slider handlers receive a float, so the
    // value is converted on the way. No labels are passed because game speed has just its own two;
    // ShowVolume serves both sound and music and must be told which labels to write.
    void ShowGameSpeed(Engine::Slider* other, int speed);
    void StepMusicVolume(int direction);

    // The object of the hovered button and its normal picture (none for a kept picture),
    // for a mouse's hover to give back when the pointer leaves it.
    Engine::Node* hoveredButtonGO = nullptr;
    const Engine::Sprite* hoveredButtonNormalSprite = nullptr;

    // Texts the screens copy when they are prepared (filled by ApplyLocalizedTexts).
    std::string modeTitleSingleText;
    // These strings are copies, so they stay valid whatever happens to the language table, but
    // they also stay in the old language until ApplyLocalizedTexts fills them again. A screen
    // prepared before that shows the old words.
    std::string modeTitleMultiText;
    std::string modeClassicText;
    std::string modeBattleText;
    std::string modeRelaxText;
    std::string previewOffText;
    std::string knightNameText;
    std::string skeletonNameText;
    std::string difficultyEasyText;
    std::string difficultyNormalText;
    std::string difficultyHardText;
    std::string youWinText;
    std::string youLoseText;
    std::string bothLoseText;
    std::string notLoggedInText;
    std::string loggedInText;
    std::string loggingText;

    // Rule steps of the rules pages, one per Prev/Next button.
    void PrevBattleground();
    // The steps take no argument, so each one starts from a choice stored between clicks. The
    // index it leaves behind has to be one the rest of the class knows: 0 to 4 for the lives in
    // LivesForIndex and for the grid size and preview time in LoadAll, 0 to 2 for the AI
    // difficulty, 0 to 6 for the battleground pictures.
    void NextBattleground();
    void PrevCardTheme();
    void NextCardTheme();
    void PrevGridSize();
    void NextGridSize();
    void PrevPreviewTime();
    void NextPreviewTime();
    void PrevCharacter();
    void NextCharacter();
    void PrevPosition();
    void NextPosition();
    void PrevPlayerLives();
    void NextPlayerLives();
    void PrevAIDifficulty();
    void NextAIDifficulty();
    void PrevMultiBattleground();
    void NextMultiBattleground();
    void PrevMultiCardTheme();
    void NextMultiCardTheme();
    void PrevMultiGridSize();
    void NextMultiGridSize();
    void PrevMultiPreviewTime();
    void NextMultiPreviewTime();
    void PrevMultiPlayerLives();
    void NextMultiPlayerLives();

    // The rules pages' widget refreshes, one per rule, and the page preparations' common body.
    std::string GetAIDifficultyText(int index) const;
    // One refresh for each rule lets a step repaint just the widgets it affects. Many
    // single-player rules are shown on both pages, as gameRulesGridSizeSP1PreviewText and its SP2
    // twin show, so a refresh has two sets of widgets to keep equal.
    void RefreshBattlegroundRule();
    void RefreshCardThemeRule();
    void RefreshGridSizeRule();
    void RefreshPreviewTimeRule();
    void RefreshPlayerLivesRule();
    void RefreshAIDifficultyRule();
    void RefreshSidePreview();
    void RefreshMultiBattlegroundRule();
    void RefreshMultiCardThemeRule();
    void RefreshMultiGridSizeRule();
    void RefreshMultiPreviewTimeRule();
    void RefreshMultiPlayerLivesRule();
    void PrepareSingleplayerPage(int page);
};

}  // namespace Varnholt
