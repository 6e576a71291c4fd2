// Cost of one frame's action update with the game's whole action set registered on the
// input manager, in a match (the general and the match maps on) with a finger tapping and
// keys going down and up; and the heap allocations it makes once warm (expected 0).
#include <benchmark/benchmark.h>

#include "bench/AllocationCounter.h"
#include "engine/Input.h"
#include "engine/InputActions.h"
#include "engine/Node.h"
#include "scene/InputBuilder.h"
#include "scene/RecordingMenuInput.h"

namespace {
void BM_ActionUpdateInAMatch(benchmark::State& state) {
    Varnholt::RecordingMenuInput menus;
    Engine::Node root("root");
    const Varnholt::InputBuild build = Varnholt::BuildInputsManager(root, menus);
    if (!build.error.empty()) {
        state.SkipWithError(build.error.c_str());
        return;
    }
    build.manager->Awake();
    build.manager->EnableActionMap(Varnholt::GameConstants::MenuScreen::inGameMenu);
    Engine::Input::Reset();
    long frame = 0, allocations = 0;
    auto step = [&] {
        Engine::Input::BeginFrame();
        switch (frame++ % 4) {
            case 0:
                Engine::Input::TouchDown(Engine::Input::kMouseFinger, {100, 200});
                Engine::Input::KeyDown(Engine::Key::Space);
                break;
            case 1:
                Engine::Input::TouchMove(Engine::Input::kMouseFinger, {110, 210});
                break;
            case 2:
                Engine::Input::TouchUp(Engine::Input::kMouseFinger, {110, 210});
                Engine::Input::KeyUp(Engine::Key::Space);
                break;
            default:
                break;
        }
        Engine::InputActionAsset::UpdateAll();
    };
    for (int i = 0; i < 8; ++i) step();  // warm: every call name has been logged once
    for (auto _ : state) {
        const long before = Bench::AllocationCount();
        step();
        allocations += Bench::AllocationCount() - before;
    }
    state.counters["allocs/frame"] = benchmark::Counter(static_cast<double>(allocations) / state.iterations());
}
BENCHMARK(BM_ActionUpdateInAMatch);
}  // namespace

BENCHMARK_MAIN();
