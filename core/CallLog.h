#pragma once
// What a stand-in was asked to do. Every call is counted by name (after a name's first
// call no allocation, so stand-ins can sit in the per-frame path of a long run); with
// keepLog set each call is also kept in order with its arguments, for tests that assert
// sequences.
#include <cstddef>
#include <functional>
#include <map>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

namespace Varnholt {

class CallLog {
public:
    // Records one call; arguments are written space-separated after the name.
    template <class... Args>
    void Record(std::string_view call, const Args&... args) {
        auto it = counts_.find(call);
        if (it == counts_.end()) it = counts_.emplace(std::string(call), 0).first;
        ++it->second;
        ++total_;
        if (!keepLog) return;
        std::ostringstream out;
        out << std::boolalpha << call;
        ((out << ' ' << args), ...);
        entries_.push_back(out.str());
    }

    int Count(std::string_view call) const {
        auto it = counts_.find(call);
        return it == counts_.end() ? 0 : it->second;
    }
    long Total() const { return total_; }

    // Ordered calls, kept only while keepLog is set.
    bool keepLog = false;
    const std::vector<std::string>& Entries() const { return entries_; }
    // The kept calls whose name (the text up to the first space) is call.
    std::vector<std::string> EntriesOf(std::string_view call) const {
        std::vector<std::string> out;
        for (const auto& e : entries_)
            if (std::string_view(e).substr(0, e.find(' ')) == call) out.push_back(e);
        return out;
    }

    void Clear() {
        counts_.clear();
        entries_.clear();
        total_ = 0;
    }

private:
    std::map<std::string, int, std::less<>> counts_;
    std::vector<std::string> entries_;
    long total_ = 0;
};

}  // namespace Varnholt
