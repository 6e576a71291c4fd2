#include "scene/Game.h"

#include <cstdio>
#include <string>

#include "audio/AudioManager.h"
#include "core/GameState.h"
#include "core/Localization.h"
#include "core/SaveMan.h"
#include "core/Utils.h"
#include "engine/Application.h"
#include "engine/AtlasEvents.h"
#include "engine/Assets.h"
#include "engine/Audio.h"
#include "engine/Camera.h"
#include "engine/Input.h"
#include "engine/Random.h"
#include "engine/Time.h"
#include "engine/Trace.h"
#include "match/GameManager.h"
#include "match/LevelManager.h"
#include "scene/AudioBuilder.h"
#include "scene/BattlegroundBuilder.h"
#include "scene/CardScene.h"
#include "scene/CritterBuilder.h"
#include "scene/FighterBuilder.h"
#include "scene/InputBuilder.h"
#include "scene/MenuLayout.h"
#include "scene/PointerLayout.h"
#include "services/AchievementsManager.h"
#include "ui/GUIManager.h"
#include "ui/ScreenFader.h"

namespace Varnholt {

namespace {
// The art folder's indexes; whatever is missing or damaged stays placeholder art.
Engine::SpriteLibrary LoadArt() {
    Engine::SpriteLibrary art;
    std::vector<std::string> errors;
    art.LoadFolder(Engine::Assets::Folder() / "art", errors);
    for (const std::string& e : errors) std::fprintf(stderr, "varnholt: %s\n", e.c_str());
    return art;
}
}  // namespace

Game::Game(Engine::Preferences& prefs, GameForm form) : prefs_(prefs), art_(LoadArt()), cardArt_(art_) {
    const bool menus = form == GameForm::menus;
    if (!menus) {
        // Saved records in their start-up order (versions first), and the language; in the
        // menus form the menus' creation and scene start do both.
        SaveMan.LoadAll(prefs_);
        // The game always starts in English; a damaged text asset leaves the keys it lacks
        // reading "ERROR".
        GameState.language = 0;
        if (const std::string error = Localization::LoadLanguage(GameState.GetLanguageName()); !error.empty())
            std::fprintf(stderr, "varnholt: %s\n", error.c_str());
    }

    Engine::Node& root = scene_.Root();
    const AudioGroups groups = BuildMixerGroups(mixer_);
    audioManager_ = &BuildAudioManager(root, mixer_, groups, sounds_);
    gameManager_ = &root.AddChild("GameManager").AddComponent<GameManager>();
    if (menus) BuildMenus(root);
    IGUIManager& gui = menus ? static_cast<IGUIManager&>(*guiManager_) : gui_;
    IPlayersEvents& playersEvents = menus ? static_cast<IPlayersEvents&>(*guiManager_) : gui_;
    achievementsManager_ = &root.AddChild("Achievements").AddComponent<AchievementsManager>();
    paralaxManager_ = &BuildBattlegrounds(root, sceneryArt_);
    funniesManager_ = &BuildCritters(root, sceneryArt_, templates_);
    playersManager_ = &BuildFighters(root, sceneryArt_, templates_, groups.sfxInGame);
    playersManager_->events = &playersEvents;
    Engine::Node& playField = CardScene::BuildPlayField(root);
    // The cards are laid out in canvas units (every grid about 330 square); this fits the
    // field into about 7 world units between the fighters (Camera.h has the world view).
    playField.localScale = {kPlayFieldScale, kPlayFieldScale, 1};
    levelManager_ = &root.AddChild("LevelManager").AddComponent<LevelManager>();

    cardTemplate_ = CardScene::BuildTemplate(cardArt_);
    CardScene::Wire(*levelManager_, playField, *cardTemplate_, cardArt_);
    levelManager_->guiManager = &gui;
    levelManager_->gameManager = gameManager_;
    levelManager_->playersManager = playersManager_;
    levelManager_->paralaxManager = paralaxManager_;
    levelManager_->funniesManager = funniesManager_;
    achievementsManager_->Connect(gpgs_);
    gameManager_->Connect(gui, *levelManager_, *achievementsManager_, gpgs_);
    if (menus) {
        guiManager_->gameManager = gameManager_;
        guiManager_->playersManager = playersManager_;
    }
}

void Game::BuildMenus(Engine::Node& root) {
    Engine::Node& cameraNode = root.AddChild("Main Camera");
    Engine::Camera& camera = cameraNode.AddComponent<Engine::Camera>();
    Engine::Node& guiNode = root.AddChild("GUI");
    guiManager_ = &guiNode.AddComponent<GUIManager>();
    screenFader_ = &guiNode.AddComponent<ScreenFader>();
    GUIManager& gui = *guiManager_;
    gui.prefs = &prefs_;
    gui.adMobManager = &ads_;
    gui.analyticsManager = &analytics_;
    gui.guiAchievements = &questsList_;
    gui.screenFader = screenFader_;
    gui.mainCam = &camera;
    screenFader_->guiManager = guiManager_;
    screenFader_->adMobManager = &ads_;
    // A set that cannot be built leaves the menus without input; the app checks for that
    // before it starts and stops with the reason.
    const InputBuild input = BuildInputsManager(root, gui);
    if (!input.error.empty()) std::fprintf(stderr, "varnholt: %s\n", input.error.c_str());
    inputsManager_ = input.manager;
    gui.inputsManager = inputsManager_;
    screenFader_->inputsManager = inputsManager_;
    MenuLayout::Build(guiNode, gui, *screenFader_, &sceneryArt_);
    BuildPointer(root, guiNode, gui, sceneryArt_);
}

void Game::SaveOnExit() {
    SaveMan.SaveAll(prefs_);
}

Game::~Game() = default;

void Game::ResetStaticRecords() {
    GameState.Reset();
    MatchScore.Reset();
    SaveMan.Reset();
    Localization::Reset();
    Utils::Reset();
    WaitCache::Reset();
    Engine::Random::Reset();
    Engine::Time::Reset();
    Engine::Application::Reset();
    Engine::Input::Reset();
    Engine::Trace::Reset();
    Engine::Audio::Reset();
    AudioManager::Reset();
    Engine::AtlasEvents::Reset();
}

}  // namespace Varnholt
