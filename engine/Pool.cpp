/*
 * Hands out reusable nodes from one list per template id, calling the caller's make function only
 * when a scan finds nothing free. An object's active flag is its only record of being in use, so
 * returning one to the pool means switching it off.
 */
#include "engine/Pool.h"

namespace Engine {

Node& NodePool::Get(const Node& templ, const Maker& make) {
    // A reference into a std::map stays valid if make adds a pool for another template.
    auto& list = pools_[templ.Id()];
    for (Node* n : list) {
        if (!n) break;
        // Handed out still inactive: until the caller activates it, the next Get returns the same
        // object.
        if (!n->ActiveSelf()) return *n;
    }
    Node& made = make(templ);
    list.push_back(&made);
    return made;
}

void NodePool::Fill(const Node& templ, int count, const Maker& make) {
    auto& list = pools_[templ.Id()];
    for (int i = 0; i < count; ++i) list.push_back(&make(templ));
}

void NodePool::DeactivateAll() {
    ForEach([](Node& n) { n.SetActive(false); });
}

void NodePool::Trim(const Node& templ, int keep) {
    auto it = pools_.find(templ.Id());
    if (it == pools_.end()) return;
    auto& list = it->second;
    // With five entries and keep 2, entries 4, 3 and 2 are destroyed, then 1 and 0 are switched
    // off.
    for (int i = static_cast<int>(list.size()) - 1; i >= 0; --i) {
        if (!list[i]) continue;
        if (i < keep) {
            list[i]->SetActive(false);
        } else {
            list[i]->Destroy();
            list[i] = nullptr;
        }
    }
}

void NodePool::Clean(const Node& templ) {
    auto it = pools_.find(templ.Id());
    if (it != pools_.end()) it->second.clear();
}

void NodePool::CleanAll() {
    for (auto& [key, list] : pools_) {
        for (Node* n : list)
            if (n) n->Destroy();
        list.clear();
    }
}

const std::vector<Node*>* NodePool::List(const Node& templ) const {
    auto it = pools_.find(templ.Id());
    return it == pools_.end() ? nullptr : &it->second;
}

std::size_t NodePool::Size(const Node& templ) const {
    const auto* l = List(templ);
    return l ? l->size() : 0;
}

}  // namespace Engine
