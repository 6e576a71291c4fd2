// The action system over injected devices: the phases each action type and interaction
// reports for presses, holds, releases, one-frame taps and cancels; one press through two
// bindings of one control; maps switched off, on, and off and on within a frame; handlers
// that change subscriptions and maps while they are called; reading an asset text.
#include "engine/InputActions.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <functional>
#include <string>
#include <vector>

#include "engine/Backend.h"
#include "engine/Scene.h"
#include "engine/headless/HeadlessBackend.h"

namespace Engine {
namespace {

// The arguments are pasted into the JSON as they are, so none may hold a quote or a backslash.
// ABrokenAssetGivesAReasonAndNoSet searches the finished text for runs of neighbouring keys, so
// the order and spacing of the keys matter as well.
std::string Binding(const char* action, const char* path, const char* processors = "", const char* name = "",
                    bool composite = false, bool part = false) {
    return std::string(R"({"name":")") + name + R"(","id":"x","path":")" + path +
           R"(","interactions":"","processors":")" + processors + R"(","groups":"","action":")" + action +
           R"(","isComposite":)" + (composite ? "true" : "false") + R"(,"isPartOfComposite":)" +
           (part ? "true" : "false") + "}";
}

// An empty interactions text leaves the action with the default behaviour of its type. The name
// must stay directly before the type, because a broken-asset row looks for exactly that pair.
std::string Action(const char* name, const char* type, const char* interactions = "") {
    return std::string(R"({"name":")") + name + R"(","type":")" + type +
           R"(","id":"x","expectedControlType":"","processors":"","interactions":")" + interactions + R"("})";
}

// One map "M" of small actions, one per behaviour under test, and a second map "Other".
std::string FixtureAsset() {
    // Btn has to stay the first action: the broken-asset rows change the first "type":"Button" in
    // the text and expect the message to speak of action 1.
    const std::string actions = Action("Btn", "Button") + "," + Action("Press", "Button", "Press") + "," +
                                Action("Release", "Button", "Press(behavior=1)") + "," +
                                Action("Touch", "Button", "Press(behavior=2)") + "," +
                                Action("Stick", "Value") + "," + Action("Trigger", "Button") + "," +
                                Action("Position", "PassThrough") + "," + Action("Back", "Button") + "," +
                                Action("Pad", "Value");
    // The order counts here. The 2DVector entry opens the composite and its parts must follow it,
    // and the three inert entries must stay last, since a test reads the one for "Other" as the
    // third from the end. The role "down" has two keys on purpose, so that a row can hold both.
    const std::string bindings =
        Binding("Btn", "<Keyboard>/space") + "," + Binding("Press", "<Keyboard>/a") + "," +
        Binding("Release", "<Keyboard>/r") + "," + Binding("Touch", "<Touchscreen>/touch*/press") + "," +
        Binding("Stick", "<Gamepad>/leftStick", "StickDeadzone(min=0.025,max=1)") + "," +
        Binding("Trigger", "<Gamepad>/rightTrigger") + "," +
        Binding("Position", "<Touchscreen>/touch*/position") + "," + Binding("Back", "*/{Back}") + "," +
        Binding("Back", "<Keyboard>/escape") + "," + Binding("Pad", "2DVector", "", "Arrows", true) + "," +
        Binding("Pad", "<Keyboard>/numpad8", "", "up", false, true) + "," +
        Binding("Pad", "<Keyboard>/numpad5", "", "down", false, true) + "," +
        Binding("Pad", "<Keyboard>/numpad2", "", "down", false, true) + "," +
        Binding("Pad", "<Keyboard>/numpad4", "", "left", false, true) + "," +
        Binding("Pad", "<Keyboard>/numpad6", "", "right", false, true) + "," +
        // Inert: an action of another map, and devices this machine never has.
        Binding("Other", "<Keyboard>/space") + "," + Binding("Btn", "<Joystick>/trigger") + "," +
        Binding("Btn", "<XRController>/devicePosition");
    // Both maps bind Space, so a map "Other" that wrongly listened while switched off would show
    // up in the log.
    return R"({"name":"Fixture","maps":[{"name":"M","id":"m","actions":[)" + actions + R"(],"bindings":[)" +
           bindings + R"(]},{"name":"Other","id":"o","actions":[)" + Action("Other", "Button") +
           R"(],"bindings":[)" + Binding("Other", "<Keyboard>/space") + R"(]}],"controlSchemes":[]})";
}

