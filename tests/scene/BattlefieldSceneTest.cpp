// The battleground, critters and fighters as the game's own scene builds them.
#include <gtest/gtest.h>

#include "core/GameState.h"
#include "core/SaveMan.h"
#include "engine/Preferences.h"
#include "match/FunniesManager.h"
#include "match/ParalaxManager.h"
#include "match/PlayersManager.h"
#include "scene/Game.h"

namespace Varnholt {
namespace {

// Builds the whole game scene over in-memory preferences, starts it and runs one frame, then
// checks the result in three steps: one battleground, ten critter templates, two fighters. The
// fighters are driven directly through their manager, with the shared GameState filled in first.
TEST(BattlefieldSceneTest, GameSceneShowsOneBattlegroundAndWalksTheFightersIn) {
    Engine::MemoryPreferences prefs;
    Game game(prefs);
    game.GetScene().Start();
    game.GetScene().RunFrame(1 / 30.0f, 1 / 30.0f);

    ParalaxManager& bg = game.Battleground();
    int shown = 0;
    for (auto* b : bg.backgrounds) shown += b->ActiveSelf() ? 1 : 0;
    EXPECT_EQ(shown, 1);
    // The saved number is one above the index held in GameState: a saved 3 goes with battleground
    // 2.
    EXPECT_EQ(GameState.battleground, SaveMan.levelBGLast - 1);

    FunniesManager& fm = game.Funnies();
    for (const char* name : {"FunBeetle", "FunBumblebee", "FunCrane", "FunGadfly", "FunGlowWorm",
                             "FunLadyBird", "FunMosquito", "FunMoth", "FunRobber", "FunWasp"}) {
        const Engine::Node* t = fm.TemplateFor(name);
        ASSERT_NE(t, nullptr) << name;
        EXPECT_EQ(t->Name(), name);
    }

    PlayersManager& pm = game.Players();
    GameState.frameTime = 1 / 30.0f;
    GameState.gameMode = 1;
    GameState.characterEntryX = 5.5f;
    GameState.characterStandX = 4.5f;
    const int before = game.Gui().log.Count("PlayersAtStartPositions");
    pm.PreparePlayers(false);
    // From entry 5.5 to stand 4.5 is one unit; 34 updates of 1/30 s make about 1.13 s. The arrival
    // must be reported exactly once in that time.
    for (int i = 0; i < 34; ++i) pm.UpdateMe();
    EXPECT_EQ(game.Gui().log.Count("PlayersAtStartPositions"), before + 1);
    EXPECT_EQ(pm.GetLeftPlayerName(), "PlayerKnight");
    EXPECT_EQ(pm.GetRightPlayerName(), "PlayerSkeleton");
}

}  // namespace
}  // namespace Varnholt
