// The whole scene's creation and start, as the app runs them.
#include "scene/Game.h"

#include <gtest/gtest.h>

#include <thread>

#include "core/GameState.h"
#include "engine/Application.h"
#include "engine/Preferences.h"
#include "engine/ThreadPool.h"
#include "services/ThreadDispatcher.h"

namespace Varnholt {
namespace {

// The façade's set-up at creation holds once every manager has also started: the fixed
// step, the attract mode, the frame rate and the lowered in-game sounds.
TEST(GameTest, SceneStartKeepsTheFacadesCreationSetUp) {
    Engine::MemoryPreferences prefs;
    Game game(prefs);
    game.GetScene().Start();
    EXPECT_EQ(GameState.frameTime, GameConstants::frameStep);
    EXPECT_TRUE(GameState.demoRunning);
    EXPECT_FALSE(GameState.matchRunning);
    EXPECT_EQ(Engine::Application::targetFrameRate, 30);
    EXPECT_EQ(Engine::Application::vSyncCount, 0);
    EXPECT_FALSE(Engine::Application::runInBackground);
    float db = 0;
    ASSERT_TRUE(game.Mixer().GetFloat("sfxInGameVol", db));
    EXPECT_FLOAT_EQ(db, -2);
    EXPECT_EQ(game.Gui().log.Count("OnAppLoaded"), 1);

    game.GetScene().RunFrame(GameConstants::frameStep, GameConstants::frameStep);
    EXPECT_EQ(game.Gui().log.Count("UpdateMe"), 1);
}

// Work handed to the main thread from another thread runs in the scene's next frame; a run
// that hands nothing to the background starts no thread.
TEST(GameTest, ActionsHandedToTheMainThreadRunInTheNextFrame) {
    Engine::MemoryPreferences prefs;
    Game game(prefs);
    game.GetScene().Start();
    for (int i = 0; i < 3; ++i) game.GetScene().RunFrame(GameConstants::frameStep, GameConstants::frameStep);
    EXPECT_FALSE(Engine::ThreadPool::Shared().Running());
    std::thread::id ranOn;
    std::thread([&] { ThreadDispatcher::RunOnMainThread([&] { ranOn = std::this_thread::get_id(); }); }).join();
    game.GetScene().RunFrame(GameConstants::frameStep, GameConstants::frameStep);
    EXPECT_EQ(ranOn, std::this_thread::get_id());
}

}  // namespace
}  // namespace Varnholt
