/*
 * Sets the flags that tell whether a match or the attract mode runs, turns stored numbers into
 * names, and draws a random card theme. The flag routines write their fields as a set, so none of
 * them leaves both modes marked as running. The name look-ups share one bounds-checked helper, and
 * the draw relies on the content flags through IsCardThemeAvailable.
 */
#include "core/GameState.h"

#include <array>

#include "engine/Random.h"

namespace Varnholt {

// paused and matchOver keep their values here; the two routines below are the ones that clear
// them.
void GameStateRecord::EnterDemoMode() {
    matchRunning = false;
    demoRunning = true;
}

void GameStateRecord::SetMatchStarted() {
    matchRunning = true;
    paused = false;
    matchOver = false;
    demoRunning = false;
}

void GameStateRecord::ClearMatchFlags() {
    matchRunning = false;
    paused = false;
    matchOver = false;
    demoRunning = false;
}

namespace {
template <std::size_t N>
std::string_view Lookup(const std::array<std::string_view, N>& table, int i, std::string_view fallback) {
    // The range test runs on the signed value before the cast, because -1 as std::size_t would be
    // a huge index. With five names, 4 gives the last and 5 the fallback.
    return i >= 0 && i < static_cast<int>(N) ? table[static_cast<std::size_t>(i)] : fallback;
}
}  // namespace

std::string_view GameStateRecord::GetLanguageName() const {
    static constexpr std::array<std::string_view, 12> names = {
        "English", "German", "French", "Spanish", "Portuguese", "Italian",
        "Russian", "Czech",  "Polish", "Japanese", "Korean",    "Chinese"};
    return Lookup(names, language, "English");
}

std::string_view GameStateRecord::GetBattlegroundName(int choice) {
    static constexpr std::array<std::string_view, 7> names = {"random", "brown",  "green", "grey",
                                                              "red",    "violet", "white"};
    return Lookup(names, choice, GameConstants::errorText);
}

std::string_view GameStateRecord::GetGridSizeName(int index) {
    static constexpr std::array<std::string_view, 5> names = {"4x4", "5x5", "6x6", "7x7", "8x8"};
    return Lookup(names, index, GameConstants::errorText);
}

std::string_view GameStateRecord::GetCardThemeName(int theme) {
    static constexpr std::array<std::string_view, 9> names = {"all",   "weapons", "armor",  "food",  "fruit",
                                                              "magic", "nature",  "things", "tools"};
    return Lookup(names, theme, GameConstants::errorText);
}

bool GameStateRecord::IsCardThemeAvailable(int theme) const {
    switch (theme) {
        case 1:
        case 2: return true;
        case 3: return foodThemeAvailable;
        case 4: return fruitThemeAvailable;
        case 5: return magicThemeAvailable;
        case 6: return natureThemeAvailable;
        case 7: return thingsThemeAvailable;
        case 8: return toolsThemeAvailable;
        default: return false;
    }
}

int GameStateRecord::PickRandomCardTheme() {
    cardThemeCandidates.clear();
    // Themes 1 and 2 depend on no flag, so the draw below has at least two candidates.
    cardThemeCandidates.push_back(1);
    cardThemeCandidates.push_back(2);
    for (int theme = 3; theme <= 8; ++theme)
        if (IsCardThemeAvailable(theme)) cardThemeCandidates.push_back(theme);
    // The upper bound has to be exclusive, as i indexes the vector directly. With themes 3 and 8
    // off the list is 1, 2, 4, 5, 6, 7, and a draw of 2 gives theme 4.
    const int i = Engine::Random::Range(0, static_cast<int>(cardThemeCandidates.size()));
    return cardThemeCandidates[static_cast<std::size_t>(i)];
}

}  // namespace Varnholt
