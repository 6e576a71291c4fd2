/*
 * Builds immutable clips, checks controllers, and plays one state at a time by writing key values
 * into a node's tree. State changes go through Enter, which bumps generation_; code that calls
 * event handlers or hooks compares a saved copy to notice that its state is gone. A step tries
 * transitions first, then advances time and fires events, samples the tracks, and last tries the
 * transitions at the clip's end. SetController derives tables that run parallel to the
 * controller's params, states and transitions.
 */
#include "engine/Animator.h"

#include <algorithm>
#include <cstdio>
#include <stdexcept>

#include "engine/Trace.h"
#include "engine/Widgets.h"

namespace Engine {

// ---- ClipBuilder ----

ClipBuilder::ClipBuilder(std::string name, float length, bool loop) {
    clip_.name_ = std::move(name);
    clip_.length_ = length;
    clip_.loop_ = loop;
}

ClipBuilder& ClipBuilder::Event(float time, std::string name) {
    clip_.events_.push_back({time, std::move(name)});
    return *this;
}

// Finds the track for this path and property or adds one, so keys given in several calls gather in
// one track. The reference points into tracks_ and lasts only until another track is added, so
// callers push their key at once.
Track& ClipBuilder::TrackFor(const std::string& path, TrackProperty prop) {
    for (auto& t : clip_.tracks_)
        if (t.path == path && t.property == prop) return t;
    clip_.tracks_.push_back({path, prop, {}});
    return clip_.tracks_.back();
}

ClipBuilder& ClipBuilder::Key(std::string path, TrackProperty prop, float time, Vec3 v) {
    Keyframe k;
    k.time = time;
    k.v[0] = v.x, k.v[1] = v.y, k.v[2] = v.z;
    TrackFor(path, prop).keys.push_back(k);
    return *this;
}

ClipBuilder& ClipBuilder::Key(std::string path, TrackProperty prop, float time, Color c) {
    Keyframe k;
    k.time = time;
    k.v[0] = c.r, k.v[1] = c.g, k.v[2] = c.b, k.v[3] = c.a;
    TrackFor(path, prop).keys.push_back(k);
    return *this;
}

ClipBuilder& ClipBuilder::Key(std::string path, TrackProperty prop, float time, float v) {
    Keyframe k;
    k.time = time;
    k.v[0] = v;
    TrackFor(path, prop).keys.push_back(k);
    return *this;
}

ClipBuilder& ClipBuilder::Key(std::string path, float time, const Sprite* sprite) {
    Keyframe k;
    k.time = time;
    k.sprite = sprite;
    TrackFor(path, TrackProperty::Sprite).keys.push_back(k);
    return *this;
}

// Nothing is checked before this call, so keys and events can be added freely until then. On
// success the clip is moved out of the builder, so one builder serves for one clip.
std::shared_ptr<const AnimationClip> ClipBuilder::Build() {
    const std::string& n = clip_.name_;
    auto fail = [&](const std::string& why) { throw std::invalid_argument("animation clip '" + n + "': " + why); };
    if (!(clip_.length_ >= 0)) fail("negative length");
    for (auto& e : clip_.events_)
        if (e.time < 0 || e.time > clip_.length_) fail("event '" + e.name + "' outside the clip");
    for (auto& t : clip_.tracks_) {
        for (std::size_t i = 0; i < t.keys.size(); ++i) {
            if (t.keys[i].time < 0 || t.keys[i].time > clip_.length_) fail("key outside the clip on '" + t.path + "'");
            // Equal times pass: two keys at one time make the value jump.
            if (i > 0 && t.keys[i].time < t.keys[i - 1].time) fail("keys out of order on '" + t.path + "'");
        }
    }
    // Events may be added in any order; those at the same time keep the order they were added in,
    // and FireEvents raises them in it.
    std::stable_sort(clip_.events_.begin(), clip_.events_.end(),
                     [](const ClipEvent& a, const ClipEvent& b) { return a.time < b.time; });
    return std::make_shared<const AnimationClip>(std::move(clip_));
}

// ---- AnimatorController ----

int AnimatorController::StateIndex(std::string_view name) const {
    for (std::size_t i = 0; i < states.size(); ++i)
        if (states[i].name == name) return static_cast<int>(i);
    return -1;
}

int AnimatorController::ParamIndex(std::string_view name) const {
    for (std::size_t i = 0; i < params.size(); ++i)
        if (params[i].name == name) return static_cast<int>(i);
    return -1;
}

// Playback uses these indices and parameter names without checking them again, so a controller has
// to pass here before an Animator plays it.
void AnimatorController::Validate(std::string_view controllerName) const {
    auto fail = [&](const std::string& why) {
        throw std::invalid_argument("animator controller '" + std::string(controllerName) + "': " + why);
    };
    const int n = static_cast<int>(states.size());
    if (n == 0 || defaultState < 0 || defaultState >= n) fail("default state out of range");
    for (auto& t : transitions) {
        if (t.from < -1 || t.from >= n || t.to < 0 || t.to >= n) fail("transition to or from a missing state");
        if (!t.trigger.empty() && (ParamIndex(t.trigger) < 0 || params[ParamIndex(t.trigger)].kind != ParamKind::Trigger))
            fail("transition on an unknown trigger '" + t.trigger + "'");
        for (auto& b : t.bools)
            if (ParamIndex(b.name) < 0 || params[ParamIndex(b.name)].kind != ParamKind::Bool)
                fail("transition on an unknown bool '" + b.name + "'");
        if (t.atEnd && t.from == -1) fail("an end-of-clip transition needs a source state");
        if (!t.atEnd && t.trigger.empty() && t.bools.empty()) fail("a transition needs a condition");
    }
}

// ---- Animator ----

std::uint32_t Animator::StringToHash(std::string_view name) {
    std::uint32_t h = 2166136261u;
    for (unsigned char c : name) h = (h ^ c) * 16777619u;
    return h;
}

Animator::Animator(ControllerPtr controller) { SetController(std::move(controller)); }

// Builds every derived table before Rebind, because Rebind fills values_ and its Sample reads
// endTransitions_. With a null controller the tables stay empty, so the loops over hashes_
// elsewhere do nothing and never touch controller_.
void Animator::SetController(ControllerPtr controller) {
    controller_ = std::move(controller);
    hashes_.clear();
    transitionTriggers_.clear();
    endTransitions_.clear();
    untriggered_ = false;
    targets_.clip = nullptr;  // a new clip may take an old one's address
    if (controller_) {
        for (auto& p : controller_->params) hashes_.push_back(StringToHash(p.name));
        endTransitions_.assign(controller_->states.size(), 0);
        for (auto& t : controller_->transitions) {
            transitionTriggers_.push_back(t.trigger.empty() ? -1 : controller_->ParamIndex(t.trigger));
            if (t.atEnd && t.from >= 0 && t.from < static_cast<int>(endTransitions_.size()))
                endTransitions_[t.from] = 1;
            untriggered_ = untriggered_ || (!t.atEnd && t.trigger.empty());
        }
    }
    values_.assign(hashes_.size(), 0);
    // Room for the clip with the most tracks, so no later sample grows these.
    std::size_t tracks = 0;
    if (controller_)
        for (auto& st : controller_->states)
            if (st.clip) tracks = std::max(tracks, st.clip->Tracks().size());
    targets_.nodes.reserve(tracks);
    hold_.state = -1;
    hold_.writes.reserve(tracks);
    Rebind();
}

void Animator::Rebind() {
    if (!controller_) return;
    for (std::size_t i = 0; i < values_.size(); ++i)
        values_[i] = controller_->params[i].kind == ParamKind::Bool && controller_->params[i].defaultBool;
    Enter(controller_->defaultState, 0.0f);
    Sample();
}

void Animator::SetTrigger(std::string_view name) {
    Trace::Record("trigger", TraceName(), name);
    SetTrigger(StringToHash(name));
}

// Only marks the trigger; the transition is taken in a later StepAnimation. Every trigger
// parameter with this hash is set, while bools and unknown hashes are passed over silently.
void Animator::SetTrigger(std::uint32_t hash) {
    for (std::size_t i = 0; i < hashes_.size(); ++i)
        if (hashes_[i] == hash && controller_->params[i].kind == ParamKind::Trigger) {
            values_[i] = 1;
            triggerMaybeSet_ = true;
        }
}

void Animator::ResetTrigger(std::string_view name) { ResetTrigger(StringToHash(name)); }

void Animator::ResetTrigger(std::uint32_t hash) {
    for (std::size_t i = 0; i < hashes_.size(); ++i)
        if (hashes_[i] == hash && controller_->params[i].kind == ParamKind::Trigger) values_[i] = 0;
}

bool Animator::IsTriggerSet(std::string_view name) const {
    const std::uint32_t h = StringToHash(name);
    for (std::size_t i = 0; i < hashes_.size(); ++i)
        if (hashes_[i] == h && controller_->params[i].kind == ParamKind::Trigger) return values_[i] != 0;
    return false;
}

void Animator::SetBool(std::string_view name, bool value) {
    const std::uint32_t h = StringToHash(name);
    for (std::size_t i = 0; i < hashes_.size(); ++i)
        if (hashes_[i] == h && controller_->params[i].kind == ParamKind::Bool) values_[i] = value;
}

bool Animator::GetBool(std::string_view name) const {
    const std::uint32_t h = StringToHash(name);
    for (std::size_t i = 0; i < hashes_.size(); ++i)
        if (hashes_[i] == h && controller_->params[i].kind == ParamKind::Bool) return values_[i] != 0;
    return false;
}

// Jumps without looking at transitions, and restarts the state if it is already playing. An
// unknown state or a layer above 0 is reported on stderr and leaves playback as it was.
void Animator::Play(std::string_view state, int layer, float normalizedTime) {
    if (!controller_) return;
    if (layer > 0) {
        std::fprintf(stderr, "animator: layer %d does not exist; only layer 0 is played\n", layer);
        return;
    }
    const int s = controller_->StateIndex(state);
    if (s < 0) {
        std::fprintf(stderr, "animator: no state '%.*s'\n", static_cast<int>(state.size()), state.data());
        return;
    }
    Trace::Record("play", TraceName(), state);
    const ClipPtr& clip = controller_->states[s].clip;
    const float len = clip ? clip->Length() : 0.0f;
    // The fraction becomes clip time: 0.25 of a clip of length 2 enters at 0.5. A state without a
    // clip enters at 0.
    Enter(s, std::clamp(normalizedTime, 0.0f, 1.0f) * len);
    Sample();
}

const std::string& Animator::CurrentStateName() const {
    static const std::string none;
    if (!controller_ || state_ < 0) return none;
    return controller_->states[state_].name;
}

float Animator::NormalizedTime() const {
    if (!controller_ || state_ < 0) return 0;
    const ClipPtr& clip = controller_->states[state_].clip;
    return clip && clip->Length() > 0 ? time_ / clip->Length() : 1.0f;
}

// Changes only the bookkeeping; callers sample afterwards to show the new pose. The generation is
// bumped even when the state stays the same, so a restart from an event handler also ends the
// event loop that called it.
void Animator::Enter(int state, float time) {
    state_ = state;
    time_ = time;
    justEntered_ = true;
    ++generation_;
}

// From-any transitions are checked first, as in the host engines, so a "Reset" set in the
// same frame as an "Open" resets the panel before it opens. A from-any transition to the
// state already playing uses its trigger up without re-entering, so no stale trigger fires
// later.
bool Animator::TakeTransition(bool atEnd) {
    for (const bool fromAny : {true, false}) {
        for (auto& t : controller_->transitions) {
            if (t.atEnd != atEnd || (t.from == -1) != fromAny) continue;
            if (!fromAny && t.from != state_) continue;
            int trig = -1;
            if (!t.trigger.empty()) {
                // transitionTriggers_ runs parallel to transitions, so the element's offset is its
                // index; this needs t to be a reference and not a copy.
                trig = transitionTriggers_[&t - controller_->transitions.data()];
                if (!values_[trig]) continue;
            }
            bool ok = true;
            for (auto& b : t.bools)
                if ((values_[controller_->ParamIndex(b.name)] != 0) != b.value) ok = false;
            // A trigger whose bools do not hold is left set, so it can still fire on a later step
            // once they do.
            if (!ok) continue;
            if (trig >= 0) values_[trig] = 0;  // a trigger is used up by the transition it fires
            // The search goes on from here, so another transition may still be taken in the same
            // call. For a from-any transition on bools alone, this line keeps the target from
            // restarting on every step.
            if (fromAny && t.to == state_) continue;
            Enter(t.to, 0.0f);
            return true;
        }
    }
    return false;
}

// Covers (from, to], or [from, to] with includeFrom. Steps from 0 to 0.5 and from 0.5 to 1 thus
// raise an event at 0.5 once, in the first. An event goes to the node's components in index order
// until one of them switches the state.
void Animator::FireEvents(float from, float to, bool includeFrom) {
    const ClipPtr& clip = controller_->states[state_].clip;
    if (!clip) return;
    const unsigned gen = generation_;
    for (auto& e : clip->Events()) {
        const bool after = includeFrom ? e.time >= from : e.time > from;
        if (!after || e.time > to) continue;
        Trace::Record("event", TraceName(), e.name);
        Node& n = GetNode();
        for (std::size_t i = 0; i < n.ComponentCount(); ++i) {
            n.ComponentAt(i).OnAnimationEvent(e.name);
            if (gen != generation_) return;  // a handler switched state: the old clip is done
        }
    }
}

void Animator::StepAnimation(float dt) {
    // Written as !(speed > 0) so that NaN stops playback as well as 0 and negative values;
    // triggers set meanwhile stay set.
    if (!controller_ || state_ < 0 || !(speed > 0)) return;
    // Most steps set no trigger: then only a transition on bools alone could be taken.
    if (untriggered_ || triggerMaybeSet_) {
        bool triggerSet = false;
        for (std::size_t i = 0; i < values_.size() && !triggerSet; ++i)
            triggerSet = values_[i] && controller_->params[i].kind == ParamKind::Trigger;
        triggerMaybeSet_ = triggerSet;
        if (triggerSet || untriggered_) TakeTransition(false);
    }
    // At the end of a clip that does not wrap, a step forwards raises no event and takes no
    // transition: it only writes the clip's end values again.
    if (dt >= 0 && Held()) {
        // Leaving here also skips the transitions at the clip's end, which is why Sample keeps no
        // hold for a state that has one. Held is false on the first step after entering, so an
        // event at the end time still fires when Play starts there.
        ApplyHold();
        return;
    }
    const AnimatorState& st = controller_->states[state_];
    const float len = st.clip ? st.clip->Length() : 0.0f;
    const float d = dt * speed * st.speed;
    const float prev = time_;
    const bool entered = justEntered_;
    // Cleared before events fire: a handler that enters a state sets it again, and that must last
    // into the next step.
    justEntered_ = false;
    const unsigned gen = generation_;
    bool reachedEnd = false;
    if (st.clip && st.clip->Loops() && len > 0) {
        // With length 1, prev 0.9 and d 0.3, cur is 1.2: events in (0.9, 1] fire, cur becomes 0.2,
        // then events in [0, 0.2] fire. Landing exactly on the length does not wrap until the next
        // step.
        float cur = prev + d;
        FireEvents(prev, std::min(cur, len), entered);
        while (gen == generation_ && cur > len) {
            reachedEnd = true;
            cur -= len;
            // Each loop starts afresh: its start time belongs to it, as on entering.
            FireEvents(0.0f, std::min(cur, len), true);
        }
        // After a switch time_ already belongs to the new state and must not be overwritten.
        if (gen == generation_) time_ = cur;
    } else {
        const float cur = std::min(prev + d, len);
        FireEvents(prev, cur, entered);
        if (gen == generation_) {
            time_ = cur;
            // True again on each later step while the clip rests at its end, so an end transition
            // waiting for a bool is taken once the bool holds. A state of length 0 reaches its end
            // on its first step.
            reachedEnd = cur >= len;
        }
    }
    // A handler entered another state, so show that one and drop reachedEnd, which spoke of the
    // old clip.
    if (gen != generation_) {
        Sample();
        return;
    }
    Sample();
    // The end pose was written just before, so properties that the next clip has no tracks for
    // start from their final values.
    if (reachedEnd && endTransitions_[state_] && TakeTransition(true)) Sample();
}

Node* Animator::Target(const std::string& path) { return path.empty() ? &GetNode() : GetNode().Find(path); }

namespace {
// Every channel of a number track at t, from one search for the keys around t.
struct Channels {
    float v[4];
};
// Needs at least one key. Outside the keys the nearest end value holds; between keys at 1 and 3, t
// = 1.5 gives u = 0.25. Where inner keys share a time, the first applies at that exact time and
// the last just after it: values 0, 10, 20, 30 at 0, 1, 1, 2 give 10 at 1 and 25 at 1.5.
Channels Interp(const std::vector<Keyframe>& keys, float t) {
    auto all = [](const Keyframe& k) { return Channels{{k.v[0], k.v[1], k.v[2], k.v[3]}}; };
    if (t <= keys.front().time) return all(keys.front());
    if (t >= keys.back().time) return all(keys.back());
    for (std::size_t i = 1; i < keys.size(); ++i)
        if (t <= keys[i].time) {
            const Keyframe& a = keys[i - 1];
            const Keyframe& b = keys[i];
            const float span = b.time - a.time;
            const float u = span > 0 ? (t - a.time) / span : 1.0f;
            Channels out;
            for (int c = 0; c < 4; ++c) out.v[c] = Lerp(a.v[c], b.v[c], u);
            return out;
        }
    return all(keys.back());
}

// The colour a colour or alpha track drives: a sprite renderer's, else a UI image's, else a
// UI text's.
Color* TintOf(Node& n) {
    if (auto* r = n.GetComponent<SpriteRenderer>()) return &r->color;
    if (auto* img = n.GetComponent<Image>()) return &img->color;
    if (auto* txt = n.GetComponent<Text>()) return &txt->color;
    return nullptr;
}

// Takes the last key at or before t, so of several keys at the same time the last one wins, unlike
// in Interp. Before the first key it gives that first key.
const Keyframe& StepKey(const std::vector<Keyframe>& keys, float t) {
    const Keyframe* k = &keys.front();
    for (auto& key : keys)
        if (key.time <= t) k = &key;
    return *k;
}
}  // namespace

// Repeats, in track order, the writes that Sample kept. The property alone tells the type behind
// field, so the casts here have to match the pointers that Sample passes to keep.
void Animator::ApplyHold() {
    const unsigned gen = generation_;
    // Index loop: switching a node on may run hooks that sample this animator afresh.
    for (std::size_t i = 0; i < hold_.writes.size() && gen == generation_; ++i) {
        const HoldWrite& w = hold_.writes[i];
        switch (w.property) {
            case TrackProperty::Position:
            case TrackProperty::Scale:
            case TrackProperty::Rotation: *static_cast<Vec3*>(w.field) = {w.v[0], w.v[1], w.v[2]}; break;
            case TrackProperty::Color: *static_cast<Color*>(w.field) = {w.v[0], w.v[1], w.v[2], w.v[3]}; break;
            case TrackProperty::Alpha: *static_cast<float*>(w.field) = w.v[0]; break;
            case TrackProperty::Sprite: *static_cast<const Sprite**>(w.field) = w.sprite; break;
            // w must not be read after SetActive, since hooks may refill hold_.writes and leave
            // the reference dangling.
            case TrackProperty::Active: static_cast<Node*>(w.field)->SetActive(w.v[0] > 0.5f); break;
        }
    }
}

void Animator::Sample() {
    if (!controller_ || state_ < 0 || !HasNode()) return;
    const ClipPtr& clip = controller_->states[state_].clip;
    if (!clip) return;
    const float t = time_;
    if (targets_.clip != clip.get() || targets_.shape != Node::ShapeVersion() ||
        targets_.nodes.size() != clip->Tracks().size()) {
        targets_.nodes.clear();
        for (auto& tr : clip->Tracks()) targets_.nodes.push_back(Target(tr.path));
        targets_.clip = clip.get();
        targets_.shape = Node::ShapeVersion();
    }
    // Sampled at the end of a clip that does not wrap, plays forwards and has no transition
    // at its end, the writes stay the same until the state, its time or the tree's shape
    // changes: keep them for the steps that follow.
    const bool atEnd = t >= clip->Length() && !(clip->Loops() && clip->Length() > 0) &&
                       controller_->states[state_].speed >= 0 && !endTransitions_[state_];
    // Taken before any write: if hooks run by SetActive change the tree's shape below, a hold kept
    // with this older version is rejected by Held.
    const std::uint64_t shape = targets_.shape;
    const unsigned gen = generation_;
    hold_.state = -1;
    hold_.writes.clear();
    auto keep = [&](TrackProperty p, void* field, float a, float b, float c, float d, const Sprite* sprite) {
        if (atEnd) hold_.writes.push_back({p, field, {a, b, c, d}, sprite});
    };
    for (auto& tr : clip->Tracks()) {
        if (tr.keys.empty()) continue;
        Node* n = targets_.nodes[&tr - clip->Tracks().data()];
        if (!n) continue;
        auto v3 = [&] {
            const Channels k = Interp(tr.keys, t);
            return Vec3{k.v[0], k.v[1], k.v[2]};
        };
        auto put3 = [&](Vec3& field) {
            field = v3();
            keep(tr.property, &field, field.x, field.y, field.z, 0, nullptr);
        };
        switch (tr.property) {
            case TrackProperty::Position: put3(n->localPosition); break;
            case TrackProperty::Scale: put3(n->localScale); break;
            case TrackProperty::Rotation: put3(n->localEuler); break;
            case TrackProperty::Color:
                if (Color* c = TintOf(*n)) {
                    const Channels k = Interp(tr.keys, t);
                    *c = {k.v[0], k.v[1], k.v[2], k.v[3]};
                    keep(tr.property, c, c->r, c->g, c->b, c->a, nullptr);
                }
                break;
            case TrackProperty::Alpha: {
                float* alpha = nullptr;
                if (auto* g = n->GetComponent<CanvasGroup>())
                    alpha = &g->alpha;
                else if (Color* c = TintOf(*n))
                    alpha = &c->a;
                if (alpha) {
                    *alpha = Interp(tr.keys, t).v[0];
                    keep(tr.property, alpha, *alpha, 0, 0, 0, nullptr);
                }
                break;
            }
            case TrackProperty::Sprite: {
                const Sprite** sprite = nullptr;
                if (auto* r = n->GetComponent<SpriteRenderer>())
                    sprite = &r->sprite;
                else if (auto* img = n->GetComponent<Image>())
                    sprite = &img->sprite;
                if (sprite) {
                    *sprite = StepKey(tr.keys, t).sprite;
                    keep(tr.property, sprite, 0, 0, 0, 0, *sprite);
                }
                break;
            }
            case TrackProperty::Active: {
                const bool on = StepKey(tr.keys, t).v[0] > 0.5f;
                // Recorded before the switch, because hooks run by SetActive may sample this
                // animator again and refill the list.
                keep(tr.property, n, on ? 1.0f : 0.0f, 0, 0, 0, nullptr);
                n->SetActive(on);
                break;
            }
        }
    }
    // Hooks run by switching a node may have changed the state meanwhile: keep nothing then.
    if (atEnd && gen == generation_) {
        // Held compares these for exact equality. That works for the time because a clip that does
        // not wrap is clamped to its length, so each step at the end yields the same number.
        hold_.state = state_;
        hold_.shape = shape;
        hold_.time = t;
    } else {
        hold_.state = -1;
    }
}

}  // namespace Engine
