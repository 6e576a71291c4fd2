#pragma once
// A bare match for the turn machine's tests: a LevelManager with a card template whose
// animator turns a card in 0.3 s and raises the two turn events, the façade, the recording
// HUD and online service; a frame is the scene's frame: the façade's per-frame step (menus,
// then the level), then the animations, as in the game.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/GameState.h"
#include "engine/Animator.h"
#include "engine/Scene.h"
#include "match/GameManager.h"
#include "match/LevelManager.h"
#include "match/PlayCard.h"
#include "scene/Game.h"
#include "scene/RecordingGUIManager.h"
#include "services/AchievementsManager.h"
#include "services/RecordingGPGSManager.h"

namespace Varnholt::testing_match {

inline Engine::ControllerPtr CardController() {
    using namespace Engine;
    auto c = std::make_shared<AnimatorController>();
    const float len = 0.3f;
    auto turnIn = ClipBuilder("TurnInside", len).Event(len, "FinishedTurnInsideAnim").Build();
    auto turnBack = ClipBuilder("TurnBackside", len).Event(len, "FinishedTurnBacksideAnim").Build();
    auto preview = ClipBuilder("Preview", len).Build();
    c->states = {{"FaceDown", nullptr},
                 {"TurnInside", turnIn},
                 {"FaceUp", nullptr},
                 {"TurnBackside", turnBack},
                 {"TurnCardInsidePreview", preview},
                 {"TurnCardBacksidePreview", preview}};
    c->params = {{"TurnInside"}, {"TurnBackside"}};
    c->transitions = {{0, 1, "TurnInside", {}, false},
                      {1, 2, "", {}, true},
                      {2, 3, "TurnBackside", {}, false},
                      {3, 0, "", {}, true},
                      {4, 2, "", {}, true},
                      {5, 0, "", {}, true}};
    c->Validate("test card");
    return c;
}

// One bare match; a test may build two to compare runs.
class MiniMatch {
public:
    using PlayerType = GameConstants::PlayerType;
    MiniMatch() {
        GameState.frameTime = GameConstants::frameStep;
        GameState.aiDifficulty = 2;  // every picture allowed
        GameState.cardTheme = 1;
        picture.name = "picture";
        auto& achievements = scene.Root().AddChild("Achievements").AddComponent<AchievementsManager>();
        auto& manager = scene.Root().AddChild("GameManager").AddComponent<GameManager>();
        Engine::Node& levelNode = scene.Root().AddChild("Level");
        level = &levelNode.AddComponent<LevelManager>();
        achievements.Connect(gpgs);
        manager.Connect(gui, *level, achievements, gpgs);
        level->gameManager = &manager;
        field = &scene.Root().AddChild("Field");
        templ = std::make_unique<Engine::Node>("PlayCard");
        auto& card = templ->AddComponent<PlayCard>();
        auto& anim = templ->AddComponent<Engine::Animator>(CardController());
        card.myAnimator = &anim;
        card.wrapCard = &templ->AddChild("wrap");
        templ->SetActive(false);
        level->playCardParent = field;
        level->playCardPrefab = templ.get();
        level->playCardsWeapons.assign(110, &picture);
        level->guiManager = &gui;
        scene.Start();
        level->SetGameSpeed(0);
    }

    // Rules of the next match and its deal; both sides human unless told.
    void Prepare(int gridSize, int mode, bool demo = false, PlayerType left = PlayerType::human,
                 PlayerType right = PlayerType::human) {
        GameState.gridSize = gridSize;
        GameState.gameMode = mode;
        GameState.leftPlayerType = left;
        GameState.rightPlayerType = right;
        level->PrepareLevel(demo);
        if (demo)
            GameState.demoRunning = true;
        else
            GameState.SetMatchStarted();
    }

    void Frame() {
        // The menus' part: when a new field has slid in, play goes on (with its preview).
        if (actAsMenus && gui.log.Count("PlayfieldSlideIn") > slideInsSeen) {
            slideInsSeen = gui.log.Count("PlayfieldSlideIn");
            if (GameState.previewTime > 0)
                level->ContinueGameWithPreview();
            else
                level->ContinueGame();
        }
        scene.RunFrame(GameConstants::frameStep, GameConstants::frameStep);
        ++frames;
    }
    // Frames until the condition holds; false after the watchdog.
    bool RunUntil(const std::function<bool()>& done, int watchdog = 3000) {
        for (int i = 0; i < watchdog; ++i) {
            if (done()) return true;
            Frame();
        }
        return done();
    }
    // Until a pick may start, the match is decided or an emptied field waits for the menus.
    bool WaitForPick() {
        const int slideIns = gui.log.Count("PlayfieldSlideIn");
        return RunUntil([&] {
            return level->PickOpen() || GameState.matchOver || gui.log.Count("PlayfieldSlideIn") > slideIns;
        });
    }
    // A human pick of two cards, played until the next pick may start.
    bool Pick(int a, int b) {
        if (!WaitForPick()) return false;
        level->SelectPlayCard(a);
        level->SelectPlayCard(b);
        Frame();
        return WaitForPick();
    }

    // Every timer, the clock and the pick counters, for comparing states.
    std::string Snapshot() const {
        std::string out;
        for (const MatchTimer* t :
             {&level->turnStartTimer, &level->aiThinkTimer, &level->matchTimer, &level->missTimer,
              &level->fightTimer, &level->previewTimer, &level->arrowTimer, &level->demoRestartTimer,
              &level->clock.clockRefreshTimer})
            out += std::to_string(t->active) + ":" + std::to_string(t->remaining) + " ";
        const MatchClock& c = level->clock;
        out += std::to_string(c.clockSeconds) + " " + std::to_string(c.clockMinutes) + " " +
               std::to_string(c.leftThinkTime) + " " + std::to_string(c.rightThinkTime) + " " +
               std::to_string(level->insideAnimEvents) + std::to_string(level->backsideAnimEvents) + " " +
               std::to_string(GameState.movesCount);
        return out;
    }

    Engine::Scene scene;
    RecordingGUIManager gui;
    RecordingGPGSManager gpgs;
    LevelManager* level = nullptr;
    Engine::Node* field = nullptr;
    std::unique_ptr<Engine::Node> templ;
    Engine::Sprite picture;
    long frames = 0;
    bool actAsMenus = false;
    int slideInsSeen = 0;
};

class MatchFixture : public ::testing::Test, public MiniMatch {};

}  // namespace Varnholt::testing_match
