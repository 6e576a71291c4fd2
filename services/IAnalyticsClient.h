#pragma once
// What the analytics events need of an analytics service: one named event with its
// parameters, in the order given. The result is not asked for: an event that cannot be
// delivered is the service's business, never the game's.
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

namespace Varnholt {

using AnalyticsValue = std::variant<std::string, int>;
// Parameters in the order they go out.
using AnalyticsParams = std::vector<std::pair<std::string, AnalyticsValue>>;

class IAnalyticsClient {
public:
    virtual ~IAnalyticsClient() = default;
    virtual void LogEvent(std::string_view name, const AnalyticsParams& params) = 0;
};

}  // namespace Varnholt
