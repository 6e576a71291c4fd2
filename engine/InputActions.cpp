#include "engine/InputActions.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <exception>
#include <nlohmann/json.hpp>

#include "engine/Input.h"

namespace Engine {

// ---- controls

namespace {

struct NamedControl {
    std::string_view name;
    Control control;
};

constexpr std::uint8_t Pad(GamepadButton b) {
    return static_cast<std::uint8_t>(b);
}
using K = Control::Kind;
constexpr NamedControl kGamepadControls[] = {
    {"buttonSouth", {K::Button, Pad(GamepadButton::South)}},
    {"buttonEast", {K::Button, Pad(GamepadButton::East)}},
    {"buttonWest", {K::Button, Pad(GamepadButton::West)}},
    {"buttonNorth", {K::Button, Pad(GamepadButton::North)}},
    {"leftShoulder", {K::Button, Pad(GamepadButton::LeftShoulder)}},
    {"rightShoulder", {K::Button, Pad(GamepadButton::RightShoulder)}},
    {"start", {K::Button, Pad(GamepadButton::Start)}},
    {"select", {K::Button, Pad(GamepadButton::Select)}},
    {"leftStickPress", {K::Button, Pad(GamepadButton::LeftStickPress)}},
    {"rightStickPress", {K::Button, Pad(GamepadButton::RightStickPress)}},
    {"dpad", {K::Dpad}},
    {"dpad/up", {K::Button, Pad(GamepadButton::DpadUp)}},
    {"dpad/down", {K::Button, Pad(GamepadButton::DpadDown)}},
    {"dpad/left", {K::Button, Pad(GamepadButton::DpadLeft)}},
    {"dpad/right", {K::Button, Pad(GamepadButton::DpadRight)}},
    {"leftTrigger", {K::Trigger, 0}},
    {"rightTrigger", {K::Trigger, 1}},
    {"leftStick", {K::Stick, 0}},
    {"rightStick", {K::Stick, 1}},
    {"leftStick/x", {K::StickAxis, 0, 0}},
    {"leftStick/y", {K::StickAxis, 0, 1}},
    {"rightStick/x", {K::StickAxis, 1, 0}},
    {"rightStick/y", {K::StickAxis, 1, 1}},
};

Control::Reading Button(bool held, bool down, bool up) {
    return {{held ? 1.0f : 0.0f, 0}, false, !held && down && up};
}

float Length(Vec2 v) {
    return std::sqrt(v.x * v.x + v.y * v.y);
}
float Magnitude(const Control::Reading& r) {
    return r.isVector ? Length(r.value) : std::fabs(r.value.x);
}

}  // namespace

Control Control::FromPath(std::string_view path) {
    if (path == "*/{Back}" || path == "*/{Cancel}")
        return {Kind::Key, static_cast<std::uint8_t>(Key::Escape)};
    if (path.size() < 3 || path[0] != '<') return {};
    const std::size_t close = path.find('>');
    if (close == std::string_view::npos || close + 1 >= path.size() || path[close + 1] != '/') return {};
    const std::string_view device = path.substr(1, close - 1);
    const std::string_view rest = path.substr(close + 2);
    if (device == "Keyboard") {
        const Key k = Input::KeyFromName(rest);
        return k == Key::None ? Control{} : Control{Kind::Key, static_cast<std::uint8_t>(k)};
    }
    if (device == "Gamepad") {
        for (const NamedControl& c : kGamepadControls)
            if (c.name == rest) return c.control;
        return {};
    }
    if (device == "Touchscreen") {
        if (rest == "touch*/press") return {Kind::TouchPress};
        if (rest == "touch*/position") return {Kind::TouchPosition};
        return {};
    }
    if (device == "Mouse" && rest == "leftButton") return {Kind::MouseLeft};
    return {};
}

Control::Reading Control::Read() const {
    const GamepadState& pad = Input::gamepad;
    switch (kind) {
        case Kind::Absent:
            return {};
        case Kind::Key: {
            const Key k = static_cast<Key>(index);
            return Button(Input::GetKey(k), Input::GetKeyDown(k), Input::GetKeyUp(k));
        }
        case Kind::Button: {
            const GamepadButton b = static_cast<GamepadButton>(index);
            return Button(Input::GetButton(b), Input::GetButtonDown(b), Input::GetButtonUp(b));
        }
        case Kind::Trigger:
            return {{index == 0 ? pad.leftTrigger : pad.rightTrigger, 0}};
        case Kind::Stick:
            return {index == 0 ? pad.leftStick : pad.rightStick, true};
        case Kind::StickAxis: {
            const Vec2 s = index == 0 ? pad.leftStick : pad.rightStick;
            return {{axis == 0 ? s.x : s.y, 0}};
        }
        case Kind::Dpad: {
            auto held = [](GamepadButton b) { return Input::GetButton(b) ? 1.0f : 0.0f; };
            return {{held(GamepadButton::DpadRight) - held(GamepadButton::DpadLeft),
                     held(GamepadButton::DpadUp) - held(GamepadButton::DpadDown)},
                    true};
        }
        case Kind::TouchPress:
            return {{Input::primaryTouch.pressed ? 1.0f : 0.0f, 0}};
        case Kind::TouchPosition:
            return {Input::primaryTouch.position, true};
        case Kind::MouseLeft: {
            const TouchState& t = Input::primaryTouch;
            return {{t.pressed && t.finger == Input::kMouseFinger ? 1.0f : 0.0f, 0}};
        }
    }
    return {};
}

Vec2 Processor::Apply(Vec2 v) const {
    const float length = Length(v);
    if (length < min || length == 0) return {};
    if (length > max) return v * (1 / length);
    return v * ((length - min) / (max - min) / length);
}

// ---- the small texts: Name(key=number,...) lists

namespace {

struct Call {
    std::string_view name;
    std::vector<std::pair<std::string_view, float>> params;
};

std::string Quote(std::string_view s) {
    return "\"" + std::string(s) + "\"";
}

bool ParseCalls(std::string_view text, std::vector<Call>& out, std::string& error) {
    std::size_t i = 0;
    while (i < text.size()) {
        Call call;
        const std::size_t nameEnd = text.find_first_of("(,", i);
        call.name = text.substr(i, nameEnd == std::string_view::npos ? std::string_view::npos : nameEnd - i);
        if (call.name.empty()) {
            error = "empty name in " + Quote(text);
            return false;
        }
        i = nameEnd == std::string_view::npos ? text.size() : nameEnd;
        if (i < text.size() && text[i] == '(') {
            const std::size_t close = text.find(')', i);
            if (close == std::string_view::npos) {
                error = "missing \")\" in " + Quote(text);
                return false;
            }
            std::string_view params = text.substr(i + 1, close - i - 1);
            while (!params.empty()) {
                const std::size_t comma = params.find(',');
                const std::string_view param = params.substr(0, comma);
                const std::size_t eq = param.find('=');
                float value = 0;
                const char* first = eq == std::string_view::npos ? nullptr : param.data() + eq + 1;
                const char* last = param.data() + param.size();
                const auto parsed = first ? std::from_chars(first, last, value) : std::from_chars_result{};
                if (eq == 0 || !first || first == last || parsed.ec != std::errc{} || parsed.ptr != last ||
                    !std::isfinite(value)) {
                    error = "bad parameter " + Quote(param) + " in " + Quote(text);
                    return false;
                }
                call.params.emplace_back(param.substr(0, eq), value);
                params = comma == std::string_view::npos ? std::string_view{} : params.substr(comma + 1);
            }
            i = close + 1;
        }
        out.push_back(std::move(call));
        if (i < text.size()) {
            if (text[i] != ',' || i + 1 == text.size()) {
                error = "unexpected text after " + Quote(out.back().name) + " in " + Quote(text);
                return false;
            }
            ++i;
        }
    }
    return true;
}

}  // namespace

bool ParseInteraction(std::string_view text, Interaction& out, std::string& error) {
    out = {};
    std::vector<Call> calls;
    if (!ParseCalls(text, calls, error)) return false;
    if (calls.empty()) return true;
    if (calls.size() > 1 || calls[0].name != "Press") {
        error = "unsupported interaction " + Quote(text);
        return false;
    }
    out.press = true;
    for (const auto& [key, value] : calls[0].params) {
        if (key == "behavior" && (value == 0 || value == 1 || value == 2)) {
            out.behavior = static_cast<int>(value);
        } else if (key == "pressPoint" && value > 0 && value <= 1) {
            out.pressPoint = value;
        } else {
            error = "bad interaction parameter " + Quote(key) + " in " + Quote(text);
            return false;
        }
    }
    return true;
}

bool ParseProcessors(std::string_view text, std::vector<Processor>& out, std::string& error) {
    out.clear();
    std::vector<Call> calls;
    if (!ParseCalls(text, calls, error)) return false;
    for (const Call& call : calls) {
        if (call.name != "StickDeadzone") {
            error = "unsupported processor " + Quote(call.name);
            return false;
        }
        Processor p;
        for (const auto& [key, value] : call.params) {
            if (key == "min") {
                p.min = value;
            } else if (key == "max") {
                p.max = value;
            } else {
                error = "bad processor parameter " + Quote(key) + " in " + Quote(text);
                return false;
            }
        }
        if (!(p.min >= 0 && p.max > p.min)) {
            error = "processor needs 0 <= min < max in " + Quote(text);
            return false;
        }
        out.push_back(p);
    }
    return true;
}

// ---- subscriptions and dispatch

InputAction::Token InputAction::Subscribe(ActionPhase phase, Handler handler) {
    const Token token = asset_->nextToken_++;
    (dispatching_ ? added_ : subscriptions_).push_back({token, phase, true, std::move(handler)});
    return token;
}

void InputAction::Unsubscribe(Token token) {
    for (auto* list : {&subscriptions_, &added_})
        for (Subscription& s : *list)
            if (s.token == token) s.live = false;
    if (!dispatching_) std::erase_if(subscriptions_, [](const Subscription& s) { return !s.live; });
}

std::size_t InputAction::SubscriptionCount() const {
    std::size_t n = 0;
    for (const auto* list : {&subscriptions_, &added_})
        for (const Subscription& s : *list) n += s.live;
    return n;
}

bool InputAction::Dispatch(ActionPhase phase, Vec2 value, bool isVector, bool evenIfOff) {
    const ActionContext context{phase, this, value, isVector};
    ++dispatching_;
    // An index loop over a list that only changes length outside a dispatch: a handler that
    // subscribes lands in added_, one that unsubscribes only clears its live flag.
    for (std::size_t i = 0; i < subscriptions_.size(); ++i) {
        if (!evenIfOff && !map_->enabled_) break;
        if (subscriptions_[i].live && subscriptions_[i].phase == phase) subscriptions_[i].handler(context);
    }
    if (--dispatching_ == 0) {
        std::erase_if(subscriptions_, [](const Subscription& s) { return !s.live; });
        for (Subscription& s : added_)
            if (s.live) subscriptions_.push_back(std::move(s));
        added_.clear();
    }
    return evenIfOff || map_->enabled_;
}

// ---- evaluation

Control::Reading InputAction::Source::Read() const {
    Control::Reading r;
    if (composite) {
        auto strongest = [](const std::vector<Control>& parts) {
            float m = 0;
            for (const Control& c : parts) m = std::max(m, Magnitude(c.Read()));
            return m;
        };
        r.value = {strongest(right) - strongest(left), strongest(up) - strongest(down)};
        r.isVector = true;
    } else {
        r = control.Read();
    }
    if (!processors.empty()) {
        Vec2 v = r.value;
        for (const Processor& p : processors) v = p.Apply(v);
        r.value = v;
    }
    return r;
}

void InputAction::Snapshot() {
    float strongest = 0;
    Control::Reading value{};
    for (Source& s : sources_) {
        s.last = s.Read();
        s.last.tapped = false;
        if (const float m = Magnitude(s.last); m > strongest) strongest = m, value = s.last;
    }
    pressed_ = strongest >= interaction_.pressPoint;
    reported_ = value;
    state_ = State::Waiting;
}

void InputAction::CancelIfInProgress() {
    const bool inProgress = state_ != State::Waiting;
    state_ = State::Waiting;
    if (inProgress) Dispatch(ActionPhase::Canceled, {}, reported_.isVector, true);
}

bool InputAction::Evaluate() {
    // The strongest source gives the action's value; a tap is a press and a release.
    float strongest = 0;
    Control::Reading value{};
    bool tapped = false;
    bool vector = false;
    for (Source& s : sources_) {
        const Control::Reading r = s.Read();
        vector = vector || r.isVector;
        tapped = tapped || r.tapped;
        if (const float m = Magnitude(r); m > strongest) strongest = m, value = r;
        if (type_ == ActionType::PassThrough && !interaction_.press) {
            const bool changed = !(r.value == s.last.value);
            s.last = r;
            if (changed && !Dispatch(ActionPhase::Performed, r.value, r.isVector, false)) return false;
        } else {
            s.last = r;
        }
    }
    value.isVector = vector;
    if (type_ == ActionType::PassThrough && !interaction_.press) return true;

    if (type_ == ActionType::Value && !interaction_.press) {
        const bool changed = !(value.value == reported_.value);
        reported_ = value;
        if (!changed) return true;
        if (strongest == 0) {
            if (state_ == State::Waiting) return true;
            state_ = State::Waiting;
            return Dispatch(ActionPhase::Canceled, {}, vector, false);
        }
        if (state_ == State::Waiting) {
            state_ = State::Started;
            if (!Dispatch(ActionPhase::Started, value.value, vector, false)) return false;
        }
        state_ = State::Performed;
        return Dispatch(ActionPhase::Performed, value.value, vector, false);
    }

    const bool was = pressed_;
    const bool now = strongest >= interaction_.pressPoint;
    pressed_ = now;
    reported_ = value;
    const int behavior = interaction_.press ? interaction_.behavior : 0;
    auto press = [&]() {
        state_ = State::Started;
        if (!Dispatch(ActionPhase::Started, value.value, vector, false)) return false;
        if (behavior == 1) return true;
        state_ = State::Performed;
        return Dispatch(ActionPhase::Performed, value.value, vector, false);
    };
    auto release = [&]() {
        if (state_ == State::Waiting) return true;  // a press from before the map came on
        state_ = State::Waiting;
        if (behavior == 0) return Dispatch(ActionPhase::Canceled, {}, vector, false);
        return Dispatch(ActionPhase::Performed, {}, vector, false);
    };
    if (!was && now) return press();
    if (was && !now) return release();
    if (!was && !now && tapped) {
        value.value = {1, 0};  // a key or button that was down for a moment
        if (!press()) return false;
        return release();
    }
    return true;
}

// ---- maps and sets

InputAction* InputActionMap::FindAction(std::string_view name) const {
    for (const auto& a : actions_)
        if (a->Name() == name) return a.get();
    return nullptr;
}

void InputActionMap::Enable() {
    // Off and on again before the next update: nothing happened. From off: start from the
    // devices as they are now.
    if (!live_)
        for (auto& a : actions_) a->Snapshot();
    enabled_ = live_ = true;
}

namespace {
// Every set that takes part in the per-frame update, in creation order.
std::vector<InputActionAsset*>& LiveSets() {
    static std::vector<InputActionAsset*> sets;
    return sets;
}
bool updating = false;
}  // namespace

InputActionAsset::InputActionAsset() {
    LiveSets().push_back(this);
}

InputActionAsset::~InputActionAsset() {
    std::erase(LiveSets(), this);
}

InputActionMap* InputActionAsset::FindMap(std::string_view name) const {
    for (const auto& m : maps_)
        if (m->Name() == name) return m.get();
    return nullptr;
}

void InputActionAsset::Disable() {
    for (auto& m : maps_) m->Disable();
}

void InputActionAsset::Update() {
    for (std::size_t i = 0; i < maps_.size(); ++i) {
        InputActionMap& map = *maps_[i];
        if (!map.enabled_) {
            if (!map.live_) continue;
            map.live_ = false;
            for (auto& a : map.actions_) a->CancelIfInProgress();
            continue;
        }
        for (auto& a : map.actions_)
            if (!a->Evaluate()) break;  // the map went off inside a callback
    }
}

void InputActionAsset::UpdateAll() {
    if (updating) return;
    updating = true;
    auto& sets = LiveSets();
    for (std::size_t i = 0; i < sets.size(); ++i) sets[i]->Update();
    updating = false;
}

// ---- reading the asset text

struct AssetReader {
    using json = nlohmann::json;
    std::string& error;