// Rounding to four decimals keeps float noise out of the expected texts: 0.48718 becomes 0.4872,
// and %g drops trailing zeros, so 1 prints as "1". A negative zero would print as "-0" and fail a
// comparison with "0".
std::string Format(Vec2 v) {
    char buf[48];
    std::snprintf(buf, sizeof buf, "%g,%g", std::round(v.x * 1e4f) / 1e4f, std::round(v.y * 1e4f) / 1e4f);
    return buf;
}

// Whatever is neither Started nor Performed reads as canceled, so a further phase would need a
// case of its own here.
const char* PhaseName(ActionPhase p) {
    return p == ActionPhase::Started ? "started" : p == ActionPhase::Performed ? "performed" : "canceled";
}

// A set on a headless loop, with every phase of every action recorded as
// "<frame> <action> <phase> <value>".
struct Rig {
    // The backend and the scene must be declared before the loop, which is built from references
    // to them. Members are destroyed in reverse order, so the asset goes first, then the loop,
    // then these two.
    HeadlessBackend backend;
    Scene scene;
    Loop loop{backend, scene};
    std::unique_ptr<InputActionAsset> asset;
    std::vector<std::string> log;
    // Counts only the frames run through Rig::Frame. The one in the constructor is not counted, so
    // the first frame of a test is 1.
    int frame = 0;

    // Parses the text and puts a recorder on each action while the maps are still off. The
    // recorders are therefore the first subscribers, ahead of any handler a test adds.
    explicit Rig(const std::string& text = FixtureAsset()) {
        std::string error;
        asset = InputActionAsset::Parse(text, error);
        EXPECT_TRUE(asset) << error;
        // A constructor cannot use ASSERT, so a failed parse leaves asset null, and a test has to
        // check it before calling M().
        if (!asset) return;
        for (std::size_t m = 0; m < asset->MapCount(); ++m)
            for (std::size_t i = 0; i < asset->Map(m).ActionCount(); ++i) Record(asset->Map(m).Action(i));
        loop.Frame();  // the scene starts; nothing is on yet
    }
    // Adds three subscriptions to the action, one per phase. The handlers keep a pointer to this
    // Rig, so it must not be moved or copied after construction.
    void Record(InputAction& a) {
        for (ActionPhase p : {ActionPhase::Started, ActionPhase::Performed, ActionPhase::Canceled})
            a.Subscribe(p, [this](const ActionContext& c) {
                // Each value is read as a Vec2, whatever the action's type, so a pressed button
                // appears as "1,0" and a released one as "0,0".
                log.push_back(std::to_string(frame) + " " + c.action->Name() + " " + PhaseName(c.phase) +
                              " " + Format(c.ReadVec2()));
            });
    }
    // Needs a parsed asset that has a map "M", because the result of the search is dereferenced
    // unchecked.
    InputActionMap& M() { return *asset->FindMap("M"); }
    void Frame() {
        // Raised before the loop runs, so handlers called during the update log the number of the
        // frame they are in.
        ++frame;
        loop.Frame();
    }
    // Picks the entries of one action, in the order they were logged. The space after the name is
    // compared too, so a name that merely begins with the wanted one does not match: in "12 Btn
    // started 1,0" the text after the first space starts with "Btn ".
    std::vector<std::string> Of(const std::string& action) const {
        std::vector<std::string> out;
        for (const std::string& e : log)
            if (e.substr(e.find(' ') + 1, action.size() + 1) == action + " ") out.push_back(e);
        return out;
    }
};

