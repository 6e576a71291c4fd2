#include "scene/Game.h"

#include <cstdio>
#include <string>

#include "audio/AudioManager.h"
#include "core/GameState.h"
#include "core/Localization.h"
#include "core/SaveMan.h"
#include "core/Utils.h"
#include "engine/Application.h"
#include "engine/Assets.h"
#include "engine/AtlasEvents.h"
#include "engine/Audio.h"
#include "engine/Camera.h"
#include "engine/Input.h"
#include "engine/MessageBox.h"
#include "engine/Random.h"
#include "engine/Screen.h"
#include "engine/Time.h"
#include "engine/Trace.h"
#include "engine/Widgets.h"
#include "match/GameManager.h"
#include "match/LevelManager.h"
#include "scene/AudioBuilder.h"
#include "scene/BattlegroundBuilder.h"
#include "scene/CardScene.h"
#include "scene/CritterBuilder.h"
#include "scene/FighterBuilder.h"
#include "scene/InputBuilder.h"
#include "scene/MenuLayout.h"
#include "scene/PanelFollower.h"
#include "scene/PointerLayout.h"
#include "scene/QuestsMenuBuilder.h"
#include "services/AchievementsManager.h"
#include "services/AdMobManager.h"
#include "services/AnalyticsManager.h"
#include "services/GPGSManager.h"
#include "services/GUIAchievements.h"
#include "services/LocalAdClient.h"
#include "services/LocalAnalyticsLog.h"
#include "services/LocalGamesClient.h"
#include "services/PoolAchievementsMenuManager.h"
#include "services/ThreadDispatcher.h"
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

GameServices GameServices::OnThisComputer(std::filesystem::path folder) {
    return {std::move(folder), LocalGamesClient::AccountLoginName(),
            LocalAnalyticsLog::EnabledByEnvironment()};
}