    bool Fail(const std::string& where, const std::string& what) {
        error = where + ": " + what;
        return false;
    }
    bool Text(const json& o, const char* key, std::string& out, const std::string& where) {
        const auto it = o.find(key);
        if (it == o.end() || !it->is_string()) return Fail(where, Quote(key) + " is missing or not a text");
        out = it->get<std::string>();
        return true;
    }
    bool Flag(const json& o, const char* key, bool& out, const std::string& where) {
        const auto it = o.find(key);
        if (it == o.end() || !it->is_boolean())
            return Fail(where, Quote(key) + " is missing or not true/false");
        out = it->get<bool>();
        return true;
    }
    const json* List(const json& o, const char* key, const std::string& where) {
        const auto it = o.find(key);
        if (it == o.end() || !it->is_array()) {
            Fail(where, Quote(key) + " is missing or not a list");
            return nullptr;
        }
        return &*it;
    }

    bool ReadAction(const json& o, InputAction& a, const std::string& where) {
        if (!o.is_object()) return Fail(where, "not an object");
        std::string type, interactions, processors;
        if (!Text(o, "name", a.name_, where) || !Text(o, "type", type, where) ||
            !Text(o, "id", a.id_, where) || !Text(o, "expectedControlType", a.expectedControlType_, where) ||
            !Text(o, "processors", processors, where) || !Text(o, "interactions", interactions, where))
            return false;
        if (type == "Button") {
            a.type_ = ActionType::Button;
        } else if (type == "Value") {
            a.type_ = ActionType::Value;
        } else if (type == "PassThrough") {
            a.type_ = ActionType::PassThrough;
        } else {
            return Fail(where, "unknown type " + Quote(type));
        }
        std::string why;
        if (!ParseInteraction(interactions, a.interaction_, why) ||
            !ParseProcessors(processors, a.processors_, why))
            return Fail(where, why);
        return true;
    }