// What a row does before one frame.
struct Op {
    enum Kind {
        KeyDown,
        KeyUp,
        TouchDown,
        TouchMove,
        TouchUp,
        TouchCancel,
        Sticks,
        LoseFocus,
        MapOn,
        MapOff
    };
    Kind kind;
    Key key = Key::None;
    // The screen position for touch operations, but the left stick's deflection for Sticks; the
    // other kinds ignore it.
    Vec2 at{};
    float trigger = 0;
};

// Carries out one operation at once, without running a frame, so several can fall between two
// updates. The switch has no default, which lets a compiler warn when a new Kind is not handled.
void Apply(Rig& rig, const Op& op) {
    HeadlessBackend& b = rig.backend;
    switch (op.kind) {
        case Op::KeyDown:
            return b.InjectKey(op.key, true);
        case Op::KeyUp:
            return b.InjectKey(op.key, false);
        case Op::TouchDown:
            return b.InjectTouchDown(op.at);
        case Op::TouchMove:
            return b.InjectTouchMove(op.at);
        case Op::TouchUp:
            return b.InjectTouchUp(op.at);
        case Op::TouchCancel:
            return b.InjectTouchCancel();
        case Op::Sticks:
            // One call sets both sticks and both triggers. The right stick and the left trigger
            // stay at zero in these tests.
            return b.InjectSticks(op.at, {}, 0, op.trigger);
        case Op::LoseFocus:
            // Nothing gives the focus back, so a row that loses it stays without it until its Rig
            // is gone.
            return b.InjectFocus(false);
        case Op::MapOn:
            return rig.M().Enable();
        case Op::MapOff:
            return rig.M().Disable();
    }
}

struct PhaseRow {
    const char* name;
    const char* action;
    std::vector<std::vector<Op>> frames;  // ops before frames 1, 2, ...
    // The complete list for this one action, in order, so a phase too many fails as surely as a
    // missing one. Entries of other actions are left out: a touch, for example, also moves
    // Position.
    std::vector<std::string> expected;
};

Op Down(Key k) {
    return {Op::KeyDown, k};
}
Op Up(Key k) {
    return {Op::KeyUp, k};
}
Op TouchDown(Vec2 at) {
    return {Op::TouchDown, Key::None, at};
}
Op TouchUp(Vec2 at) {
    return {Op::TouchUp, Key::None, at};
}
// Goes through the same injection as RightTrigger, so it also sets the trigger to 0.
Op Stick(Vec2 v) {
    return {Op::Sticks, Key::None, v};
}
// Also centres the left stick, as both values travel in one operation.
Op RightTrigger(float t) {
    return {Op::Sticks, Key::None, {}, t};
}