Game::Game(Engine::Preferences& prefs, GameForm form, GameServices services)
    : prefs_(prefs), art_(LoadArt()), cardArt_(art_) {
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
    // First in the tree: what other threads handed over runs before the frame's own work.
    root.AddChild("Dispatcher").AddComponent<ThreadDispatcher>();
    const AudioGroups groups = BuildMixerGroups(mixer_);
    audioManager_ = &BuildAudioManager(root, mixer_, groups, sounds_);
    root.AddChild("SoundFiles").AddComponent<SoundFilesAhead>(&sounds_);
    // Filled once the quests exist: the online client takes them as its achievements.
    Engine::Node* servicesNode = menus ? &root.AddChild("Services") : nullptr;
    gameManager_ = &root.AddChild("GameManager").AddComponent<GameManager>();
    if (menus) BuildMenus(root);
    IGUIManager& gui = menus ? static_cast<IGUIManager&>(*guiManager_) : gui_;
    IPlayersEvents& playersEvents = menus ? static_cast<IPlayersEvents&>(*guiManager_) : gui_;
    achievementsManager_ = &root.AddChild("Achievements").AddComponent<AchievementsManager>();
    if (menus) {
        BuildServices(*servicesNode, services);
        BuildQuestsMenu();
    }
    IGPGSManager& gpgs = menus ? static_cast<IGPGSManager&>(*gpgsManager_) : gpgs_;
    paralaxManager_ = &BuildBattlegrounds(root, sceneryArt_);
    funniesManager_ = &BuildCritters(root, sceneryArt_, templates_);
    playersManager_ = &BuildFighters(root, sceneryArt_, templates_, groups.sfxInGame);
    playersManager_->events = &playersEvents;
    Engine::Node& playField = CardScene::BuildPlayField(root);
    // The cards are laid out in canvas units (every grid about 330 square); this fits the
    // field into about 7 world units between the fighters (Camera.h has the world view).
    playField.localScale = {kPlayFieldScale, kPlayFieldScale, 1};
    // With the menus the field slides in and out with the HUD's play-field panel.
    if (menus && guiManager_->playMenuAnimator)
        FollowPanel(playField, guiManager_->playMenuAnimator->GetNode());
    levelManager_ = &root.AddChild("LevelManager").AddComponent<LevelManager>();

    cardTemplate_ = CardScene::BuildTemplate(cardArt_);
    CardScene::Wire(*levelManager_, playField, *cardTemplate_, cardArt_);
    levelManager_->guiManager = &gui;
    levelManager_->gameManager = gameManager_;
    levelManager_->playersManager = playersManager_;
    levelManager_->paralaxManager = paralaxManager_;
    levelManager_->funniesManager = funniesManager_;
    achievementsManager_->Connect(gpgs);
    gameManager_->Connect(gui, *levelManager_, *achievementsManager_, gpgs);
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
    gui.screenFader = screenFader_;
    gui.mainCam = &camera;
    screenFader_->guiManager = guiManager_;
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

void Game::BuildServices(Engine::Node& node, const GameServices& setup) {
    const bool onDisk = !setup.dataFolder.empty();
    gamesClient_ = &node.AddComponent<LocalGamesClient>(
        onDisk ? setup.dataFolder / LocalGamesClient::kProfileFileName : std::filesystem::path(),
        setup.accountName, LocalGamesClient::FromQuests(*achievementsManager_));
    adClient_ = &node.AddComponent<LocalAdClient>();
    gpgsManager_ = &node.AddComponent<GPGSManager>();
    adMobManager_ = &node.AddComponent<AdMobManager>();
    analyticsManager_ = &node.AddComponent<AnalyticsManager>();

    gpgsManager_->userAvatarBlank =
        &sceneryArt_.Get("userAvatarBlank", {0.55f, 0.55f, 0.6f, 1}, "?", {128, 128});
    gpgsManager_->Connect(*gamesClient_, *gameManager_, *achievementsManager_);
    adMobManager_->Connect(*adClient_, *guiManager_);
    if (onDisk && setup.analytics) analyticsLog_ = std::make_unique<LocalAnalyticsLog>(setup.dataFolder);
    analyticsManager_->Connect(analyticsLog_.get());

    guiManager_->adMobManager = adMobManager_;
    guiManager_->analyticsManager = analyticsManager_;
    screenFader_->adMobManager = adMobManager_;
}

void Game::BuildQuestsMenu() {
    // The interface art's pictures by their names; placeholders where the art has none.
    std::vector<const Engine::Sprite*> icons;
    for (int i = 0; i < achievementsManager_->GetAchievementsTotalCount(); ++i)
        icons.push_back(&sceneryArt_.Get("achievementsUnlockedSprites_" + std::to_string(i),
                                         {0.85f, 0.65f, 0.2f, 1}, std::to_string(i + 1), {120, 120}));
    const Engine::Sprite& locked =
        sceneryArt_.Get("achievementsLockedSprite", {0.3f, 0.28f, 0.26f, 1}, "", {120, 120});
    questLineTemplate_ = QuestsMenuBuilder::BuildLineTemplate();
    if (Engine::Node* n = questLineTemplate_->Find("Card BG Icon"))
        if (auto* image = n->GetComponent<Engine::Image>()) {
            image->sprite = &locked;
            image->color = {1, 1, 1, 1};
        }
    // The menu layer places its rows in world units.
    questsMenu_ = &QuestsMenuBuilder::Build(*screenFader_->menuQuestsObject, *questLineTemplate_,
                                            *gameManager_, icons, 1 / MenuLayout::kPixelsPerUnit)
                       .menu;
    questsMenu_->achievementsLockedSprite = &locked;
    guiManager_->guiAchievements = questsMenu_;
}

void Game::SaveOnExit() {
    // The menus form reads the records in the first frame; a quit before it (--frames 0, a
    // signal during start-up) would write the start values over the player's.
    if (guiManager_ && !scene_.Started()) return;
    SaveMan.SaveAll(prefs_);
}

Game::~Game() {
    // Background work may still hand actions back; none may outlive the scene they touch.
    ThreadDispatcher::Reset();
    AnalyticsManager::Reset();
    PoolAchievementsMenuManager::Reset();
}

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
    Engine::MessageBox::Reset();
    Engine::Screen::Reset();
    AudioManager::Reset();
    ThreadDispatcher::Reset();
    AnalyticsManager::Reset();
    PoolAchievementsMenuManager::Reset();
    Engine::AtlasEvents::Reset();
}

}  // namespace Varnholt
