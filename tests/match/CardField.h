#pragma once
// A live scene with the real card template, play field, placeholder art and a LevelManager,
// as the game builds them, for the card and deal tests.
#include <memory>

#include "core/GameState.h"
#include "engine/Scene.h"
#include "match/LevelManager.h"
#include "match/PlayCard.h"
#include "scene/CardScene.h"
#include "scene/PlaceholderCardArt.h"

namespace Varnholt::Testing {

struct CardField {
    PlaceholderCardArt art;
    std::unique_ptr<Engine::Node> cardTemplate = CardScene::BuildTemplate(art);
    Engine::Scene scene;
    Engine::Node* field = nullptr;
    LevelManager* level = nullptr;

    CardField() {
        field = &CardScene::BuildPlayField(scene.Root());
        level = &scene.Root().AddChild("LevelManager").AddComponent<LevelManager>();
        CardScene::Wire(*level, *field, *cardTemplate, art);
        scene.Start();
    }

    // A new match's deal, as the match set-up does it.
    void Deal(int gridSize, int gameMode = 0, int theme = 1, int difficulty = 2) {
        GameState.gridSize = gridSize;
        GameState.gameMode = gameMode;
        GameState.cardTheme = theme;
        GameState.aiDifficulty = difficulty;
        level->DeactivatePooledObjects();
        level->PreparePlayfield(false);
    }

    static PlayCard& Card(Engine::Node* n) { return *n->GetComponent<PlayCard>(); }
    PlayCard& CardById(int id) { return Card(level->cardObjects[static_cast<std::size_t>(id)]); }

    // Theme and index of a dealt picture; theme 0 when it is not one of the art's pictures.
    std::pair<int, int> Identify(const Engine::Sprite* s) const {
        for (int t = 1; t <= 8; ++t) {
            auto pics = art.ThemePictures(t);
            for (std::size_t i = 0; i < pics.size(); ++i)
                if (pics[i] == s) return {t, static_cast<int>(i)};
        }
        return {0, -1};
    }

    int ActiveCards() const {
        int n = 0;
        for (std::size_t i = 0; i < field->ChildCount(); ++i) n += field->Child(i).ActiveSelf();
        return n;
    }
};

}  // namespace Varnholt::Testing
