#pragma once
// Animation as data plus the component that plays it. A clip is immutable: a length,
// property tracks and named events. A controller is immutable too: states (each a clip),
// transitions on a trigger or at a clip's end (optionally guarded by bools), and the
// parameters; from-any transitions are checked before the others. The Animator holds the
// only mutable state: current state, time, triggers, bools and speed. Events fire over
// (previous, current] time; the first step after entering a state, and each wrap of a loop,
// includes the clip's start time; loops wrap, so a step neither skips nor doubles an event.
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Math.h"
#include "engine/Node.h"
#include "engine/Sprite.h"

namespace Engine {

// Colour drives a sprite renderer's tint, else a UI image's or text's colour; alpha a canvas
// group, else the alpha of that colour; sprite a sprite renderer's or a UI image's picture.
enum class TrackProperty { Position, Scale, Rotation, Color, Alpha, Sprite, Active };

struct Keyframe {
    float time = 0;
    float v[4] = {0, 0, 0, 0};      // Position/Scale/Rotation xyz, Color rgba, Alpha/Active v[0]
    const Sprite* sprite = nullptr;  // Sprite tracks
};

struct Track {
    std::string path;  // child path from the animator's node; empty for the node itself
    TrackProperty property = TrackProperty::Position;
    std::vector<Keyframe> keys;  // ascending time; numbers interpolate, sprite/active step
};

struct ClipEvent {
    float time = 0;
    std::string name;
};

class AnimationClip {
public:
    const std::string& Name() const { return name_; }
    float Length() const { return length_; }
    bool Loops() const { return loop_; }
    const std::vector<Track>& Tracks() const { return tracks_; }
    const std::vector<ClipEvent>& Events() const { return events_; }

private:
    friend class ClipBuilder;
    std::string name_;
    float length_ = 0;
    bool loop_ = false;
    std::vector<Track> tracks_;
    std::vector<ClipEvent> events_;
};

// Builds and validates a clip; Build throws std::invalid_argument naming the clip when a
// key or event lies outside [0, length], keys are out of order, or the length is negative.
class ClipBuilder {
public:
    ClipBuilder(std::string name, float length, bool loop = false);
    ClipBuilder& Event(float time, std::string name);
    ClipBuilder& Key(std::string path, TrackProperty prop, float time, Vec3 v);
    ClipBuilder& Key(std::string path, TrackProperty prop, float time, Color c);
    ClipBuilder& Key(std::string path, TrackProperty prop, float time, float v);  // Alpha, Active
    ClipBuilder& Key(std::string path, float time, const Sprite* sprite);           // Sprite
    std::shared_ptr<const AnimationClip> Build();

private:
    Track& TrackFor(const std::string& path, TrackProperty prop);
    AnimationClip clip_;
};

using ClipPtr = std::shared_ptr<const AnimationClip>;

struct AnimatorState {
    std::string name;
    ClipPtr clip;  // may be null: an empty state of length 0
    float speed = 1;
};

struct BoolCondition {
    std::string name;
    bool value = true;
};

struct AnimatorTransition {
    int from = -1;  // -1: from any state (not to itself)
    int to = 0;
    std::string trigger;  // empty: no trigger needed
    std::vector<BoolCondition> bools;
    bool atEnd = false;  // taken when the clip of `from` has played to its end
};

enum class ParamKind { Trigger, Bool };

struct AnimatorParam {
    std::string name;
    ParamKind kind = ParamKind::Trigger;
    bool defaultBool = false;
};

class AnimatorController {
public:
    std::vector<AnimatorState> states;
    std::vector<AnimatorTransition> transitions;
    std::vector<AnimatorParam> params;
    int defaultState = 0;

    int StateIndex(std::string_view name) const;
    int ParamIndex(std::string_view name) const;
    // Throws std::invalid_argument on a transition to or from a missing state, a missing
    // parameter, or a default state out of range. Call once when built.
    void Validate(std::string_view controllerName) const;
};

using ControllerPtr = std::shared_ptr<const AnimatorController>;

class Animator : public Cloneable<Animator> {
public:
    Animator() = default;
    explicit Animator(ControllerPtr controller);

    static std::uint32_t StringToHash(std::string_view name);  // FNV-1a, stable across runs

    void SetController(ControllerPtr controller);
    const AnimatorController* Controller() const { return controller_.get(); }

    void SetTrigger(std::string_view name);
    void SetTrigger(std::uint32_t hash);
    void ResetTrigger(std::string_view name);
    void ResetTrigger(std::uint32_t hash);
    bool IsTriggerSet(std::string_view name) const;
    void SetBool(std::string_view name, bool value);
    bool GetBool(std::string_view name) const;

    // Plays a state at once from a normalised time (0..1 of its clip). Only layer 0 exists;
    // -1 means the current layer, as in the host engines.
    void Play(std::string_view state, int layer = -1, float normalizedTime = 0.0f);

    float speed = 1;  // 0 holds the clip, its events and its transitions

    const std::string& CurrentStateName() const;
    bool IsInState(std::string_view name) const { return CurrentStateName() == name; }
    float StateTime() const { return time_; }
    float NormalizedTime() const;

    // Back to the default state at time 0 with parameters at their defaults.
    void Rebind();

    void OnEnable() override { Rebind(); }
    void StepAnimation(float dt) override;

private:
    void Enter(int state, float time);
    void FireEvents(float from, float to, bool includeFrom);
    void Sample();
    bool TakeTransition(bool atEnd);
    Node* Target(const std::string& path);
    std::string_view TraceName() const { return HasNode() ? std::string_view(GetNode().Name()) : "?"; }

    ControllerPtr controller_;
    int state_ = -1;
    float time_ = 0;
    bool justEntered_ = true;
    unsigned generation_ = 0;  // bumped on every state change, so stale event loops stop
    std::vector<std::uint32_t> hashes_;
    std::vector<char> values_;  // trigger set / bool value per param
    std::vector<int> transitionTriggers_;  // per transition: its trigger's param, or -1
    std::vector<char> endTransitions_;     // per state: it has a transition at its clip's end
    bool untriggered_ = false;             // some transition needs no trigger, only bools
    // The track targets of the clip last sampled, looked up again only when the tree's shape
    // changes; a copy (a clone) finds its own, with room for as many tracks as the original
    // has, so a clone's first sample mid-match allocates nothing.
    struct Targets {
        Targets() = default;
        Targets(const Targets& o) { nodes.reserve(o.nodes.capacity()); }
        const AnimationClip* clip = nullptr;
        std::uint64_t shape = 0;
        std::vector<Node*> nodes;  // per track
    } targets_;
    // What a clip held at its end writes again every step, with the fields it writes found
    // once: a field of cards at rest then neither searches keys nor looks components up.
    struct HoldWrite {
        TrackProperty property;
        void* field;  // Vec3, Color, float (an alpha), const Sprite* or the Node (active)
        float v[4];
        const Sprite* sprite;
    };
    struct Hold {
        Hold() = default;
        Hold(const Hold& o) { writes.reserve(o.writes.capacity()); }
        int state = -1;  // none kept
        std::uint64_t shape = 0;
        float time = 0;
        std::vector<HoldWrite> writes;
    } hold_;
    // Read on every step of every animator, so kept here rather than behind the controller.
    bool Held() const {
        return hold_.state == state_ && !justEntered_ && hold_.time == time_ && hold_.shape == Node::ShapeVersion();
    }
    void ApplyHold();
    bool triggerMaybeSet_ = false;  // false only once a step has found every trigger clear
};

}  // namespace Engine
