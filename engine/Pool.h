#pragma once
// Object pools keyed by the template's object id. An object is free when inactive; a
// request returns the first free object, else makes, appends and returns a new one. Pools
// only grow. A destroyed object leaves an empty entry, which ends a scan: a new object is
// appended after it (the empty entry stays).
#include <cstdint>
#include <functional>
#include <map>
#include <vector>

#include "engine/Node.h"

namespace Engine {

class NodePool {
public:
    using Maker = std::function<Node&(const Node& templ)>;

    // The first free object of the template's list, else a new one from make.
    Node& Get(const Node& templ, const Maker& make);
    // Appends count new objects from make.
    void Fill(const Node& templ, int count, const Maker& make);
    void DeactivateAll();
    // From the last entry down: entries below keep are made inactive, the rest destroyed and
    // emptied (the list keeps its length).
    void Trim(const Node& templ, int keep);
    // Forgets the template's objects without destroying them.
    void Clean(const Node& templ);
    // Destroys every object and empties every list.
    void CleanAll();

    const std::vector<Node*>* List(const Node& templ) const;
    std::size_t Size(const Node& templ) const;
    template <class F>
    void ForEach(F&& f) const {
        for (auto& [key, list] : pools_)
            for (Node* n : list)
                if (n) f(*n);
    }

private:
    std::map<std::uint32_t, std::vector<Node*>> pools_;
};

}  // namespace Engine
