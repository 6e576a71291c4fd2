// The whole scene's creation and start, as the app runs them.
#include "scene/Game.h"

#include <gtest/gtest.h>

#include "core/GameState.h"
#include "engine/Application.h"
#include "engine/Preferences.h"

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

}  // namespace
}  // namespace Varnholt
