// The embedded action asset as the game's controls describe it (maps, actions, bindings,
// ids, schemes, the three bindings that drive nothing), what its bindings do through the
// real action system, and the typed set over it: handler registration, map switching and
// a damaged asset.
#include "input/InputMaster.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <functional>
#include <regex>
#include <set>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/Backend.h"
#include "engine/Input.h"
#include "engine/Scene.h"
#include "engine/headless/HeadlessBackend.h"

namespace Varnholt {
namespace {

using Engine::ActionContext;
using Engine::ActionPhase;
using Engine::GamepadButton;
using Engine::Key;
using Engine::Vec2;

// Parses the embedded text afresh for each caller. A failed parse is recorded here with the
// parser's message but does not stop the test, so callers assert on the pointer before they use
// it.
std::unique_ptr<Engine::InputActionAsset> RealAsset() {
    std::string error;
    auto asset = Engine::InputActionAsset::Parse(InputMaster::AssetText(), error);
    EXPECT_TRUE(asset) << error;
    return asset;
}

TEST(InputMasterTest, AssetHoldsTheMapsActionsAndBindingsOfTheControls) {
    const auto asset = RealAsset();
    ASSERT_TRUE(asset);
    EXPECT_EQ(asset->Name(), "InputMaster");
    // Expected sizes per map. The binding count takes in composite heads, their parts and the
    // bindings that drive nothing, so it can exceed what the actions own: UIDemoMenu has 4
    // bindings, of which StopDemo owns 3.
    struct MapRow {
        const char* name;
        std::size_t actions, bindings;
    };
    const MapRow maps[] = {
        {"UIMainMenu", 5, 7},        {"UIDemoMenu", 1, 4},
        {"UIOptionsMenu", 1, 2},     {"UIModeMenu", 1, 2},
        {"UIQuestsMenu", 1, 2},      {"UIQuitMenu", 2, 4},
        {"UIPauseMenu", 3, 6},       {"UIFinishMenu", 2, 4},
        {"UIInfoSubMenu", 2, 6},     {"UISingleplayerMenu", 1, 2},
        {"UIMultiplayerMenu", 1, 2}, {"UIControlsMenu", 11, 14},
        {"UIInGame", 6, 26},         {"UI", 17, 45},
    };
    // Asserted, not just expected, because the loop below indexes the asset by the table's length.
    // Maps are compared by position, so a reordered asset fails even when its names are complete.
    ASSERT_EQ(asset->MapCount(), std::size(maps));
    std::size_t actions = 0, bindings = 0, composites = 0, parts = 0;
    std::vector<std::string> ids;
    for (std::size_t i = 0; i < std::size(maps); ++i) {
        const Engine::InputActionMap& m = asset->Map(i);
        SCOPED_TRACE(maps[i].name);
        EXPECT_EQ(m.Name(), maps[i].name);
        EXPECT_EQ(m.ActionCount(), maps[i].actions);
        EXPECT_EQ(m.Bindings().size(), maps[i].bindings);
        actions += m.ActionCount();
        bindings += m.Bindings().size();
        ids.push_back(m.Id());
        for (std::size_t a = 0; a < m.ActionCount(); ++a) ids.push_back(m.Action(a).Id());
        for (const Engine::InputBinding& b : m.Bindings()) {
            ids.push_back(b.id);
            // The flags are bools and add 0 or 1. A composite's head and its parts are separate
            // entries in the binding list, which is why the totals below can subtract the parts:
            // 126 - 27 = 99.
            composites += b.isComposite;
            parts += b.isPartOfComposite;
        }
    }
    EXPECT_EQ(actions, 54u);
    EXPECT_EQ(bindings, 126u);
    EXPECT_EQ(bindings - parts, 99u);
    EXPECT_EQ(composites, 7u);
    EXPECT_EQ(parts, 27u);
    // One id for each map, action and binding: 14 + 54 + 126 = 194.
    ASSERT_EQ(ids.size(), 194u);
    // Lower-case hex only. regex_match has to cover the whole string, so an id with extra
    // characters at either end fails as well.
    const std::regex guid("[0-9a-f]{8}-[0-9a-f]{4}-[0-9a-f]{4}-[0-9a-f]{4}-[0-9a-f]{12}");
    for (const std::string& id : ids) EXPECT_TRUE(std::regex_match(id, guid)) << id;
    // The set drops duplicates, so an unchanged size proves that no id is used twice, not even by
    // a map and a binding.
    EXPECT_EQ(std::set<std::string>(ids.begin(), ids.end()).size(), 194u);

    struct SchemeRow {
        const char* name;
        std::vector<std::string> devices;
    };
    const SchemeRow schemes[] = {
        {"KeyboardMouse", {"<Keyboard>", "<Mouse>"}},
        {"Gamepad", {"<Gamepad>"}},
        {"Touch", {"<Touchscreen>"}},
        {"Joystick", {"<Joystick>"}},
        {"KeyboardLeft", {"<Keyboard>"}},
        {"KeyboardRight", {"<Keyboard>"}},
    };
    ASSERT_EQ(asset->ControlSchemes().size(), std::size(schemes));
    for (std::size_t i = 0; i < std::size(schemes); ++i) {
        const Engine::ControlScheme& s = asset->ControlSchemes()[i];
        EXPECT_EQ(s.name, schemes[i].name);
        // The group is the text that bindings carry in their groups field, so it has to equal the
        // scheme's name for the two to be matched up.
        EXPECT_EQ(s.bindingGroup, schemes[i].name);
        std::vector<std::string> devices;
        for (const auto& d : s.devices) {
            devices.push_back(d.devicePath);
            // Every listed device is required: none is optional and none is an alternative to
            // another.
            EXPECT_FALSE(d.isOptional || d.isOR) << s.name;
        }
        EXPECT_EQ(devices, schemes[i].devices);
    }
}

// Every action of the asset with its type, expected control and interaction, and every
// binding it owns in its map's list, in order: path, groups and processors, composites with
// their label and parts. Transcribed from the controls' own table, not read from the asset.
struct BindingRow {
    // The strings here are compared exactly with the asset's, so an empty string means the asset
    // holds an empty text, not that the field is left unchecked.
    const char* name;  // "" on a plain binding; the label of a composite; a part's role
    const char* path;
    const char* groups = "";
    const char* processors = "";
    // At most one of the two is set. A composite row is followed by its part rows, and that order
    // is compared too.
    bool composite = false, part = false;
};
struct ActionRow {
    const char* map;
    const char* action;
    Engine::ActionType type;
    const char* expected;     // "" for any control
    const char* interaction;  // the action's own text
    // May be empty: MainBackToDemo exists as an action without a binding of its own.
    std::vector<BindingRow> bindings;
};

BindingRow Bind(const char* path, const char* groups = "", const char* processors = "") {
    return {"", path, groups, processors};
}
// For a composite the path field holds the kind of composite, not a control. The controls come
// from the part rows that follow it.
BindingRow Composite(const char* label) {
    return {label, "2DVector", "", "", true, false};
}
// The role, such as "up", sits in the name field and tells the composite which direction the
// control feeds. Parts carry no processors in this table.
BindingRow Part(const char* role, const char* path, const char* groups) {
    return {role, path, groups, "", false, true};
}

// Built on the first call and kept for the rest of the run, so the returned reference stays valid.
// The rows hold bare pointers, which is fine for string literals but would dangle if a row were
// given the text of a temporary std::string. Bindings that name an action of another map have no
// row here; a separate test lists them.
const std::vector<ActionRow>& ActionTable() {
    using T = Engine::ActionType;
    static const char* const KM = "KeyboardMouse";
    static const char* const GP = "Gamepad";
    // Values below min count as zero and the rest is stretched to 0..1: a push of 0.5 gives (0.5 -
    // 0.025) / 0.975, about 0.4872, the number expected further down.
    static const char* const DZ = "StickDeadzone(min=0.025,max=1)";
    // Groups are one string with semicolons between them, so a binding can belong to several
    // schemes. Some rows start with a semicolon because the asset's text does, and the comparison
    // is literal.
    static const char* const KMR = "KeyboardMouse;KeyboardRight";
    // clang-format off
    static const std::vector<ActionRow> rows = {
        {"UIMainMenu", "MainBackToDemo", T::Button, "Button", "", {}},
        {"UIMainMenu", "MainSingleplay", T::Button, "", "", {Bind("<Keyboard>/1", KM)}},
        {"UIMainMenu", "MainMultiplay", T::Button, "", "", {Bind("<Keyboard>/2", KM)}},
        {"UIMainMenu", "MainSettings", T::Button, "", "", {Bind("<Keyboard>/s", KM), Bind("<Gamepad>/start", GP)}},
        {"UIMainMenu", "MainQuit", T::Button, "Button", "",
         {Bind("*/{Back}"), Bind("<Keyboard>/escape", KM), Bind("<Gamepad>/buttonEast", GP)}},
        {"UIDemoMenu", "StopDemo", T::Button, "", "",
         {Bind("*/{Back}"), Bind("<Keyboard>/escape", KM), Bind("<Touchscreen>/touch*/press", "Touch")}},
        {"UIOptionsMenu", "OptionsBackToMain", T::Button, "", "", {Bind("*/{Back}"), Bind("<Keyboard>/escape", KM)}},
        {"UIModeMenu", "ModeBackToMain", T::Button, "", "", {Bind("*/{Back}", KM), Bind("<Keyboard>/escape", KM)}},
        {"UIQuestsMenu", "QuestsBackToMain", T::Button, "", "", {Bind("*/{Back}"), Bind("<Keyboard>/escape", KM)}},
        {"UIQuitMenu", "QuitMenuBackToMain", T::Button, "Button", "",
         {Bind("*/{Back}"), Bind("<Keyboard>/escape", KM)}},
        {"UIQuitMenu", "QuitMenuConfirm", T::Button, "", "",
         {Bind("<Keyboard>/y", KM), Bind("<Gamepad>/buttonSouth", GP)}},
        {"UIPauseMenu", "PauseMenuResumeGame", T::Button, "", "", {Bind("*/{Back}"), Bind("<Keyboard>/escape", KM)}},
        {"UIPauseMenu", "PauseMenuRestartGame", T::Button, "", "",
         {Bind("<Keyboard>/r", KM), Bind("<Gamepad>/buttonWest", GP)}},
        {"UIPauseMenu", "PauseMenuQuitGame", T::Button, "", "",
         {Bind("<Keyboard>/q", KM), Bind("<Gamepad>/start", GP)}},
        {"UIFinishMenu", "FinishMenuRestartGame", T::Button, "", "",
         {Bind("<Keyboard>/r", KM), Bind("<Gamepad>/buttonWest", GP)}},
        {"UIFinishMenu", "FinishMenuQuitGame", T::Button, "", "", {Bind("*/{Back}"), Bind("<Keyboard>/escape", KM)}},
        {"UIInfoSubMenu", "CloseInfoSubMenu", T::Button, "", "",
         {Bind("<Keyboard>/n", KM), Bind("<Keyboard>/escape", KM), Bind("<Gamepad>/buttonEast", GP)}},
        {"UIInfoSubMenu", "ConfirmSubMenu", T::Button, "", "",
         {Bind("<Keyboard>/y", KM), Bind("<Keyboard>/enter", KM), Bind("<Gamepad>/buttonSouth", GP)}},
        {"UISingleplayerMenu", "SingleplayerBackToMain", T::Button, "", "",
         {Bind("*/{Back}"), Bind("<Keyboard>/escape", KM)}},
        {"UIMultiplayerMenu", "MultiplayerBackToMain", T::Button, "", "",
         {Bind("*/{Back}"), Bind("<Keyboard>/escape", KM)}},
        {"UIControlsMenu", "ControlsBackToMain", T::Button, "", "",
         {Bind("<Mouse>/rightButton", KM), Bind("*/{Back}"), Bind("<Keyboard>/escape", KM),
          Bind("<Gamepad>/buttonEast", GP)}},
        {"UIControlsMenu", "ControlsMouseX", T::Button, "", "", {Bind("<Mouse>/delta/x", KM)}},
        {"UIControlsMenu", "ControlsMouseSelect", T::Button, "", "", {Bind("<Mouse>/leftButton", KM)}},
        {"UIControlsMenu", "ControlsKeysWSADLeft", T::Button, "", "", {Bind("<Keyboard>/a", KM)}},
        {"UIControlsMenu", "ControlsKeysWSADRight", T::Button, "", "", {Bind("<Keyboard>/d", KM)}},
        {"UIControlsMenu", "ControlsKeysWSADSelect", T::Button, "", "", {Bind("<Keyboard>/space", KM)}},
        {"UIControlsMenu", "ControlsKeysNumLeft", T::Button, "", "", {Bind("<Keyboard>/numpad4", KM)}},
        {"UIControlsMenu", "ControlsKeysNumRight", T::Button, "", "", {Bind("<Keyboard>/numpad6", KM)}},
        {"UIControlsMenu", "ControlsKeysNumSelect", T::Button, "", "", {Bind("<Keyboard>/numpad0", KM)}},
        {"UIControlsMenu", "ControlsGamepadX", T::Button, "", "Press", {Bind("<Gamepad>/leftStick/x", GP)}},
        {"UIControlsMenu", "ControlsGamepadSelect", T::Button, "", "", {Bind("<Gamepad>/buttonSouth", GP)}},
        {"UIInGame", "InGamePauseGame", T::Button, "", "", {Bind("*/{Back}"), Bind("<Keyboard>/escape", KM)}},
        {"UIInGame", "InGamePoint", T::Value, "Vector2", "",
         {Bind("<Mouse>/delta", KM), Bind("<Touchscreen>/touch*/position", "Touch")}},
        {"UIInGame", "InGameKeyboardPoint", T::Value, "Vector2", "",
         {Composite("WSAD"), Part("up", "<Keyboard>/w", "KeyboardLeft"), Part("down", "<Keyboard>/s", "KeyboardLeft"),
          Part("left", "<Keyboard>/a", "KeyboardLeft"), Part("right", "<Keyboard>/d", "KeyboardLeft"),
          Composite("NumArrows"), Part("up", "<Keyboard>/numpad8", KMR), Part("down", "<Keyboard>/numpad5", KMR),
          Part("left", "<Keyboard>/numpad4", KMR), Part("right", "<Keyboard>/numpad6", KMR)}},
        {"UIInGame", "InGameGamepadPoint", T::Value, "Vector2", "",
         {Bind("<Gamepad>/leftStick", GP, DZ), Bind("<Gamepad>/rightStick", GP, DZ)}},
        {"UIInGame", "InGameClick", T::Button, "Button", "",
         {Bind("<Mouse>/leftButton", ";KeyboardMouse"), Bind("<Keyboard>/numpad0", "KeyboardRight"),
          Bind("<Keyboard>/space", "KeyboardLeft"), Bind("<Gamepad>/buttonSouth", GP),
          Bind("<Gamepad>/rightTrigger", GP), Bind("<Gamepad>/rightShoulder", GP),
          Bind("<Pen>/tip", ";KeyboardMouse")}},
        {"UIInGame", "InGameTouchClick", T::Button, "Button", "", {Bind("<Touchscreen>/touch*/press", "Touch")}},
        {"UI", "Navigate", T::Value, "Vector2", "",
         {Bind("<Gamepad>/dpad", ";Gamepad"), Composite("Stick"), Part("up", "<Joystick>/stick/up", "Joystick"),
          Part("down", "<Joystick>/stick/down", "Joystick"), Part("left", "<Joystick>/stick/left", "Joystick"),
          Part("right", "<Joystick>/stick/right", "Joystick"), Composite("Stick"),
          Part("up", "<Keyboard>/upArrow", KM), Part("down", "<Keyboard>/downArrow", KM),
          Part("left", "<Keyboard>/leftArrow", KM), Part("right", "<Keyboard>/rightArrow", KM)}},
        {"UI", "Submit", T::Button, "Button", "", {Bind("<Keyboard>/enter")}},
        {"UI", "Cancel", T::Button, "Button", "", {Bind("*/{Cancel}")}},
        {"UI", "Back", T::Button, "Button", "", {Bind("*/{Back}")}},
        {"UI", "Point", T::PassThrough, "Vector2", "", {Bind("<Mouse>/delta", KM)}},
        {"UI", "KeyboardPoint", T::Value, "Vector2", "",
         {Composite("WSAD"), Part("up", "<Keyboard>/w", "KeyboardLeft"), Part("down", "<Keyboard>/s", "KeyboardLeft"),
          Part("left", "<Keyboard>/a", "KeyboardLeft"), Part("right", "<Keyboard>/d", "KeyboardLeft"),
          Composite("NumArrows"), Part("up", "<Keyboard>/numpad8", KMR), Part("down", "<Keyboard>/numpad5", KMR),
          Part("down", "<Keyboard>/numpad2", KMR), Part("left", "<Keyboard>/numpad4", KMR),
          Part("right", "<Keyboard>/numpad6", KMR)}},
        {"UI", "GamepadPoint", T::Value, "Vector2", "",
         {Bind("<Gamepad>/leftStick", GP, DZ), Bind("<Gamepad>/rightStick", GP, DZ)}},
        {"UI", "TouchPoint", T::PassThrough, "Vector2", "", {Bind("<Touchscreen>/touch*/position", "Touch")}},
        {"UI", "Click", T::Button, "Button", "Press(behavior=2)",
         {Bind("<Mouse>/leftButton", ";KeyboardMouse"), Bind("<Keyboard>/space", "KeyboardLeft"),
          Bind("<Keyboard>/numpad0", "KeyboardRight"), Bind("<Gamepad>/buttonSouth", GP),
          Bind("<Gamepad>/rightTrigger", GP), Bind("<Gamepad>/rightShoulder", GP)}},
        {"UI", "TouchClick", T::Button, "Button", "Press(behavior=2)", {Bind("<Touchscreen>/touch*/press", "Touch")}},
        {"UI", "ScrollWheel", T::PassThrough, "Vector2", "", {Bind("<Mouse>/scroll", ";KeyboardMouse")}},
        {"UI", "MiddleClick", T::PassThrough, "", "", {Bind("<Mouse>/middleButton", ";KeyboardMouse")}},
        {"UI", "RightClick", T::Button, "Button", "", {Bind("<Mouse>/rightButton", ";KeyboardMouse")}},
        {"UI", "TrackedDevicePosition", T::PassThrough, "Vector3", "", {Bind("<XRController>/devicePosition")}},
        {"UI", "TrackedDeviceOrientation", T::PassThrough, "Quaternion", "", {Bind("<XRController>/deviceRotation")}},
        {"UI", "TrackedDeviceSelect", T::PassThrough, "Button", "", {Bind("<XRController>/trigger")}},
        {"UI", "NavigatePages", T::Value, "Vector2", "",
         {Composite("Pages"), Part("up", "<Keyboard>/pageUp", KM), Part("down", "<Keyboard>/pageDown", KM)}},
    };
    // clang-format on
    return rows;
}

// Each row is looked up by map and action name, then checked against two views of the same asset:
// the parsed objects for types, targets and bindings, and the raw JSON for texts that the parsed
// action does not hand back as written. To change a control, change both the asset and its row.
TEST(InputMasterTest, EveryActionAndEveryBindingMatchesTheControlsTable) {
    const auto asset = RealAsset();
    ASSERT_TRUE(asset);
    // The actions' own processor and interaction texts, as the asset holds them.
    const auto text = nlohmann::json::parse(InputMaster::AssetText());
    std::size_t seen = 0;
    for (const ActionRow& r : ActionTable()) {
        SCOPED_TRACE(std::string(r.map) + "/" + r.action);
        const Engine::InputActionMap* map = asset->FindMap(r.map);
        ASSERT_NE(map, nullptr);
        const Engine::InputAction* action = map->FindAction(r.action);
        ASSERT_NE(action, nullptr);
        EXPECT_EQ(action->Type(), r.type);
        EXPECT_EQ(action->ExpectedControlType(), r.expected);
        const std::string interaction = r.interaction;
        // Both "Press" and "Press(behavior=2)" must set the press flag; only the second has a
        // behavior other than 0. ControlsGamepadX covers the plain form.
        EXPECT_EQ(action->GetInteraction().press, !interaction.empty());
        EXPECT_EQ(action->GetInteraction().behavior, interaction == "Press(behavior=2)" ? 2 : 0);
        for (const auto& m : text["maps"])
            if (m["name"] == r.map)
                for (const auto& a : m["actions"])
                    if (a["name"] == r.action) {
                        ++seen;
                        EXPECT_EQ(a["interactions"], r.interaction);
                        EXPECT_EQ(a["processors"], "");
                    }
        // Collects by the action name written in the binding, which parts carry too, and keeps the
        // map's list order. Bindings of other actions may lie in between without upsetting the
        // comparison.
        std::vector<const Engine::InputBinding*> owned;
        for (const Engine::InputBinding& b : map->Bindings())
            if (b.action == r.action) owned.push_back(&b);
        // Has to stop the test on a mismatch, since the loop below uses one index for both lists.
        ASSERT_EQ(owned.size(), r.bindings.size());
        for (std::size_t i = 0; i < owned.size(); ++i) {
            const Engine::InputBinding& b = *owned[i];
            const BindingRow& want = r.bindings[i];
            SCOPED_TRACE(i);
            EXPECT_EQ(b.name, want.name);
            EXPECT_EQ(b.path, want.path);
            EXPECT_EQ(b.groups, want.groups);
            EXPECT_EQ(b.processors, want.processors);
            EXPECT_EQ(b.interactions, "");
            EXPECT_EQ(b.isComposite, want.composite);
            EXPECT_EQ(b.isPartOfComposite, want.part);
            if (!want.part) {
                EXPECT_EQ(b.target, action);  // a part drives its composite's action
            }
        }
    }
    EXPECT_EQ(seen, 54u);  // each action once, so none is missing from the table
}

// True when a call to Enable on a T would compile. Nothing is called; it lets the test state that
// a type lacks a method, which ordinary code could not express without failing to build.
template <class T>
concept HasEnable = requires(T a) {
    a.Enable();
};

TEST(InputMasterTest, TheSetLooksUpEveryMapAndActionOfTheAssetInItsOrder) {
    const auto asset = RealAsset();
    ASSERT_TRUE(asset);
    // The typed set finds maps by index, so its compile-time list and the asset must agree in both
    // length and order. The assertion also keeps the loop within both lists.
    ASSERT_EQ(kInputMapCount, asset->MapCount());
    for (std::size_t i = 0; i < kInputMapCount; ++i) {
        const Engine::InputActionMap& m = asset->Map(i);
        EXPECT_EQ(kInputMaps[i].name, m.Name());
        // A map with a different number of actions ends the test here, before the inner loop can
        // run past the shorter list.
        ASSERT_EQ(kInputMaps[i].actions.size(), m.ActionCount()) << m.Name();
        for (std::size_t a = 0; a < m.ActionCount(); ++a)
            EXPECT_EQ(kInputMaps[i].actions[a], m.Action(a).Name());
    }
    // The two maps that are never switched on, and only they, lack Enable.
    for (const InputMapInfo& info : kInputMaps)
        EXPECT_EQ(info.canEnable, info.name != "UIControlsMenu" && info.name != "UIInfoSubMenu") << info.name;
    // Checked while compiling: giving either of these types an Enable method breaks the build, not
    // just the test run. The next line shows that the concept can be true, so the negative result
    // means something.
    static_assert(!HasEnable<UIControlsMenuActions> && !HasEnable<UIInfoSubMenuActions>);
    static_assert(HasEnable<UIActions> && HasEnable<UIInGameActions>);
}

// A binding names its action by text, and the name is resolved within the binding's own map.
// TouchClick and Click are actions of the UI map, so bindings in other maps that use those names
// stay without a target. The exact list is pinned, so a new unresolved binding fails the test just
// as a vanished one does.
TEST(InputMasterTest, BindingsWhoseActionLivesInAnotherMapDriveNothing) {
    const auto asset = RealAsset();
    ASSERT_TRUE(asset);
    struct Inert {
        std::string map;
        std::size_t position;  // 1-based in the map's binding list
        std::string action, path;
        // Lets the two vectors be compared as a whole, including the order in which the bindings
        // were found.
        bool operator==(const Inert&) const = default;
    };
    std::vector<Inert> inert;
    // Parts are passed over because they act through their composite, so a missing target on a
    // part is not a sign of a dead binding. The position is the index plus one: index 2 in
    // UIDemoMenu is reported as 3.
    for (std::size_t i = 0; i < asset->MapCount(); ++i) {
        const auto& bindings = asset->Map(i).Bindings();
        for (std::size_t b = 0; b < bindings.size(); ++b)
            if (!bindings[b].isPartOfComposite && !bindings[b].target)
                inert.push_back({asset->Map(i).Name(), b + 1, bindings[b].action, bindings[b].path});
    }
    const std::vector<Inert> expected = {
        {"UIDemoMenu", 3, "TouchClick", "<Touchscreen>/touch*/press"},
        {"UIInGame", 23, "Click", "<Gamepad>/rightShoulder"},
        {"UIInGame", 24, "Click", "<Gamepad>/rightTrigger"},
    };
    EXPECT_EQ(inert, expected);
}

// Every handler interface at once, recording "<Action> <phase> <value>".
struct RecorderBase {};
// Each expansion starts with a comma, so the class needs some base in front of the list. The empty
// RecorderBase is there to fill that place.
#define VARNHOLT_RECORDER_BASE(map, canEnable) , public I##map##Actions
// The action's name is used twice: pasted into the method's name and turned into the text that
// goes into the log. Log entries therefore follow a renamed action by themselves, while the
// expected strings in the tests do not.
#define VARNHOLT_RECORDER_METHOD(action)               \
    void On##action(const ActionContext& c) override { \
        Record(#action, c);                            \
    }
// Pastes the map's name into the name of that map's action list, then has the list expand the
// method macro once per action.
#define VARNHOLT_RECORDER_MAP(map, canEnable) VARNHOLT_##map##_ACTIONS(VARNHOLT_RECORDER_METHOD)
// One object can be handed to every map because it derives from each map's handler interface. The
// maps and actions come from the same macro lists as the interfaces, so an action added there gets
// its recording method without an edit here.
class Recorder : public RecorderBase VARNHOLT_INPUT_MAPS(VARNHOLT_RECORDER_BASE) {
public:
    // Action names have to be unique across maps. Two maps sharing a name would define the same
    // override twice in this class and fail to compile.
    VARNHOLT_INPUT_MAPS(VARNHOLT_RECORDER_MAP)
    std::vector<std::string> log;
    // An optional hook for tests that change registrations or maps from inside a handler. It runs
    // once, during the first recorded call, whichever action or phase that is.
    std::function<void()> onFirstCall;

private:
    // Turns a call into one comparable line. A pressed button reads as "1,0" because its value
    // arrives in x, and a released one as "0,0".
    void Record(const char* action, const ActionContext& c) {
        const char* phase = c.phase == ActionPhase::Started     ? "started"
                            : c.phase == ActionPhase::Performed ? "performed"
                                                                : "canceled";
        char value[48];
        const Vec2 v = c.ReadVec2();
        // Rounding to four decimals keeps float noise out of the expected strings: 0.487179 is
        // logged as 0.4872, and %g drops trailing zeros.
        std::snprintf(value, sizeof value, "%g,%g", std::round(v.x * 1e4f) / 1e4f,
                      std::round(v.y * 1e4f) / 1e4f);
        log.push_back(std::string(action) + " " + phase + " " + value);
        // The hook is emptied before it is called. A hook that switches a map off causes a
        // canceled call, which comes back through this method; with the hook still set it would
        // run again. Logging first keeps "started" ahead of whatever the hook sets off.
        if (onFirstCall) std::exchange(onFirstCall, nullptr)();
    }
};
#undef VARNHOLT_RECORDER_MAP
#undef VARNHOLT_RECORDER_METHOD
#undef VARNHOLT_RECORDER_BASE

// A complete input path without a window: the backend takes injected input, the loop carries it
// through a frame, and the set's actions call the handlers. The loop is constructed from the
// backend and the scene, so it has to be declared after both.
struct Rig {
    Engine::HeadlessBackend backend;
    Engine::Scene scene;
    Engine::Loop loop{backend, scene};
    std::unique_ptr<InputMaster> master;