// Each row gets its own Rig, applies its operations frame by frame and compares the log of a
// single action. The action's type and interaction decide the phases: a press-and-release action
// reports its release as a second performed, where a plain button reports canceled.
TEST(InputActionsTest, PhasesPerActionTypeAndInteraction) {
    const Key space = Key::Space, a = Key::A, r = Key::R;
    const Vec2 p{100, 200};
    const Op lose{Op::LoseFocus}, cancel{Op::TouchCancel}, on{Op::MapOn}, off{Op::MapOff};
    // In the stick row, 0.02 lies under the dead zone's 0.025 and starts nothing, and -1.5 is cut
    // to -1. The trigger's 0.4 is below half and silent, 0.6 starts it, and 0.3 cancels it with a
    // value of 0. In the composite row, Numpad5 keeps "down" pushed when Numpad2 is released, so
    // nothing changes in frame 3; in frame 4 the value goes straight from 0,-1 to 1,0 and is
    // performed without a cancel.
    const PhaseRow rows[] = {
        {"button: press, hold, release",
         "Btn",
         {{Down(space)}, {}, {Up(space)}},
         {"1 Btn started 1,0", "1 Btn performed 1,0", "3 Btn canceled 0,0"}},
        {"button: a tap within one frame",
         "Btn",
         {{Down(space), Up(space)}},
         {"1 Btn started 1,0", "1 Btn performed 1,0", "1 Btn canceled 0,0"}},
        {"button: held through a focus loss",
         "Btn",
         {{Down(space)}, {lose}},
         {"1 Btn started 1,0", "1 Btn performed 1,0", "2 Btn canceled 0,0"}},
        {"press only",
         "Press",
         {{Down(a)}, {}, {Up(a)}},
         {"1 Press started 1,0", "1 Press performed 1,0", "3 Press canceled 0,0"}},
        {"release only",
         "Release",
         {{Down(r)}, {Up(r)}},
         {"1 Release started 1,0", "2 Release performed 0,0"}},
        {"press and release: touch down, hold, lift",
         "Touch",
         {{TouchDown(p)}, {}, {TouchUp(p)}},
         {"1 Touch started 1,0", "1 Touch performed 1,0", "3 Touch performed 0,0"}},
        {"press and release: a tap within one frame",
         "Touch",
         {{TouchDown(p), TouchUp(p)}},
         {"1 Touch started 1,0", "1 Touch performed 1,0", "2 Touch performed 0,0"}},
        {"press and release: a cancelled touch is a release",
         "Touch",
         {{TouchDown(p)}, {cancel}},
         {"1 Touch started 1,0", "1 Touch performed 1,0", "2 Touch performed 0,0"}},
        {"press and release: a focus loss is a release",
         "Touch",
         {{TouchDown(p)}, {lose}},
         {"1 Touch started 1,0", "1 Touch performed 1,0", "2 Touch performed 0,0"}},
        {"value: a stick through its dead zone",
         "Stick",
         {{Stick({0.02f, 0})}, {Stick({0, 0.5f})}, {Stick({-1.5f, 0})}, {Stick({0, 0})}},
         {"2 Stick started 0,0.4872", "2 Stick performed 0,0.4872", "3 Stick performed -1,0",
          "4 Stick canceled 0,0"}},
        {"trigger presses at half way",
         "Trigger",
         {{RightTrigger(0.4f)}, {RightTrigger(0.6f)}, {RightTrigger(0.3f)}},
         {"2 Trigger started 0.6,0", "2 Trigger performed 0.6,0", "3 Trigger canceled 0,0"}},
        {"pass-through: every change of the touch position",
         "Position",
         {{TouchDown(p)}, {}, {{Op::TouchMove, Key::None, {110, 190}}}},
         {"1 Position performed 100,200", "3 Position performed 110,190"}},
        {"two bindings to one control give one press",
         "Back",
         {{Down(Key::Escape)}, {Up(Key::Escape)}},
         {"1 Back started 1,0", "1 Back performed 1,0", "2 Back canceled 0,0"}},
        {"composite: two parts of one role push once",
         "Pad",
         {{Down(Key::Numpad2)},
          {Down(Key::Numpad5)},
          {Up(Key::Numpad2)},
          {Up(Key::Numpad5), Down(Key::Numpad6)}},
         {"1 Pad started 0,-1", "1 Pad performed 0,-1", "4 Pad performed 1,0"}},
        {"map off and on between two updates changes nothing",
         "Btn",
         {{Down(space)}, {off, on}, {Up(space)}},
         {"1 Btn started 1,0", "1 Btn performed 1,0", "3 Btn canceled 0,0"}},
        {"press and release keeps its release across off and on",
         "Touch",
         {{TouchDown(p)}, {off, on}, {}, {TouchUp(p)}},
         {"1 Touch started 1,0", "1 Touch performed 1,0", "4 Touch performed 0,0"}},
        {"map off cancels what is in progress, and hears nothing more",
         "Btn",
         {{Down(space)}, {off}, {Up(space)}, {Down(space)}},
         {"1 Btn started 1,0", "1 Btn performed 1,0", "2 Btn canceled 0,0"}},
        {"map on with the key held: no press until the next one",
         "Btn",
         {{off, Down(space)}, {on}, {Up(space)}, {Down(space)}},
         {"4 Btn started 1,0", "4 Btn performed 1,0"}},
    };
    for (const PhaseRow& row : rows) {
        SCOPED_TRACE(row.name);
        // Input is reached statically and is not renewed with the Rig. The composite row ends with
        // Numpad6 held and the last row with Space held, and without the reset such a key would
        // reach the next user of Input.
        Input::Reset();
        Rig rig;
        if (!rig.asset) return;
        // The map is on before the first operation, which is why the row about a key held at
        // switch-on begins with off.
        rig.M().Enable();
        for (const auto& ops : row.frames) {
            // All operations of a frame land before its update, so a Down followed by an Up makes
            // a tap that no update sees as held.
            for (const Op& op : ops) Apply(rig, op);
            rig.Frame();
        }
        // One more frame without input. A touch tapped within frame 1 reports its release only in
        // frame 2, and any stray late phase of the other rows would appear here.
        rig.Frame();
        EXPECT_EQ(rig.Of(row.action), row.expected);
    }
}