    bool ReadBinding(const json& o, InputBinding& b, const std::string& where) {
        if (!o.is_object()) return Fail(where, "not an object");
        return Text(o, "name", b.name, where) && Text(o, "id", b.id, where) &&
               Text(o, "path", b.path, where) && Text(o, "interactions", b.interactions, where) &&
               Text(o, "processors", b.processors, where) && Text(o, "groups", b.groups, where) &&
               Text(o, "action", b.action, where) && Flag(o, "isComposite", b.isComposite, where) &&
               Flag(o, "isPartOfComposite", b.isPartOfComposite, where);
    }

    // Turns the map's binding list into the sources of its actions.
    bool Resolve(InputActionMap& map, const std::string& where) {
        InputAction::Source* composite = nullptr;  // the open composite, if its action exists
        bool inComposite = false;
        for (std::size_t i = 0; i < map.bindings_.size(); ++i) {
            InputBinding& b = map.bindings_[i];
            const std::string at = where + ", binding " + std::to_string(i + 1);
            std::vector<Processor> processors;
            std::string why;
            if (!b.interactions.empty()) return Fail(at, "interactions belong on the action");
            if (!ParseProcessors(b.processors, processors, why)) return Fail(at, why);
            if (b.isPartOfComposite) {
                if (b.isComposite || !inComposite) return Fail(at, "a composite part without its composite");
                std::vector<Control>* role = nullptr;
                if (composite) {
                    if (b.name == "up") role = &composite->up;
                    if (b.name == "down") role = &composite->down;
                    if (b.name == "left") role = &composite->left;
                    if (b.name == "right") role = &composite->right;
                } else if (b.name == "up" || b.name == "down" || b.name == "left" || b.name == "right") {
                    continue;  // a part of an inert composite
                }
                if (!role) return Fail(at, "unknown composite part " + Quote(b.name));
                if (!processors.empty()) return Fail(at, "processors belong on the composite");
                role->push_back(Control::FromPath(b.path));
                continue;
            }
            inComposite = b.isComposite;
            composite = nullptr;
            if (b.isComposite && b.path != "2DVector") return Fail(at, "unknown composite " + Quote(b.path));
            b.target = map.FindAction(b.action);
            if (!b.target) continue;  // drives nothing: its action lives in another map, or nowhere
            InputAction::Source source;
            source.composite = b.isComposite;
            source.control = b.isComposite ? Control{} : Control::FromPath(b.path);
            source.processors = std::move(processors);
            auto& sources = b.target->sources_;
            if (b.isComposite) {
                sources.push_back(std::move(source));
                composite = &sources.back();
                continue;
            }
            const bool duplicate =
                std::any_of(sources.begin(), sources.end(), [&](const InputAction::Source& s) {
                    return !s.composite && s.control == source.control && s.processors == source.processors;
                });
            if (!duplicate) sources.push_back(std::move(source));
        }
        return true;
    }

