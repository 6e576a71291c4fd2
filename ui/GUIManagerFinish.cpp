// The finish screen: the result line, both sides' statistics and the booking of the result.
#include <string>
#include <string_view>

#include "audio/AudioManager.h"
#include "core/GameState.h"
#include "core/IAnalyticsManager.h"
#include "core/SaveMan.h"
#include "engine/Widgets.h"
#include "match/GameManager.h"
#include "ui/GUIManager.h"
#include "ui/ScreenFader.h"

namespace Varnholt {

namespace {
using GC = GameConstants;

// Without an audio manager the sound is skipped and the caller carries on.
void PlaySound(GC::SoundId id) {
    if (AudioManager* audio = AudioManager::Instance()) audio->PlaySound(id);
}
// A null label is skipped, so a scene that lacks one statistic still gets the others.
void SetText(Engine::Text* t, std::string_view s) {
    if (t) t->text.assign(s);
}
void SetNumber(Engine::Text* t, int n) {
    SetText(t, std::to_string(n));
}
void Show(Engine::Node* n, bool shown) {
    if (n) n->SetActive(shown);
}
// A relax tick left on while battle or two players were chosen changes nothing in the
// match, so it must not keep a real match out of the books either.
bool RelaxMatch() {
    return GameState.relaxMode && GameState.gameMode == 0 && !GameState.twoPlayerMode;
}
}  // namespace

// This only starts the transition and the music's stop. The result line, the statistics and the
// booking wait for FinishGameMenuPrepare.
void GUIManager::ShowFinishGameMenu() {
    if (screenFader) screenFader->ShowFinishGameMenu();
    if (AudioManager* audio = AudioManager::Instance()) audio->StopMusic(1);
}

void GUIManager::FinishGameMenuPrepare() {
    // Counts relax and two-player matches too, since it stands before the booked test. Each call
    // adds one, so a second call for the same match would count it twice. SaveAll at the end comes
    // after it, so the new count is there to be saved.
    ++SaveMan.finishedMatches;

    const bool battle = GameState.gameMode == 1;
    const bool twoPlayers = GameState.twoPlayerMode;
    // Decides whether the local save and the win or lose events hear of the match. With relax
    // ticked in battle, RelaxMatch() is false, so a one-player match is still booked.
    const bool booked = !twoPlayers && !RelaxMatch();
    const bool knight = SaveMan.gameRulesPlayerSkin == CharacterSkin::knight;
    const bool leftWon = GameState.leftWon;
    const bool rightWon = GameState.rightWon;
    // The winning side must itself be human: if the right side wins while only the left is human,
    // this is false and the screen shows youLoseText.
    const bool humanWon = (leftWon && GameState.leftPlayerType == PlayerType::human) ||
                          (rightWon && GameState.rightPlayerType == PlayerType::human);
    const int seconds = gameManager ? gameManager->GetGameTimeInSeconds() : 0;

    // The result line, its booking and its sound.
    std::string result;
    // Black stays for a defeat. The winning branches replace it by side, blue for left and red for
    // right.
    Engine::Color color = fontColorBlackMaterial;
    // Tested first, because humanWon is false here as well and the next branch would take a match
    // nobody won for an ordinary loss. It is booked as a defeat.
    if (!leftWon && !rightWon) {
        result = bothLoseText;
        if (booked && gameManager) gameManager->AddDefeatValuesToLocalSaveAndIncrementAchievements();
        PlaySound(GC::SoundId::PlayersDefeated);
    } else if (!humanWon) {
        result = youLoseText;
        if (booked) {
            if (gameManager) gameManager->AddDefeatValuesToLocalSaveAndIncrementAchievements();
            if (analyticsManager) analyticsManager->ReportSinglePlayerLoseEvent(seconds);
        }
        PlaySound(knight ? GC::SoundId::PlayerKnightDefeated : GC::SoundId::PlayerSkeletonDefeated);
    } else if (twoPlayers) {
        // In battle the left side is named as the knight and the right as the skeleton, matching
        // icons(true) below. A right-side win gives skeletonNameText plus " wins!" in red.
        if (leftWon) {
            result = (battle ? knightNameText : std::string(GC::labelP1)) + " wins!";
            color = fontColorBlueMaterial;
            PlaySound(GC::SoundId::PlayerKnightWins);
        } else {
            result = (battle ? skeletonNameText : std::string(GC::labelP2)) + " wins!";
            color = fontColorRedMaterial;
            PlaySound(GC::SoundId::PlayerSkeletonWins);
        }
    } else {
        result = youWinText;
        // The colour follows the winning side while the sound below follows the chosen skin, so a
        // skeleton winning on the left gets blue with the skeleton's sound.
        color = leftWon ? fontColorBlueMaterial : fontColorRedMaterial;
        if (booked) {
            if (gameManager) gameManager->AddWinnerValuesToLocalSaveAndIncrementAchievements();
            if (analyticsManager) analyticsManager->ReportSinglePlayerWinEvent(seconds);
        }
        PlaySound(knight ? GC::SoundId::PlayerKnightWins : GC::SoundId::PlayerSkeletonWins);
    }
    if (finishWinLoseInfo) {
        finishWinLoseInfo->text = result;
        finishWinLoseInfo->color = color;
    }

    // Column heads: names in classic, the fighters' pictures in battle.
    Engine::Node* iconRow = statsPlayerLeftKnight ? statsPlayerLeftKnight->Parent() : nullptr;
    // One flag sets all four pictures, so the two columns always show opposite fighters.
    auto icons = [this](bool knightLeft) {
        Show(statsPlayerLeftKnight, knightLeft);
        Show(statsPlayerLeftSkeleton, !knightLeft);
        Show(statsPlayerRightKnight, !knightLeft);
        Show(statsPlayerRightSkeleton, knightLeft);
    };
    Show(statsPlayerNames, !battle);
    Show(iconRow, battle);
    if (twoPlayers) {
        if (battle) {
            icons(true);
        } else {
            SetText(statsPlayerLeftColumnName, GC::labelP1);
            SetText(statsPlayerRightColumnName, GC::labelP2);
        }
        // Sent whoever won, because the result branches above report one-player matches only.
        if (analyticsManager) analyticsManager->ReportMultiPlayerGameEvent(seconds);
    } else if (battle) {
        const bool humanLeft = SaveMan.gameRulesPlayerPosition == 0;
        // The left picture is the knight when the human is a knight on the left or a skeleton on
        // the right. A human skeleton on the left gives true == false, so the skeleton stands
        // left.
        icons(humanLeft == knight);
    } else {
        // In relax mode no opponent is named, so the other column's head stays blank.
        const std::string_view ai = GameState.relaxMode ? std::string_view{} : GC::labelAI;
        const bool humanLeft = SaveMan.gameRulesPlayerPosition == 0;
        SetText(statsPlayerLeftColumnName, humanLeft ? GC::labelP1 : ai);
        SetText(statsPlayerRightColumnName, humanLeft ? ai : GC::labelP1);
    }

    // The statistics.
    if (gameManager) {
        // The argument picks the side: false is left, true is right.
        SetText(statsPlayerLeftTimeSpendThink, gameManager->GetPlayersThinkTime(false));
        SetText(statsPlayerRightTimeSpendThink, gameManager->GetPlayersThinkTime(true));
        SetText(statsGameTimeTotal, gameManager->GetGameTimeGUI());
    }
    const GameStateRecord& g = GameState;
    SetNumber(statsPickedPairsTotal, g.movesCount);
    SetNumber(statsRoundsTotal, g.roundNumber);
    SetNumber(statsMissedTotal, g.leftMisses + g.rightMisses);
    // Both sides' attack and defend pairs together: 3 and 1 attacks with 2 and 2 defences show 8.
    SetNumber(statsMatchedTotal,
              g.leftAttackPairs + g.rightAttackPairs + g.leftDefendPairs + g.rightDefendPairs);
    SetNumber(statsPlayerLeftSuccessPairs, g.leftPairsFound);
    SetNumber(statsPlayerLeftAttackSuccessPairs, g.leftAttackPairs);
    SetNumber(statsPlayerLeftDefendSuccessPairs, g.leftDefendPairs);
    SetNumber(statsPlayerLeftMissedPairs, g.leftMisses);
    SetNumber(statsPlayerRightSuccessPairs, g.rightPairsFound);
    SetNumber(statsPlayerRightAttackSuccessPairs, g.rightAttackPairs);
    SetNumber(statsPlayerRightDefendSuccessPairs, g.rightDefendPairs);
    SetNumber(statsPlayerRightMissedPairs, g.rightMisses);
    // The attack and defend numbers are written in every mode, but their rows are shown in battle
    // only.
    Show(statsPlayersAttackSuccessPairsRow, battle);
    Show(statsPlayersDefendSuccessPairsRow, battle);

    ClearHoveredSelectedButtonsAndSliders();
    // Called after the statistics are read, so nothing it changes can reach the numbers on this
    // screen.
    if (gameManager) gameManager->FinishedGame();
    // On disk before the finish screen shows: a crash or a kill later in the session must
    // not cost the match. Once per match, at the dark midpoint of the transition.
    if (prefs) SaveMan.SaveAll(*prefs);
}

void GUIManager::FinishGameMenuFinishedFader() {}

}  // namespace Varnholt
