// Cost of a frame of the scenery around a match: both fighters trading blows, a critter in
// flight and a battleground playlist running, with the heap allocations a frame makes once
// everything is spawned: it should make none.
#include <benchmark/benchmark.h>


#include "bench/AllocationCounter.h"
#include "audio/AudioManager.h"
#include "core/GameState.h"
#include "engine/Random.h"
#include "engine/Scene.h"
#include "engine/Time.h"
#include "engine/headless/HeadlessBackend.h"
#include "match/FunniesManager.h"
#include "match/ParalaxManager.h"
#include "match/PlayersManager.h"
#include "scene/AudioBuilder.h"
#include "scene/BattlegroundBuilder.h"
#include "scene/CritterBuilder.h"
#include "scene/FighterBuilder.h"

namespace {
using namespace Varnholt;

struct NoEvents final : IPlayersEvents {
    void PlayersAtStartPositions() override {}
    void EnableDelayedPlacePlayerAtPosition() override {}
};

struct Battlefield {
    Engine::HeadlessBackend backend;  // its audio device, not recording
    Engine::AudioMixer mixer;
    SoundProvider sounds;
    SpriteProvider art;
    TemplateStore templates;
    NoEvents events;
    Engine::Scene scene;
    AudioManager* audio = nullptr;
    ParalaxManager* paralax = nullptr;
    FunniesManager* funnies = nullptr;
    PlayersManager* players = nullptr;
    long frame = 0;

    Battlefield() {
        const AudioGroups groups = BuildMixerGroups(mixer);
        audio = &BuildAudioManager(scene.Root(), mixer, groups, sounds);
        paralax = &BuildBattlegrounds(scene.Root(), art);
        funnies = &BuildCritters(scene.Root(), art, templates);
        players = &BuildFighters(scene.Root(), art, templates, groups.sfxInGame);
        players->events = &events;
        scene.Start();
        GameState.frameTime = Engine::Time::fixedStep;
        GameState.gameMode = 1;
        GameState.matchRunning = true;
        GameState.characterEntryX = 5.5f;
        GameState.characterStandX = 4.5f;
        paralax->ChangeBG(2);  // green: critters and music
        audio->StartMusic();
        funnies->RestartFunnies();
        players->PreparePlayers(false);
    }
    void Frame() {
        // A blow every second once the fighters stand.
        if (frame > 40 && frame % 30 == 0) {
            players->ResetShieldedAndAttackReadyState();
            players->LeftPlayerPrepareAttack();
            players->RightPlayerPrepareDefend();
        } else if (frame > 40 && frame % 30 == 15) {
            players->LeftPlayerAttack();
            players->RightPlayerDefend();
        }
        funnies->UpdateMe();
        players->UpdateMe();
        scene.RunFrame(Engine::Time::fixedStep, Engine::Time::fixedStep);
        ++frame;
    }
};

void BM_BattlefieldFrame(benchmark::State& state) {
    Engine::Random::Seed(1);
    Battlefield b;
    for (int i = 0; i < 600; ++i) b.Frame();  // warm: fighters in, a critter out, a song on
    long allocations = 0;
    for (auto _ : state) {
        const long before = Bench::AllocationCount();
        b.Frame();
        allocations += Bench::AllocationCount() - before;
    }
    state.counters["allocs/frame"] =
        benchmark::Counter(static_cast<double>(allocations) / state.iterations());
}
BENCHMARK(BM_BattlefieldFrame);

}  // namespace

BENCHMARK_MAIN();
