#include "scene/Game.h"

#include <cstdio>
#include <string>

#include "audio/AudioManager.h"
#include "core/GameState.h"
#include "core/Localization.h"
#include "core/SaveMan.h"
#include "core/Utils.h"
#include "engine/Application.h"
#include "engine/Audio.h"
#include "engine/Input.h"
#include "engine/MessageBox.h"
#include "engine/Random.h"
#include "engine/Screen.h"
#include "engine/Time.h"
#include "engine/Trace.h"
#include "match/GameManager.h"
#include "match/LevelManager.h"
#include "scene/AudioBuilder.h"
#include "scene/BattlegroundBuilder.h"
#include "scene/CardScene.h"
#include "scene/CritterBuilder.h"
#include "scene/FighterBuilder.h"
#include "services/AchievementsManager.h"
#include "services/AnalyticsManager.h"
#include "services/PoolAchievementsMenuManager.h"
#include "services/ThreadDispatcher.h"

namespace Varnholt {

Game::Game(Engine::Preferences& prefs) : prefs_(prefs) {
    // Saved records in their start-up order (versions first). Their caller belongs to the
    // interface manager's creation; until that stands the scene build runs them.
    SaveMan.LoadAll(prefs_);
    // The game always starts in English; a damaged text asset leaves the keys it lacks
    // reading "ERROR".
    GameState.language = 0;
    if (const std::string error = Localization::LoadLanguage(GameState.GetLanguageName()); !error.empty())
        std::fprintf(stderr, "varnholt: %s\n", error.c_str());

    Engine::Node& root = scene_.Root();
    // First in the tree: what other threads handed over runs before the frame's own work.
    root.AddChild("Dispatcher").AddComponent<ThreadDispatcher>();
    const AudioGroups groups = BuildMixerGroups(mixer_);
    audioManager_ = &BuildAudioManager(root, mixer_, groups, sounds_);
    gameManager_ = &root.AddChild("GameManager").AddComponent<GameManager>();
    achievementsManager_ = &root.AddChild("Achievements").AddComponent<AchievementsManager>();
    paralaxManager_ = &BuildBattlegrounds(root, sceneryArt_);
    funniesManager_ = &BuildCritters(root, sceneryArt_, templates_);
    playersManager_ = &BuildFighters(root, sceneryArt_, templates_, groups.sfxInGame);
    playersManager_->events = &gui_;
    Engine::Node& playField = CardScene::BuildPlayField(root);
    // The cards are laid out in canvas units (every grid about 330 square); this fits the
    // field into about 7 world units between the fighters (Camera.h has the world view).
    playField.localScale = {kPlayFieldScale, kPlayFieldScale, 1};
    levelManager_ = &root.AddChild("LevelManager").AddComponent<LevelManager>();

    cardTemplate_ = CardScene::BuildTemplate(cardArt_);
    CardScene::Wire(*levelManager_, playField, *cardTemplate_, cardArt_);
    levelManager_->guiManager = &gui_;
    levelManager_->gameManager = gameManager_;
    levelManager_->playersManager = playersManager_;
    levelManager_->paralaxManager = paralaxManager_;
    levelManager_->funniesManager = funniesManager_;
    achievementsManager_->Connect(gpgs_);
    gameManager_->Connect(gui_, *levelManager_, *achievementsManager_, gpgs_);
}

void Game::SaveOnExit() {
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
}

}  // namespace Varnholt
