// The in-game HUD: counters, names, turn markers, arrow, clock, top-panel backgrounds and the
// play-field panel. Every setter writes at once; the animations belong to the scene.
#include <cstdio>
#include <string>
#include <string_view>

#include "audio/AudioManager.h"
#include "core/GameState.h"
#include "core/Utils.h"
#include "engine/Animator.h"
#include "engine/Widgets.h"
#include "ui/GUIManager.h"

namespace Varnholt {

namespace {
using GC = GameConstants;
// These strings must match the trigger names in the scene's animators, letter for letter.
constexpr std::string_view kGetBig = "GetBig";
constexpr std::string_view kGetSmall = "GetSmall";
constexpr std::string_view kShake = "Shake";

void SetText(Engine::Text* t, std::string_view s) {
    if (t) t->text.assign(s);
}
void SetNumber(Engine::Text* t, int n) {
    // Sixteen characters hold any 32-bit int: the longest, -2147483648, needs eleven and the
    // closing zero.
    char buf[16];
    std::snprintf(buf, sizeof buf, "%d", n);
    SetText(t, buf);
}
void SetTwoDigits(Engine::Text* t, int n) {
    char buf[16];
    // Two is a minimum width: 7 becomes "07", while 123 stays "123" and is not cut.
    std::snprintf(buf, sizeof buf, "%02d", n);
    SetText(t, buf);
}
// Unlike Refire, this leaves a pending trigger of the same name alone.
void Fire(Engine::Animator* a, std::string_view trigger) {
    if (a) a->SetTrigger(trigger);
}
// A trigger fired afresh: a pending one of the same name is dropped first.
void Refire(Engine::Animator* a, std::string_view trigger) {
    if (!a) return;
    a->ResetTrigger(trigger);
    a->SetTrigger(trigger);
}
void SetActive(Engine::Node* n, bool active) {
    if (n) n->SetActive(active);
}
// Switches the whole object the animator sits on, so its label or counter goes with it.
void SetAnimatorActive(Engine::Animator* a, bool active) {
    if (a) a->GetNode().SetActive(active);
}
void SetSprite(Engine::Image* image, const Engine::Sprite* sprite) {
    if (image) image->sprite = sprite;
}
void SetArrow(Engine::Node* arrow, float degrees) {
    // Only the turn about z is used; x and y are set back to zero on each call.
    if (arrow) arrow->localEuler = {0, 0, degrees};
}
void PlaySound(GC::SoundId id) {
    if (auto* audio = AudioManager::Instance()) audio->PlaySound(id);
}
// A panel or marker opened: a pending "Reset" would otherwise send it straight back.
void Open(Engine::Animator* a) {
    if (!a) return;
    a->ResetTrigger(GC::animReset);
    a->SetTrigger(GC::animOpen);
}
}  // namespace

// Lives below zero are shown as 0, so a blow that takes them to -2 still reads "0". The attack,
// defend, card and round counters show their value as given.
void GUIManager::InsertLeftLives(int n) {
    SetNumber(LeftLives, n > 0 ? n : 0);
}
void GUIManager::InsertRightLives(int n) {
    SetNumber(RightLives, n > 0 ? n : 0);
}
void GUIManager::InsertLeftAttack(int n) {
    SetNumber(LeftAttack, n);
}
void GUIManager::InsertRightAttack(int n) {
    SetNumber(RightAttack, n);
}
void GUIManager::InsertLeftDefend(int n) {
    SetNumber(LeftDefend, n);
}
void GUIManager::InsertRightDefend(int n) {
    SetNumber(RightDefend, n);
}
void GUIManager::InsertLeftCards(int n) {
    SetNumber(LeftCards, n);
}
void GUIManager::InsertRightCards(int n) {
    SetNumber(RightCards, n);
}
void GUIManager::InsertTotalRounds(int n) {
    SetNumber(GameRoundText, n);
}

// Only the sign of delta matters: 3 and 1 both fire GetBig, -2 fires GetSmall, and 0 fires
// nothing.
void GUIManager::FlashLivesNumber(bool right, int delta) {
    Engine::Animator* a = right ? rightPlayerLivesAnimator : leftPlayerLivesAnimator;
    if (delta >= 1)
        Fire(a, kGetBig);
    else if (delta < 0)
        Fire(a, kGetSmall);
}

// The text is written before the trigger, so the number that flies is the new one and not that of
// the previous change.
void GUIManager::FlashAttackNumber(bool right, int n) {
    SetText(right ? rightPlayerAttackFlyingNumber : leftPlayerAttackFlyingNumber, Utils::SignedNumberText(n));
    Fire(right ? rightPlayerAttackAnimator : leftPlayerAttackAnimator, GC::animFly);
}

void GUIManager::FlashDefendNumber(bool right, int n) {
    SetText(right ? rightPlayerDefendFlyingNumber : leftPlayerDefendFlyingNumber, Utils::SignedNumberText(n));
    Fire(right ? rightPlayerDefendAnimator : leftPlayerDefendAnimator, GC::animFly);
}

// The amount is ignored; the counter shakes the same way for any change.
void GUIManager::FlashCardsNumber(bool right, int) {
    Fire(right ? rightPlayerCardsAnimator : leftPlayerCardsAnimator, kShake);
}

// Opening one side's marker sends the other side's back, so the two are not left open together.
// The arrow jumps straight to the left angle.
void GUIManager::EnableLeftPlayerMarker() {
    Open(leftPlayerNameAnimator);
    Fire(rightPlayerNameAnimator, GC::animReset);
    SetArrow(wheelSpinArrowGO, GC::leftTurnArrowAngle);
}

void GUIManager::EnableRightPlayerMarker() {
    Open(rightPlayerNameAnimator);
    Fire(leftPlayerNameAnimator, GC::animReset);
    SetArrow(wheelSpinArrowGO, GC::rightTurnArrowAngle);
}

// Neither side has the turn, so the arrow goes to 0, away from both turn angles.
void GUIManager::DisableBothPlayerMarkers() {
    Refire(leftPlayerNameAnimator, GC::animReset);
    Refire(rightPlayerNameAnimator, GC::animReset);
    SetArrow(wheelSpinArrowGO, 0);
}

// Stronger than a reset: the name object itself is switched off and stays so until something
// switches it on again, as ResetInGameHUD does.
void GUIManager::DisableLeftPlayerMarker() {
    SetAnimatorActive(leftPlayerNameAnimator, false);
}
void GUIManager::DisableRightPlayerMarker() {
    SetAnimatorActive(rightPlayerNameAnimator, false);
}

void GUIManager::ChangeArrowAngle(float degrees) {
    SetArrow(wheelSpinArrowGO, degrees);
}

// The other side's background keeps its sprite: in battle it shows who has picked this round.
void GUIManager::SetTopHUDActive(bool leftTurn) {
    // Only the side given is written. Both go back together through ResetTopHUDBG, without which
    // last round's marks would stay.
    if (leftTurn)
        SetSprite(topMenuLeftBG, topMenuBGLeftAct);
    else
        SetSprite(topMenuRightBG, topMenuBGRightAct);
}

void GUIManager::ResetTopHUDBG() {
    SetSprite(topMenuLeftBG, topMenuBGnot);
    SetSprite(topMenuRightBG, topMenuBGnot);
}

// The hours are written on every call, 0 included, so a match after one that passed an hour
// starts at "0" again; the text changes only when the value does.
void GUIManager::UpdateGameTimer(int hours, int minutes, float seconds) {
    if (GameTimeHoursText) {
        char buf[16];
        std::snprintf(buf, sizeof buf, "%d", hours);
        if (GameTimeHoursText->text != buf) GameTimeHoursText->text.assign(buf);
    }
    SetTwoDigits(GameTimeMinutesText, minutes);
    // The cast cuts the fraction off, so 59.9 shows "59" and the clock does not reach "60" before
    // the minute turns.
    SetTwoDigits(GameTimeSecondsText, static_cast<int>(seconds));
}

void GUIManager::SetLeftPlayerName(PlayerType type, bool twoPlayers) {
    // With two players the type is ignored and the left is P1. With one player an AI on the left
    // gets the AI label.
    SetText(LeftPlayerNameText, !twoPlayers && type == PlayerType::ai ? GC::labelAI : GC::labelP1);
}

void GUIManager::SetRightPlayerName(PlayerType type, bool twoPlayers) {
    // The right side is P2 only with two players. A lone human who sits on the right is still P1.
    if (twoPlayers)
        SetText(RightPlayerNameText, GC::labelP2);
    else
        SetText(RightPlayerNameText, type == PlayerType::ai ? GC::labelAI : GC::labelP1);
}

// The human alone in relax mode: the empty side's pairs counter goes.
void GUIManager::CardsGUIDisabler(int side) {
    // The side is the human's own, so the opposite counter is hidden: 0, the left, hides the right
    // counter, and any other value hides the left.
    SetAnimatorActive(side != 0 ? leftPlayerCardsAnimator : rightPlayerCardsAnimator, false);
}

void GUIManager::ShowInGameTopHUD() {
    // The object is switched on before the trigger is set, so that the trigger goes to an active
    // object.
    SetAnimatorActive(inGameHUDTopMenuAnimator, true);
    Open(inGameHUDTopMenuAnimator);
}

void GUIManager::ShowInGameHUDMenu() {
    SetAnimatorActive(inGameHUDMenuAnimator, true);
    Open(inGameHUDMenuAnimator);
}

// Undoes what a match may leave behind: open panels, hidden names and counters, marked backgrounds
// and flying numbers. QuitToMainPrepare calls it after switching to the attract match, so the rows
// below follow the mode in force by then.
void GUIManager::ResetInGameHUD() {
    Fire(inGameHUDTopMenuAnimator, GC::animReset);
    Fire(inGameHUDMenuAnimator, GC::animReset);
    // A relax match hides the empty side's name and pairs counter, so both sides are switched on
    // again here whichever was hidden.
    SetAnimatorActive(leftPlayerNameAnimator, true);
    SetAnimatorActive(rightPlayerNameAnimator, true);
    Fire(leftPlayerNameAnimator, GC::animReset);
    Fire(rightPlayerNameAnimator, GC::animReset);
    SetAnimatorActive(leftPlayerCardsAnimator, true);
    SetAnimatorActive(rightPlayerCardsAnimator, true);
    ResetTopHUDBG();
    for (Engine::Text* t : {leftPlayerAttackFlyingNumber, leftPlayerDefendFlyingNumber,
                            rightPlayerAttackFlyingNumber, rightPlayerDefendFlyingNumber}) {
        if (!t) continue;
        // Cleared as well as hidden, so an old number cannot appear if the object is shown again
        // before new text is written.
        t->text.clear();
        t->GetNode().SetActive(false);
    }
    // Lives and the top rows belong to battle, so classic hides them. Any other mode value leaves
    // them as they were.
    if (GameState.gameMode == 0 || GameState.gameMode == 1) {
        const bool battle = GameState.gameMode == 1;
        for (Engine::Node* row :
             {LeftPlayerTopHUD, LeftPlayerLivesRow, RightPlayerTopHUD, RightPlayerLivesRow})
            SetActive(row, battle);
    }
}

void GUIManager::PlayfieldSlideIn(bool activate) {
    // Only ever raised here, so passing false does not withdraw an earlier request.
    // PlayMenuSlideInFinished opens the field and clears the flag.
    if (activate) activatePlayFieldAfterSlideIn = true;
    PlaySound(GC::SoundId::PlayfieldSlideIn);
    Fire(playMenuAnimator, GC::animReset);
    Fire(playMenuAnimator, GC::animOpen);
}

// Asks for no activation, so by itself it leaves the field shut to picks when the slide ends.
void GUIManager::SlideInPlayfield() {
    PlaySound(GC::SoundId::PlayfieldSlideIn);
    Fire(playMenuAnimator, GC::animOpen);
}

// Moves the field only. Whether it takes picks is set apart, through DeactivatePlayField.
void GUIManager::PlayfieldSlideOut() {
    Fire(playMenuAnimator, GC::animClose);
}

// The canvas and GameState.playFieldActive change together here and in DeactivatePlayField.
// PauseButton relies on that flag to know whether to open the field again on resume, so changing
// one without the other would break it.
void GUIManager::ActivatePlayField() {
    if (playFieldCanvasGrp) {
        playFieldCanvasGrp->interactable = true;
        playFieldCanvasGrp->blocksPointer = true;
    }
    GameState.playFieldActive = true;
    // The cursor's hover is looked at again, so a card already under the finger counts.
    RefreshCursorPosition();
}

// PauseButton must read playFieldActive before calling this, since the flag is false afterwards.
void GUIManager::DeactivatePlayField() {
    if (playFieldCanvasGrp) {
        playFieldCanvasGrp->interactable = false;
        playFieldCanvasGrp->blocksPointer = false;
    }
    GameState.playFieldActive = false;
}

void GUIManager::PlayersAtStartPositions() {
    // Until the intro is over the field does not slide in from here; the attract match is prepared
    // and the logos open instead.
    if (introFinished) {
        SlideInPlayfield();
        return;
    }
    PrepareDemoMode();
    Fire(introLogosAnimator, GC::animOpen);
}

void GUIManager::EnableDelayedPlacePlayerAtPosition() {
    // Remembered for the end of the fade: StartGameFinishedFader or RestartGameFinishedFader
    // clears the flag and slides the field in once.
    delayedPlacePlayers = true;
}

}  // namespace Varnholt
