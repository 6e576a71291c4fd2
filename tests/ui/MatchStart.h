#pragma once
// Starts a match on the menus form the way the menus will once the start-up chain slides the
// field in: rules, names, fighters, the level, the opening side, the HUD panels, first turn.
#include "core/GameState.h"
#include "match/GameManager.h"
#include "scene/Game.h"
#include "ui/GUIManager.h"

namespace Varnholt::Testing {

// Two AI sides, battle on the smallest field with 3 lives, the left side opening.
inline void StartAiBattle(Game& game) {
    GUIManager& gui = *game.Menus();
    GameManager& gm = game.Manager();
    GameState.gridSize = 0;
    GameState.gameMode = 1;
    GameState.relaxMode = false;
    GameState.twoPlayerMode = false;
    GameState.aiDifficulty = 2;
    GameState.startLives = 3;
    GameState.previewTime = 0;
    GameState.cardTheme = 1;
    GameState.leftPlayerType = GameConstants::PlayerType::ai;
    GameState.rightPlayerType = GameConstants::PlayerType::ai;
    gui.introFinished = true;
    gui.SetLeftPlayerName(GameState.leftPlayerType, false);
    gui.SetRightPlayerName(GameState.rightPlayerType, false);
    gm.PreparePlayers(false);
    gm.PrepareGame(false);
    GameState.SetMatchStarted();
    GameState.leftTurn = true;
    GameState.rightTurn = false;
    gm.SetTurnArrowParams(0.5f, 0, GameConstants::leftTurnArrowAngle);
    gui.ShowInGameTopHUD();
    gui.ShowInGameHUDMenu();
    gm.BeginGame();
}

}  // namespace Varnholt::Testing
