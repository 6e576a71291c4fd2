#include "core/GameState.h"

#include <gtest/gtest.h>

#include "engine/Random.h"

namespace {
using namespace Varnholt;

TEST(GameStateTest, NameLookupsOutsideTheirTables) {
    const struct {
        int language;
        const char* name;
    } languages[] = {{0, "English"}, {1, "German"}, {11, "Chinese"}, {12, "English"}, {-1, "English"}};
    for (auto& c : languages) {
        GameState.language = c.language;
        EXPECT_EQ(GameState.GetLanguageName(), c.name) << c.language;
    }
    EXPECT_EQ(GameStateRecord::GetBattlegroundName(0), "random");
    EXPECT_EQ(GameStateRecord::GetBattlegroundName(6), "white");
    EXPECT_EQ(GameStateRecord::GetBattlegroundName(-1), "error");
    EXPECT_EQ(GameStateRecord::GetBattlegroundName(7), "error");
    EXPECT_EQ(GameStateRecord::GetGridSizeName(4), "8x8");
    EXPECT_EQ(GameStateRecord::GetGridSizeName(5), "error");
    EXPECT_EQ(GameStateRecord::GetCardThemeName(8), "tools");
    EXPECT_EQ(GameStateRecord::GetCardThemeName(9), "error");
}

TEST(GameStateTest, ThemeAvailability) {
    GameState.foodThemeAvailable = false;
    EXPECT_FALSE(GameState.IsCardThemeAvailable(0));
    EXPECT_TRUE(GameState.IsCardThemeAvailable(1));
    EXPECT_TRUE(GameState.IsCardThemeAvailable(2));
    EXPECT_FALSE(GameState.IsCardThemeAvailable(3));
    EXPECT_TRUE(GameState.IsCardThemeAvailable(4));
    EXPECT_FALSE(GameState.IsCardThemeAvailable(9));
}

TEST(GameStateTest, PickRandomCardThemeDrawsOverTheAvailableThemes) {
    const struct {
        bool food, magic, tools;
        int draw;
        int theme;
    } cases[] = {
        {true, true, true, 0, 1},   {true, true, true, 7, 8},  {false, true, true, 2, 4},
        {false, false, true, 4, 7}, {false, false, false, 3, 6},
    };
    for (auto& c : cases) {
        GameState.Reset();
        GameState.foodThemeAvailable = c.food;
        GameState.magicThemeAvailable = c.magic;
        GameState.toolsThemeAvailable = c.tools;
        Engine::Random::ScriptInts({c.draw});
        EXPECT_EQ(GameState.PickRandomCardTheme(), c.theme) << "draw " << c.draw;
    }
    // With every flag cleared only the two themes without a flag remain.
    GameState.Reset();
    GameState.foodThemeAvailable = GameState.fruitThemeAvailable = GameState.magicThemeAvailable = false;
    GameState.natureThemeAvailable = GameState.thingsThemeAvailable = GameState.toolsThemeAvailable = false;
    Engine::Random::ScriptInts({2});
    EXPECT_THROW(GameState.PickRandomCardTheme(), std::logic_error);  // index 2 is outside [0, 2)
    for (int i = 0; i < 100; ++i) {
        const int t = GameState.PickRandomCardTheme();
        EXPECT_TRUE(t == 1 || t == 2);
    }
}

TEST(GameStateTest, MatchFlagRoutines) {
    GameState.paused = GameState.matchOver = true;
    GameState.demoRunning = true;
    GameState.SetMatchStarted();
    EXPECT_TRUE(GameState.matchRunning);
    EXPECT_FALSE(GameState.paused || GameState.matchOver || GameState.demoRunning);
    GameState.EnterDemoMode();
    EXPECT_FALSE(GameState.matchRunning);
    EXPECT_TRUE(GameState.demoRunning);
    GameState.paused = true;
    GameState.ClearMatchFlags();
    EXPECT_FALSE(GameState.matchRunning || GameState.paused || GameState.matchOver || GameState.demoRunning);
}

}  // namespace
