// The device state the backends feed: the primary touch's phases across frames (a tap that
// starts and ends in one frame is never lost, a second finger never steals the primary), key
// and button edges, and the headless backend's injection through the same path.
#include "engine/Input.h"

#include <gtest/gtest.h>

#include <vector>

#include "engine/Scene.h"
#include "engine/headless/HeadlessBackend.h"

namespace Engine {
namespace {

enum class Op { Frame, Down, Move, Up, Cancel };
// The defaults let {F} stand alone as a frame step. Cancel passes no position on, so its at stays
// zero and has no effect.
struct Step {
    Op op;
    int finger = Input::kMouseFinger;
    Vec2 at{};
};
struct PhaseCase {
    const char* name;
    std::vector<Step> steps;         // Frame starts a new frame (BeginFrame)
    // Needs exactly one entry for each Frame step in steps, since the two vectors are compared
    // whole: five F steps call for five phases.
    std::vector<TouchPhase> phases;  // the phase after each frame's events, first frame first
    Vec2 lastPosition{};
};

// Runs the steps and records the phase seen at the end of every frame.
std::vector<TouchPhase> RunSteps(const std::vector<Step>& steps) {
    std::vector<TouchPhase> seen;
    // Stays false until the first Frame step, so no phase is recorded for the time before it.
    bool open = false;
    for (const Step& s : steps) {
        switch (s.op) {
            case Op::Frame:
                // The phase must be read before BeginFrame, which moves it on: a held touch goes
                // from Began to Stationary, a finished one from Ended to None.
                if (open) seen.push_back(Input::primaryTouch.phase);
                Input::BeginFrame();
                open = true;
                break;
            case Op::Down:
                Input::TouchDown(s.finger, s.at);
                break;
            case Op::Move:
                Input::TouchMove(s.finger, s.at);
                break;
            case Op::Up:
                Input::TouchUp(s.finger, s.at);
                break;
            case Op::Cancel:
                Input::TouchCancel(s.finger);
                break;
        }
    }
    // The last frame has no Frame step after it, so its phase is taken here.
    if (open) seen.push_back(Input::primaryTouch.phase);
    return seen;
}

TEST(InputTest, PrimaryTouchPhasesAcrossFrames) {
    using P = TouchPhase;
    const Op F = Op::Frame;
    // In the tap case the lift arrives while the phase is still Began, so it is held back: the
    // first frame reads Began, the second Ended, the third None. A press made during that wait
    // does not start a touch in the following frames, so its case ends at None with position {1,
    // 1} and not {9, 9}.
    const PhaseCase cases[] = {
        {"press hold drag lift",
         {{F},
          {Op::Down, 1000, {10, 10}},
          {F},
          {F},
          {Op::Move, 1000, {20, 30}},
          {F},
          {Op::Up, 1000, {25, 30}},
          {F}},
         {P::Began, P::Stationary, P::Moved, P::Ended, P::None},
         {25, 30}},
        {"tap within one frame is Began then Ended",
         {{F}, {Op::Down, 1000, {5, 5}}, {Op::Up, 1000, {6, 5}}, {F}, {F}},
         {P::Began, P::Ended, P::None},
         {6, 5}},
        {"move in the frame it began stays Began",
         {{F}, {Op::Down, 1000, {1, 1}}, {Op::Move, 1000, {2, 2}}, {F}},
         {P::Began, P::Stationary},
         {2, 2}},
        {"second finger never takes the primary",
         {{F},
          {Op::Down, 3, {1, 1}},
          {F},
          {Op::Down, 4, {50, 50}},
          {Op::Move, 4, {60, 60}},
          {Op::Up, 4, {60, 60}},
          {F}},
         {P::Began, P::Stationary, P::Stationary},
         {1, 1}},
        {"press during a pending lift waits",
         {{F}, {Op::Down, 1000, {1, 1}}, {Op::Up, 1000, {1, 1}}, {Op::Down, 1000, {9, 9}}, {F}, {F}},
         {P::Began, P::Ended, P::None},
         {1, 1}},
        {"cancel of a held touch",
         {{F}, {Op::Down, 7, {3, 3}}, {F}, {Op::Cancel, 7}, {F}},
         {P::Began, P::Canceled, P::None},
         {3, 3}},
        {"lift of an unknown finger is ignored",
         {{F}, {Op::Up, 1000, {3, 3}}, {Op::Move, 1000, {4, 4}}, {F}},
         {P::None, P::None},
         {}},
    };
    for (const PhaseCase& c : cases) {
        SCOPED_TRACE(c.name);
        // Input's state is static and outlives a case. Some cases end with a finger still down,
        // which would keep the next case's finger from becoming the primary.
        Input::Reset();
        EXPECT_EQ(RunSteps(c.steps), c.phases);
        // The position outlives the touch: the first case ends in phase None and still reads {25,
        // 30}, where the finger lifted.
        EXPECT_EQ(Input::primaryTouch.position, c.lastPosition);
    }
}

TEST(InputTest, KeyAndButtonEdgesLastOneFrame) {
    Input::BeginFrame();
    Input::KeyDown(Key::Escape);
    Input::KeyDown(Key::Escape);  // auto-repeat
    // East is never released by hand, so it is still held when the gamepad is disconnected at the
    // end of the test.
    Input::ButtonDown(GamepadButton::East);
    EXPECT_TRUE(Input::GetKeyDown(Key::Escape));
    EXPECT_TRUE(Input::GetKey(Key::Escape));
    EXPECT_TRUE(Input::GetButtonDown(GamepadButton::East));
    Input::BeginFrame();
    Input::KeyDown(Key::Escape);  // repeat in a later frame is not a new press
    EXPECT_FALSE(Input::GetKeyDown(Key::Escape));
    EXPECT_TRUE(Input::GetKey(Key::Escape));
    // The release shows at once, within the frame of the KeyUp call, and the held state drops
    // together with it.
    Input::KeyUp(Key::Escape);
    EXPECT_TRUE(Input::GetKeyUp(Key::Escape));
    EXPECT_FALSE(Input::GetKey(Key::Escape));
    Input::BeginFrame();
    EXPECT_FALSE(Input::GetKeyUp(Key::Escape));
    EXPECT_FALSE(Input::GetKey(Key::Count));  // out of range reads as up
    // Unplugging releases what was held.
    Input::SetGamepadConnected(true);
    // A stick off centre is needed here, or the check that disconnecting zeroes it would prove
    // nothing.
    Input::gamepad.leftStick = {1, 0};
    Input::SetGamepadConnected(false);
    EXPECT_FALSE(Input::GetButton(GamepadButton::East));
    EXPECT_TRUE(Input::GetButtonUp(GamepadButton::East));
    EXPECT_EQ(Input::gamepad.leftStick, Vec2{});
}

TEST(InputTest, ReleaseAllLetsGoOfEverythingHeld) {
    Input::BeginFrame();
    Input::TouchDown(Input::kMouseFinger, {5, 5});
    Input::KeyDown(Key::A);
    Input::ButtonDown(GamepadButton::Start);
    // The second frame ends the press edges, so ReleaseAll meets input that is held and not just
    // pressed. A touch dropped this way reads Canceled, not Ended, so it can be told from a real
    // lift.
    Input::BeginFrame();
    Input::ReleaseAll();
    EXPECT_EQ(Input::primaryTouch.phase, TouchPhase::Canceled);
    EXPECT_FALSE(Input::primaryTouch.pressed);
    EXPECT_TRUE(Input::GetKeyUp(Key::A));
    EXPECT_FALSE(Input::GetKey(Key::A));
    EXPECT_TRUE(Input::GetButtonUp(GamepadButton::Start));
    // The late release from the device changes nothing more.
    Input::TouchUp(Input::kMouseFinger, {6, 6});
    Input::KeyUp(Key::A);
    EXPECT_EQ(Input::primaryTouch.phase, TouchPhase::Canceled);
    // Still the place of the press: the late lift at {6, 6} belongs to a finger that is no longer
    // tracked.
    EXPECT_EQ(Input::primaryTouch.position, (Vec2{5, 5}));
}

TEST(InputTest, KeyNamesRoundTrip) {
    // Walks the enum by value, so a key added before Count without a name, or with a name another
    // key already has, fails here.
    for (int i = 1; i < static_cast<int>(Key::Count); ++i) {
        const auto k = static_cast<Key>(i);
        ASSERT_FALSE(Input::KeyName(k).empty()) << i;
        EXPECT_EQ(Input::KeyFromName(Input::KeyName(k)), k) << Input::KeyName(k);
    }
    EXPECT_EQ(Input::KeyFromName("escape"), Key::Escape);
    EXPECT_EQ(Input::KeyFromName("leftArrow"), Key::LeftArrow);
    EXPECT_EQ(Input::KeyFromName("numpad2"), Key::Numpad2);
    EXPECT_EQ(Input::KeyFromName("pageDown"), Key::PageDown);
    EXPECT_EQ(Input::KeyFromName(""), Key::None);
    // Names are matched by case: "escape" is known, "Escape" is not, and an unknown name gives
    // Key::None just as the empty one does.
    EXPECT_EQ(Input::KeyFromName("Escape"), Key::None);
}

TEST(InputTest, HeadlessBackendFeedsInjectedInputAtThePump) {
    Scene scene;
    HeadlessBackend backend;
    Loop loop(backend, scene);
    backend.InjectGamepad(true);
    backend.InjectTouchDown({100, 200});
    backend.InjectKey(Key::Space, true);
    backend.InjectButton(GamepadButton::South, true);
    // The left stick comes first and the right trigger last, as the checks after the frame show.
    backend.InjectSticks({0.5f, -1}, {}, 0, 1);
    EXPECT_EQ(Input::primaryTouch.phase, TouchPhase::None);  // nothing before the pump
    loop.Frame();
    EXPECT_EQ(Input::primaryTouch.phase, TouchPhase::Began);
    EXPECT_EQ(Input::primaryTouch.position, (Vec2{100, 200}));
    EXPECT_TRUE(Input::GetKeyDown(Key::Space));
    EXPECT_TRUE(Input::GetButtonDown(GamepadButton::South));
    EXPECT_TRUE(Input::gamepad.connected);
    EXPECT_EQ(Input::gamepad.leftStick, (Vec2{0.5f, -1}));
    EXPECT_EQ(Input::gamepad.rightTrigger, 1);
    backend.InjectTouchMove({110, 190});
    // The move and the lift reach Input in the same pump. The touch began a frame earlier, so the
    // lift shows at once and the phase is Ended, not Moved.
    backend.InjectTouchUp({110, 190});
    loop.Frame();
    EXPECT_EQ(Input::primaryTouch.phase, TouchPhase::Ended);
    // Space was never let go, so the press edge is gone after one frame while the key still reads
    // as held.
    EXPECT_FALSE(Input::GetKeyDown(Key::Space));
    EXPECT_TRUE(Input::GetKey(Key::Space));
    loop.Frame();
    EXPECT_EQ(Input::primaryTouch.phase, TouchPhase::None);
}

}  // namespace
}  // namespace Engine
