// The input manager on the real action set, with touches and keys injected through the
// headless backend and the menus recorded: which maps each screen leaves on, what the back
// key does on each screen, how a touch becomes cursor moves and clicks, and a set that
// could not be built.
#include "input/InputsManager.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "core/GameState.h"
#include "engine/Backend.h"
#include "engine/Input.h"
#include "engine/Scene.h"
#include "engine/headless/HeadlessBackend.h"
#include "scene/InputBuilder.h"
#include "scene/RecordingMenuInput.h"

namespace Varnholt {
namespace {

using Engine::GamepadButton;
using Engine::Key;
using Engine::Vec2;
using Screen = GameConstants::MenuScreen;

// Builds the manager with a backend, a scene and recorded menus of its own. The member order
// matters: loop holds references to backend and scene, so both must be declared before it.
// GameState and Engine::Input are not part of the rig and outlive it, so a test that depends on
// them sets or resets them itself.
struct Rig {
    Engine::HeadlessBackend backend;
    Engine::Scene scene;
    Engine::Loop loop{backend, scene};
    RecordingMenuInput menus;
    InputBuild build;

    // A set that fails to build does not throw: the message lands in build.error and the rig is
    // still usable. Tests that need the action set therefore assert on it first.
    explicit Rig(std::string_view asset = InputMaster::AssetText()) {
        // Logging goes on before the build, so calls made during creation or the first frame would
        // show up in the expected lists too.
        menus.log.keepLog = true;
        build = BuildInputsManager(scene.Root(), menus, asset);
        loop.Frame();  // creation and scene start
    }
    // Dereferences without a check, so build.manager must not be null; the test with the broken
    // asset asserts that before its first use.
    InputsManager& Inputs() { return *build.manager; }
    // The maps switched on, in asset order.
    std::vector<std::string> MapsOn() const {
        std::vector<std::string> on;
        // Needs a set that was built: with a broken asset Controls() is null, and this line must
        // not be reached.
        const Engine::InputActionAsset& a = build.manager->Controls()->asset();
        for (std::size_t i = 0; i < a.MapCount(); ++i)
            if (a.Map(i).enabled()) on.push_back(a.Map(i).Name());
        return on;
    }
    // A screen reached through the fader: its maps, then the screen itself.
    void Reach(Screen mapScreen, Screen current) {
        // The maps and the current screen are set separately, which lets a test make them
        // disagree, as during a transition. GameState is global, so the screen set here stays
        // until something else changes it.
        Inputs().EnableActionMap(mapScreen);
        GameState.currentScreen = current;
    }
};

// The expected log for input that must not reach the menus.
const std::vector<std::string> kNothing;

TEST(InputsManagerTest, CreationLeavesTheGeneralMapOnAndHearsEveryAction) {
    Rig rig;
    ASSERT_TRUE(rig.build.error.empty()) << rig.build.error;
    EXPECT_EQ(rig.MapsOn(), std::vector<std::string>{"UI"});
    const Engine::InputActionAsset& a = rig.Inputs().Controls()->asset();
    std::size_t subscriptions = 0;
    for (std::size_t i = 0; i < a.MapCount(); ++i)
        for (std::size_t k = 0; k < a.Map(i).ActionCount(); ++k)
            subscriptions += a.Map(i).Action(k).SubscriptionCount();
    // The sum runs over the maps that are off as well, so it does not depend on which screen is
    // showing. Adding or removing an action or a callback changes the total, and this number has
    // to follow.
    EXPECT_EQ(subscriptions, 162u);
}

TEST(InputsManagerTest, EachScreenLeavesTheGeneralMapAndItsOwnOn) {
    struct Row {
        Screen screen;
        std::vector<std::string> on;
    };
    // Started from a state no screen gives: the screens that change nothing keep it.
    const std::vector<std::string> before = {"UIPauseMenu", "UIInGame", "UI"};
    const Row rows[] = {
        {Screen::loading, before},
        {Screen::loadingInGame, before},
        {Screen::mainMenu, {"UIMainMenu", "UI"}},
        {Screen::inGameMenu, {"UIInGame", "UI"}},
        {Screen::modeMenu, {"UIModeMenu", "UI"}},
        {Screen::singlePlayMenu, {"UISingleplayerMenu", "UI"}},
        {Screen::singlePlayMenu1, before},
        {Screen::singlePlayMenu2, before},
        {Screen::multiPlayMenu, {"UIMultiplayerMenu", "UI"}},
        {Screen::questsMenu, {"UIQuestsMenu", "UI"}},
        {Screen::controlsMenu, before},
        {Screen::settingsMenu, {"UIOptionsMenu", "UI"}},
        {Screen::pauseMenu, {"UIPauseMenu", "UI"}},
        {Screen::finishMenu, {"UIFinishMenu", "UI"}},
        {Screen::helpMenu, before},
        {Screen::exitMenu, {"UIQuitMenu", "UI"}},
        {Screen::demoMenu, {"UIDemoMenu", "UI"}},
    };
    // Makes a dropped row fail instead of passing unseen; a row added for a new screen has to
    // raise the number.
    ASSERT_EQ(std::size(rows), 17u);
    for (const Row& row : rows) {
        SCOPED_TRACE(static_cast<int>(row.screen));
        Rig rig;
        ASSERT_TRUE(rig.Inputs().Controls());
        // Builds the starting state in two steps: the pause screen leaves UIPauseMenu and UI on,
        // then UIInGame is added by hand. A row such as mainMenu must thus switch off two foreign
        // maps, while loading must leave the three alone.
        rig.Inputs().EnableActionMap(Screen::pauseMenu);
        rig.Inputs().Controls()->UIInGame().Enable();
        rig.Inputs().EnableActionMap(row.screen);
        EXPECT_EQ(rig.MapsOn(), row.on);
        rig.Inputs().EnableActionMap(row.screen);  // again: the same
        EXPECT_EQ(rig.MapsOn(), row.on);
    }
}

TEST(InputsManagerTest, ControlSetUpAroundAMatch) {
    Rig rig;
    ASSERT_TRUE(rig.Inputs().Controls());
    rig.Reach(Screen::multiPlayMenu, Screen::multiPlayMenu);
    // Takes the general map off as well, leaving the screen's own map alone; the next
    // EnableActionMap() brings UI back.
    rig.Inputs().PrepareMultiplayerControls();
    EXPECT_EQ(rig.MapsOn(), std::vector<std::string>{"UIMultiplayerMenu"});
    rig.Inputs().EnableActionMap(Screen::inGameMenu);
    EXPECT_EQ(rig.MapsOn(), (std::vector<std::string>{"UIInGame", "UI"}));
    // These calls must leave the maps as they are. The braced list works because the four methods
    // share one signature, so a method given a parameter or a return value would no longer fit in
    // it.
    for (auto call : {&InputsManager::PrepareSingleplayerControls, &InputsManager::PrepareQuitToMainControls,
                      &InputsManager::FinishedQuitToMainControls, &InputsManager::UpdateMe})
        (rig.Inputs().*call)();
    EXPECT_EQ(rig.MapsOn(), (std::vector<std::string>{"UIInGame", "UI"}));
    // Switched off: every map off, and back on only through the next screen.
    rig.scene.Root().Find("InputsManager")->SetActive(false);
    EXPECT_TRUE(rig.MapsOn().empty());
    rig.scene.Root().Find("InputsManager")->SetActive(true);
    EXPECT_TRUE(rig.MapsOn().empty());
    rig.Inputs().EnableActionMap(Screen::mainMenu);
    EXPECT_EQ(rig.MapsOn(), (std::vector<std::string>{"UIMainMenu", "UI"}));
}

// One key or one button to inject. kind tells which field counts; the other keeps its default and
// is not read. Inside this namespace the plain name Input means this struct, so the engine's class
// is written Engine::Input.
struct Input {
    enum Kind { KeyPress, ButtonPress } kind;
    Key key = Key::None;
    GamepadButton button = GamepadButton::South;
};
Input Press(Key k) {
    return {Input::KeyPress, k};
}
Input Press(GamepadButton b) {
    // Key::None is there to reach the third field by position.
    return {Input::ButtonPress, Key::None, b};
}

TEST(InputsManagerTest, TheBackKeyOnEachScreen) {
    struct Row {
        const char* name;
        // maps goes to EnableActionMap(), current to GameState. They differ where two pages share
        // a map: both single-player pages use the map of singlePlayMenu, and the current screen
        // alone decides between ShowModeMenu on page 1 and BackToSingleplayer1Menu on page 2.
        Screen maps, current;
        Input input;
        std::vector<std::string> calls;
    };
    const Input escape = Press(Key::Escape);
    const Row rows[] = {
        {"attract overlay to the main menu", Screen::demoMenu, Screen::demoMenu, escape, {"ShowMainMenu"}},
        {"main menu to the exit screen",
         Screen::mainMenu,
         Screen::mainMenu,
         escape,
         {"ShowExitAppMenuButton"}},
        {"main menu, gamepad east",
         Screen::mainMenu,
         Screen::mainMenu,
         Press(GamepadButton::East),
         {"ShowExitAppMenuButton"}},
        {"play-mode choice to the main menu", Screen::modeMenu, Screen::modeMenu, escape, {"BackToMainMenu"}},
        {"quests to the main menu", Screen::questsMenu, Screen::questsMenu, escape, {"BackToMainMenu"}},
        {"settings to the main menu", Screen::settingsMenu, Screen::settingsMenu, escape, {"BackToMainMenu"}},
        {"exit screen to the main menu", Screen::exitMenu, Screen::exitMenu, escape, {"BackToMainMenu"}},
        {"single-player page 1 to the mode menu",
         Screen::singlePlayMenu,
         Screen::singlePlayMenu1,
         escape,
         {"ShowModeMenu"}},
        {"single-player page 2 to page 1",
         Screen::singlePlayMenu,
         Screen::singlePlayMenu2,
         escape,
         {"BackToSingleplayer1Menu true"}},
        {"two-player page to the mode menu",
         Screen::multiPlayMenu,
         Screen::multiPlayMenu,
         escape,
         {"ShowModeMenu"}},
        {"a match to the pause menu", Screen::inGameMenu, Screen::inGameMenu, escape, {"PauseButton"}},
        {"pause menu back to the match", Screen::pauseMenu, Screen::pauseMenu, escape, {"ResumeButton"}},
        {"finish screen leaves the match",
         Screen::finishMenu,
         Screen::finishMenu,
         escape,
         {"QuitToMainButton"}},
        {"during a transition, the old map still on", Screen::mainMenu, Screen::loading, escape, kNothing},
        {"during a transition from a match", Screen::inGameMenu, Screen::loadingInGame, escape, kNothing},
        {"a stale map on another screen", Screen::mainMenu, Screen::settingsMenu, escape, kNothing},
        {"S on the main menu", Screen::mainMenu, Screen::mainMenu, Press(Key::S), kNothing},
        {"1 on the main menu", Screen::mainMenu, Screen::mainMenu, Press(Key::Digit1), kNothing},
        {"2 on the main menu", Screen::mainMenu, Screen::mainMenu, Press(Key::Digit2), kNothing},
        {"gamepad start on the main menu", Screen::mainMenu, Screen::mainMenu, Press(GamepadButton::Start),
         kNothing},
        {"R on the pause menu", Screen::pauseMenu, Screen::pauseMenu, Press(Key::R), kNothing},
        {"Q on the pause menu", Screen::pauseMenu, Screen::pauseMenu, Press(Key::Q), kNothing},
        {"Y on the exit screen", Screen::exitMenu, Screen::exitMenu, Press(Key::Y), kNothing},
        {"space in a match", Screen::inGameMenu, Screen::inGameMenu, Press(Key::Space), kNothing},
        {"arrows in a match", Screen::inGameMenu, Screen::inGameMenu, Press(Key::LeftArrow), kNothing},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        // The rows press a key or button and never release it. This input state is static, so it
        // has to be reset before the next rig runs its first frame.
        Engine::Input::Reset();
        Rig rig;
        ASSERT_TRUE(rig.Inputs().Controls());
        rig.Reach(row.maps, row.current);
        if (row.input.kind == Input::KeyPress)
            rig.backend.InjectKey(row.input.key, true);
        else
            rig.backend.InjectButton(row.input.button, true);
        rig.loop.Frame();
        rig.loop.Frame();  // held: nothing more
        // Compares the whole log, so a second call from the held key fails just as a wrong one
        // does.
        EXPECT_EQ(rig.menus.log.Entries(), row.calls);
    }
}

// Each sequence by a finger and by the mouse: the same calls, the cursor's in the mouse's
// form for the mouse.
TEST(InputsManagerTest, TouchesMoveTheCursorAndClick) {
    using Step = std::function<void(Rig&)>;
    // The steps are built once but run for two devices. They capture this variable by reference
    // and read it when they run, so setting it before a pass switches the whole table over.
    int finger = 0;
    // The point is copied into the step, because the parameter is gone by the time the step runs.
    const auto down = [&finger](Vec2 p) {
        return Step([p, &finger](Rig& r) { r.backend.InjectTouchDown(p, finger); });
    };
    const auto move = [&finger](Vec2 p) {
        return Step([p, &finger](Rig& r) { r.backend.InjectTouchMove(p, finger); });
    };
    const auto up = [&finger](Vec2 p) {
        return Step([p, &finger](Rig& r) { r.backend.InjectTouchUp(p, finger); });
    };
    const Step slide = [](Rig& r) { r.Inputs().EnableSlide(); };
    const Step loseFocus = [](Rig& r) { r.backend.InjectFocus(false); };
    // Repeats the way into a two-player match with the finger still down: the general map goes off
    // and comes back on along with UIInGame.
    const Step toMatch = [](Rig& r) {
        r.Inputs().PrepareMultiplayerControls();
        r.Reach(Screen::inGameMenu, Screen::inGameMenu);
    };
    const Step none = [](Rig&) {};
    struct Row {
        const char* name;
        Screen screen;
        std::vector<std::vector<Step>> frames;  // steps before each frame
        std::vector<std::string> calls;
        bool slideAfter;
    };
    const Vec2 a{300, 400}, b{350, 420}, c{900, 100};
    // In a match UI and UIInGame are both on and both hear the touch, so a tap gives the cursor
    // move and the click twice but one PlayerClickEnded. In the long drag row the move to 350 420
    // pulls the cursor, the release ends the drag, and after the new press at 900 100 the move
    // back to 300 400 therefore adds no call.
    const Row rows[] = {
        {"a press moves the cursor and clicks",
         Screen::mainMenu,
         {{down(a)}},
         {"TeleportCursor 300 400", "PlayerClick"},
         false},
        {"a release ends the click and the drag",
         Screen::mainMenu,
         {{down(a)}, {slide}, {up(a)}},
         {"TeleportCursor 300 400", "PlayerClick", "PlayerClickEnded"},
         false},
        {"a tap in a match clicks through both maps, ends once",
         Screen::inGameMenu,
         {{down(a), up(a)}, {none}},
         {"TeleportCursor 300 400", "PlayerClick", "TeleportCursor 300 400", "PlayerClick",
          "PlayerClickEnded"},
         false},
        {"moves without a drag leave the cursor",
         Screen::mainMenu,
         {{down(a)}, {move(b)}, {move(c)}},
         {"TeleportCursor 300 400", "PlayerClick"},
         false},
        {"moves in a drag pull the cursor, until the release",
         Screen::settingsMenu,
         {{down(a)}, {slide}, {move(b)}, {up(b)}, {down(c)}, {move(a)}},
         {"TeleportCursor 300 400", "PlayerClick", "TeleportCursor 350 420", "PlayerClickEnded",
          "TeleportCursor 900 100", "PlayerClick"},
         false},
        {"a drag stays on while the finger is down",
         Screen::settingsMenu,
         {{down(a)}, {slide}},
         {"TeleportCursor 300 400", "PlayerClick"},
         true},
        {"a touch cancelled by a focus loss ends the click",
         Screen::mainMenu,
         {{down(a)}, {loseFocus}},
         {"TeleportCursor 300 400", "PlayerClick", "PlayerClickEnded"},
         false},
        {"a touch on the attract overlay stops it and clicks",
         Screen::demoMenu,
         {{down(a)}},
         {"ShowMainMenu", "TeleportCursor 300 400", "PlayerClick"},
         false},
        {"a finger held into a two-player match keeps its release",
         Screen::multiPlayMenu,
         {{down(a)}, {toMatch}, {none}, {up(a)}},
         {"TeleportCursor 300 400", "PlayerClick", "PlayerClickEnded"},
         false},
    };
    const std::string touchCall = "TeleportCursor ";
    for (const int device : {3, Engine::Input::kMouseFinger})
        for (const Row& row : rows) {
            const bool mouse = device == Engine::Input::kMouseFinger;
            SCOPED_TRACE(std::string(row.name) + (mouse ? ", by mouse" : ", by finger"));
            finger = device;
            // A copy, since the mouse pass rewrites the entries and the table is shared by both
            // passes.
            std::vector<std::string> calls = row.calls;
            if (mouse)
                for (std::string& call : calls)
                    if (call.rfind(touchCall, 0) == 0)
                        call = "TeleportMouseCursor " + call.substr(touchCall.size());
            // Several rows end with the touch still down, which must not carry over into the next
            // one.
            Engine::Input::Reset();
            Rig rig;
            ASSERT_TRUE(rig.Inputs().Controls());
            rig.Reach(row.screen, row.screen);
            for (const auto& steps : row.frames) {
                // Steps of one inner list are injected before a single frame, so a press and its
                // release can arrive together, as in the tap row.
                for (const Step& s : steps) s(rig);
                rig.loop.Frame();
            }
            EXPECT_EQ(rig.menus.log.Entries(), calls);
            EXPECT_EQ(rig.Inputs().slideEnabled, row.slideAfter);
        }
}

// On a desktop the mouse hovers: while no touch is down, a pointer that moved carries the
// cursor along at the per-frame step, and clicks nothing. A finger never hovers.
TEST(InputsManagerTest, AMovingMouseCarriesTheCursorWhileNoTouchIsDown) {
    using Step = std::function<void(Rig&)>;
    const auto point = [](Vec2 p) { return Step([p](Rig& r) { r.backend.InjectPointer(p); }); };
    // Without a finger number the touch counts as the mouse, which is why the rows using it expect
    // TeleportMouseCursor.
    const auto down = [](Vec2 p) { return Step([p](Rig& r) { r.backend.InjectTouchDown(p); }); };
    const auto move = [](Vec2 p) { return Step([p](Rig& r) { r.backend.InjectTouchMove(p); }); };
    const auto up = [](Vec2 p) { return Step([p](Rig& r) { r.backend.InjectTouchUp(p); }); };
    const auto fingerDown = [](Vec2 p) { return Step([p](Rig& r) { r.backend.InjectTouchDown(p, 3); }); };
    const auto fingerUp = [](Vec2 p) { return Step([p](Rig& r) { r.backend.InjectTouchUp(p, 3); }); };
    struct Row {
        const char* name;
        std::vector<std::vector<Step>> frames;
        std::vector<std::string> calls;
    };
    const Vec2 a{300, 400}, b{350, 420};
    // In the held-button row the move to 350 420 comes without a drag and gives no call. The frame
    // after the release gives none either, although the pointer now rests away from the press: the
    // release point must count as already seen.
    const Row rows[] = {
        {"a move hovers once", {{point(a)}, {}, {}}, {"TeleportMouseCursor 300 400"}},
        {"each move hovers",
         {{point(a)}, {point(b)}},
         {"TeleportMouseCursor 300 400", "TeleportMouseCursor 350 420"}},
        {"a mouse that stands still leaves the cursor", {{}, {}}, {}},
        {"a held button owns the cursor, and its release point is no move",
         {{down(a)}, {move(b)}, {up(b)}, {}},
         {"TeleportMouseCursor 300 400", "PlayerClick", "PlayerClickEnded"}},
        {"a button goes down and the mouse moves on in one frame: the press is where it went down",
         {{down(a), move(b)}},
         {"TeleportMouseCursor 300 400", "PlayerClick"}},
        {"a finger lifted elsewhere is no hover",
         {{fingerDown(a)}, {fingerUp(b)}, {}},
         {"TeleportCursor 300 400", "PlayerClick", "PlayerClickEnded"}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        Engine::Input::Reset();
        Rig rig;
        rig.Reach(Screen::mainMenu, Screen::mainMenu);
        for (const auto& steps : row.frames) {
            for (const Step& s : steps) s(rig);
            rig.loop.Frame();
            // Comes after the frame, once the injected input has been handed out, and runs even in
            // frames without steps, so a pointer that rests gets its chance to hover wrongly.
            rig.Inputs().UpdateMe();  // as the menus' step runs it
        }
        EXPECT_EQ(rig.menus.log.Entries(), row.calls);
    }
}

TEST(InputsManagerTest, TouchClickValueAboveHalfIsAPress) {
    struct Row {
        float value;
        std::vector<std::string> calls;
    };
    // The limit is exclusive: 0.51 is a press, exactly 0.5 a release. A release is reported even
    // though no press came before it.
    const Row rows[] = {
        {1, {"TeleportCursor 0 0", "PlayerClick"}},
        {0.51f, {"TeleportCursor 0 0", "PlayerClick"}},
        {0.5f, {"PlayerClickEnded"}},
        {0, {"PlayerClickEnded"}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.value);
        Rig rig;
        // Calls the handler directly with one value in three phases. The rows expect a single set
        // of calls, so the phases after Performed must add nothing.
        rig.Inputs().OnTouchClick({Engine::ActionPhase::Performed, nullptr, {row.value, 0}, false});
        rig.Inputs().OnTouchClick({Engine::ActionPhase::Started, nullptr, {row.value, 0}, false});
        rig.Inputs().OnTouchClick({Engine::ActionPhase::Canceled, nullptr, {row.value, 0}, false});
        EXPECT_EQ(rig.menus.log.Entries(), row.calls);
    }
}

TEST(InputsManagerTest, ASetThatCannotBeBuiltIsReportedAndEveryCallIsSafe) {
    std::string asset(InputMaster::AssetText());
    const std::string from = R"("name": "UIInGame")";
    // Renaming the map keeps the asset well formed but leaves the manager without a map it needs.
    // If the searched text were not found, replace() would throw std::out_of_range and the test
    // would fail here.
    asset.replace(asset.find(from), from.size(), R"("name": "UIMatch")");
    EXPECT_NE(CheckInputActions(asset).find("no map \"UIInGame\""), std::string::npos);
    // An empty result means no error; the default argument checks the asset as it stands.
    EXPECT_EQ(CheckInputActions(), "");

    Rig rig(asset);
    EXPECT_NE(rig.build.error.find("no map \"UIInGame\""), std::string::npos) << rig.build.error;
    // The manager exists even when its action set does not, so callers can go on using it;
    // Controls() is what turns null.
    ASSERT_NE(rig.build.manager, nullptr);
    EXPECT_EQ(rig.Inputs().Controls(), nullptr);
    for (Screen s : {Screen::mainMenu, Screen::inGameMenu}) rig.Inputs().EnableActionMap(s);
    rig.Inputs().PrepareMultiplayerControls();
    rig.Inputs().EnableSlide();
    // With a working set this touch and this key would both reach the menus on the main menu, so
    // the empty log at the end shows that the missing set stopped them.
    GameState.currentScreen = Screen::mainMenu;
    rig.backend.InjectTouchDown({10, 10});
    rig.backend.InjectKey(Key::Escape, true);
    rig.loop.Frame();
    // Switching off normally turns the maps off; here there are none, and the step must still
    // pass.
    rig.scene.Root().Find("InputsManager")->SetActive(false);
    rig.loop.Frame();
    EXPECT_TRUE(rig.menus.log.Entries().empty());
}

}  // namespace
}  // namespace Varnholt
