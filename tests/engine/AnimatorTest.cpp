#include "engine/Animator.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "engine/Scene.h"
#include "engine/Widgets.h"

namespace {
using namespace Engine;

// Records every animation event the node's animator raises.
class EventLog : public Cloneable<EventLog> {
public:
    std::vector<std::string>* out = nullptr;
    void OnAnimationEvent(std::string_view name) override { out->emplace_back(name); }
};

constexpr float kStep = 1.0f / 30.0f;

// Idle (looping, 1 s) --"Go"--> Turn (0.5 s, event "Done" at its end) --end--> Shown.
struct AnimatorFixture : testing::Test {
    Scene scene;
    Node* node = nullptr;
    Animator* anim = nullptr;
    std::vector<std::string> events;

    void SetUp() override {
        auto c = std::make_shared<AnimatorController>();
        c->params = {{"Go", ParamKind::Trigger}, {"Other", ParamKind::Trigger}};
        c->states = {
            {"Idle", ClipBuilder("Idle", 1.0f, true).Key("", TrackProperty::Position, 0, Vec3{0, 0, 0}).Build()},
            {"Turn", ClipBuilder("Turn", 0.5f)
                         .Key("", TrackProperty::Position, 0, Vec3{0, 0, 0})
                         .Key("", TrackProperty::Position, 0.5f, Vec3{10, 0, 0})
                         .Event(0.5f, "Done")
                         .Build()},
            {"Shown", ClipBuilder("Shown", 1.0f).Event(0.0f, "ShownStart").Build()},
        };
        c->transitions = {{0, 1, "Go", {}, false}, {1, 2, "", {}, true}};
        c->Validate("test");
        node = &scene.Root().AddChild("card");
        node->AddComponent<EventLog>().out = &events;
        anim = &node->AddComponent<Animator>(c);
        scene.Start();
    }
    void Frames(int n) {
        for (int i = 0; i < n; ++i) scene.RunFrame(kStep, kStep);
    }
    long Count(const char* name) const { return std::count(events.begin(), events.end(), name); }
};

TEST_F(AnimatorFixture, TriggerSetTwiceFiresOneTransition) {
    anim->SetTrigger("Go");
    anim->SetTrigger("Go");
    Frames(1);
    EXPECT_EQ(anim->CurrentStateName(), "Turn");
    EXPECT_FALSE(anim->IsTriggerSet("Go"));  // used up: nothing left to fire a second time
    Frames(30);
    EXPECT_EQ(Count("Done"), 1);
}

TEST_F(AnimatorFixture, ResetTriggerFiresNone) {
    anim->SetTrigger("Go");
    anim->ResetTrigger("Go");
    Frames(5);
    EXPECT_EQ(anim->CurrentStateName(), "Idle");
}

TEST_F(AnimatorFixture, TriggerStaysSetUntilATransitionUsesIt) {
    anim->SetTrigger("Other");  // no transition uses it
    Frames(40);
    EXPECT_TRUE(anim->IsTriggerSet("Other"));
}

TEST_F(AnimatorFixture, EndEventFiresOnceInTheFrameTheClipEnds) {
    anim->SetTrigger("Go");
    // Frame 1 enters Turn and plays its first step; the clip of 0.5 s ends 15 steps in.
    int endFrame = -1;
    for (int f = 1; f <= 40; ++f) {
        Frames(1);
        if (endFrame < 0 && Count("Done") > 0) endFrame = f;
    }
    EXPECT_EQ(endFrame, 15);
    EXPECT_EQ(Count("Done"), 1);
    EXPECT_EQ(anim->CurrentStateName(), "Shown");
    EXPECT_FLOAT_EQ(node->localPosition.x, 10.0f);
    // The next state's start event fires once, on its first step.
    EXPECT_EQ(Count("ShownStart"), 1);
}

TEST_F(AnimatorFixture, SpeedZeroHoldsClipEventsAndTransitions) {
    anim->speed = 0;
    anim->SetTrigger("Go");
    Frames(10);  // the trigger waits: a paused animator takes no transition
    EXPECT_EQ(anim->CurrentStateName(), "Idle");
    EXPECT_TRUE(anim->IsTriggerSet("Go"));
    anim->speed = 1;
    Frames(5);
    ASSERT_EQ(anim->CurrentStateName(), "Turn");
    const float t = anim->StateTime();
    anim->speed = 0;
    Frames(60);
    EXPECT_FLOAT_EQ(anim->StateTime(), t);
    EXPECT_TRUE(events.empty());
    anim->speed = 1;
    Frames(30);
    EXPECT_EQ(Count("Done"), 1);
}

TEST_F(AnimatorFixture, PlayFromNormalisedTime) {
    anim->Play("Turn", 0, 0.5f);
    EXPECT_FLOAT_EQ(anim->StateTime(), 0.25f);
    EXPECT_FLOAT_EQ(node->localPosition.x, 5.0f);  // sampled at once
    Frames(7);                                      // 0.2333 s: not yet at the end
    EXPECT_TRUE(events.empty());
    Frames(1);
    EXPECT_EQ(events, std::vector<std::string>{"Done"});
}

TEST_F(AnimatorFixture, SamplesBetweenKeysInProportionToTime) {
    // Turn moves x from 0 to 10 over 0.5 s: off the middle, a reversed blend shows.
    const struct {
        float normalized;
        float x;
    } cases[] = {{0.0f, 0.0f}, {0.1f, 1.0f}, {0.3f, 3.0f}, {0.8f, 8.0f}, {1.0f, 10.0f}};
    for (const auto& c : cases) {
        anim->Play("Turn", 0, c.normalized);
        EXPECT_NEAR(node->localPosition.x, c.x, 1e-4f) << c.normalized;
    }
}

TEST_F(AnimatorFixture, SwitchedOffAndOnStartsInDefaultState) {
    anim->SetTrigger("Go");
    Frames(3);
    ASSERT_EQ(anim->CurrentStateName(), "Turn");
    anim->SetTrigger("Other");
    node->SetActive(false);
    node->SetActive(true);
    EXPECT_EQ(anim->CurrentStateName(), "Idle");
    EXPECT_FLOAT_EQ(anim->StateTime(), 0.0f);
    EXPECT_FALSE(anim->IsTriggerSet("Other"));
}

TEST(AnimatorLoop, LoopingEventFiresOncePerLoopWithoutSkips) {
    // 10 s of 1/30 s steps; the steps cross the loop's end at uneven points. A 0.3 s loop
    // runs 33 1/3 times, so no row's count hangs on an event exactly at 10 s.
    const struct {
        float length;
        float eventTime;
        int events;
    } cases[] = {
        {0.1f, 0.1f, 100},   // at the end of a loop
        {0.3f, 0.0f, 34},    // at its start: every loop, not only the first
        {0.3f, 0.15f, 33},   // inside
        {0.3f, 0.3f, 33},    // at the end
        {0.25f, 0.1f, 40},   // inside, 7.5 steps per loop
        {0.25f, 0.25f, 40},  // at the end
    };
    for (const auto& c : cases) {
        std::vector<std::string> events;
        auto ctl = std::make_shared<AnimatorController>();
        ctl->states = {{"Loop", ClipBuilder("Loop", c.length, true).Event(c.eventTime, "Tick").Build()}};
        Scene scene;
        Node& n = scene.Root().AddChild("n");
        n.AddComponent<EventLog>().out = &events;
        n.AddComponent<Animator>(ctl);
        scene.Start();
        for (int i = 0; i < 300; ++i) scene.RunFrame(kStep, kStep);
        EXPECT_EQ(static_cast<int>(events.size()), c.events)
            << c.length << " s loop, event at " << c.eventTime;
    }
}

TEST(AnimatorLoop, OvershootCarriesAcrossTheWrap) {
    // A 0.25 s loop is 7.5 steps long: the eighth step ends 1/60 s into the next loop.
    auto ctl = std::make_shared<AnimatorController>();
    ctl->states = {{"Loop", ClipBuilder("Loop", 0.25f, true)
                                .Key("", TrackProperty::Position, 0, Vec3{0, 0, 0})
                                .Key("", TrackProperty::Position, 0.25f, Vec3{15, 0, 0})
                                .Build()}};
    Scene scene;
    Node& n = scene.Root().AddChild("n");
    auto& anim = n.AddComponent<Animator>(ctl);
    scene.Start();
    for (int i = 0; i < 8; ++i) scene.RunFrame(kStep, kStep);
    EXPECT_NEAR(anim.StateTime(), 1.0f / 60, 1e-5f);
    EXPECT_NEAR(n.localPosition.x, 1.0f, 1e-3f);
}

// Plays another state when it hears `on`, as a component reacting to a clip's event would.
class Switcher : public Cloneable<Switcher> {
public:
    std::string on, to;
    void OnAnimationEvent(std::string_view name) override {
        if (name == on) GetComponent<Animator>()->Play(to);
    }
};

TEST(AnimatorEvents, HandlerThatSwitchesStateEndsTheOldClipsEvents) {
    std::vector<std::string> events;
    auto ctl = std::make_shared<AnimatorController>();
    // Both of A's events fall in its first step; B's start event belongs to B's first step.
    ctl->states = {{"A", ClipBuilder("A", 1.0f).Event(0.01f, "Jump").Event(0.02f, "Stale").Build()},
                   {"B", ClipBuilder("B", 1.0f).Event(0.0f, "BStart").Build()}};
    Scene scene;
    Node& n = scene.Root().AddChild("n");
    n.AddComponent<EventLog>().out = &events;
    auto& sw = n.AddComponent<Switcher>();
    sw.on = "Jump";
    sw.to = "B";
    auto& anim = n.AddComponent<Animator>(ctl);
    scene.Start();
    scene.RunFrame(kStep, kStep);
    EXPECT_EQ(anim.CurrentStateName(), "B");
    EXPECT_EQ(events, std::vector<std::string>{"Jump"});
    scene.RunFrame(kStep, kStep);
    EXPECT_EQ(events, (std::vector<std::string>{"Jump", "BStart"}));
}

TEST(ClipBuilderTest, RejectsBadClipsNamingTheClip) {
    const struct {
        const char* what;
        std::function<void()> build;
    } cases[] = {
        {"event past the end", [] { ClipBuilder("Walk", 1.0f).Event(1.5f, "Step").Build(); }},
        {"negative length", [] { ClipBuilder("Walk", -1.0f).Build(); }},
        {"keys out of order",
         [] {
             ClipBuilder("Walk", 1.0f)
                 .Key("", TrackProperty::Alpha, 0.5f, 1.0f)
                 .Key("", TrackProperty::Alpha, 0.2f, 0.0f)
                 .Build();
         }},
    };
    for (auto& c : cases) {
        try {
            c.build();
            ADD_FAILURE() << c.what << ": accepted";
        } catch (const std::invalid_argument& e) {
            EXPECT_NE(std::string(e.what()).find("'Walk'"), std::string::npos) << c.what;
        }
    }
}

TEST(AnimatorControllerTest, ValidateRejectsUnknownTrigger) {
    AnimatorController c;
    c.states = {{"A", nullptr}, {"B", nullptr}};
    c.transitions = {{0, 1, "Missing", {}, false}};
    EXPECT_THROW(c.Validate("ctl"), std::invalid_argument);
}

}  // namespace

