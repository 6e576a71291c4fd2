#pragma once
// Scene tree: a node owns its children and components. A node has a name, a tag, its own
// active flag and the derived active-in-hierarchy, ordered children, and a local transform
// composed into a world transform. Templates are cloned with their components; a clone map
// lets components repoint references that lie inside the cloned subtree.
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <typeinfo>
#include <unordered_map>
#include <vector>

#include "engine/Math.h"

namespace Engine {

class Node;
class Component;

// Old-to-new pointers of one clone, so a cloned component can repoint its references.
class CloneMap {
public:
    void Add(const void* from, void* to) { map_[from] = to; }
    // The clone of p when p lies in the cloned subtree, else p itself (an outside reference).
    template <class T>
    T* Map(T* p) const {
        auto it = map_.find(p);
        return it == map_.end() ? p : static_cast<T*>(it->second);
    }

private:
    std::unordered_map<const void*, void*> map_;
};

// Behaviour attached to a node. Hooks run only once the scene is live (Scene::Start).
class Component {
public:
    Component() = default;
    Component(const Component&) = default;
    Component& operator=(const Component&) = delete;
    virtual ~Component() = default;

    Node& GetNode() const { return *node_; }
    bool HasNode() const { return node_ != nullptr; }
    // Sibling look-up by type, as in the host engines: the first component of that type.
    template <class T>
    T* GetComponent() const;

    bool enabled = true;

    // Lifecycle: Awake once when first active in a live scene, OnEnable/OnDisable on every
    // change of active-in-hierarchy, Start before the first Update.
    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void OnDisable() {}
    virtual void Start() {}
    // Frame phases, in the order of Scene::RunFrame. A component that keeps these as they
    // are is marked idle the first time they run, so the frame stops visiting the parts of
    // the tree (a card's art layers, say) where nothing has per-frame work. An override
    // must not call them.
    virtual void Update();
    virtual void StepAnimation(float dt);
    // An animation event raised by an animator on the same node; ignore names you don't know.
    virtual void OnAnimationEvent(std::string_view /*name*/) {}
    // Application notifications, sent to every component of the live scene.
    virtual void OnApplicationFocus(bool /*focused*/) {}
    virtual void OnApplicationPause(bool /*paused*/) {}

    // Cloning: a copy of this component for a cloned node; Remap repoints inner references.
    virtual std::unique_ptr<Component> Clone() const = 0;
    virtual void Remap(const CloneMap& /*map*/) {}

private:
    friend class Node;
    friend class Scene;
    Node* node_ = nullptr;
    bool awoken_ = false;
    bool started_ = false;
    bool idleUpdate_ = false;
    bool idleStep_ = false;
};

// CRTP helper giving a component its Clone() by copy construction.
template <class Derived, class Base = Component>
class Cloneable : public Base {
public:
    using Base::Base;
    std::unique_ptr<Component> Clone() const override {
        return std::make_unique<Derived>(static_cast<const Derived&>(*this));
    }
};

class Node {
public:
    explicit Node(std::string name = {});
    ~Node();
    Node(const Node&) = delete;
    Node& operator=(const Node&) = delete;

    // Identity: unique per object for the life of the process (pools key templates by it).
    std::uint32_t Id() const { return id_; }
    const std::string& Name() const { return name_; }
    void SetName(std::string name) {
        name_ = std::move(name);
        ++shapeVersion_;
    }
    const std::string& Tag() const { return tag_; }
    void SetTag(std::string tag) { tag_ = std::move(tag); }
    bool CompareTag(std::string_view tag) const { return tag_ == tag; }

    // Hierarchy. Children are owned; the parent pointer is plain.
    Node* Parent() const { return parent_; }
    Node& AddChild(std::string name);
    Node& AddChild(std::unique_ptr<Node> child);
    // Moves this node under newParent as its last child. With keepWorld the world position
    // stays; without it the local values stay.
    void SetParent(Node& newParent, bool keepWorld = false);
    std::size_t ChildCount() const { return children_.size(); }
    Node& Child(std::size_t i) const { return *children_[i]; }
    // A path of child names separated by '/', relative to this node; null when absent.
    Node* Find(std::string_view path) const;
    int SiblingIndex() const;
    void SetSiblingIndex(int index);
    void SetAsLastSibling();

    // Activity.
    bool ActiveSelf() const { return activeSelf_; }
    bool ActiveInHierarchy() const { return activeInHierarchy_; }
    void SetActive(bool active);

    // Transform.
    Vec3 localPosition{};
    Vec3 localEuler{};
    Vec3 localScale = Vec3::One();
    Affine LocalTransform() const { return Affine::Compose(localPosition, localEuler, localScale); }
    Affine WorldTransform() const;
    Vec3 WorldPosition() const { return WorldTransform().t; }
    // False, and nothing moves, when the parent's transform is singular (a zero scale).
    bool SetWorldPosition(Vec3 world);
    Vec3 LossyScale() const;

