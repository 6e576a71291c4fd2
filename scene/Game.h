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
//   PlayField      the cards' parent with its grid layout
//   LevelManager   the match
// The menus form adds, after GameManager (so the menus' scene start runs before the level's):
//   Main Camera    the view the cursor bounds come from
//   GUI            GUIManager and ScreenFader; under it the menu layer (scene/MenuLayout.h)
//   InputsManager  touches and keys into the menus (scene/InputBuilder.h)
// The match-only form keeps a recording stand-in for the menus. The online service, adverts,
// analytics and the quests list are recording stand-ins until they are
// built; they live outside the tree and outlive it.
#include <memory>

#include "engine/Audio.h"
#include "engine/Preferences.h"
#include "engine/Scene.h"
#include "scene/MenuStandIns.h"
#include "scene/PlaceholderCardArt.h"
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
class ScreenFader;
class InputsManager;

// Match-only: the menus are a recording stand-in (the match runner, attract-sim, benchmarks
// and the tests that read its log). Menus: the real screens, fader and menu layer.
enum class GameForm { matchOnly, menus };

class Game {
public:
    // Canvas units of the card layout to world units.
    static constexpr float kPlayFieldScale = 0.021f;

    explicit Game(Engine::Preferences& prefs, GameForm form = GameForm::matchOnly);
    ~Game();
    Engine::Scene& GetScene() { return scene_; }
    Engine::Preferences& Prefs() { return prefs_; }
    // The confirmed-exit writes: counters, their version, settings, their version, flush.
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
    InputsManager* Inputs() { return inputsManager_; }
    QuestsMenuStandIn& QuestsList() { return questsList_; }
    RecordingGPGSManager& Gpgs() { return gpgs_; }
    // Nothing in the match calls these two; the menus will.
    RecordingAdMobManager& Ads() { return ads_; }
    RecordingAnalyticsManager& Analytics() { return analytics_; }
    const Engine::Node& CardTemplate() const { return *cardTemplate_; }
    ParalaxManager& Battleground() { return *paralaxManager_; }
    FunniesManager& Funnies() { return *funniesManager_; }
    PlayersManager& Players() { return *playersManager_; }
    const Engine::AudioMixer& Mixer() const { return mixer_; }

private:
    void BuildMenus(Engine::Node& root);

    Engine::Preferences& prefs_;

    // Stand-ins and scene data the tree points into.
    RecordingGUIManager gui_;
    RecordingGPGSManager gpgs_;
    RecordingAdMobManager ads_;
    RecordingAnalyticsManager analytics_;
    QuestsMenuStandIn questsList_;
    PlaceholderCardArt cardArt_;
    std::unique_ptr<Engine::Node> cardTemplate_;
    Engine::AudioMixer mixer_;
    SoundProvider sounds_;
    SpriteProvider sceneryArt_;
    TemplateStore templates_;  // critters and fighters

    Engine::Scene scene_;
    AudioManager* audioManager_ = nullptr;
    GameManager* gameManager_ = nullptr;
    AchievementsManager* achievementsManager_ = nullptr;
    LevelManager* levelManager_ = nullptr;
    ParalaxManager* paralaxManager_ = nullptr;
    FunniesManager* funniesManager_ = nullptr;
    PlayersManager* playersManager_ = nullptr;
    GUIManager* guiManager_ = nullptr;
    ScreenFader* screenFader_ = nullptr;
    InputsManager* inputsManager_ = nullptr;
};

}  // namespace Varnholt
