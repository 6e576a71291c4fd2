/*
 * Checks the game-wide GameState object: name look-ups by index, which card themes are on offer,
 * the random pick among them, and the flags that tell what a match is doing. The tests work on
 * that one shared object, so the theme tests call Reset before each case to drop the flags of the
 * case before. Random picks become repeatable by scripting the integer the engine's generator
 * hands out.
 */
#include "core/GameState.h"

#include <gtest/gtest.h>

#include <string_view>
#include <vector>

#include "engine/Random.h"

namespace {
using namespace Varnholt;

TEST(GameStateTest, NameLookupsAndOutsideTheirTables) {
    // The last two rows lie outside 0 to 11: both 12 and -1 fall back to English instead of giving
    // "error" as the tables below do.
    const struct {
        int language;
        const char* name;
    } languages[] = {{0, "English"}, {1, "German"},   {2, "French"},   {3, "Spanish"}, {4, "Portuguese"},
                     {5, "Italian"}, {6, "Russian"},  {7, "Czech"},    {8, "Polish"},  {9, "Japanese"},
                     {10, "Korean"}, {11, "Chinese"}, {12, "English"}, {-1, "English"}};
    for (auto& c : languages) {
        GameState.language = c.language;
        EXPECT_EQ(GameState.GetLanguageName(), c.name) << c.language;
    }
    const struct {
        // The look-ups return a string_view, so the comparison with a literal goes by characters
        // and not by address.
        std::string_view (*name)(int);
        std::vector<const char*> names;  // indexes 0 .. size-1; -1 and size give "error"
    } tables[] = {
        {GameStateRecord::GetBattlegroundName,
         {"random", "brown", "green", "grey", "red", "violet", "white"}},
        {GameStateRecord::GetGridSizeName, {"4x4", "5x5", "6x6", "7x7", "8x8"}},
        {GameStateRecord::GetCardThemeName,
         {"all", "weapons", "armor", "food", "fruit", "magic", "nature", "things", "tools"}},
    };
    for (const auto& t : tables) {
        for (std::size_t i = 0; i < t.names.size(); ++i) EXPECT_EQ(t.name(static_cast<int>(i)), t.names[i]);
        EXPECT_EQ(t.name(-1), "error");
        EXPECT_EQ(t.name(static_cast<int>(t.names.size())), "error");
    }
}

// Each availability flag governs its own theme and no other; 1 and 2 have none.
TEST(GameStateTest, ThemeAvailability) {
    // The order matters: element i is the flag of theme i + 3, so clearing theme 5 reaches
    // flags[2], the magic flag.
    bool GameStateRecord::*const flags[] = {
        &GameStateRecord::foodThemeAvailable,   &GameStateRecord::fruitThemeAvailable,
        &GameStateRecord::magicThemeAvailable,  &GameStateRecord::natureThemeAvailable,
        &GameStateRecord::thingsThemeAvailable, &GameStateRecord::toolsThemeAvailable,
    };
    for (int cleared = 3; cleared <= 8; ++cleared) {
        GameState.Reset();
        GameState.*flags[cleared - 3] = false;
        // Theme 0, named "all" in the table above, is not a theme of its own and counts as
        // unavailable, as does 9, one past the last.
        EXPECT_FALSE(GameState.IsCardThemeAvailable(0));
        for (int theme = 1; theme <= 8; ++theme)
            EXPECT_EQ(GameState.IsCardThemeAvailable(theme), theme != cleared)
                << "theme " << theme << " with theme " << cleared << " unavailable";
        EXPECT_FALSE(GameState.IsCardThemeAvailable(9));
    }
}

// The draw is an index into the available themes in rising order, not a theme number. With food,
// magic and tools cleared the list is 1, 2, 4, 6, 7, so draw 3 gives theme 6.
TEST(GameStateTest, PickRandomCardThemeDrawsOverTheAvailableThemes) {
    const struct {
        bool food, magic, tools;
        int draw;
        int theme;
    } cases[] = {
        {true, true, true, 0, 1},   {true, true, true, 7, 8},    {false, true, true, 2, 4},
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
    // Picks without a scripted draw must stay within the two themes left.
    for (int i = 0; i < 100; ++i) {
        const int t = GameState.PickRandomCardTheme();
        EXPECT_TRUE(t == 1 || t == 2);
    }
}

TEST(GameStateTest, MatchFlagRoutines) {
    // These flags start raised so that SetMatchStarted has something to clear.
    GameState.paused = GameState.matchOver = true;
    GameState.demoRunning = true;
    GameState.SetMatchStarted();
    EXPECT_TRUE(GameState.matchRunning);
    EXPECT_FALSE(GameState.paused || GameState.matchOver || GameState.demoRunning);
    GameState.EnterDemoMode();
    EXPECT_FALSE(GameState.matchRunning);
    EXPECT_TRUE(GameState.demoRunning);
    // demoRunning is still true from the step above; with paused raised too, ClearMatchFlags has
    // two flags to drop.
    GameState.paused = true;
    GameState.ClearMatchFlags();
    EXPECT_FALSE(GameState.matchRunning || GameState.paused || GameState.matchOver || GameState.demoRunning);
}

}  // namespace