namespace {
using namespace Engine;

// A panel as the HUD uses it: Hidden (default) or Closed --"Open"--> Opening (0.5 s)
// --end--> Shown; "Reset" from any state back to Hidden. The "Open" transitions are listed
// first, so only the from-any priority puts the reset first.
struct PanelFixture : testing::Test {
    Scene scene;
    Animator* anim = nullptr;
    std::vector<std::string> states;

    void SetUp() override {
        auto c = std::make_shared<AnimatorController>();
        c->params = {{"Open", ParamKind::Trigger}, {"Reset", ParamKind::Trigger}};
        c->states = {{"Hidden", nullptr},
                     {"Opening", ClipBuilder("Opening", 0.5f).Build()},
                     {"Shown", nullptr},
                     {"Closed", nullptr}};
        c->transitions = {{0, 1, "Open", {}, false},
                          {3, 1, "Open", {}, false},
                          {1, 2, "", {}, true},
                          {-1, 0, "Reset", {}, false}};
        c->Validate("panel");
        anim = &scene.Root().AddChild("panel").AddComponent<Animator>(c);
        scene.Start();
    }
    void Frames(int n) {
        for (int i = 0; i < n; ++i) {
            scene.RunFrame(1.0f / 30, 1.0f / 30);
            const std::string& s = anim->CurrentStateName();
            if (states.empty() || states.back() != s) states.push_back(s);
        }
    }
};

// "Open" and "Reset" in one frame, from a closed panel and from a hidden one: the reset is
// taken first (or used up where the panel already is), then the open, and no reset is left
// over to hide the panel again.
TEST_F(PanelFixture, ResetAndOpenInOneFrameEndWithThePanelOpen) {
    struct Case {
        const char* from;
        std::vector<std::string> states;
    };
    const Case cases[] = {{"Closed", {"Hidden", "Opening", "Shown"}}, {"Hidden", {"Opening", "Shown"}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.from);
        states.clear();
        anim->Play(c.from);
        anim->SetTrigger("Open");
        anim->SetTrigger("Reset");
        Frames(30);
        EXPECT_EQ(states, c.states);
        EXPECT_FALSE(anim->IsTriggerSet("Reset"));
    }
}

// A state held at the end of its clip: a still one (length 0, as a card at rest) and one
// that has played out. Both write every track on the menu's children.
struct HeldClipFixture : testing::Test {
    Scene scene;
    Node* root = nullptr;
    Node* panel = nullptr;
    Node* badge = nullptr;
    Image* image = nullptr;
    CanvasGroup* group = nullptr;
    SpriteRenderer* icon = nullptr;
    Animator* anim = nullptr;
    Sprite first, last;

