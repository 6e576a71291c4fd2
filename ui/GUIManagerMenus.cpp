// The menu screens outside a match and their buttons: the mode menu, the screens that only
// lead to others, and the exit screen with its confirmed quit.
#include "ui/GUIManager.h"

#include "audio/AudioManager.h"
#include "core/GameState.h"
#include "core/IAdMobManager.h"
#include "core/IAnalyticsManager.h"
#include "core/IQuestsMenu.h"
#include "core/SaveMan.h"
#include "engine/Application.h"
#include "engine/Widgets.h"
#include "ui/ScreenFader.h"

namespace Varnholt {

namespace {
using SoundId = GameConstants::SoundId;
using MenuScreen = GameConstants::MenuScreen;

// A missing audio manager only costs the sound; the button that called this goes on with its work.
void PlaySound(SoundId id) {
    if (AudioManager* audio = AudioManager::Instance()) audio->PlaySound(id);
}
void SetShown(Engine::Node* n, bool shown) {
    if (n) n->SetActive(shown);
}
// The buttons that only move to another screen: the click, then the transition.
void ClickThenShow(ScreenFader* fader, void (ScreenFader::*show)()) {
    // The click comes before the null test, so a button still sounds when there is no fader to
    // carry out the transition. The screen is passed as a pointer to a ScreenFader method, which
    // lets one helper serve many buttons.
    PlaySound(SoundId::UIClick);
    if (fader) (fader->*show)();
}
// Classic (0) or battle (1), then the rules page of the branch chosen.
void SelectMode(int mode, ScreenFader* fader) {
    PlaySound(SoundId::UIClick);
    // Stored before the fader is tested and before any page is shown, because the rules pages read
    // gameMode to decide which widgets appear. twoPlayerMode must already be set by the button
    // that opened the mode menu, since it picks the branch below.
    GameState.gameMode = mode;
    if (!fader) return;
    if (GameState.twoPlayerMode)
        fader->ShowMultiplayerMenu();
    else
        fader->ShowSingleplayerMenu1();
}
}  // namespace

// Only reads twoPlayerMode, which ShowSingleplayerModeMenu and ShowMultiplayerModeMenu set before
// they ask the fader for this screen.
void GUIManager::ModeMenuPrepare() {
    ClearHoveredSelectedButtonsAndSliders();
    if (text_menu_title_mode)
        text_menu_title_mode->text = GameState.twoPlayerMode ? modeTitleMultiText : modeTitleSingleText;
}

void GUIManager::QuestsMenuPrepare() {
    ClearHoveredSelectedButtonsAndSliders();
    // Asks for the page that is already current, so the screen reopens where the player left it
    // with its contents shown anew.
    if (guiAchievements) guiAchievements->ShowAchievementsPage(guiAchievements->currentPage());
}

void GUIManager::SettingsMenuPrepare() {
    ClearHoveredSelectedButtonsAndSliders();
}

void GUIManager::ExitAppMenuPrepare() {
    ClearHoveredSelectedButtonsAndSliders();
    for (std::size_t i = 0; i < dlcIconsImages.size(); ++i) {
        if (!dlcIconsImages[i]) continue;
        // Image 0 stands for theme 3, so image 2 asks about theme 5. GetCardThemeSprite uses the
        // same offset of 3 into the two icon arrays, and both must change together.
        const bool available = GameState.IsCardThemeAvailable(static_cast<int>(i) + 3);
        dlcIconsImages[i]->sprite = available ? dlcAvailableIcons[i] : dlcUnavailableIcons[i];
    }
}

void GUIManager::PrepareBackToMainMenu() {
    ClearHoveredSelectedButtonsAndSliders();
}

void GUIManager::BackToMainFinishedFader() {
    // Restarts the idle countdown from its full length, whatever was left of it before.
    idleTimerActive = true;
    idleTimeLeft = idleTimeout;
}

void GUIManager::ShowSingleplayerModeMenu() {
    PlaySound(SoundId::UIClick);
    GameState.twoPlayerMode = false;
    // Relax is offered in the one-player branch only; the two-player counterpart hides this same
    // node.
    SetShown(modeRelaxGO, true);
    RefreshModeMenuRelaxInfo();
    if (screenFader) screenFader->ShowModeMenu();
}

void GUIManager::ShowMultiplayerModeMenu() {
    PlaySound(SoundId::UIClick);
    GameState.twoPlayerMode = true;
    SetShown(modeRelaxGO, false);
    RefreshModeMenuRelaxInfo();
    if (screenFader) screenFader->ShowModeMenu();
}

void GUIManager::ClassicModeSelected() {
    SelectMode(0, screenFader);
}

void GUIManager::BattleModeSelected() {
    SelectMode(1, screenFader);
}

void GUIManager::RelaxModeSelected() {
    PlaySound(SoundId::UIClick);
    // A toggle that stays on the mode menu: the flag takes effect later, when classic is chosen
    // and its pages are prepared.
    GameState.relaxMode = !GameState.relaxMode;
    RefreshModeMenuRelaxInfo();
}

void GUIManager::ShowModeMenu() {
    ClickThenShow(screenFader, &ScreenFader::ShowModeMenu);
}

// The flag passed in is ignored; this does the same as ShowSingleplayerMenu1.
void GUIManager::BackToSingleplayer1Menu(bool) {
    ClickThenShow(screenFader, &ScreenFader::ShowSingleplayerMenu1);
}

void GUIManager::Singleplayer1NextButton() {
    ClickThenShow(screenFader, &ScreenFader::ShowSingleplayerMenu2);
}

void GUIManager::ShowSingleplayerMenu1() {
    ClickThenShow(screenFader, &ScreenFader::ShowSingleplayerMenu1);
}

void GUIManager::ShowSingleplayerMenu2() {
    ClickThenShow(screenFader, &ScreenFader::ShowSingleplayerMenu2);
}

void GUIManager::ShowMultiplayerMenu() {
    ClickThenShow(screenFader, &ScreenFader::ShowMultiplayerMenu);
}

void GUIManager::ShowQuestsMenu() {
    ClickThenShow(screenFader, &ScreenFader::ShowQuestsMenu);
}

void GUIManager::ShowSettingsMenu() {
    ClickThenShow(screenFader, &ScreenFader::ShowSettingsMenu);
}

void GUIManager::BackToMainMenu() {
    ClickThenShow(screenFader, &ScreenFader::MainMenuShow);
}

void GUIManager::ShowExitAppMenuButton() {
    PlaySound(SoundId::UIClick);
    // Skipped when this track is already the actual one, so opening the exit screen again does not
    // prepare and start it a second time.
    if (AudioManager* audio = AudioManager::Instance(); audio && audio->GetActualMusicId() != kCreditsMusic) {
        audio->PrepareMusic(kCreditsMusic);
        audio->StartMusic();
    }
    if (screenFader) screenFader->ShowExitAppMenu();
}

// Starts the quit but does not end the application: sound, saves and ads are dealt with first,
// then the fader is asked to go black. The quit request itself is made in ExitAppFaderFinished.
void GUIManager::ExitAppConfirmButton() {
    PlaySound(SoundId::UIClick);
    if (AudioManager* audio = AudioManager::Instance()) {
        audio->StopMusic(0.4f);
        audio->ChangeSoundVolume(0, false, false);
    }
    if (prefs) {
        // A version record is written only after its record was.
        if (SaveMan.SaveCounters(*prefs, false)) SaveMan.SaveCountersVersion(*prefs, false);
        // Settings are handled apart from the counters, so a failed counters write does not keep
        // the settings from being written.
        if (SaveMan.SaveSettings(*prefs, false)) SaveMan.SaveSettingsVersion(*prefs, false);
    }
    GameState.currentScreen = MenuScreen::loading;
    if (adMobManager) {
        adMobManager->HideBanner();
        adMobManager->DestroyBanner();
        adMobManager->DestroyInterstitial();
    }
    if (screenFader) screenFader->OverAllFaderBlackQuitApp();
    if (analyticsManager) analyticsManager->ReportEventOnAppQuit();
}

void GUIManager::ExitAppFaderFinished() {
    GameState.ClearMatchFlags();
    // Flushed before the quit request, so the records written in ExitAppConfirmButton are covered
    // as well.
    if (prefs) SaveMan.FlushSaves(*prefs);
    Engine::Application::Quit();
}

// Both leave through the application's quit request, like the window's close button, so
// the app's save on quitting covers them too.
void GUIManager::ExitAppAfterAd() {
    if (adMobManager) adMobManager->DestroyInterstitial();
    Engine::Application::Quit();
}

void GUIManager::Exitus() {
    Engine::Application::Quit();
}

// The checkbox and the relax text appear together, and the classic text takes their place when
// relax is off. Call it after each change of relaxMode, as nothing here watches the flag.
void GUIManager::RefreshModeMenuRelaxInfo() {
    SetShown(modeRelaxCheckboxGO, GameState.relaxMode);
    SetShown(modeRelaxInfoTextGO, GameState.relaxMode);
    SetShown(modeClassicInfoTextGO, !GameState.relaxMode);
}

}  // namespace Varnholt