    bool ReadMap(const json& o, InputActionAsset& asset, InputActionMap& map, const std::string& where) {
        if (!o.is_object()) return Fail(where, "not an object");
        if (!Text(o, "name", map.name_, where) || !Text(o, "id", map.id_, where)) return false;
        const std::string at = where + " " + Quote(map.name_);
        const json* actions = List(o, "actions", at);
        const json* bindings = actions ? List(o, "bindings", at) : nullptr;
        if (!bindings) return false;
        for (std::size_t i = 0; i < actions->size(); ++i) {
            auto a = std::unique_ptr<InputAction>(new InputAction());
            a->map_ = &map;
            a->asset_ = &asset;
            if (!ReadAction((*actions)[i], *a, at + ", action " + std::to_string(i + 1))) return false;
            if (map.FindAction(a->Name())) return Fail(at, "two actions named " + Quote(a->Name()));
            map.actions_.push_back(std::move(a));
        }
        map.bindings_.resize(bindings->size());
        for (std::size_t i = 0; i < bindings->size(); ++i)
            if (!ReadBinding((*bindings)[i], map.bindings_[i], at + ", binding " + std::to_string(i + 1)))
                return false;
        // Sources point into each action's list: reserve so a composite's address stays.
        for (auto& a : map.actions_) a->sources_.reserve(map.bindings_.size());
        if (!Resolve(map, at)) return false;
        for (auto& a : map.actions_) a->sources_.shrink_to_fit();
        return true;
    }

