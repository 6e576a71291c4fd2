// Cost of the engine's frame on a scene of card-sized nodes with animators.
#include <benchmark/benchmark.h>

#include "engine/Animator.h"
#include "engine/Scene.h"
#include "engine/Sprite.h"

namespace {
// Times the scene's frame on 64 nodes, each with a sprite renderer and its own animator, all
// driven by one shared controller and clip; building and starting the scene happen before the
// timed loop.
void BM_FrameOf64AnimatedNodes(benchmark::State& state) {
    auto controller = std::make_shared<Engine::AnimatorController>();
    auto clip = Engine::ClipBuilder("Spin", 1.0f, true)
                    .Key("", Engine::TrackProperty::Rotation, 0, Engine::Vec3{0, 0, 0})
                    .Key("", Engine::TrackProperty::Rotation, 1, Engine::Vec3{0, 180, 0})
                    .Build();
    controller->states.push_back({"Spin", clip, 1});
    Engine::Scene scene;
    for (int i = 0; i < 64; ++i) {
        Engine::Node& n = scene.Root().AddChild("card");
        n.AddComponent<Engine::SpriteRenderer>();
        n.AddComponent<Engine::Animator>(controller);
    }
    scene.Start();
    // The step is a fixed 1/30 s, not measured time, so each iteration advances the animation
    // equally on a fast or slow machine.
    for (auto _ : state) scene.RunFrame(1.0f / 30, 1.0f / 30);
}
BENCHMARK(BM_FrameOf64AnimatedNodes);
}  // namespace

BENCHMARK_MAIN();
