// Cost of a deal (a re-deal runs inside a match) and of a frame of a dealt field, with the
// heap allocations each makes once the pool has grown: both should make none.
#include <benchmark/benchmark.h>


#include "bench/AllocationCounter.h"
#include "core/GameState.h"
#include "engine/Random.h"
#include "engine/Scene.h"
#include "match/LevelManager.h"
#include "match/PlayCard.h"
#include "scene/CardScene.h"
#include "scene/PlaceholderCardArt.h"

namespace {
using namespace Varnholt;

// Two benchmarks share a play field that is built and dealt before their timed loops: one
// deactivates the pooled objects and deals again, the other runs frames while the cards turn. Each
// sums the change in the process-wide allocation count around its iterations and reports the
// average. The field's set-up is ordered: the level is wired and the scene started, then the rules
// go into the global GameState, and the playfield is prepared last.
struct Field {
    PlaceholderCardArt art;
    // Members are initialised in declaration order, so art has to stay above templ, whose
    // initialiser uses it.
    std::unique_ptr<Engine::Node> templ = CardScene::BuildTemplate(art);
    Engine::Scene scene;
    LevelManager* level = nullptr;

    explicit Field(int gridSize) {
        Engine::Node& field = CardScene::BuildPlayField(scene.Root());
        level = &scene.Root().AddChild("LevelManager").AddComponent<LevelManager>();
        CardScene::Wire(*level, field, *templ, art);
        scene.Start();
        GameState.gridSize = gridSize;
        GameState.gameMode = 1;
        GameState.cardTheme = 0;
        GameState.aiDifficulty = 2;
        level->PreparePlayfield(false);
    }
};

void BM_Redeal(benchmark::State& state) {
    Engine::Random::Seed(1);
    // Read before the Field exists, so building it and its first deal count as set-up and stay out
    // of allocs/deal.
    const long setupStart = Bench::AllocationCount();
    Field f(static_cast<int>(state.range(0)));
    state.counters["allocs/setup"] =
        static_cast<double>(Bench::AllocationCount() - setupStart);  // the counter counts
    long allocations = 0;
    for (auto _ : state) {
        const long before = Bench::AllocationCount();
        f.level->DeactivatePooledObjects();
        f.level->DealCards(false);
        allocations += Bench::AllocationCount() - before;
    }
    state.counters["allocs/deal"] = benchmark::Counter(static_cast<double>(allocations) / state.iterations());
}
BENCHMARK(BM_Redeal)->DenseRange(0, 4);

// A frame of an 8x8 field with every card turning.
void BM_FrameOfTurningField(benchmark::State& state) {
    Engine::Random::Seed(1);
    Field f(4);
    long allocations = 0;
    int frame = 0;
    for (auto _ : state) {
        const long before = Bench::AllocationCount();
        // The test uses the old value and the increment shows inside the block: at 0 the branch
        // below sees 1 and turns the cards inside, at 30 it sees 31 and turns them back, at 60 it
        // sees 61 and the cycle repeats. With steps of 1/30 s that is one turn per second.
        if (frame++ % 30 == 0)
            for (Engine::Node* card : f.level->cardObjects) {
                PlayCard& c = *card->GetComponent<PlayCard>();
                if (frame % 60 == 1)
                    c.TurnCardInside();
                else
                    c.TurnCardBackside();
            }
        f.scene.RunFrame(1.0f / 30, 1.0f / 30);
        allocations += Bench::AllocationCount() - before;
    }
    state.counters["allocs/frame"] =
        benchmark::Counter(static_cast<double>(allocations) / state.iterations());
}
BENCHMARK(BM_FrameOfTurningField);
}  // namespace

BENCHMARK_MAIN();
