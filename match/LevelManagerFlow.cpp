// The match flow of LevelManager: the turn machine with its timers, the AI's turns, the
// battle rounds, the decision and the attract-mode loop. The play field lives in
// LevelManager.cpp.
#include <algorithm>

#include "audio/AudioManager.h"
#include "core/GameState.h"
#include "core/IGUIManager.h"
#include "engine/Animator.h"
#include "engine/Trace.h"
#include "match/BattleRound.h"
#include "match/FunniesManager.h"
#include "match/GameManager.h"
#include "match/LevelManager.h"
#include "match/ParalaxManager.h"
#include "match/PlayCard.h"
#include "match/PlayersManager.h"

namespace Varnholt {

using PlayerType = GameConstants::PlayerType;
using SoundId = GameConstants::SoundId;

// ---- Helpers ----

bool LevelManager::Running() const {
    return GameState.matchRunning || GameState.demoRunning;
}

// With leftTurn false the right side's type is read, so this gives the right side's answer even
// when neither side is on turn.
bool LevelManager::SideOnTurnIsAI() const {
    return (GameState.leftTurn ? GameState.leftPlayerType : GameState.rightPlayerType) == PlayerType::ai;
}

// Relax mode keeps the turn with the one player of a classic single-player match.
bool LevelManager::RelaxHolds() const {
    return GameState.relaxMode && GameState.gameMode == 0 && !GameState.twoPlayerMode;
}

// Gives nullptr for an id out of range or an emptied slot, so callers can pass firstCard or
// secondCard straight in and only test the result.
PlayCard* LevelManager::Card(int id) const {
    if (id < 0 || id >= static_cast<int>(cardObjects.size()) || !cardObjects[id]) return nullptr;
    return cardObjects[id]->GetComponent<PlayCard>();
}

void LevelManager::Sound(SoundId id) const {
    if (AudioManager* audio = AudioManager::Instance()) audio->PlaySound(id);
}

// The finish screen of a decided real match, through the façade.
void LevelManager::FinishMatch() {
    if (gameManager) gameManager->FinishGame();
}

// Every turn and every further pick after a found pair opens through here. An AI side gets its
// think timer, whose expiry calls AIPickCard; a human side gets the play field enabled and picks
// through SelectPlayCard. Both need pickOpen, which the second card of a pair closes again.
void LevelManager::StartSideOnTurn() {
    pickOpen = true;
    if (SideOnTurnIsAI())
        aiThinkTimer.Start();
    else if (guiManager)
        guiManager->ActivatePlayField();
}

// ---- Commands ----

void LevelManager::PrepareLevel(bool /*demo*/) {
    // The reset comes first because it puts the pooled objects away and clears matchRunning.
    // Unless the attract mode is on, UpdateMe then steps no timer until matchRunning is set again.
    ResetMatchState();
    if (funniesManager) funniesManager->RestartFunnies();
    if (guiManager) guiManager->ResetInGameHUD();
    PreparePlayfield(false);
}

void LevelManager::PreparePlayers(bool demo) {
    if (playersManager) playersManager->PreparePlayers(demo);
}

// Starts the opening turn. In round 1 the arrow swings while turnStartTimer counts down to
// StartTurn; in later rounds only the timer runs.
void LevelManager::BeginGame() {
    if (GameState.roundNumber == 1) {
        if (GameState.demoRunning) {
            // demoStarter flips on each attract match, so the sides take turns at starting: 1
            // gives the right side the first turn and stores 2, 2 gives it to the left and stores
            // 1. Any other value keeps the turn as it stands.
            if (GameState.demoStarter == 1) {
                GameState.leftTurn = false;
                GameState.rightTurn = true;
                GameState.demoStarter = 2;
                SetTurnArrowParams(0.5f, 360, GameConstants::rightTurnArrowAngle);
            } else if (GameState.demoStarter == 2) {
                GameState.leftTurn = true;
                GameState.rightTurn = false;
                GameState.demoStarter = 1;
                SetTurnArrowParams(0.5f, 0, GameConstants::leftTurnArrowAngle);
            }
        }
        arrowTimer.Start();
    }
    turnStartTimer.Start();
}

// Shows all cards for the chosen time before play. The setting is an index into the table, so a
// previewTime of 3 gives 5 s; a value outside 0..4 keeps the timer's present duration. No pick is
// opened here: that waits until the preview and then turnStartTimer have run out.
void LevelManager::BeginGameWithPreview() {
    static constexpr float kPreviewSeconds[] = {0, 1, 3, 5, 10};
    const int p = GameState.previewTime;
    if (p >= 0 && p <= 4) previewTimer.duration = kPreviewSeconds[p];
    previewTimer.Start();
    for (Engine::Node* card : cardObjects)
        if (auto* c = card ? card->GetComponent<PlayCard>() : nullptr) c->TurnCardInsidePreview();
    Sound(SoundId::CardTurnInAll);
}

// Runs when previewTimer expires: the AI is given what the preview lets it remember, the cards
// turn back and the normal start follows.
void LevelManager::EndPreviewTimeAtStart() {
    SeedAIMemoryFromPreview();
    for (Engine::Node* card : cardObjects)
        if (auto* c = card ? card->GetComponent<PlayCard>() : nullptr) c->TurnCardBacksidePreview();
    Sound(SoundId::CardTurnBackAll);
    BeginGame();
}

void LevelManager::SeedAIMemoryFromPreview() {
    AIOpponent::SeedFromPreview(aiMemory, cardPairIds, GameState.aiDifficulty, GameState.previewTime);
}

// Sets durations only. A timer already counting keeps its remaining time and takes the new
// duration at its next Start or Stop. Speed 2, for example, gives the AI 0.8 s to think and shows
// a found pair for 1.8 s.
void LevelManager::SetGameSpeed(int speed) {
    const GameSpeedDurations d = GameSpeedRow(speed);
    turnStartTimer.duration = d.turnStart;
    aiThinkTimer.duration = d.aiThink;
    matchTimer.duration = d.match;
    missTimer.duration = d.miss;
    fightTimer.duration = d.fight;
}

// Prepares a swing without starting it. The first argument has no effect: the swing lasts as long
// as arrowTimer.duration says. The direction follows from the two angles, and the first click lies
// one click step past the start, since no click belongs to the start angle itself.
void LevelManager::SetTurnArrowParams(float /*ignored*/, float from, float to) {
    arrowTargetAngle = to;
    arrowStartAngle = from;
    arrowIncreasing = from < to;
    arrowNextClickAngle = arrowIncreasing ? from + static_cast<float>(arrowClickStep)
                                          : from - static_cast<float>(arrowClickStep);
}

// Freezes what moves by itself: the card animators, the fighters of a battle and the funnies. The
// match timers are not touched here; UpdateMe holds them while GameState.paused is set.
void LevelManager::PauseLevel() {
    pools.ForEach([](Engine::Node& n) {
        if (auto* a = n.GetComponent<Engine::Animator>()) a->speed = 0;
    });
    if (GameState.gameMode == 1 && playersManager) playersManager->PausePlayers();
    if (funniesManager) funniesManager->PauseFunnies();
}

// Puts every pooled animator at speed 1, whatever speed it had before the pause.
void LevelManager::ResumeLevel() {
    pools.ForEach([](Engine::Node& n) {
        if (auto* a = n.GetComponent<Engine::Animator>()) a->speed = 1;
    });
    if (GameState.gameMode == 1 && playersManager) playersManager->ResumePlayers();
    if (funniesManager) funniesManager->ResumeFunnies();
}

void LevelManager::ChangeBG(int battlegroundChoice) {
    if (paralaxManager) paralaxManager->ChangeBG(battlegroundChoice);
}
void LevelManager::ShakeBGs() {
    if (paralaxManager) paralaxManager->ShakeBG();
}
void LevelManager::StartFunny() {
    if (funniesManager) funniesManager->StartFunnies();
}
void LevelManager::QuitFunny() {
    if (funniesManager) funniesManager->QuitFunnies();
}
std::string LevelManager::GetLeftPlayerName() const {
    return playersManager ? playersManager->GetLeftPlayerName() : std::string();
}
std::string LevelManager::GetRightPlayerName() const {
    return playersManager ? playersManager->GetRightPlayerName() : std::string();
}

// ---- Per-frame step ----

void LevelManager::UpdateMe() {
    if (Running() && !GameState.paused) {
        const float dt = GameState.frameTime;
        // The order of these steps decides when a timer started by another's expiry begins to
        // count. One that stands further down loses its first frame at once: TransferLives starts
        // missTimer, which steps in this same frame. One further up waits for the next frame, as
        // aiThinkTimer does when EndOfPairShown starts it.
        if (fightTimer.Step(dt)) TransferLives();
        if (demoRestartTimer.Step(dt)) RestartDemo();
        if (previewTimer.Step(dt)) EndPreviewTimeAtStart();
        if (turnStartTimer.Step(dt)) StartTurn();
        if (aiThinkTimer.Step(dt)) AIPickCard();
        if (missTimer.Step(dt)) EndOfMiss();
        StepArrow(dt);
        if (matchTimer.Step(dt)) EndOfPairShown();
        clock.StepThinkTime(dt);
        // StepClock stands first in the condition so that the clock advances even without a GUI.
        if (clock.StepClock(dt, GameState.matchOver) && guiManager) {
            const MatchClock::Reading r = clock.HudReading();
            guiManager->UpdateGameTimer(r.hours, r.minutes, r.seconds);
        }
    }
    // Both check the pause themselves.
    if (funniesManager) funniesManager->UpdateMe();
    if (playersManager) playersManager->UpdateMe();
}

// The swing runs every frame while its timer is active; the wheel clicks every 15 degrees.
void LevelManager::StepArrow(float dt) {
    if (!arrowTimer.active) return;
    arrowTimer.remaining -= dt;
    // The fraction of the swing already done, from 0 to 1: with a quarter of the duration left, t
    // is 0.75. A duration of 0 goes straight to the target instead of dividing by zero, and the
    // clamp keeps the last frame from overshooting.
    float t = arrowTimer.duration > 0 ? 1.0f - arrowTimer.remaining / arrowTimer.duration : 1.0f;
    t = std::clamp(t, 0.0f, 1.0f);
    const float angle = arrowStartAngle + (arrowTargetAngle - arrowStartAngle) * t;
    if (guiManager) guiManager->ChangeArrowAngle(angle);
    const float step = static_cast<float>(arrowClickStep);
    // At most one click sounds per frame. If the arrow crosses several click angles in one frame,
    // the next mark moves on by one step only and the others follow in later frames while the
    // swing lasts.
    if (arrowIncreasing && angle > arrowNextClickAngle) {
        arrowNextClickAngle += step;
        Sound(SoundId::WheelClick);
    } else if (!arrowIncreasing && angle < arrowNextClickAngle) {
        arrowNextClickAngle -= step;
        Sound(SoundId::WheelClick);
    }
    if (arrowTimer.remaining <= 0) {
        arrowTimer.Stop();
        // Only the opening swing, before any move, lights the marker here. After a miss
        // FinishedTurnBacksideAnim does it together with the change of turn.
        if (GameState.movesCount == 0 && guiManager) {
            if (GameState.leftTurn)
                guiManager->EnableLeftPlayerMarker();
            else if (GameState.rightTurn)
                guiManager->EnableRightPlayerMarker();
        }
    }
}

// ---- Turns and picks ----

void LevelManager::StartTurn() {
    clock.clockRunning = true;
    if (GameState.leftTurn) {
        clock.leftThinking = true;
        clock.rightThinking = false;
    } else if (GameState.rightTurn) {
        clock.rightThinking = true;
        clock.leftThinking = false;
    } else {
        return;
    }
    StartSideOnTurn();
}

// Serves both picks of a turn; awaitingFirstCard tells the chooser which one is due. The choice
// goes through SelectPlayCard like a human's, under the same checks, and a negative id means no
// pick is made.
void LevelManager::AIPickCard() {
    const int id =
        ai.ChooseCard({cardPairIds, cardIsAttack, aiMemory, faceDownCards, GameState.awaitingFirstCard,
                       firstCard, staleTurns, GameState.aiDifficulty, GameState.gameMode});
    if (id >= 0) SelectPlayCard(id);
}

// Takes one picked card from either kind of player. The first card is only noted and leaves
// faceDownCards; the second settles the pair at once in scores, AI memory and flags. What the
// player sees of it waits for FinishedTurnInsideAnim, which reads pairMatched, fightPending and
// missPending when the cards have turned.
void LevelManager::SelectPlayCard(int id) {
    // A pick outside an open pick (a preview, a pair or a miss on show, a decided match) or
    // of a card that is not face down would corrupt the field.
    if (!pickOpen) return;
    const auto it = std::find(faceDownCards.begin(), faceDownCards.end(), id);
    if (it == faceDownCards.end()) return;
    PlayCard* card = Card(id);
    const bool left = GameState.leftTurn;

    if (GameState.awaitingFirstCard) {
        if (guiManager) guiManager->SetTopHUDActive(left);
        firstCard = id;
        if (card) {
            card->DeactivateCard();
            card->TurnCardInside();
        }
        Sound(SoundId::CardTurnIn);
        // With the first card out of the list, picking it again as the second fails the search
        // above, so a card can't be paired with itself. A miss puts it back.
        faceDownCards.erase(it);
        // Human picks are remembered as well as the AI's own, so the AI learns from every card
        // that is shown.
        aiMemory[id] = cardPairIds[id];
        GameState.awaitingFirstCard = false;
        // The AI must not choose its second card while the first is still turning: this flag makes
        // FinishedTurnInsideAnim start the think timer again.
        if (SideOnTurnIsAI()) aiContinue = true;
        return;
    }

    secondCard = id;
    // Closed before anything else happens, so no third card can be taken while this pair is
    // turning or on show. StartSideOnTurn opens it again.
    pickOpen = false;
    if (card) {
        card->DeactivateCard();
        card->TurnCardInside();
    }
    Sound(SoundId::CardTurnIn);
    if (guiManager) guiManager->DeactivatePlayField();

    if (cardPairIds[firstCard] == cardPairIds[secondCard]) {
        const bool attack = cardIsAttack[firstCard];
        // Clears both sides, since these flags tell FinishedTurnInsideAnim what the latest pair
        // gave and to whom.
        leftGotAttack = leftGotDefend = rightGotAttack = rightGotDefend = false;
        if (attack) {
            (left ? MatchScore.leftAttack : MatchScore.rightAttack) += 1;
            (left ? leftGotAttack : rightGotAttack) = true;
            (left ? GameState.leftAttackPairs : GameState.rightAttackPairs) += 1;
        } else {
            (left ? MatchScore.leftDefend : MatchScore.rightDefend) += 1;
            (left ? leftGotDefend : rightGotDefend) = true;
            (left ? GameState.leftDefendPairs : GameState.rightDefendPairs) += 1;
        }
        (left ? MatchScore.leftCards : MatchScore.rightCards) += 1;
        (left ? GameState.leftPairsFound : GameState.rightPairsFound) += 1;
        faceDownCards.erase(it);
        // -1 wipes the two cards from the AI's memory, as they are no longer in the list to be
        // picked.
        aiMemory[firstCard] = -1;
        aiMemory[secondCard] = -1;
        pairMatched = true;
        lastFaceDownCount = static_cast<int>(faceDownCards.size());
        staleTurns = 0;
    } else {
        // The second card was never taken out of the list, so only the first has to go back.
        faceDownCards.push_back(firstCard);
        aiMemory[secondCard] = cardPairIds[secondCard];
        aiContinue = false;
        const int faceDown = static_cast<int>(faceDownCards.size());
        // Counts misses in a row that left the number of face-down cards unchanged. After a pair
        // leaves 14 cards the count is 0; the next two misses, each ending with 14 again, make it
        // 1 and then 2. AIPickCard hands it to the chooser.
        if (lastFaceDownCount == faceDown) {
            staleTurns += 1;
        } else {
            lastFaceDownCount = faceDown;
            staleTurns = 1;
        }
        if (left) {
            leftMissed = true;
            GameState.leftMisses += 1;
            clock.leftThinking = false;
        } else {
            rightMissed = true;
            GameState.rightMisses += 1;
            clock.rightThinking = false;
        }
        // A found pair keeps the turn and a miss passes it, so both flags are set once each side
        // has had its go. The round closes on that second miss.
        if (leftMissed && rightMissed) {
            leftMissed = rightMissed = false;
            RoundEnd();
        }
        // Must follow RoundEnd. In a battle that call sets fightPending, and the fight then comes
        // before the cards turn back; in classic mode it leaves the flag alone and the miss takes
        // its normal course.
        if (!fightPending && !fightEndsMatch) missPending = true;
    }

    if (!GameState.twoPlayerMode) ai.Forget(aiMemory, GameState.aiDifficulty);
    GameState.awaitingFirstCard = true;
    // Counts pairs of picks, not single cards.
    GameState.movesCount += 1;
}

// ---- Card animation events ----

void LevelManager::FinishedTurnInsideAnim() {
    Engine::Trace::Record("call", "LevelManager", "FinishedTurnInsideAnim");
    if (!Running()) return;
    const int n = insideAnimEvents;
    insideAnimEvents += 1;
    const bool left = GameState.leftTurn;

    if (aiContinue) {
        aiContinue = false;
        aiThinkTimer.Start();
    } else if (pairMatched) {
        if (n == 1) {
            matchTimer.Start();
            pairMatched = false;
            if (guiManager) {
                // The first argument of the flash calls is true for the right side, hence !left.
                guiManager->FlashCardsNumber(!left, 1);
                if (left)
                    guiManager->InsertLeftCards(MatchScore.leftCards);
                else
                    guiManager->InsertRightCards(MatchScore.rightCards);
            }
            Sound(SoundId::PlayerMatchedPick);
            if (GameState.gameMode == 1 && guiManager) {
                if (left) {
                    guiManager->InsertLeftAttack(MatchScore.leftAttack);
                    guiManager->InsertLeftDefend(MatchScore.leftDefend);
                } else {
                    guiManager->InsertRightAttack(MatchScore.rightAttack);
                    guiManager->InsertRightDefend(MatchScore.rightDefend);
                }
            }
            if (GameState.gameMode == 1) {
                if (left ? leftGotAttack : rightGotAttack) {
                    if (guiManager) guiManager->FlashAttackNumber(!left, 1);
                    if (playersManager)
                        left ? playersManager->LeftPlayerPrepareAttack()
                             : playersManager->RightPlayerPrepareAttack();
                } else if (left ? leftGotDefend : rightGotDefend) {
                    if (guiManager) guiManager->FlashDefendNumber(!left, 1);
                    if (playersManager)
                        left ? playersManager->LeftPlayerPrepareDefend()
                             : playersManager->RightPlayerPrepareDefend();
                }
            }
        }
    } else if (fightPending) {
        if (n == 1) Fight();
    } else if (missPending && n == 1) {
        missTimer.Start();
        missPending = false;
        Sound(SoundId::PlayerMissedPick);
    }
    if (insideAnimEvents >= 2) insideAnimEvents = 0;
}

// Called as each card of a missed pair finishes turning back, and acts on the second event. It
// passes the turn, makes the two cards selectable again and opens the next pick.
void LevelManager::FinishedTurnBacksideAnim() {
    // A stray event with neither a match nor the attract mode running would hand the turn
    // over and reopen a pick on a field nobody plays.
    Engine::Trace::Record("call", "LevelManager", "FinishedTurnBacksideAnim");
    if (!Running()) return;
    backsideAnimEvents += 1;
    if (backsideAnimEvents < 2) return;
    backsideAnimEvents = 0;
    // The turn passes when the cards are back, even if the arrow is still swinging; the swing ends
    // there.
    arrowTimer.Stop();
    if (!RelaxHolds()) {
        if (GameState.leftTurn) {
            GameState.leftTurn = false;
            GameState.rightTurn = true;
            if (guiManager) guiManager->EnableRightPlayerMarker();
        } else {
            GameState.leftTurn = true;
            GameState.rightTurn = false;
            if (guiManager) guiManager->EnableLeftPlayerMarker();
        }
    }
    clock.leftThinking = GameState.leftTurn;
    clock.rightThinking = !GameState.leftTurn;
    if (PlayCard* c = Card(firstCard)) c->ActivateCard();
    if (PlayCard* c = Card(secondCard)) c->ActivateCard();
    if (GameState.matchOver) return;
    StartSideOnTurn();
    // Two passes make a round. Passes also count when relax mode leaves the turn with the same
    // player, so there two misses make a round.
    turnPasses += 1;
    if (turnPasses > 1) {
        turnPasses = 0;
        GameState.roundNumber += 1;
    }
    if (guiManager) guiManager->InsertTotalRounds(GameState.roundNumber);
}

// ---- Timer expiries ----

void LevelManager::EndOfMiss() {
    if (GameState.leftTurn) {
        arrowStartAngle = GameConstants::leftTurnArrowAngle;
        arrowTargetAngle = GameConstants::rightTurnArrowAngle;
        arrowIncreasing = true;
        arrowNextClickAngle = GameConstants::leftTurnArrowAngle + static_cast<float>(arrowClickStep);
    } else {
        arrowStartAngle = GameConstants::rightTurnArrowAngle;
        arrowTargetAngle = GameConstants::leftTurnArrowAngle;
        arrowIncreasing = false;
        arrowNextClickAngle = GameConstants::rightTurnArrowAngle - static_cast<float>(arrowClickStep);
    }
    if (!RelaxHolds()) arrowTimer.Start();
    Sound(SoundId::CardTurnBack);
    if (PlayCard* c = Card(firstCard)) c->TurnCardBackside();
    if (PlayCard* c = Card(secondCard)) c->TurnCardBackside();
}

// Ends the display of a found pair. While cards remain, the same side picks again. An empty field
// is decided in classic mode, but in a battle, or after a classic tie, it is dealt anew and the
// match goes on.
void LevelManager::EndOfPairShown() {
    if (PlayCard* c = Card(firstCard)) c->DisableAndDeactivateCard();
    if (PlayCard* c = Card(secondCard)) c->DisableAndDeactivateCard();
    cardsLeft -= 2;
    const bool empty = cardsLeft <= 0;
    if (empty) {
        for (Engine::Node* card : cardObjects)
            if (card) card->SetActive(false);
        if (GameState.gameMode == 0) DecideClassic();
    }
    // Has to come after DecideClassic, which sets matchOver when there is a winner; otherwise a
    // new field would be dealt into a finished match.
    if (GameState.matchOver) return;
    if (empty) {
        DeactivatePooledObjects();
        if (guiManager) guiManager->PlayfieldSlideIn(!GameState.demoRunning);
        clock.leftThinking = clock.rightThinking = false;
        DealCards(false);
    } else {
        StartSideOnTurn();
    }
}

void LevelManager::RestartDemo() {
    // A lost battle can leave a fighter down, so the fighters are stood up before the next attract
    // match.
    if (GameState.gameMode == 1 && playersManager) playersManager->StandUpPlayers();
    ResetMatchState();
    DealCards(false);
    if (guiManager) guiManager->PlayfieldSlideIn(false);
}

// ---- Battle rounds and the decision ----

void LevelManager::RoundEnd() {
    // The struct needs the namespace in front, because inside the class the plain name finds this
    // method.
    const Varnholt::RoundEnd r = ComputeRoundEnd(MatchScore);
    leftLivesAfterFight = r.leftLivesAfterFight;
    rightLivesAfterFight = r.rightLivesAfterFight;
    if (GameState.gameMode != 1) return;
    leftLivesDelta = r.leftLivesDelta;
    rightLivesDelta = r.rightLivesDelta;
    fightPending = true;
    if (r.endsMatch) {
        if (guiManager) guiManager->DeactivatePlayField();
        // The match counts as decided before the fight is seen. fightEndsMatch carries that on to
        // TransferLives, which names the winner after the fight.
        GameState.matchOver = true;
        clock.leftThinking = clock.rightThinking = false;
        matchTimer.Stop();
        fightEndsMatch = true;
    }
}

void LevelManager::Fight() {
    // Start comes before the plan's length is written to remaining below, as it would set the time
    // back to the full duration.
    fightTimer.Start();
    fightPending = false;
    // The plan reads the score as it was before the fight, so the new lives and the cleared attack
    // and defend points are written only afterwards.
    const FightPlan plan = PlanFight(MatchScore, leftLivesAfterFight, rightLivesAfterFight,
                                     fightTimer.duration, aiThinkTimer.duration);
    if (playersManager) {
        PlayersManager& p = *playersManager;
        switch (plan.left.action) {
            case FighterAction::TakeDamage:
                p.LeftPlayerTakeDamage();
                break;
            case FighterAction::Attack:
                p.LeftPlayerAttack();
                break;
            case FighterAction::Idle:
                p.LeftPlayerIdle();
                break;
            case FighterAction::Defend:
                p.LeftPlayerDefend();
                break;
        }
        switch (plan.right.action) {
            case FighterAction::TakeDamage:
                p.RightPlayerTakeDamage();
                break;
            case FighterAction::Attack:
                p.RightPlayerAttack();
                break;
            case FighterAction::Idle:
                p.RightPlayerIdle();
                break;
            case FighterAction::Defend:
                p.RightPlayerDefend();
                break;
        }
    }
    fightTimer.remaining = plan.length;
    MatchScore.leftLives = leftLivesAfterFight;
    MatchScore.rightLives = rightLivesAfterFight;
    MatchScore.leftAttack = MatchScore.rightAttack = 0;
    MatchScore.leftDefend = MatchScore.rightDefend = 0;
    Sound(SoundId::PlayerMissedPick);
}

// Runs when the fight time is over and brings the HUD up to the new score. If the match goes on,
// missTimer leads to EndOfMiss, which turns back the cards still lying open since the miss; if
// not, the winner is settled here.
void LevelManager::TransferLives() {
    if (guiManager) {
        guiManager->InsertRightLives(MatchScore.rightLives);
        guiManager->InsertLeftLives(MatchScore.leftLives);
        guiManager->FlashLivesNumber(false, leftLivesDelta);
        guiManager->FlashLivesNumber(true, rightLivesDelta);
        guiManager->InsertRightAttack(0);
        guiManager->InsertLeftAttack(0);
        guiManager->InsertRightDefend(0);
        guiManager->InsertLeftDefend(0);
        guiManager->ResetTopHUDBG();
    }
    if (playersManager) playersManager->ResetShieldedAndAttackReadyState();
    if (!fightEndsMatch) {
        missTimer.Start();
        return;
    }
    clock.clockRunning = false;
    fightEndsMatch = false;
    PlayersManager* p = playersManager;
    switch (DecideBattle(MatchScore.leftLives, MatchScore.rightLives)) {
        case BattleOutcome::RightWins:
            if (p) {
                p->LeftPlayerDefeat();
                p->RightPlayerWin();
            }
            GameState.leftWon = false;
            GameState.rightWon = true;
            break;
        case BattleOutcome::LeftWins:
            if (p) {
                p->LeftPlayerWin();
                p->RightPlayerDefeat();
            }
            GameState.leftWon = true;
            GameState.rightWon = false;
            break;
        case BattleOutcome::BothLose:
            if (p) {
                p->LeftPlayerDefeat();
                p->RightPlayerDefeat();
            }
            GameState.leftWon = GameState.rightWon = false;
            break;
        case BattleOutcome::None:
            break;
    }
    if (GameState.matchRunning) {
        FinishMatch();
    } else if (GameState.demoRunning) {
        // The fighters' fall plays out before the next attract match: 4 s more.
        demoRestartTimer.Start();
        // Written after Start, which sets remaining to the plain duration.
        demoRestartTimer.remaining = demoRestartTimer.duration + 4;
    }
    if (guiManager) guiManager->PlayfieldSlideOut();
}

// Called when a classic field is empty; the side with more cards wins. It sets only the winner's
// flag and relies on ResetMatchState having cleared both.
void LevelManager::DecideClassic() {
    const ClassicOutcome outcome = Varnholt::DecideClassic(MatchScore.leftCards, MatchScore.rightCards);
    if (outcome == ClassicOutcome::Tie) return;  // the field is dealt again
    (outcome == ClassicOutcome::LeftWins ? GameState.leftWon : GameState.rightWon) = true;
    if (guiManager) guiManager->PlayfieldSlideOut();
    GameState.matchOver = true;
    clock.leftThinking = clock.rightThinking = false;
    if (GameState.matchRunning) {
        clock.clockRunning = false;
        FinishMatch();
    } else if (GameState.demoRunning) {
        demoRestartTimer.Start();
    }
}

// ---- Reset ----

void LevelManager::ResetMatchState() {
    DeactivatePooledObjects();
    MatchScore.leftLives = MatchScore.rightLives = GameState.startLives;
    MatchScore.leftAttack = MatchScore.rightAttack = 0;
    MatchScore.leftDefend = MatchScore.rightDefend = 0;
    MatchScore.leftCards = MatchScore.rightCards = 0;

    GameState.matchRunning = false;
    GameState.matchOver = false;
    GameState.movesCount = 0;
    GameState.roundNumber = 1;
    GameState.leftPairsFound = GameState.leftAttackPairs = GameState.leftDefendPairs = GameState.leftMisses =
        0;
    GameState.rightPairsFound = GameState.rightAttackPairs = GameState.rightDefendPairs =
        GameState.rightMisses = 0;
    GameState.leftWon = GameState.rightWon = false;
    GameState.leftTurn = true;
    GameState.rightTurn = false;
    GameState.awaitingFirstCard = true;
    if (AudioManager* audio = AudioManager::Instance()) audio->PrepareSounds();

    aiContinue = pairMatched = missPending = false;
    leftMissed = rightMissed = false;
    fightPending = fightEndsMatch = false;
    insideAnimEvents = backsideAnimEvents = turnPasses = 0;
    cardsLeft = 0;
    pickOpen = false;
    clock.Reset();
    // A timer left running could fire into the next match, such as a missTimer turning cards of
    // the new field. Stop also puts each remaining time back to its duration.
    for (MatchTimer* t : {&turnStartTimer, &aiThinkTimer, &matchTimer, &missTimer, &fightTimer, &previewTimer,
                          &arrowTimer, &demoRestartTimer})
        t->Stop();

    if (guiManager) {
        guiManager->InsertLeftLives(MatchScore.leftLives);
        guiManager->InsertRightLives(MatchScore.rightLives);
        guiManager->InsertLeftAttack(0);
        guiManager->InsertRightAttack(0);
        guiManager->InsertLeftDefend(0);
        guiManager->InsertRightDefend(0);
        guiManager->InsertLeftCards(0);
        guiManager->InsertRightCards(0);
        guiManager->InsertTotalRounds(1);
        guiManager->UpdateGameTimer(0, 0, 0);
        guiManager->DisableBothPlayerMarkers();
    }
}

}  // namespace Varnholt
