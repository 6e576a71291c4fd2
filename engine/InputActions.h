#pragma once
// Input actions: named actions grouped in maps, driven by bindings to the devices of
// Input.h, loaded from a JSON action asset. The game subscribes to an action's phases
// (started, performed, canceled) and switches whole maps on and off per screen, so the same
// key can mean something else on each screen and nothing while its map is off.
//
// Evaluation runs once per frame on the main thread (Loop::Frame, after the backend's pump
// and the scene start, before the scene's updates), over every live set in creation order,
// its maps in asset order, their actions in map order:
// - Several bindings of one action to one control are one source: one press, one change.
// - Button (and any action with a Press interaction): pressed while the strongest bound
//   control reaches the press point (0.5). Default and Press(behavior=0): started and
//   performed on the press, canceled on the release. Press(behavior=1): started on the
//   press, performed on the release. Press(behavior=2): started and performed with the
//   press's value, performed with 0 on the release. A key or button that goes down and up
//   within one frame is a press and a release in that frame's update.
// - Value: the strongest control's value; started when it leaves zero, performed on every
//   change, canceled back at zero.
// - PassThrough: performed with each source's value whenever it changes.
// - A map switched on starts from the devices as they are then: a control already held
//   is not a press until it is released and pressed again. A map switched off cancels its
//   actions in progress at the next update; one switched off and on again before the next
//   update carries on as if nothing happened (a held press keeps its release).
// - A cancelled touch reads as a release.
//
// Controls of a path: "<Keyboard>/<key name of Input::KeyName>", "<Gamepad>/buttonSouth"
// (East, West, North), "leftShoulder", "rightShoulder", "start", "select",
// "leftStickPress", "rightStickPress", "leftTrigger" and "rightTrigger" (0..1),
// "leftStick" and "rightStick" (vectors) with "/x" and "/y", "dpad" (a vector) with "/up",
// "/down", "/left", "/right"; "<Touchscreen>/touch*/press" and "touch*/position" (the
// primary touch); "<Mouse>/leftButton" (the mouse's finger); "*/{Back}" and "*/{Cancel}"
// (escape, which also carries a phone's back key). Any other device or path is an absent
// control: kept, never triggering, never an error.
//
// Handlers may subscribe, unsubscribe and switch maps from inside a callback: a handler
// removed during a dispatch gets no further call from it, one added during it gets its
// first call from the next, and a map switched off inside a callback delivers nothing
// more in that update. A set must not be destroyed from inside one of its own callbacks.
// Once warm an update allocates nothing.
#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Math.h"

namespace Engine {

class InputAction;
class InputActionMap;
class InputActionAsset;
struct AssetReader;

enum class ActionType : std::uint8_t { Button, Value, PassThrough };
enum class ActionPhase : std::uint8_t { Started, Performed, Canceled };

// What a handler gets: the phase and the action's value at that moment.
struct ActionContext {
    ActionPhase phase = ActionPhase::Performed;
    const InputAction* action = nullptr;
    Vec2 value{};
    bool isVector = false;

    bool performed() const { return phase == ActionPhase::Performed; }
    // A button's or axis's value; the length of a vector.
    float ReadFloat() const { return isVector ? std::sqrt(value.x * value.x + value.y * value.y) : value.x; }
    // A vector; a scalar as (value, 0).
    Vec2 ReadVec2() const { return value; }
};

// A control as a path names it, resolved once when the asset is read.
struct Control {
    enum class Kind : std::uint8_t {
        Absent,
        Key,         // index: Key
        Button,      // index: GamepadButton
        Trigger,     // index: 0 left, 1 right
        Stick,       // index: 0 left, 1 right
        StickAxis,   // index: stick; axis: 0 x, 1 y
        Dpad,        // the four dpad buttons as one vector
        TouchPress,  // the primary touch is down
        TouchPosition,
        MouseLeft,  // the primary touch while the mouse is its finger
    };
    Kind kind = Kind::Absent;
    std::uint8_t index = 0;
    std::uint8_t axis = 0;
    constexpr bool operator==(const Control&) const = default;

    // Never fails: an unknown device or control gives Absent.
    static Control FromPath(std::string_view path);

