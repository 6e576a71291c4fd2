#pragma once
// A recorder of animation events, triggers and sounds, for tests that assert ordered
// sequences. Off by default; recording costs nothing while it is off.
#include <string>
#include <string_view>
#include <vector>

namespace Engine {

struct Trace {
    static inline bool enabled = false;
    static inline std::vector<std::string> entries;

    // kind is a short word ("event", "trigger", "play", "sound"); who names the node.
    static void Record(std::string_view kind, std::string_view who, std::string_view what) {
        if (!enabled) return;
        std::string e;
        e.reserve(kind.size() + who.size() + what.size() + 2);
        e.append(kind).append(":").append(who).append(":").append(what);
        entries.push_back(std::move(e));
    }
    static void Reset() {
        enabled = false;
        entries.clear();
    }
};

}  // namespace Engine
