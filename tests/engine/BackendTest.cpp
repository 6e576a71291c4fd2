#include "engine/Backend.h"

#include <gtest/gtest.h>

#include "engine/Animator.h"
#include "engine/Audio.h"
#include "engine/Scene.h"
#include "engine/Time.h"
#include "engine/headless/HeadlessBackend.h"

namespace {
using namespace Engine;

// A frame that took 0.1 s, not the 1/30 s step: sounds and waits follow the measured
// time, animators keep the fixed step so a run repeats exactly.
TEST(LoopTest, MeasuredDeltaDrivesSoundsAndWaitsFixedStepDrivesAnimators) {
    Scene scene;
    HeadlessBackend backend;
    backend.SetFrameDelta(0.1);
    Loop loop(backend, scene);
    Node& n = scene.Root().AddChild("n");
    auto ctl = std::make_shared<AnimatorController>();
    ctl->states = {{"Long", ClipBuilder("Long", 10.0f).Build()}};
    auto& anim = n.AddComponent<Animator>(ctl);
    auto& src = n.AddComponent<AudioSource>();
    AudioClip clip{"long", 10.0f, {}, {}};
    src.clip = &clip;

    loop.Frame();  // the first frame has no frame before it to measure
    EXPECT_FLOAT_EQ(Time::deltaTime, Time::fixedStep);
    src.Play();
    bool ran = false;
    scene.GetScheduler().After(0.35f, [&] { ran = true; });
    for (int i = 0; i < 3; ++i) loop.Frame();
    EXPECT_FLOAT_EQ(Time::deltaTime, 0.1f);
    EXPECT_NEAR(src.Time(), 0.3f, 1e-5f);
    EXPECT_FALSE(ran);
    loop.Frame();
    EXPECT_TRUE(ran);
    EXPECT_NEAR(Time::realtimeSinceStartup, 0.4, 1e-9);
    EXPECT_NEAR(anim.StateTime(), 5.0f / 30, 1e-5f);
}

}  // namespace
