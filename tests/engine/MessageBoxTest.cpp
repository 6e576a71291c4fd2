#include "engine/MessageBox.h"

#include <gtest/gtest.h>

#include <vector>

#include "engine/Backend.h"
#include "engine/Scene.h"
#include "engine/Time.h"
#include "engine/headless/HeadlessBackend.h"

namespace {

// Shows a box in one frame and notes the clocks of every frame.
struct BoxOnFrame final : Engine::Cloneable<BoxOnFrame> {
    int frame = 0;
    int showAt = 3;
    std::vector<float> deltas;
    std::vector<double> times;
    void Update() override {
        deltas.push_back(Engine::Time::deltaTime);
        times.push_back(Engine::Time::realtimeSinceStartup);
        if (++frame == showAt) Engine::MessageBox::Show("Achievements", "Journey Begins: unlocked");
    }
};

TEST(MessageBoxTest, TheTimeABoxIsOpenIsNotFrameTime) {
    Engine::HeadlessBackend backend;
    backend.dialogHold = 30;  // the player reads it for half a minute
    backend.SetFrameDelta(0.05);
    Engine::Scene scene;
    auto& probe = scene.Root().AddChild("probe").AddComponent<BoxOnFrame>();
    Engine::Loop loop(backend, scene);
    for (int i = 0; i < 6; ++i) loop.Frame();
    ASSERT_EQ(backend.MessageBoxes().size(), 1u);
    EXPECT_EQ(backend.MessageBoxes()[0].title, "Achievements");
    EXPECT_EQ(backend.MessageBoxes()[0].text, "Journey Begins: unlocked");
    // The frame after the box counts one fixed step; the frames after it the measured 0.05 s.
    EXPECT_FLOAT_EQ(probe.deltas[3], Engine::Time::fixedStep);
    EXPECT_FLOAT_EQ(probe.deltas[4], 0.05f);
    EXPECT_NEAR(probe.times[3] - probe.times[2], Engine::Time::fixedStep, 1e-6);
    EXPECT_NEAR(probe.times[5], 4 * 0.05 + Engine::Time::fixedStep, 1e-6);
}

TEST(MessageBoxTest, WithoutABackendTheTextGoesToStderr) {
    testing::internal::CaptureStderr();
    Engine::MessageBox::Show("Achievements", "Cold Victory: 1/10");
    const std::string err = testing::internal::GetCapturedStderr();
    EXPECT_NE(err.find("Cold Victory: 1/10"), std::string::npos) << err;
}

}  // namespace
