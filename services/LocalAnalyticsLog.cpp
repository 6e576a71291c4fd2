#include "services/LocalAnalyticsLog.h"

#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <fstream>
#include <nlohmann/json.hpp>
#include <string>
#include <system_error>

namespace Varnholt {
namespace fs = std::filesystem;

LocalAnalyticsLog::LocalAnalyticsLog(fs::path folder) : file_(std::move(folder) / kFileName) {
    std::error_code ec;
    const auto size = fs::file_size(file_, ec);
    if (ec || size <= kRotateBytes) return;
    fs::path older = file_;
    older += ".1";
    fs::rename(file_, older, ec);
    if (ec) Fail("cannot rotate " + file_.string() + ": " + ec.message());
}

void LocalAnalyticsLog::LogEvent(std::string_view name, const AnalyticsParams& params) {
    if (failed_) return;
    nlohmann::ordered_json line;
    char stamp[32] = {};
    const std::time_t now = std::time(nullptr);
    std::tm utc{};
    if (gmtime_r(&now, &utc)) std::strftime(stamp, sizeof stamp, "%Y-%m-%dT%H:%M:%SZ", &utc);
    line["time"] = stamp;
    line["event"] = std::string(name);
    nlohmann::ordered_json values = nlohmann::ordered_json::object();
    for (const auto& [key, value] : params)
        std::visit([&values, &key](const auto& v) { values[key] = v; }, value);
    line["params"] = std::move(values);

    std::error_code ec;
    if (file_.has_parent_path()) fs::create_directories(file_.parent_path(), ec);
    std::ofstream out(file_, std::ios::app);
    // Texts the game passes are its own; replacing bad UTF-8 keeps a line from failing.
    if (out) out << line.dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace) << '\n';
    out.flush();
    if (!out) Fail("cannot write " + file_.string());
}

void LocalAnalyticsLog::Fail(const std::string& why) {
    failed_ = true;
    std::fprintf(stderr, "varnholt: analytics log off for this run: %s\n", why.c_str());
}

bool LocalAnalyticsLog::EnabledByEnvironment() {
    const char* v = std::getenv("VARNHOLT_ANALYTICS");
    return !(v && std::string_view(v) == "off");
}

}  // namespace Varnholt