TEST(InputActionsTest, InertBindingsAndOtherMapsStaySilent) {
    Rig rig;
    ASSERT_TRUE(rig.asset);
    rig.M().Enable();
    // Space drives Btn in M; the binding to "Other" inside M has no action there, and the
    // map "Other" is off.
    rig.backend.InjectKey(Key::Space, true);
    rig.Frame();
    // Compares the whole log instead of one action's part, so an entry from any other action fails
    // the test.
    EXPECT_EQ(rig.log, (std::vector<std::string>{"1 Btn started 1,0", "1 Btn performed 1,0"}));
    const auto& bindings = rig.M().Bindings();
    int inert = 0;
    // Composite parts are left out of the count. The Joystick and XRController bindings do not
    // count either: they name Btn, which this map has, so they have a target even though their
    // devices are absent.
    for (const InputBinding& b : bindings) inert += b.target == nullptr && !b.isPartOfComposite;
    EXPECT_EQ(inert, 1);
    // Bindings keep the order of the asset text, which puts "Other" before the two bindings for
    // absent devices.
    EXPECT_EQ(bindings[bindings.size() - 3].action, "Other");
    EXPECT_EQ(bindings[bindings.size() - 3].target, nullptr);
}

// Handlers that change things from inside a callback; run under the sanitizers, a
// dangling handler or list would show there.
TEST(InputActionsTest, HandlersMayChangeSubscriptionsAndMapsWhileCalled) {
    struct Row {
        const char* name;
        // What the first handler does on its first call; gets the rig and the two tokens.
        std::function<void(Rig&, InputAction&, InputAction::Token second)> onFirstCall;
        std::vector<std::string> expected;  // calls over: press (frame 1), release (frame 2)
    };
    // Removing a handler or switching the map off already affects the rest of the running
    // dispatch, so the second handler misses its started. With the map left off, it still gets a
    // canceled in frame 2 without ever having heard a started. The added handler is called last,
    // in the performed of the same frame 1.
    const Row rows[] = {
        {"the first removes the second's started, due next in the same dispatch",
         [](Rig&, InputAction& a, InputAction::Token second) { a.Unsubscribe(second); },
         {"1 first started", "1 first performed", "1 second performed", "2 first canceled",
          "2 second canceled"}},
        {"the first adds a third: it hears the next dispatch",
         [](Rig& rig, InputAction& a, InputAction::Token) {
             // The capture refers to the Rig itself and not to the parameter, so it stays valid
             // after this function returns.
             a.Subscribe(ActionPhase::Performed, [&rig](const ActionContext&) {
                 rig.log.push_back(std::to_string(rig.frame) + " third performed");
             });
         },
         {"1 first started", "1 second started", "1 first performed", "1 second performed",
          "1 third performed", "2 first canceled", "2 second canceled"}},
        {"the first switches the map off: nothing more now, the cancel next update",
         [](Rig& rig, InputAction&, InputAction::Token) { rig.M().Disable(); },
         {"1 first started", "2 first canceled", "2 second canceled"}},
        {"the first switches the map off and on: the press goes on",
         [](Rig& rig, InputAction&, InputAction::Token) {
             // Both calls come before the next update, so the press is never seen as interrupted
             // and the second handler still hears its started.
             rig.M().Disable();
             rig.M().Enable();
         },
         {"1 first started", "1 second started", "1 first performed", "1 second performed",
          "2 first canceled", "2 second canceled"}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        Input::Reset();
        Rig rig;
        ASSERT_TRUE(rig.asset);
        InputAction& btn = *rig.M().FindAction("Btn");
        // Two named handlers after the recorder's.
        bool first = true;
        // Filled in further down, after the first handler has been subscribed. The handler
        // captures it by reference and runs only once a key is injected, so it sees the real token
        // and not 0.
        InputAction::Token second = 0;
        // The phase is captured by value because the loop variable is gone by the time a handler
        // runs.
        for (ActionPhase p : {ActionPhase::Started, ActionPhase::Performed, ActionPhase::Canceled})
            btn.Subscribe(p, [&, p](const ActionContext&) {
                rig.log.push_back(std::to_string(rig.frame) + " first " + PhaseName(p));
                if (first) {
                    // Cleared before the call, so the change is made once per row, in the started
                    // of frame 1, and not again in the later phases.
                    first = false;
                    row.onFirstCall(rig, btn, second);
                }
            });
        // Handlers are called in the order they subscribed, and the expected lists rely on this:
        // "first" must be registered for all phases before "second".
        for (ActionPhase p : {ActionPhase::Started, ActionPhase::Performed, ActionPhase::Canceled}) {
            const auto t = btn.Subscribe(p, [&, p](const ActionContext&) {
                rig.log.push_back(std::to_string(rig.frame) + " second " + PhaseName(p));
            });
            if (p == ActionPhase::Started) second = t;
        }
        rig.M().Enable();
        rig.backend.InjectKey(Key::Space, true);
        rig.Frame();
        rig.backend.InjectKey(Key::Space, false);
        rig.Frame();
        std::vector<std::string> calls;
        // Drops the recorder's entries, which carry the action's name. The named handlers log
        // none, so only their calls remain.
        for (const std::string& e : rig.log)
            if (e.find(" Btn ") == std::string::npos) calls.push_back(e);
        EXPECT_EQ(calls, row.expected);
    }
}

TEST(InputActionsTest, UnsubscribeTakesBackExactlyItsOwn) {
    Rig rig;
    ASSERT_TRUE(rig.asset);
    InputAction& btn = *rig.M().FindAction("Btn");
    // One for each of the three phases.
    EXPECT_EQ(btn.SubscriptionCount(), 3u);  // the recorder's
    // The token is given back twice. The second time must do nothing: if it took some other
    // handler away, the count would fall to 2.
    const auto t = btn.Subscribe(ActionPhase::Performed, [](const ActionContext&) {});
    btn.Unsubscribe(t);
    btn.Unsubscribe(t);
    EXPECT_EQ(btn.SubscriptionCount(), 3u);
}

TEST(InputActionsTest, ADestroyedSetLeavesTheUpdate) {
    HeadlessBackend backend;
    Scene scene;
    Loop loop(backend, scene);
    // Declared outside the inner block so that it outlives the set whose handler counts into it.
    int calls = 0;
    {
        std::string error;
        auto asset = InputActionAsset::Parse(FixtureAsset(), error);
        ASSERT_TRUE(asset) << error;
        asset->FindMap("M")->Enable();
        asset->FindMap("M")->FindAction("Btn")->Subscribe(ActionPhase::Performed,
                                                          [&calls](const ActionContext&) { ++calls; });
        backend.InjectKey(Key::Space, true);
        loop.Frame();
        EXPECT_EQ(calls, 1);
        // No frame runs before the set is destroyed, but the release is needed: without it Space
        // would count as held all along, the next key down would be no new press, and an unchanged
        // count would prove nothing.
        backend.InjectKey(Key::Space, false);
    }
    backend.InjectKey(Key::Space, true);
    loop.Frame();  // under the sanitizers a set still registered would be a use after free
    EXPECT_EQ(calls, 1);
}

TEST(InputActionsTest, SmallTextsOfTheAsset) {
    struct Row {
        const char* text;
        bool ok;
        bool press;
        int behavior;
    };
    // An empty text is valid and means no press interaction, and "Press" alone equals behavior 0.
    // Only 0, 1 and 2 are accepted, and a broken list fails as a whole, even if just a comma is
    // left over at its end.
    const Row interactions[] = {
        {"", true, false, 0},
        {"Press", true, true, 0},
        {"Press(behavior=2)", true, true, 2},
        {"Press(behavior=1)", true, true, 1},
        {"Press(behavior=3)", false, false, 0},
        {"Hold", false, false, 0},
        {"Press(behavior=2", false, false, 0},
        {"Press(behavior=)", false, false, 0},
        {"Press,Press", false, false, 0},
        {"Press(=2)", false, false, 0},
        {"Press(behavior=2),", false, false, 0},
    };
    for (const Row& r : interactions) {
        SCOPED_TRACE(r.text);
        // Made anew for each row, so a value parsed earlier cannot pass for this row's result.
        Interaction i;
        std::string error;
        EXPECT_EQ(ParseInteraction(r.text, i, error), r.ok);
        // The error text is filled exactly when parsing fails, so callers may rely on either sign.
        EXPECT_EQ(error.empty(), r.ok);
        if (!r.ok) continue;
        EXPECT_EQ(i.press, r.press);
        EXPECT_EQ(i.behavior, r.behavior);
    }
    struct ProcessorRow {
        const char* text;
        bool ok;
        std::size_t count;
    };
    // A StickDeadzone without arguments is valid, hence the count of 2. The nan row matters
    // because every ordering comparison with nan is false, so a plain check for min above max
    // would let it through.
    const ProcessorRow processors[] = {
        {"", true, 0},
        {"StickDeadzone(min=0.025,max=1)", true, 1},
        {"StickDeadzone(min=0.1,max=0.9),StickDeadzone", true, 2},
        {"StickDeadzone(min=1,max=0.5)", false, 0},
        {"StickDeadzone(min=nan,max=1)", false, 0},
        {"StickDeadzone(min=0.1x,max=1)", false, 0},
        {"Invert", false, 0},
        {"StickDeadzone(size=1)", false, 0},
    };
    for (const ProcessorRow& r : processors) {
        SCOPED_TRACE(r.text);
        std::vector<Processor> out;
        std::string error;
        EXPECT_EQ(ParseProcessors(r.text, out, error), r.ok);
        EXPECT_EQ(error.empty(), r.ok);
        // After a failure the list's content is left open, so only the successful rows check its
        // size.
        if (r.ok) {
            EXPECT_EQ(out.size(), r.count);
        }
    }
    // The radial dead zone of the sticks: below 0.025 nothing, beyond 1 the direction.
    const Processor deadzone{0.025f, 1};
    struct Length {
        Vec2 in;
        Vec2 out;
    };
    // Between the bounds the length is rescaled and the direction kept: (0.5 - 0.025) / (1 -
    // 0.025) = 0.48718. A length of exactly 1 is unchanged, and (-3, 4) with length 5 is divided
    // by 5. The zero vector has no direction and must come out as zero, not as the result of a
    // division by its length.
    const Length lengths[] = {{{0.02f, 0}, {0, 0}},
                              {{0, 0.5f}, {0, 0.48718f}},
                              {{0.6f, 0.8f}, {0.6f, 0.8f}},
                              {{-3, 4}, {-0.6f, 0.8f}},
                              {{0, 0}, {0, 0}}};
    for (const Length& l : lengths) {
        const Vec2 v = deadzone.Apply(l.in);
        EXPECT_NEAR(v.x, l.out.x, 1e-5f);
        EXPECT_NEAR(v.y, l.out.y, 1e-5f);
    }
}

TEST(InputActionsTest, ControlPaths) {
    using K = Control::Kind;
    struct Row {
        const char* path;
        Control control;
    };
    // {Back} and {Cancel} both lead to Escape, which is how the fixture's action Back gets two
    // bindings to one control. An empty Control stands for a path that leads nowhere. That is no
    // parse error, so an asset with bindings for absent devices still loads.
    const Row rows[] = {
        {"<Keyboard>/escape", {K::Key, static_cast<std::uint8_t>(Key::Escape)}},
        {"<Keyboard>/numpad0", {K::Key, static_cast<std::uint8_t>(Key::Numpad0)}},
        {"<Keyboard>/pageDown", {K::Key, static_cast<std::uint8_t>(Key::PageDown)}},
        {"*/{Back}", {K::Key, static_cast<std::uint8_t>(Key::Escape)}},
        {"*/{Cancel}", {K::Key, static_cast<std::uint8_t>(Key::Escape)}},
        {"<Gamepad>/buttonEast", {K::Button, static_cast<std::uint8_t>(GamepadButton::East)}},
        {"<Gamepad>/leftStick/x", {K::StickAxis, 0, 0}},
        {"<Gamepad>/rightTrigger", {K::Trigger, 1}},
        {"<Gamepad>/dpad", {K::Dpad}},
        {"<Touchscreen>/touch*/press", {K::TouchPress}},
        {"<Touchscreen>/touch*/position", {K::TouchPosition}},
        {"<Mouse>/leftButton", {K::MouseLeft}},
        // Absent: devices and controls this machine does not have, and broken paths.
        {"<Mouse>/delta", {}},
        {"<Pen>/tip", {}},
        {"<Joystick>/stick/up", {}},
        {"<Keyboard>/notAKey", {}},
        {"*/{Submit}", {}},
        {"<Keyboard>", {}},
        {"<Keyboard/escape", {}},
        {"", {}},
        {"2DVector", {}},
    };
    // The path is printed with a failure, since no trace names the row here.
    for (const Row& r : rows) EXPECT_EQ(Control::FromPath(r.path), r.control) << r.path;
}

TEST(InputActionsTest, ABrokenAssetGivesAReasonAndNoSet) {
    const std::string good = FixtureAsset();
    // Changes only the first place where the text occurs. If it does not occur at all, find gives
    // npos and replace throws std::out_of_range, so a change to the fixture's layout cannot
    // quietly leave a row testing the good asset.
    auto replaced = [&](const std::string& from, const std::string& to) {
        std::string s = good;
        s.replace(s.find(from), from.size(), to);
        return s;
    };
    struct Row {
        std::string text;
        const char* reason;
    };
    // Each search text is long enough to hit the intended place. "Other" followed by an id is the
    // map, not the action of the same name, and "Press" followed by a type is the second action.
    // Clearing isComposite on the Pad entry turns it into a plain binding and leaves the part "up"
    // with no composite before it.
    const Row rows[] = {
        {"", "not valid JSON"},
        {good.substr(0, good.size() / 2), "not valid JSON"},
        {"[]", "not a JSON object"},
        {replaced(R"("maps":)", R"("mapz":)"), "\"maps\""},
        {replaced(R"("type":"Button")", R"("type":"Toggle")"), "unknown type \"Toggle\""},
        {replaced(R"("type":"Button")", R"("type":1)"), "action 1: \"type\""},
        {replaced(R"("interactions":"Press")", R"("interactions":"Hold")"), "unsupported interaction"},
        {replaced("StickDeadzone(min=0.025,max=1)", "StickDeadzone(min=0.025,max=1"), "missing \")\""},
        {replaced(R"("isComposite":true,"isPartOfComposite":false)",
                  R"("isComposite":false,"isPartOfComposite":false)"),
         "a composite part without its composite"},
        {replaced(R"("path":"2DVector")", R"("path":"3DVector")"), "unknown composite \"3DVector\""},
        {replaced(R"("name":"up")", R"("name":"forward")"), "unknown composite part \"forward\""},
        {replaced(R"("name":"Other","id":"o")", R"("name":"M","id":"o")"), "two maps named \"M\""},
        {replaced(R"("name":"Press","type")", R"("name":"Btn","type")"), "two actions named \"Btn\""},
        {replaced(R"("isComposite":false)", R"("isComposite":"no")"), "\"isComposite\""},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.reason);
        std::string error;
        EXPECT_EQ(InputActionAsset::Parse(r.text, error), nullptr);
        // Looks for the reason anywhere in the message, so the words around it may change, but the
        // quoted piece itself must stay.
        EXPECT_NE(error.find(r.reason), std::string::npos) << error;
    }
}

}  // namespace
}  // namespace Engine
