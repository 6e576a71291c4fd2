#include "engine/Scene.h"

#include <gtest/gtest.h>

#include "engine/Animator.h"

namespace {
using namespace Engine;

struct Counter : Cloneable<Counter> {
    int updates = 0, steps = 0;
    void Update() override { ++updates; }
    void StepAnimation(float) override { ++steps; }
};
struct Quiet : Cloneable<Quiet> {};  // no per-frame work

// The frame passes over subtrees where nothing has per-frame work; whatever gains work there
// later (a new component, a clone, a node moved in) runs from the next frame on.
TEST(SceneTest, WorkJoiningAQuietSubtreeRunsFromTheNextFrame) {
    Scene scene;
    Node& quiet = scene.Root().AddChild("quiet");
    Node& leaf = quiet.AddChild("a").AddChild("b");
    quiet.AddComponent<Quiet>();
    leaf.AddComponent<Quiet>();
    Node& elsewhere = scene.Root().AddChild("elsewhere");
    auto& moved = elsewhere.AddChild("mover").AddComponent<Counter>();
    scene.Start();
    for (int i = 0; i < 3; ++i) scene.RunFrame(1.0f / 30, 1.0f / 30);

    auto& added = leaf.AddComponent<Counter>();
    Node& clone = Node::Instantiate(leaf, quiet);
    moved.GetNode().SetParent(leaf);
    scene.RunFrame(1.0f / 30, 1.0f / 30);
    EXPECT_EQ(added.updates, 1);
    EXPECT_EQ(added.steps, 1);
    EXPECT_EQ(clone.GetComponent<Counter>()->updates, 1);
    EXPECT_EQ(moved.updates, 4);
    // Switched off and on again, it keeps its place in the frame.
    leaf.SetActive(false);
    scene.RunFrame(1.0f / 30, 1.0f / 30);
    leaf.SetActive(true);
    scene.RunFrame(1.0f / 30, 1.0f / 30);
    EXPECT_EQ(added.updates, 2);
    EXPECT_EQ(moved.steps, 5);
}

// A track's target that is replaced by a new node of the same name is the one driven.
TEST(SceneTest, AnimatorDrivesATrackTargetMadeAgain) {
    auto ctl = std::make_shared<AnimatorController>();
    ctl->states = {
        {"Hold", ClipBuilder("Hold", 1.0f).Key("arm", TrackProperty::Position, 0, Vec3{3, 0, 0}).Build()}};
    Scene scene;
    Node& body = scene.Root().AddChild("body");
    body.AddChild("arm");
    body.AddComponent<Animator>(ctl);
    scene.Start();
    scene.RunFrame(1.0f / 30, 1.0f / 30);
    body.Find("arm")->Destroy();
    scene.RunFrame(1.0f / 30, 1.0f / 30);  // freed at the end of this frame
    scene.RunFrame(1.0f / 30, 1.0f / 30);  // a frame without it
    Node& again = body.AddChild("arm");
    scene.RunFrame(1.0f / 30, 1.0f / 30);
    EXPECT_FLOAT_EQ(again.localPosition.x, 3.0f);
}

}  // namespace
