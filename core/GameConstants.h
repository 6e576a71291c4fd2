/*
 * Gives the game's screens, sounds, buttons, sliders and quests integer identities and gathers
 * compile-time values for timing, labels and layout. Nothing here holds state at run time or
 * depends on a call order. No enumerator has an explicit value, so its number is its position
 * counted from zero, and ToInt turns it into a table index. Four of the lists have a hand-written
 * count beside them, which has to change together with its list.
 */
#pragma once
// Enumerations and fixed values shared by every layer. Stored records and tables index by
// the enumerations, so their values and order are fixed.
#include <cstdint>
#include <string_view>

#include "engine/Math.h"

namespace Varnholt {

struct GameConstants {
    GameConstants() = delete;

    // Positions run from loading at 0 to demoMenu at 16. There is no count constant for this list,
    // so a table indexed by it has to bring its own size.
    enum class MenuScreen : std::int32_t {
        loading, loadingInGame, mainMenu, inGameMenu, modeMenu, singlePlayMenu, singlePlayMenu1,
        singlePlayMenu2, multiPlayMenu, questsMenu, controlsMenu, settingsMenu, pauseMenu, finishMenu,
        helpMenu, exitMenu, demoMenu,
    };

    enum class PlayerType : std::int32_t { human, ai };
    enum class CharacterSkin : std::int32_t { knight, skeleton };
    enum class ConfirmAction : std::int32_t { RestartGame, QuitGame, ExitGame };

    // The number in a name is one above the value: ach_01_win_first_game is 0 and
    // ach_18_complete_all_quests is 17. AchievementIds::online follows this order, so an entry
    // inserted in the middle would pair each later quest with its neighbour's online identifier.
    enum class AchievementId : std::int32_t {
        ach_01_win_first_game, ach_02_brave_3, ach_03_last_1, ach_04_oiled_hinges, ach_05_lose_with_30,
        ach_06_lose_100_matches, ach_07_cold_victory, ach_08_win_10_4x4_matches, ach_09_win_10_5x5_matches,
        ach_10_win_10_7x7_matches, ach_11_win_10_8x8_matches, ach_12_win_all_battlefields,
        ach_13_win_10_4x4_battles, ach_14_win_10_5x5_battles, ach_15_win_10_7x7_battles,
        ach_16_win_10_8x8_battles, ach_17_win_100_battles, ach_18_complete_all_quests,
    };
    // Sizes AchievementIds::online and bounds its IsValid. Raised without a new identifier there,
    // it still compiles and leaves the last entry an empty text; lowered, the table has too many
    // initializers and the build fails.
    static constexpr int achievementCount = 18;

    enum class SoundId : std::int32_t {
        UIClick, UIError, BugFun1, BugFun2, BugFun3, CardTurnIn, CardTurnInAll, CardTurnBack,
        CardTurnBackAll, CountdownClick, BattleHorn, CursorBig, CursorSmall, TopMenuSlideIn,
        TopMenuSlideInFinished, TopMenuSlideOut, PlayfieldSlideIn, PlayfieldSlideInFinished,
        PlayfieldSlideOut, PlayerMatchedPick, PlayerMissedPick, PlayerReady, PlayerNotReady,
        PlayerDefendReady, PlayerAttackReady, PlayerAttack, PlayerTakeDamage, PlayerDefendSuccess,
        PlayerDefendAddLives, PlayerDefendFinished, PlayerDefeated, PlayersDefeated, PlayerKnightWins,
        PlayerSkeletonWins, PlayerKnightDefeated, PlayerSkeletonDefeated, PlayerKnightSelected,
        PlayerSkeletonSelected, PlayerShieldedAttack, PlayerTakeDamageArmor, PlayerStandUp,
        PlayerFootstepLeftLeg, PlayerFootstepRightLeg, SliderClick, SliderClickBig, WheelClick,
    };
    // WheelClick, the last entry, is 45, so valid indices are 0 to 45.
    static constexpr int soundCount = 46;