    // Components.
    template <class T, class... Args>
    T& AddComponent(Args&&... args) {
        auto c = std::make_unique<T>(std::forward<Args>(args)...);
        T& ref = *c;
        Attach(std::move(c));
        return ref;
    }
    template <class T>
    T* GetComponent() const {
        for (auto& c : components_) {
            const Component& component = *c;
            if (typeid(component) == typeid(T)) return static_cast<T*>(c.get());  // the common case, cheaply
            if (auto* t = dynamic_cast<T*>(c.get())) return t;
        }
        return nullptr;
    }
    template <class T>
    T* GetComponentInChildren() const;  // self first, then depth first, active or not
    std::size_t ComponentCount() const { return components_.size(); }
    Component& ComponentAt(std::size_t i) const { return *components_[i]; }

    // A deep copy with components, inactive or active as the template is. Not parented.
    std::unique_ptr<Node> Clone() const;
    // Clone under a parent, keeping the template's local values; returns the clone.
    static Node& Instantiate(const Node& templ, Node& parent);

    // Removes the node from the tree at the end of the frame (see Scene::FlushDestroyed);
    // it is made inactive at once. A root node cannot be destroyed.
    void Destroy();
    bool IsDestroyed() const { return destroyed_; }

    // Visits this node and its descendants depth first; stops descending below inactive
    // nodes when activeOnly.
    template <class F>
    void Walk(F&& f, bool activeOnly = false);

    // Bumped whenever a node joins or leaves a tree, is renamed or reordered, or gains a
    // component, so a cached path or component look-up knows when to look again.
    static std::uint64_t ShapeVersion() { return shapeVersion_; }

    // Root-only: marks the tree live so lifecycle hooks run (set by Scene), and deletes
    // the nodes destroyed since the last flush.
    void SetLive(bool live) { live_ = live; }
    bool IsLive() const;
    void FlushDestroyed();

private:
    friend class Scene;
    friend class Component;
    void Attach(std::unique_ptr<Component> c);
    void RefreshActive(bool parentActive);
    void CloneInto(Node& out, CloneMap& map) const;
    // Like Walk over active nodes, skipping subtrees without components that still work in
    // the phase counted by busy (updaters_ or steppers_, with the node's own idle count
    // idleUpdaters_ or idleSteppers_).
    template <class F>
    void WalkBusy(F&& f, std::uint32_t Node::*busy, std::uint32_t Node::*idle);
    void AddBusy(std::int64_t updaters, std::int64_t steppers);
    // Bit i set: component i (of the first 64) is idle in that phase, so a frame's walk
    // passes over it without reading the component itself.
    static bool IdleBit(std::uint64_t mask, std::size_t i) { return i < 64 && ((mask >> i) & 1); }
    void MarkIdle(const Component& c, std::uint64_t Node::*mask, std::uint32_t Node::*count);
    static void RunAwakeAndEnable(Node& n);
    std::unique_ptr<Node> DetachChild(Node& child);
    Node& Adopt(std::unique_ptr<Node> child);

    std::uint32_t id_;
    std::string name_;
    std::string tag_;
    Node* parent_ = nullptr;
    std::vector<std::unique_ptr<Node>> children_;
    std::vector<std::unique_ptr<Component>> components_;
    bool activeSelf_ = true;
    bool activeInHierarchy_ = true;
    bool destroyed_ = false;
    bool live_ = false;
    // Components in this subtree not yet known to be idle in Update / StepAnimation.
    std::uint32_t updaters_ = 0;
    std::uint32_t steppers_ = 0;
    std::uint64_t idleUpdates_ = 0;
    std::uint64_t idleSteps_ = 0;
    // This node's own components known to be idle in each phase.
    std::uint32_t idleUpdaters_ = 0;
    std::uint32_t idleSteppers_ = 0;
    std::vector<Node*> pendingDestroy_;  // root only
    static inline std::uint64_t shapeVersion_ = 0;
};

template <class T>
T* Component::GetComponent() const {
    return node_ ? node_->GetComponent<T>() : nullptr;
}

template <class T>
T* Node::GetComponentInChildren() const {
    if (T* t = GetComponent<T>()) return t;
    for (auto& c : children_)
        if (T* t = c->GetComponentInChildren<T>()) return t;
    return nullptr;
}

template <class F>
void Node::Walk(F&& f, bool activeOnly) {
    if (activeOnly && !activeInHierarchy_) return;
    f(*this);
    // Index loop: a visit may append children; destroyed ones leave only at the flush.
    for (std::size_t i = 0; i < children_.size(); ++i) children_[i]->Walk(f, activeOnly);
}

template <class F>
void Node::WalkBusy(F&& f, std::uint32_t Node::*busy, std::uint32_t Node::*idle) {
    if (!activeInHierarchy_ || this->*busy == 0) return;
    f(*this);
    // When this node's own components make up the whole count, no child has work: the
    // children (a card's art layers, say) are not even looked at.
    if (this->*busy <= components_.size() - this->*idle) return;
    for (std::size_t i = 0; i < children_.size(); ++i) children_[i]->WalkBusy(f, busy, idle);
}

}  // namespace Engine
