#pragma once
// Builds the game's scene and owns it. The one place that knows every manager and wires
// their references.
//
// Scene tree, in the order creation and every frame visit it:
//   Dispatcher     ThreadDispatcher (actions handed to the main thread run first)
//   Audio          AudioManager (first: the others reach it through its instance)
//   GameManager    the façade and its one per-frame callback
//   Achievements   AchievementsManager
//   Battleground   ParalaxManager and the six backgrounds
//   Funnies        FunniesManager and the critters' parent
//   Players        PlayersManager, the fighters' parents and the banners
//   PlayField      the cards' parent with its grid layout; with the menus it follows the
//                  play-field panel's slide in the animation step, after the HUD's animators
//   LevelManager   the match
// The menus form adds, after Audio (the local clients step before anything waits on them):
//   Services       LocalGamesClient, LocalAdClient, GPGSManager, AdMobManager, AnalyticsManager
// and after GameManager (so the menus' scene start runs before the level's):
//   Main Camera    the view the cursor bounds come from
//   GUI            GUIManager and ScreenFader; under it the menu layer (scene/MenuLayout.h),
//                  the quests list on its screen (scene/QuestsMenuBuilder.h)
//   InputsManager  touches and keys into the menus (scene/InputBuilder.h)
// The match-only form keeps recording stand-ins for the menus, the online service, the
// adverts and the analytics; they live outside the tree and outlive it.
#include <filesystem>
#include <memory>
#include <string>

#include "engine/AtlasIndex.h"
#include "engine/Audio.h"
#include "engine/Preferences.h"
#include "engine/Scene.h"
#include "scene/AtlasCardArt.h"
#include "scene/RecordingGUIManager.h"
#include "scene/SoundProvider.h"
#include "scene/SpriteProvider.h"
#include "scene/TemplateStore.h"
#include "services/RecordingAdMobManager.h"
#include "services/RecordingAnalyticsManager.h"
#include "services/RecordingGPGSManager.h"

namespace Varnholt {

class AchievementsManager;
class AudioManager;
class FunniesManager;
class ParalaxManager;
class PlayersManager;
class GameManager;
class LevelManager;
class GUIManager;
class InputsManager;
class ScreenFader;
class GPGSManager;
class AdMobManager;
class AnalyticsManager;
class LocalGamesClient;
class LocalAdClient;
class LocalAnalyticsLog;
class GUIAchievements;

// Match-only: the menus are a recording stand-in (the match runner, attract-sim, benchmarks
// and the tests that read its log). Menus: the real screens, fader and menu layer.
enum class GameForm { matchOnly, menus };

// Where the menus form's services keep what they write: the online games profile and the
// analytics log, beside prefs.json. No folder: nothing is written (the profile lasts for the
// run, the analytics events go nowhere). Tests give a temporary folder.
struct GameServices {
    std::filesystem::path dataFolder;
    std::string accountName;  // shown once signed in
    bool analytics = true;

    // What the app runs with: that folder, the system account's login name, and the log
    // unless VARNHOLT_ANALYTICS=off.
    static GameServices OnThisComputer(std::filesystem::path folder);
};

class Game {
public:
    // Canvas units of the card layout to world units.
    static constexpr float kPlayFieldScale = 0.021f;

    explicit Game(Engine::Preferences& prefs, GameForm form = GameForm::matchOnly,
                  GameServices services = {});
    ~Game();
    Engine::Scene& GetScene() { return scene_; }
    Engine::Preferences& Prefs() { return prefs_; }
    // The confirmed-exit writes: counters, their version, settings, their version, flush;
    // nothing when the records were never read.
    void SaveOnExit();

    // Every static record back to its start values (tests call this before each case).
    static void ResetStaticRecords();

    // The managers, for the app, the tests and the match runner.
    GameManager& Manager() { return *gameManager_; }
    LevelManager& Level() { return *levelManager_; }
    RecordingGUIManager& Gui() { return gui_; }
    // The menus form's screens and fader (null in the match-only form) and the stand-ins
    // they call.
    GUIManager* Menus() { return guiManager_; }
    ScreenFader* Fader() { return screenFader_; }
    // The input manager of the menus form (null in the match-only form).
    InputsManager* Inputs() { return inputsManager_; }
    // The quests menu (null in the match-only form).
    GUIAchievements* QuestsList() { return questsMenu_; }
    RecordingGPGSManager& Gpgs() { return gpgs_; }
    // Nothing in the match calls these two; the menus will.
    RecordingAdMobManager& Ads() { return ads_; }
    RecordingAnalyticsManager& Analytics() { return analytics_; }
    // The menus form's services and their local clients (null in the match-only form; the
    // log also when no folder was given or analytics is off).
    GPGSManager* Online() { return gpgsManager_; }
    AdMobManager* AdMob() { return adMobManager_; }
    AnalyticsManager* AnalyticsEvents() { return analyticsManager_; }
    LocalGamesClient* GamesClient() { return gamesClient_; }
    LocalAdClient* AdClient() { return adClient_; }
    const LocalAnalyticsLog* AnalyticsLog() const { return analyticsLog_.get(); }
    const Engine::Node& CardTemplate() const { return *cardTemplate_; }
    ParalaxManager& Battleground() { return *paralaxManager_; }
    FunniesManager& Funnies() { return *funniesManager_; }
    PlayersManager& Players() { return *playersManager_; }
    const Engine::AudioMixer& Mixer() const { return mixer_; }
    // The pictures loaded from the art folder; a backend that draws is attached to it.
    const Engine::SpriteLibrary& Art() const { return art_; }

private:
    void BuildMenus(Engine::Node& root);
    void BuildServices(Engine::Node& node, const GameServices& setup);
    void BuildQuestsMenu();

    Engine::Preferences& prefs_;

    // Stand-ins and scene data the tree points into.
    RecordingGUIManager gui_;
    RecordingGPGSManager gpgs_;
    RecordingAdMobManager ads_;
    RecordingAnalyticsManager analytics_;
    Engine::SpriteLibrary art_;  // before everything that draws from it
    AtlasCardArt cardArt_;
    std::unique_ptr<Engine::Node> cardTemplate_;
    std::unique_ptr<Engine::Node> questLineTemplate_;
    Engine::AudioMixer mixer_;
    SoundProvider sounds_{SoundProvider::FileReading::onFirstPlay};
    SpriteProvider sceneryArt_{&art_};
    TemplateStore templates_;  // critters and fighters
    std::unique_ptr<LocalAnalyticsLog> analyticsLog_;

    Engine::Scene scene_;
    AudioManager* audioManager_ = nullptr;
    GameManager* gameManager_ = nullptr;
    InputsManager* inputsManager_ = nullptr;
    AchievementsManager* achievementsManager_ = nullptr;
    LevelManager* levelManager_ = nullptr;
    ParalaxManager* paralaxManager_ = nullptr;
    FunniesManager* funniesManager_ = nullptr;
    PlayersManager* playersManager_ = nullptr;
    GUIManager* guiManager_ = nullptr;
    ScreenFader* screenFader_ = nullptr;
    GPGSManager* gpgsManager_ = nullptr;
    AdMobManager* adMobManager_ = nullptr;
    AnalyticsManager* analyticsManager_ = nullptr;
    LocalGamesClient* gamesClient_ = nullptr;
    LocalAdClient* adClient_ = nullptr;
    GUIAchievements* questsMenu_ = nullptr;
};

}  // namespace Varnholt