    void SetUp() override {
        root = &scene.Root().AddChild("menu");
        panel = &root->AddChild("Panel");
        badge = &panel->AddChild("Badge");
        badge->SetActive(false);
        image = &root->AddChild("Image").AddComponent<Image>();
        group = &root->AddChild("Group").AddComponent<CanvasGroup>();
        icon = &root->AddChild("Icon").AddComponent<SpriteRenderer>();
        auto c = std::make_shared<AnimatorController>();
        const ClipPtr open = ClipBuilder("Open", 0.2f)
                                 .Key("Panel", TrackProperty::Position, 0, Vec3{0, 0, 0})
                                 .Key("Panel", TrackProperty::Position, 0.2f, Vec3{3, 1, 0})
                                 .Key("Panel/Badge", TrackProperty::Active, 0, 0.0f)
                                 .Key("Panel/Badge", TrackProperty::Active, 0.1f, 1.0f)
                                 .Key("Image", TrackProperty::Color, 0, Color{0, 0, 0, 1})
                                 .Key("Image", TrackProperty::Color, 0.2f, Color{1, 0.5f, 0, 1})
                                 .Key("Group", TrackProperty::Alpha, 0, 0.0f)
                                 .Key("Group", TrackProperty::Alpha, 0.2f, 1.0f)
                                 .Key("Icon", 0, &first)
                                 .Key("Icon", 0.1f, &last)
                                 .Build();
        c->states = {
            {"Still", ClipBuilder("Still", 0)
                          .Key("Panel", TrackProperty::Position, 0, Vec3{3, 1, 0})
                          .Key("Panel/Badge", TrackProperty::Active, 0, 1.0f)
                          .Key("Image", TrackProperty::Color, 0, Color{1, 0.5f, 0, 1})
                          .Key("Group", TrackProperty::Alpha, 0, 1.0f)
                          .Key("Icon", 0, &last)
                          .Build()},
            {"Open", open},
            {"Close", open, -1},  // the same clip backwards
        };
        c->Validate("menu");
        anim = &root->AddComponent<Animator>(c);
        scene.Start();
    }
    void Frames(int n) {
        for (int i = 0; i < n; ++i) scene.RunFrame(kStep, kStep);
    }
    void ExpectEndValues(Node& p) const {
        EXPECT_EQ(p.localPosition, (Vec3{3, 1, 0}));
        EXPECT_TRUE(badge->ActiveSelf());
        EXPECT_EQ(image->color, (Color{1, 0.5f, 0, 1}));
        EXPECT_EQ(group->alpha, 1);
        EXPECT_EQ(icon->sprite, &last);
    }
};

// Held, the clip still writes its end values on every step, so whatever else moved them
// meanwhile is put back.
TEST_F(HeldClipFixture, HeldClipPutsBackWhatElseChanged) {
    const struct {
        const char* what;
        std::function<void(HeldClipFixture&)> change;
    } changes[] = {
        {"panel moved", [](HeldClipFixture& f) { f.panel->localPosition = {9, 9, 9}; }},
        {"badge off", [](HeldClipFixture& f) { f.badge->SetActive(false); }},
        {"image recoloured", [](HeldClipFixture& f) { f.image->color = {0, 1, 0, 1}; }},
        {"group faded", [](HeldClipFixture& f) { f.group->alpha = 0.25f; }},
        {"icon swapped", [](HeldClipFixture& f) { f.icon->sprite = &f.first; }},
    };
    for (const char* state : {"Still", "Open"})
        for (const auto& c : changes) {
            SCOPED_TRACE(std::string(state) + ": " + c.what);
            anim->Play(state);
            Frames(10);
            c.change(*this);
            Frames(1);
            ExpectEndValues(*panel);
        }
}

// A clip played backwards from its end leaves it at once: its end is where it starts.
TEST_F(HeldClipFixture, ClipPlayedBackwardsFromItsEndMovesOnTheFirstStep) {
    anim->Play("Close", 0, 1.0f);
    EXPECT_EQ(panel->localPosition, (Vec3{3, 1, 0}));
    Frames(3);
    EXPECT_NEAR(panel->localPosition.x, 1.5f, 1e-4f);  // half way back after 0.1 s
}

// Held, the clip writes to the node that bears its target's name now, not to the one it
// found before; and its colour goes to a sprite renderer given to the image's node since (a
// renderer takes the tint before an image).
TEST_F(HeldClipFixture, HeldClipFindsAReplacedTargetAndANewComponent) {
    for (const char* state : {"Still", "Open"}) {
        SCOPED_TRACE(state);
        anim->Play(state);
        Frames(10);
        Node& old = *panel;
        old.SetName("Old Panel");
        old.localPosition = {9, 9, 9};
        panel = &root->AddChild("Panel");
        badge = &panel->AddChild("Badge");
        badge->SetActive(false);
        Frames(1);
        ExpectEndValues(*panel);
        EXPECT_EQ(old.localPosition, (Vec3{9, 9, 9}));
    }
    SpriteRenderer& tint = root->Find("Image")->AddComponent<SpriteRenderer>();
    Frames(1);
    EXPECT_EQ(tint.color, (Color{1, 0.5f, 0, 1}));
}

// Colour, alpha and sprite tracks drive UI images and texts as they drive sprites.
TEST(AnimatorUiTracks, ColourAlphaAndSpriteReachImagesAndTexts) {
    Scene scene;
    Node& root = scene.Root().AddChild("ui");
    Image& image = root.AddChild("Image").AddComponent<Image>();
    Text& text = root.AddChild("Text").AddComponent<Text>();
    Text& faded = root.AddChild("Faded").AddComponent<Text>();
    Sprite a, b;
    a.name = "a";
    b.name = "b";
    auto c = std::make_shared<AnimatorController>();
    c->states = {{"Flash", ClipBuilder("Flash", 1.0f)
                               .Key("Image", TrackProperty::Color, 0, Color{0, 0, 0, 1})
                               .Key("Image", TrackProperty::Color, 1, Color{1, 0.5f, 0, 1})
                               .Key("Image", 0, &a)
                               .Key("Image", 0.5f, &b)
                               .Key("Text", TrackProperty::Color, 0, Color{0, 0, 1, 1})
                               .Key("Faded", TrackProperty::Alpha, 0, 1.0f)
                               .Key("Faded", TrackProperty::Alpha, 1, 0.0f)
                               .Build()}};
    c->Validate("flash");
    root.AddComponent<Animator>(c);
    scene.Start();
    for (int i = 0; i < 15; ++i) scene.RunFrame(1.0f / 30, 1.0f / 30);
    EXPECT_NEAR(image.color.r, 0.5f, 1e-4f);
    EXPECT_NEAR(image.color.g, 0.25f, 1e-4f);
    EXPECT_EQ(image.sprite, &b);
    EXPECT_EQ(text.color, (Color{0, 0, 1, 1}));
    EXPECT_NEAR(faded.color.a, 0.5f, 1e-4f);
    EXPECT_EQ(faded.color.r, 1);  // only the alpha moves
}

}  // namespace