    // None takes 0, so a value-initialized ButtonId means no button.
    enum class ButtonId : std::int32_t {
        None, BackToMain, Singleplayer, Multiplayer, Quests, QuestsNextPage, QuestsPrevPage, Controls,
        Singleplayer1Back, Singleplayer1Next, SingleplayerBackgroundPrev, SingleplayerBackgroundNext,
        SingleplayerCardsPrev, SingleplayerCardsNext, SingleplayerSizePrev, SingleplayerSizeNext,
        SingleplayerPreviewPrev, SingleplayerPreviewNext, SingleplayerCharacterPrev, SingleplayerCharacterNext,
        SingleplayerPositionPrev, SingleplayerPositionNext, SingleplayerLivesPrev, SingleplayerLivesNext,
        SingleplayerDifficultyPrev, SingleplayerDifficultyNext, Singleplayer2Back, Singleplayer2GameStart,
        MultiplayerBackgroundPrev, MultiplayerBackgroundNext, MultiplayerCardsPrev, MultiplayerCardsNext,
        MultiplayerSizePrev, MultiplayerSizeNext, MultiplayerPreviewPrev, MultiplayerPreviewNext,
        MultiplayerLivesPrev, MultiplayerLivesNext, MultiplayerBack, MultiplayerGameStart, ModeClassic,
        ModeBattle, ModeRelax, ControlsGameStart, Settings, Exit, ExitYes, ExitNo, InGamePause, PauseResume,
        PauseRestart, PauseQuit, FinishRestart, FinishQuit, UserLogin, UserLogout, GPGSAchievements,
    };
    // Counts None as well: 56 real buttons at 1 to 56, and a table of this size can be indexed by
    // ToInt without subtracting one.
    static constexpr int buttonCount = 57;

    enum class SliderId : std::int32_t {
        None, GameSettingsSound, GameSettingsMusic, GamePausedSound, GamePausedMusic, GameSettingsGameSpeed,
        GameSettingsCursorSpeed, GameSettingsOrientation, GamePausedGameSpeed, GamePausedCursorSpeed,
        GameRulesBattleground, GameRulesCardTheme, GameRulesGridSize, GameRulesMode, GameRulesPlayerLives,
        GameRulesPlayerPreviewTime, GameRulesPlayerPosition, GameRulesPlayerSkin, GameRulesAIDifficulty,
        GameRulesMultiBattleground, GameRulesMultiCardTheme, GameRulesMultiGridSize, GameRulesMultiMode,
        GameRulesMultiPlayerLives, GameRulesMultiPlayerPreviewTime,
    };
    // Includes None, so the real sliders occupy 1 to 24.
    static constexpr int sliderCount = 25;

    static constexpr int targetFrameRate = 30;
    // Seconds per frame, the reciprocal of targetFrameRate. It is written out separately, so a new
    // rate has to be entered in both.
    static constexpr float frameStep = 1.0f / 30.0f;
    // These texts are views of string literals: they last for the whole program and cost no
    // allocation until copied into a std::string.
    static constexpr std::string_view plusSign = "+";
    static constexpr std::string_view animOpen = "Open";
    static constexpr std::string_view animClose = "Close";
    static constexpr std::string_view animReset = "Reset";
    static constexpr std::string_view animFly = "Fly";
    static constexpr std::string_view animStop = "Stop";
    static constexpr std::string_view tagButton = "Button";
    static constexpr std::string_view tagSliderHandle = "SliderHandle";
    static constexpr std::string_view tagPlayCard = "PlayCard";
    static constexpr std::string_view tagFunny = "Funny";
    static constexpr std::string_view labelP1 = "P1";
    static constexpr std::string_view labelP2 = "P2";
    static constexpr std::string_view labelAI = "AI";
    static constexpr std::string_view errorText = "error";
    static constexpr Engine::Color colorShade{0, 0, 0, 0.5f};
    static constexpr Engine::Vec3 menuCardSpriteScale{20, 20, 20};
    static constexpr float leftTurnArrowAngle = 90;
    static constexpr float rightTurnArrowAngle = 270;
    // Larger than achievementCount: indices 18 to 23 match no AchievementId, so a loop over the
    // slots needs a check such as AchievementIds::IsValid before it looks up a quest.
    static constexpr int achievementSlots = 24;
    static constexpr int interstitialInterval = 180;

    // Fighter-parent placement per screen orientation.
    struct PlayersLayout {
        PlayersLayout() = delete;
        static constexpr Engine::Vec3 landscapeParentPosition{0, 0, 0};
        static constexpr Engine::Vec3 landscapeParentScale{1, 1, 1};
        static constexpr Engine::Vec3 portraitLeftParentPosition{0, -2, 0};
        static constexpr Engine::Vec3 portraitRightParentPosition{0, -2, 0};
        static constexpr Engine::Vec3 portraitParentScale{0.4f, 0.4f, 0.4f};
    };
};

// Enumerations are stored and indexed as plain integers.
template <class E>
constexpr int ToInt(E e) {
    // Being constexpr, it also works in constant expressions, as AchievementIds::Online needs. The
    // cast checks no range, and neither does the reverse cast from a stored integer, so the bounds
    // test belongs to the caller.
    return static_cast<int>(e);
}

}  // namespace Varnholt
