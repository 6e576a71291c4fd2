// The panel switcher on bare panels: at most one open, the one before closed and its input
// stopped, and panels without a play-field menu handled too.
#include "ui/ScreenManager.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/Scene.h"
#include "engine/Widgets.h"
#include "ui/Menu.h"

namespace Varnholt {
namespace {

Engine::ControllerPtr PanelController() {
    auto c = std::make_shared<Engine::AnimatorController>();
    c->params = {{"Open"}, {"Close"}};
    c->states = {{"Closed", nullptr}, {"Opened", nullptr}};
    c->transitions = {{0, 1, "Open", {}, false}, {1, 0, "Close", {}, false}};
    c->Validate("panel");
    return c;
}

struct ScreenManagerTest : testing::Test {
    Engine::Scene scene;
    ScreenManager* manager = nullptr;
    std::vector<Engine::Animator*> panels;  // A and B carry a PlayMenu, C does not

    void SetUp() override {
        manager = &scene.Root().AddChild("switcher").AddComponent<ScreenManager>();
        for (const char* name : {"A", "B", "C"}) {
            Engine::Node& n = scene.Root().AddChild(name);
            n.AddComponent<Engine::CanvasGroup>();
            panels.push_back(&n.AddComponent<Engine::Animator>(PanelController()));
            if (std::string(name) != "C") n.AddComponent<PlayMenu>();
            n.SetActive(false);
        }
        scene.Start();
    }
    void Frame() { scene.RunFrame(1.0f / 30, 1.0f / 30); }
    Engine::CanvasGroup& Group(int i) { return *panels[i]->GetComponent<Engine::CanvasGroup>(); }
    PlayMenu* Menu(int i) { return panels[i]->GetComponent<PlayMenu>(); }
};

TEST_F(ScreenManagerTest, OpeningAnotherClosesTheOneBefore) {
    manager->OpenPanel(panels[0]);
    EXPECT_TRUE(panels[0]->GetNode().ActiveSelf());
    EXPECT_TRUE(panels[0]->IsTriggerSet("Open"));
    Frame();
    Group(0).interactable = true;
    manager->OpenPanel(panels[0]);  // the open one again: nothing
    EXPECT_FALSE(panels[0]->IsTriggerSet("Open"));

    manager->OpenPanel(panels[1]);
    EXPECT_TRUE(panels[1]->GetNode().ActiveSelf());
    EXPECT_TRUE(panels[1]->IsTriggerSet("Open"));
    EXPECT_TRUE(panels[0]->IsTriggerSet("Close"));
    EXPECT_FALSE(Group(0).interactable);
    EXPECT_TRUE(panels[0]->GetNode().ActiveSelf());  // its closing clip is the scene's
    EXPECT_EQ(manager->CurrentPanel(), panels[1]);
    Frame();
    EXPECT_TRUE(panels[0]->IsInState("Closed"));
    EXPECT_TRUE(panels[1]->IsInState("Opened"));

    manager->OpenPanel(nullptr);
    EXPECT_EQ(manager->CurrentPanel(), panels[1]);
}

// Enabling reports the open panel's slide-in end; with no panel open nothing happens.
TEST_F(ScreenManagerTest, EnableAndDisableActOnlyOnTheOpenPanel) {
    manager->EnableCurrent();
    manager->DisableCurrent();
    manager->CloseCurrent();
    manager->OpenPanel(panels[0]);
    manager->OnAnimationEvent("EnableCurrent");
    EXPECT_FALSE(Menu(0)->firstOpen);
    Group(0).interactable = true;
    manager->DisableCurrent();
    EXPECT_FALSE(Group(0).interactable);
    manager->CloseCurrent();
    EXPECT_EQ(manager->CurrentPanel(), nullptr);
    Menu(0)->firstOpen = true;
    manager->EnableCurrent();
    EXPECT_TRUE(Menu(0)->firstOpen);
}

// A panel without a play-field menu opens and closes by its triggers alone.
TEST_F(ScreenManagerTest, PanelWithoutPlayMenuOpensAndCloses) {
    manager->OpenPanel(panels[2]);
    manager->EnableCurrent();
    manager->DisableCurrent();
    manager->OpenPanel(panels[0]);
    EXPECT_TRUE(panels[2]->IsTriggerSet("Close"));
    EXPECT_TRUE(panels[0]->IsTriggerSet("Open"));
    manager->OpenPanel(panels[2]);
    EXPECT_TRUE(panels[0]->IsTriggerSet("Close"));
    manager->CloseCurrent();
    Frame();  // the pending Open, then the Close
    Frame();
    EXPECT_TRUE(panels[2]->IsInState("Closed"));
}

}  // namespace
}  // namespace Varnholt
