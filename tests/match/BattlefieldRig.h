#pragma once
// The battleground, the critters and the fighters built as the scene builds them, with the
// audio manager, on the headless backend. Frame() runs what the level's per-frame step
// runs (critters, then fighters), then the scene frame.
#include <vector>

#include "match/FunniesManager.h"
#include "match/ParalaxManager.h"
#include "match/PlayersManager.h"
#include "scene/BattlegroundBuilder.h"
#include "scene/CritterBuilder.h"
#include "scene/FighterBuilder.h"
#include "tests/audio/AudioTestRig.h"

namespace Varnholt::Testing {

struct RecordingPlayersEvents final : IPlayersEvents {
    void PlayersAtStartPositions() override { calls.push_back("PlayersAtStartPositions"); }
    void EnableDelayedPlacePlayerAtPosition() override {
        calls.push_back("EnableDelayedPlacePlayerAtPosition");
    }
    std::vector<std::string> calls;
};

struct BattlefieldRig {
    BattlefieldRig() {
        Engine::Node& root = audio.scene.Root();
        paralax = &BuildBattlegrounds(root, art);
        funnies = &BuildCritters(root, art, templates);
        players = &BuildFighters(root, art, templates, audio.mixer.FindGroup("SFXInGame"));
        players->events = &events;
    }
    void Frame() {
        funnies->UpdateMe();
        players->UpdateMe();
        audio.Frame();
    }
    void Frames(int n) {
        for (int i = 0; i < n; ++i) Frame();
    }

    AudioRig audio;
    SpriteProvider art;
    TemplateStore templates;
    RecordingPlayersEvents events;
    ParalaxManager* paralax = nullptr;
    FunniesManager* funnies = nullptr;
    PlayersManager* players = nullptr;
};

}  // namespace Varnholt::Testing
