/*
 * Keeps the scene tree consistent while nodes are joined, moved, cloned, switched and destroyed.
 * Joining a parent updates the busy counts up the parent chain, the shape version and the active
 * flags, in that order, and a changed active flag fires the component hooks. Hooks run only when
 * the root is marked live, so a detached subtree can be assembled silently. Destroy deactivates a
 * node and queues it at its root, and FlushDestroyed later frees it.
 */
#include "engine/Node.h"

#include <algorithm>
#include <cstdio>

namespace Engine {

namespace {
std::uint32_t NextId() {
    static std::uint32_t next = 1;
    return next++;
}
}  // namespace

// Reached when a component has no Update of its own. The first call takes it out of the busy
// counts and later ones return at once; an override calling this would be counted idle while still
// having work.
void Component::Update() {
    if (idleUpdate_ || !node_) return;
    idleUpdate_ = true;
    node_->AddBusy(-1, 0);
    node_->MarkIdle(*this, &Node::idleUpdates_, &Node::idleUpdaters_);
}

void Component::StepAnimation(float) {
    if (idleStep_ || !node_) return;
    idleStep_ = true;
    node_->AddBusy(0, -1);
    node_->MarkIdle(*this, &Node::idleSteps_, &Node::idleSteppers_);
}

// A component past the first 64 gets no bit, so the mask cannot skip it, but the count still
// includes it.
void Node::MarkIdle(const Component& c, std::uint64_t Node::*mask, std::uint32_t Node::*count) {
    ++(this->*count);
    for (std::size_t i = 0; i < components_.size() && i < 64; ++i)
        if (components_[i].get() == &c) this->*mask |= std::uint64_t{1} << i;
}

Node::Node(std::string name) : id_(NextId()), name_(std::move(name)) {}

void Node::AddBusy(std::int64_t updaters, std::int64_t steppers) {
    for (Node* n = this; n; n = n->parent_) {
        // The sum is formed in signed 64 bits, so adding -1 to 3 gives 2 before narrowing.
        n->updaters_ = static_cast<std::uint32_t>(n->updaters_ + updaters);
        n->steppers_ = static_cast<std::uint32_t>(n->steppers_ + steppers);
    }
}

Node::~Node() = default;

bool Node::IsLive() const {
    const Node* n = this;
    while (n->parent_) n = n->parent_;
    // The flag of a node below the root is ignored.
    return n->live_;
}

Node& Node::AddChild(std::string name) { return AddChild(std::make_unique<Node>(std::move(name))); }

Node& Node::AddChild(std::unique_ptr<Node> child) {
    // A detached node is outside any scene: count it inactive so joining an active live
    // tree runs its Awake and OnEnable hooks.
    child->Walk([](Node& n) { n.activeInHierarchy_ = false; });
    return Adopt(std::move(child));
}

Node& Node::Adopt(std::unique_ptr<Node> child) {
    Node& ref = *child;
    child->parent_ = this;
    children_.push_back(std::move(child));
    ++shapeVersion_;
    // The counts go up before the hooks run: a component added by a hook climbs the new parent
    // chain itself, and adding the subtree's total afterwards would count it twice.
    AddBusy(ref.updaters_, ref.steppers_);
    ref.RefreshActive(activeInHierarchy_);
    return ref;
}

// Hands ownership to the caller, or null when child is not directly under this node. Active flags
// stay as they were and no OnDisable runs.
std::unique_ptr<Node> Node::DetachChild(Node& child) {
    auto it = std::find_if(children_.begin(), children_.end(), [&](auto& c) { return c.get() == &child; });
    if (it == children_.end()) return nullptr;
    std::unique_ptr<Node> owned = std::move(*it);
    children_.erase(it);
    owned->parent_ = nullptr;
    ++shapeVersion_;
    AddBusy(-static_cast<std::int64_t>(owned->updaters_), -static_cast<std::int64_t>(owned->steppers_));
    return owned;
}

void Node::SetParent(Node& newParent, bool keepWorld) {
    if (&newParent == parent_ && !keepWorld) {
        SetAsLastSibling();
        return;
    }
    // Read before detaching, because the old parent chain is gone afterwards. Only the position is
    // kept; rotation and scale stay local and may look different under the new parent.
    const Vec3 world = WorldPosition();
    std::unique_ptr<Node> self = parent_ ? parent_->DetachChild(*this) : nullptr;
    if (!self) {
        std::fprintf(stderr, "engine: SetParent on a node that is not owned by a parent: %s\n", name_.c_str());
        return;
    }
    newParent.Adopt(std::move(self));  // keeps the activity state: no spurious hooks
    if (keepWorld) SetWorldPosition(world);
}

// An empty path gives this node itself. Each part takes the first child of that name without
// backtracking: for "a/b" with two children named "a", only the first is searched for "b".
Node* Node::Find(std::string_view path) const {
    const Node* n = this;
    while (!path.empty()) {
        const auto slash = path.find('/');
        const std::string_view part = path.substr(0, slash);
        const Node* next = nullptr;
        for (auto& c : n->children_)
            if (c->name_ == part) {
                next = c.get();
                break;
            }
        if (!next) return nullptr;
        n = next;
        path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
    }
    return const_cast<Node*>(n);
}

int Node::SiblingIndex() const {
    if (!parent_) return 0;
    for (std::size_t i = 0; i < parent_->children_.size(); ++i)
        if (parent_->children_[i].get() == this) return static_cast<int>(i);
    return -1;
}

void Node::SetSiblingIndex(int index) {
    if (!parent_) return;
    auto& v = parent_->children_;
    const int from = SiblingIndex();
    index = std::clamp(index, 0, static_cast<int>(v.size()) - 1);
    if (from == index) return;
    std::unique_ptr<Node> self = std::move(v[from]);
    v.erase(v.begin() + from);
    // The index counts places after the removal: moving A to 2 in A, B, C gives B, C, A.
    v.insert(v.begin() + index, std::move(self));
    ++shapeVersion_;
}

void Node::SetAsLastSibling() {
    if (parent_) SetSiblingIndex(static_cast<int>(parent_->children_.size()) - 1);
}

void Node::SetActive(bool active) {
    if (activeSelf_ == active) return;
    activeSelf_ = active;
    // A root has no parent to consult and counts as having an active one.
    RefreshActive(parent_ ? parent_->activeInHierarchy_ : true);
}

void Node::RunAwakeAndEnable(Node& n) {
    // Index loops: a hook may add components or children.
    for (std::size_t i = 0; i < n.components_.size(); ++i) {
        Component& c = *n.components_[i];
        if (!c.awoken_) {
            // Set before the call, so an Awake that switches its node off and on again does not
            // run twice.
            c.awoken_ = true;
            c.Awake();
        }
        c.OnEnable();
    }
}

void Node::RefreshActive(bool parentActive) {
    const bool now = parentActive && activeSelf_ && !destroyed_;
    const bool changed = now != activeInHierarchy_;
    // Stored before the hooks, so they see the new state.
    activeInHierarchy_ = now;
    if (changed && IsLive()) {
        if (now)
            RunAwakeAndEnable(*this);
        else
            for (std::size_t i = 0; i < components_.size(); ++i) components_[i]->OnDisable();
    }
    // Passes the member, not the local value, since a hook may have switched this node in the
    // meantime.
    for (std::size_t i = 0; i < children_.size(); ++i) children_[i]->RefreshActive(activeInHierarchy_);
}

Affine Node::WorldTransform() const {
    Affine a = LocalTransform();
    // Each ancestor multiplies from the left, ending with the root. Nothing is cached, so the
    // local fields can be written directly.
    for (const Node* p = parent_; p; p = p->parent_) a = p->LocalTransform() * a;
    return a;
}

bool Node::SetWorldPosition(Vec3 world) {
    if (!parent_) {
        localPosition = world;
        return true;
    }
    // Solve parent * local = world for the translation through the inverse linear part.
    const Affine p = parent_->WorldTransform();
    const Vec3 d = world - p.t;
    const float(&m)[3][3] = p.m;
    const float det = m[0][0] * (m[1][1] * m[2][2] - m[1][2] * m[2][1]) -
                      m[0][1] * (m[1][0] * m[2][2] - m[1][2] * m[2][0]) +
                      m[0][2] * (m[1][0] * m[2][1] - m[1][1] * m[2][0]);
    // Only an exact zero is refused; a tiny determinant is still divided by.
    if (det == 0.0f) return false;
    const float inv = 1.0f / det;
    // Cramer's rule: each component puts d in place of one column of m. With the parent at
    // (10,0,0) and scale 2, world (14,0,0) gives d.x = 4 and det = 8, so local x = 4 * 4 / 8 = 2.
    localPosition = {
        inv * (d.x * (m[1][1] * m[2][2] - m[1][2] * m[2][1]) - m[0][1] * (d.y * m[2][2] - m[1][2] * d.z) +
               m[0][2] * (d.y * m[2][1] - m[1][1] * d.z)),
        inv * (m[0][0] * (d.y * m[2][2] - m[1][2] * d.z) - d.x * (m[1][0] * m[2][2] - m[1][2] * m[2][0]) +
               m[0][2] * (m[1][0] * d.z - d.y * m[2][0])),
        inv * (m[0][0] * (m[1][1] * d.z - d.y * m[2][1]) - m[0][1] * (m[1][0] * d.z - d.y * m[2][0]) +
               d.x * (m[1][0] * m[2][1] - m[1][1] * m[2][0]))};
    return true;
}

// Multiplies scales axis by axis and ignores rotation, so it is not exact below a rotated node
// with uneven scale.
Vec3 Node::LossyScale() const {
    Vec3 s = localScale;
    for (const Node* p = parent_; p; p = p->parent_) s = {s.x * p->localScale.x, s.y * p->localScale.y, s.z * p->localScale.z};
    return s;
}

void Node::Attach(std::unique_ptr<Component> c) {
    c->node_ = this;
    // The component enters the counts as busy in both phases, so its idle flags must agree.
    c->idleUpdate_ = c->idleStep_ = false;
    AddBusy(1, 1);
    Component& ref = *c;
    components_.push_back(std::move(c));
    ++shapeVersion_;  // a colour or sprite track may now find another component here
    // On an inactive or detached node the hooks wait for RefreshActive.
    if (activeInHierarchy_ && IsLive()) {
        ref.awoken_ = true;
        ref.Awake();
        ref.OnEnable();
    }
}

void Node::CloneInto(Node& out, CloneMap& map) const {
    map.Add(this, &out);
    out.tag_ = tag_;
    out.localPosition = localPosition;
    out.localEuler = localEuler;
    out.localScale = localScale;
    out.activeSelf_ = activeSelf_;
    out.activeInHierarchy_ = false;  // settled when the clone is parented
    for (auto& c : components_) {
        std::unique_ptr<Component> copy = c->Clone();
        // Clone may copy the private state of the original too, so owner and lifecycle flags are
        // set anew; otherwise the copy could skip its Awake.
        copy->node_ = &out;
        copy->awoken_ = false;
        copy->started_ = false;
        copy->idleUpdate_ = copy->idleStep_ = false;
        map.Add(c.get(), copy.get());
        out.components_.push_back(std::move(copy));
    }
    for (auto& child : children_) {
        auto copy = std::make_unique<Node>(child->name_);
        child->CloneInto(*copy, map);
        // Linked directly instead of through Adopt, so no hooks run and the counts are summed once
        // below.
        copy->parent_ = &out;
        out.children_.push_back(std::move(copy));
    }
    // Every copied component starts busy; idle ones are found again once the clone runs.
    out.updaters_ = out.steppers_ = static_cast<std::uint32_t>(out.components_.size());
    for (auto& child : out.children_) {
        out.updaters_ += child->updaters_;
        out.steppers_ += child->steppers_;
    }
}

std::unique_ptr<Node> Node::Clone() const {
    auto out = std::make_unique<Node>(name_);
    CloneMap map;
    CloneInto(*out, map);
    // Remapping waits until the whole subtree is copied, because a reference may point to a node
    // cloned later.
    out->Walk([&](Node& n) {
        for (auto& c : n.components_) c->Remap(map);
    });
    // Detached, a clone's activity is its own flags; hooks run once it joins a live tree.
    out->activeInHierarchy_ = true;
    out->Walk([](Node& n) {
        n.activeInHierarchy_ = n.activeSelf_ && (!n.parent_ || n.parent_->activeInHierarchy_);
    });
    out->Walk([](Node& n) { n.activeInHierarchy_ = false; });
    return out;
}

// Under an active parent in a live tree, the clone's Awake and OnEnable have run by the time this
// returns.
Node& Node::Instantiate(const Node& templ, Node& parent) { return parent.AddChild(templ.Clone()); }

void Node::Destroy() {
    if (destroyed_ || !parent_) return;
    SetActive(false);
    // From here RefreshActive keeps the node inactive, even if SetActive(true) is called before
    // the flush.
    destroyed_ = true;
    Node* root = this;
    while (root->parent_) root = root->parent_;
    root->pendingDestroy_.push_back(this);
}

void Node::FlushDestroyed() {
    // Only the topmost pending nodes are detached: their subtrees go with them, so a
    // pending descendant must not be touched after its ancestor is freed.
    std::vector<Node*> pending;
    // Emptied first, so a node queued by a destructor during this flush waits for the next one.
    pending.swap(pendingDestroy_);
    std::vector<Node*> tops;
    for (Node* n : pending) {
        bool underPending = false;
        for (Node* p = n->parent_; p; p = p->parent_)
            if (p->destroyed_) underPending = true;
        // If A and its descendant B are both pending, only A is kept. The choice is finished
        // before anything is freed, as it reads the ancestors.
        if (!underPending) tops.push_back(n);
    }
    for (Node* n : tops) n->parent_->DetachChild(*n);  // the unique_ptr frees the subtree
}

}  // namespace Engine