    Rig() {
        std::string error;
        master = InputMaster::Create(InputMaster::AssetText(), error);
        // Does not end the test by itself, because a constructor cannot return a fatal failure to
        // its caller. Each test asserts on master before using it.
        EXPECT_TRUE(master) << error;
        // One frame passes before a test injects anything, so the first press belongs to a later
        // frame than the set-up.
        loop.Frame();
    }
    // Puts r on every map, including the two that cannot be enabled through their typed view.
    // Passing null clears every slot again.
    void Register(Recorder* r) {
#define VARNHOLT_REGISTER(map, canEnable) master->map().SetCallbacks(r);
        VARNHOLT_INPUT_MAPS(VARNHOLT_REGISTER)
#undef VARNHOLT_REGISTER
    }
};

// Keeps the order of the log. The spaces around the word tie the match to the phase field, so an
// action whose name contained it would not be picked up by mistake.
std::vector<std::string> Performed(const std::vector<std::string>& log) {
    std::vector<std::string> out;
    for (const std::string& e : log)
        if (e.find(" performed ") != std::string::npos) out.push_back(e);
    return out;
}

// Each row enables some maps, injects a single press and compares what was performed in that
// frame. Handlers sit on all maps, so an action firing from a map that should be off would show up
// in the log and fail the row.
TEST(InputMasterTest, WhatTheBindingsOfEachScreenTrigger) {
    using Id = InputMapId;
    // kind decides which of the other fields is read; the rest keep their defaults. The helpers
    // below fill the fields by position, so their order matters.
    struct Press {
        enum Kind { KeyPress, ButtonPress, Touch, Stick } kind;
        Key key = Key::None;
        GamepadButton button = GamepadButton::South;
        Vec2 stick{};
    };
    struct Row {
        const char* name;
        std::vector<Id> mapsOn;
        Press press;
        std::vector<std::string> performed;  // in the frame of the press
    };
    const auto key = [](Key k) { return Press{Press::KeyPress, k}; };
    const auto button = [](GamepadButton b) { return Press{Press::ButtonPress, Key::None, b}; };
    const auto stick = [](Vec2 v) { return Press{Press::Stick, Key::None, GamepadButton::South, v}; };
    const Press touch{Press::Touch};
    // Escape matches two of MainQuit's bindings, the general back control and the key itself, yet
    // must perform once. The right-shoulder row covers a UIInGame binding that names Click and has
    // no target there: only InGameClick may answer. A stick at (1.2, 1.6) has length 2 and is
    // brought back to length 1, giving 0.6,0.8.
    const Row rows[] = {
        {"escape on the main menu quits once",
         {Id::UIMainMenu},
         key(Key::Escape),
         {"MainQuit performed 1,0"}},
        {"the gamepad's east button on the main menu",
         {Id::UIMainMenu},
         button(GamepadButton::East),
         {"MainQuit performed 1,0"}},
        {"start on the main menu",
         {Id::UIMainMenu},
         button(GamepadButton::Start),
         {"MainSettings performed 1,0"}},
        {"start on the pause menu",
         {Id::UIPauseMenu},
         button(GamepadButton::Start),
         {"PauseMenuQuitGame performed 1,0"}},
        {"R on the pause menu", {Id::UIPauseMenu}, key(Key::R), {"PauseMenuRestartGame performed 1,0"}},
        {"west on the finish menu",
         {Id::UIFinishMenu},
         button(GamepadButton::West),
         {"FinishMenuRestartGame performed 1,0"}},
        {"a touch on the attract overlay stops it, nothing else",
         {Id::UIDemoMenu},
         touch,
         {"StopDemo performed 1,0"}},
        {"escape on the play-mode choice",
         {Id::UIModeMenu},
         key(Key::Escape),
         {"ModeBackToMain performed 1,0"}},
        {"escape with the general map is its back and cancel",
         {Id::UI},
         key(Key::Escape),
         {"Cancel performed 1,0", "Back performed 1,0"}},
        {"numeric-pad 2 pushes the general pointer down",
         {Id::UI},
         key(Key::Numpad2),
         {"KeyboardPoint performed 0,-1"}},
        {"numeric-pad 2 does nothing in a match", {Id::UIInGame}, key(Key::Numpad2), {}},
        {"numeric-pad 5 pushes the match pointer down",
         {Id::UIInGame},
         key(Key::Numpad5),
         {"InGameKeyboardPoint performed 0,-1"}},
        {"space clicks in both maps",
         {Id::UIInGame, Id::UI},
         key(Key::Space),
         {"InGameClick performed 1,0", "Click performed 1,0"}},
        {"numeric-pad 0 clicks in both maps",
         {Id::UIInGame, Id::UI},
         key(Key::Numpad0),
         {"InGameClick performed 1,0", "Click performed 1,0"}},
        {"the right shoulder in a match without the general map",
         {Id::UIInGame},
         button(GamepadButton::RightShoulder),
         {"InGameClick performed 1,0"}},
        {"a stick inside its dead zone", {Id::UIInGame, Id::UI}, stick({0.02f, 0}), {}},
        {"a stick half way",
         {Id::UIInGame, Id::UI},
         stick({0, 0.5f}),
         {"InGameGamepadPoint performed 0,0.4872", "GamepadPoint performed 0,0.4872"}},
        {"a stick beyond its range", {Id::UI}, stick({1.2f, 1.6f}), {"GamepadPoint performed 0.6,0.8"}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        // Input state is reached without an object and so is shared between rows. No row lets go
        // of what it presses, which is why each begins with a reset.
        Engine::Input::Reset();
        Rig rig;
        ASSERT_TRUE(rig.master);
        Recorder rec;
        rig.Register(&rec);
        Engine::InputActionAsset& asset = rig.master->asset();
        // The enum's value is used as the map's index, which relies on InputMapId listing the maps
        // in the asset's order. Going through the asset also allows a map to be enabled without
        // its typed view.
        for (Id id : row.mapsOn) asset.Map(static_cast<std::size_t>(id)).Enable();
        switch (row.press.kind) {
            case Press::KeyPress:
                rig.backend.InjectKey(row.press.key, true);
                break;
            case Press::ButtonPress:
                rig.backend.InjectButton(row.press.button, true);
                break;
            case Press::Touch:
                rig.backend.InjectTouchDown({500, 500});
                break;
            case Press::Stick:
                // Both sticks get the same vector, and each is bound to the pointer actions. The
                // expected lists still hold a single performed entry per action.
                rig.backend.InjectSticks(row.press.stick, row.press.stick);
                break;
        }
        rig.loop.Frame();
        // Started calls are left out of the comparison; the next test checks the full sequence of
        // phases.
        EXPECT_EQ(Performed(rec.log), row.performed);
    }
}

// A map has one callback slot, and setting it replaces what was there. Each row arranges the slot
// differently, then the same press and release is played, and the logs of two recorders show who
// was called and how often.
TEST(InputMasterTest, SetCallbacksPutsExactlyOneHandlerOnEveryPhase) {
    struct Row {
        const char* name;
        std::function<void(InputMaster&, Recorder& a, Recorder& b)> setUp;
        std::vector<std::string> a, b;  // over one escape press (frame 1) and release (frame 2)
    };
    // The complete life of one press: started and performed come in the frame of the press,
    // canceled with the value back at zero in the frame of the release.
    const std::vector<std::string> all = {"MainQuit started 1,0", "MainQuit performed 1,0",
                                          "MainQuit canceled 0,0"};
    const Row rows[] = {
        {"the same handler twice is on once",
         [](InputMaster& m, Recorder& a, Recorder&) {
             m.UIMainMenu().SetCallbacks(&a);
             // If registering added instead of replaced, each line of the log would appear twice.
             m.UIMainMenu().SetCallbacks(&a);
         },
         all,
         {}},
        {"B after A: only B hears",
         [](InputMaster& m, Recorder& a, Recorder& b) {
             m.UIMainMenu().SetCallbacks(&a);
             m.UIMainMenu().SetCallbacks(&b);
         },
         {},
         all},
        {"none after A: nobody hears",
         [](InputMaster& m, Recorder& a, Recorder&) {
             m.UIMainMenu().SetCallbacks(&a);
             m.UIMainMenu().SetCallbacks(nullptr);
         },
         {},
         {}},
        {"none on an empty slot does nothing",
         [](InputMaster& m, Recorder&, Recorder& b) {
             // Clearing an empty slot must leave it usable: the handler set next still hears all
             // three phases.
             m.UIMainMenu().SetCallbacks(nullptr);
             m.UIMainMenu().SetCallbacks(&b);
         },
         {},
         all},
        {"a handler that takes itself off from inside its call",
         [](InputMaster& m, Recorder& a, Recorder&) {
             m.UIMainMenu().SetCallbacks(&a);
             // Removal takes effect at once. The hook runs during started, so performed of the
             // same press no longer reaches the recorder, and neither does canceled on release.
             a.onFirstCall = [&m] { m.UIMainMenu().SetCallbacks(nullptr); };
         },
         {"MainQuit started 1,0"},
         {}},
        {"a handler that switches its map off from inside its call",
         [](InputMaster& m, Recorder& a, Recorder&) {
             m.UIMainMenu().SetCallbacks(&a);
             // Unlike taking the handler off, this leaves it registered. Switching the map off
             // ends the press that is under way, so the recorder still hears canceled, but
             // performed never follows.
             a.onFirstCall = [&m] { m.UIMainMenu().Disable(); };
         },
         {"MainQuit started 1,0", "MainQuit canceled 0,0"},
         {}},
        {"a handler that switches the whole set off from inside its call",
         [](InputMaster& m, Recorder& a, Recorder&) {
             m.UIMainMenu().SetCallbacks(&a);
             // The same outcome as switching off the one map: the running press is canceled and
             // the handler is told.
             a.onFirstCall = [&m] { m.Disable(); };
         },
         {"MainQuit started 1,0", "MainQuit canceled 0,0"},
         {}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        Engine::Input::Reset();
        Rig rig;
        ASSERT_TRUE(rig.master);
        Recorder a, b;
        // Handlers go on before the map is enabled, so the press below is the first thing they can
        // hear.
        row.setUp(*rig.master, a, b);
        rig.master->UIMainMenu().Enable();
        rig.backend.InjectKey(Key::Escape, true);
        rig.loop.Frame();
        // The release needs a frame of its own, as canceled is part of the expected log.
        rig.backend.InjectKey(Key::Escape, false);
        rig.loop.Frame();
        EXPECT_EQ(a.log, row.a);
        EXPECT_EQ(b.log, row.b);
    }
}

// 54 actions with three phases each make 162 subscriptions. Registering the same recorder a second
// time has to leave that number unchanged, and clearing has to bring it to zero, so no
// subscription is left behind in the asset.
TEST(InputMasterTest, RegisteringEveryMapMakesOneSubscriptionPerPhaseOfEachAction) {
    Rig rig;
    ASSERT_TRUE(rig.master);
    Recorder rec;
    // Counts afresh on each call by walking the asset, so it sees the subscriptions that are
    // really in place and not a tally kept by the typed set.
    auto subscriptions = [&] {
        std::size_t n = 0;
        for (std::size_t i = 0; i < rig.master->asset().MapCount(); ++i)
            for (std::size_t a = 0; a < rig.master->asset().Map(i).ActionCount(); ++a)
                n += rig.master->asset().Map(i).Action(a).SubscriptionCount();
        return n;
    };
    rig.Register(&rec);
    rig.Register(&rec);
    EXPECT_EQ(subscriptions(), 162u);
    rig.Register(nullptr);
    EXPECT_EQ(subscriptions(), 0u);
}

TEST(InputMasterTest, ValueTypesShareTheirMapAndTheWholeSetSwitchesOff) {
    Rig rig;
    ASSERT_TRUE(rig.master);
    InputMaster& m = *rig.master;
    // Two value types from two calls: one map, one callback slot.
    UIActions first = m.UI(), second = m.UI();
    // The typed objects are light views that hold no state of their own: enabling through one is
    // visible through the other.
    first.Enable();
    EXPECT_TRUE(second.enabled());
    Recorder a, b;
    first.SetCallbacks(&a);
    // Takes the place of the first recorder, since both views write to the same slot. That is why
    // a's log stays empty below.
    second.SetCallbacks(&b);
    rig.backend.InjectKey(Key::Enter, true);
    rig.loop.Frame();
    EXPECT_TRUE(a.log.empty());
    EXPECT_EQ(Performed(b.log), std::vector<std::string>{"Submit performed 1,0"});

    // Enables each map the typed set allows, so that the single Disable call has something to
    // switch off in all of them.
    for (std::size_t i = 0; i < kInputMapCount; ++i)
        if (kInputMaps[i].canEnable) m.asset().Map(i).Enable();
    m.Disable();
    for (std::size_t i = 0; i < kInputMapCount; ++i)
        EXPECT_FALSE(m.asset().Map(i).enabled()) << kInputMaps[i].name;
    // These two views have no Enable, but their state can still be read.
    EXPECT_FALSE(m.UIControlsMenu().enabled());
    EXPECT_FALSE(m.UIInfoSubMenu().enabled());
}

TEST(InputMasterTest, ADamagedAssetGivesNoSetAndSaysWhatIsMissing) {
    const std::string good(InputMaster::AssetText());
    // Damages a copy of the text at the first match. A search text that is not found fails the
    // test here; otherwise the undamaged asset would go on to Create and the failure would point
    // at the wrong place.
    auto replaced = [&](const std::string& from, const std::string& to) {
        std::string s = good;
        const auto at = s.find(from);
        EXPECT_NE(at, std::string::npos) << from;
        if (at != std::string::npos) s.replace(at, from.size(), to);
        return s;
    };
    struct Row {
        std::string text;
        const char* reason;
    };
    // One row per kind of damage: a missing map, a missing action and text that ends too soon. The
    // search texts include the quotes, so only a whole name matches. TouchClick is renamed where
    // it is declared, while bindings that refer to it keep the old name.
    const Row rows[] = {
        {replaced(R"("name": "UIInGame")", R"("name": "UIInGameOld")"), "no map \"UIInGame\""},
        {replaced(R"("name": "TouchClick")", R"("name": "TouchTap")"),
         "map \"UI\" has no action \"TouchClick\""},
        {good.substr(0, good.size() - 10), "not valid JSON"},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.reason);
        std::string error;
        EXPECT_EQ(InputMaster::Create(r.text, error), nullptr);
        // Looks for the reason inside the message, so Create may put more detail around it without
        // breaking the test.
        EXPECT_NE(error.find(r.reason), std::string::npos) << error;
    }
}

}  // namespace
}  // namespace Varnholt