    bool ReadScheme(const json& o, ControlScheme& s, const std::string& where) {
        if (!o.is_object()) return Fail(where, "not an object");
        if (!Text(o, "name", s.name, where) || !Text(o, "bindingGroup", s.bindingGroup, where)) return false;
        const json* devices = List(o, "devices", where);
        if (!devices) return false;
        for (std::size_t i = 0; i < devices->size(); ++i) {
            const json& d = (*devices)[i];
            const std::string at = where + ", device " + std::to_string(i + 1);
            if (!d.is_object()) return Fail(at, "not an object");
            ControlScheme::Device dev;
            if (!Text(d, "devicePath", dev.devicePath, at) || !Flag(d, "isOptional", dev.isOptional, at) ||
                !Flag(d, "isOR", dev.isOR, at))
                return false;
            s.devices.push_back(std::move(dev));
        }
        return true;
    }

    bool Read(std::string_view text, InputActionAsset& asset) {
        const json root = json::parse(text.begin(), text.end(), nullptr, false);
        if (root.is_discarded()) return Fail("action asset", "not valid JSON");
        if (!root.is_object()) return Fail("action asset", "not a JSON object");
        if (!Text(root, "name", asset.name_, "action asset")) return false;
        const json* maps = List(root, "maps", "action asset");
        const json* schemes = maps ? List(root, "controlSchemes", "action asset") : nullptr;
        if (!schemes) return false;
        for (std::size_t i = 0; i < maps->size(); ++i) {
            auto map = std::unique_ptr<InputActionMap>(new InputActionMap());
            if (!ReadMap((*maps)[i], asset, *map, "map " + std::to_string(i + 1))) return false;
            if (asset.FindMap(map->Name()))
                return Fail("action asset", "two maps named " + Quote(map->Name()));
            asset.maps_.push_back(std::move(map));
        }
        for (std::size_t i = 0; i < schemes->size(); ++i) {
            ControlScheme s;
            if (!ReadScheme((*schemes)[i], s, "control scheme " + std::to_string(i + 1))) return false;
            asset.schemes_.push_back(std::move(s));
        }
        return true;
    }
};

std::unique_ptr<InputActionAsset> InputActionAsset::Parse(std::string_view json, std::string& error) {
    error.clear();
    try {
        std::unique_ptr<InputActionAsset> asset(new InputActionAsset());
        if (!AssetReader{error}.Read(json, *asset)) return nullptr;
        return asset;
    } catch (const std::exception& e) {
        error = std::string("action asset: ") + e.what();
        return nullptr;
    }
}

}  // namespace Engine