    struct Reading {
        Vec2 value{};
        bool isVector = false;
        bool tapped = false;  // went down and up within this frame
    };
    Reading Read() const;
};

// A processor on a binding's value: StickDeadzone(min=a,max=b) scales a vector's length
// from [a, b] to [0, 1], shorter than a reads zero, longer than b keeps its direction at 1.
struct Processor {
    float min = 0, max = 1;
    Vec2 Apply(Vec2 v) const;
    constexpr bool operator==(const Processor&) const = default;
};

// An action's interaction: how its presses become phases.
struct Interaction {
    bool press = false;  // a "Press" interaction; false: the action type's own behaviour
    int behavior = 0;    // 0 press only, 1 release only, 2 press and release
    float pressPoint = 0.5f;
};

// The small texts inside an asset: "" or "Press" or "Press(behavior=2,pressPoint=0.6)";
// "" or a comma-separated list of "StickDeadzone(min=..,max=..)". False with a reason on
// anything else.
bool ParseInteraction(std::string_view text, Interaction& out, std::string& error);
bool ParseProcessors(std::string_view text, std::vector<Processor>& out, std::string& error);

// One entry of a map's binding list as the asset holds it. `target` is the action of that
// name in the same map, or null: a binding whose action is not in its map drives nothing.
struct InputBinding {
    std::string name, id, path, interactions, processors, groups, action;
    bool isComposite = false, isPartOfComposite = false;
    InputAction* target = nullptr;
};

struct ControlScheme {
    struct Device {
        std::string devicePath;
        bool isOptional = false, isOR = false;
    };
    std::string name, bindingGroup;
    std::vector<Device> devices;
};

class InputAction {
public:
    using Handler = std::function<void(const ActionContext&)>;
    using Token = std::uint64_t;  // never 0

    const std::string& Name() const { return name_; }
    const std::string& Id() const { return id_; }
    ActionType Type() const { return type_; }
    const std::string& ExpectedControlType() const { return expectedControlType_; }
    const Interaction& GetInteraction() const { return interaction_; }
    InputActionMap& Map() const { return *map_; }

    // Subscriptions to one phase; Unsubscribe takes back exactly the one of that token.
    Token Subscribe(ActionPhase phase, Handler handler);
    void Unsubscribe(Token token);
    std::size_t SubscriptionCount() const;

private:
    friend class InputActionMap;
    friend class InputActionAsset;
    friend struct AssetReader;
    enum class State : std::uint8_t { Waiting, Started, Performed };
    // The distinct things the action reads: a control, or a 2D composite of parts.
    struct Source {
        Control control;
        bool composite = false;
        std::vector<Control> up, down, left, right;
        std::vector<Processor> processors;
        Control::Reading last{};
        Control::Reading Read() const;
    };
    struct Subscription {
        Token token;
        ActionPhase phase;
        bool live;
        Handler handler;
    };

    void Snapshot();
    // Returns false when the map went off inside a callback.
    bool Evaluate();
    void CancelIfInProgress();
    bool Dispatch(ActionPhase phase, Vec2 value, bool isVector, bool evenIfOff);

    std::string name_, id_, expectedControlType_;
    ActionType type_ = ActionType::Button;
    Interaction interaction_;
    std::vector<Processor> processors_;
    std::vector<Source> sources_;
    InputActionMap* map_ = nullptr;
    InputActionAsset* asset_ = nullptr;

    State state_ = State::Waiting;
    bool pressed_ = false;
    Control::Reading reported_{};  // a Value action's last reported value

    std::vector<Subscription> subscriptions_;
    std::vector<Subscription> added_;  // subscribed during a dispatch, joining after it
    int dispatching_ = 0;
};

class InputActionMap {
public:
    const std::string& Name() const { return name_; }
    const std::string& Id() const { return id_; }
    std::size_t ActionCount() const { return actions_.size(); }
    InputAction& Action(std::size_t i) const { return *actions_[i]; }
    InputAction* FindAction(std::string_view name) const;
    const std::vector<InputBinding>& Bindings() const { return bindings_; }

    void Enable();
    void Disable() { enabled_ = false; }
    bool enabled() const { return enabled_; }

private:
    friend class InputActionAsset;
    friend class InputAction;
    friend struct AssetReader;
    std::string name_, id_;
    std::vector<std::unique_ptr<InputAction>> actions_;
    std::vector<InputBinding> bindings_;
    bool enabled_ = false;
    bool live_ = false;  // on at the last update, or switched on since from off
};

class InputActionAsset {
public:
    // Reads an asset text; null with a reason when it is not a well-formed asset. Never
    // throws. The set takes part in the per-frame update from now until it is destroyed.
    static std::unique_ptr<InputActionAsset> Parse(std::string_view json, std::string& error);
    ~InputActionAsset();
    InputActionAsset(const InputActionAsset&) = delete;
    InputActionAsset& operator=(const InputActionAsset&) = delete;

    const std::string& Name() const { return name_; }
    std::size_t MapCount() const { return maps_.size(); }
    InputActionMap& Map(std::size_t i) const { return *maps_[i]; }
    InputActionMap* FindMap(std::string_view name) const;
    const std::vector<ControlScheme>& ControlSchemes() const { return schemes_; }

    // Switches every map off.
    void Disable();

    // One evaluation of every live set (the loop calls it once per frame).
    static void UpdateAll();
    // This set only.
    void Update();

private:
    InputActionAsset();
    std::string name_;
    std::vector<std::unique_ptr<InputActionMap>> maps_;
    std::vector<ControlScheme> schemes_;
    InputAction::Token nextToken_ = 1;
    friend class InputAction;
    friend struct AssetReader;
};

}  // namespace Engine
