#pragma once
// The analytics service of a desktop game: an append-only log on this computer, nothing
// sent anywhere. One JSON line per event in analytics.jsonl in the data folder:
//   {"time":"2026-12-30T10:00:00Z","event":"app_quit","params":{"app_language":"English",...}}
// with the parameters in the order given. At start-up a log over kRotateBytes is renamed to
// analytics.jsonl.1 (replacing an older one), so it never grows without bound. A log that
// cannot be written says so once on stderr and stays quiet for the run; the game goes on.
// It is only ever a regular file of its own: a link in its place is reported and never
// written through. Each line goes whole or not at all, after a line break when the file
// ends mid-line (cut off by a full disk or a kill).
#include <cstdint>
#include <filesystem>

#include "services/IAnalyticsClient.h"

namespace Varnholt {

class LocalAnalyticsLog final : public IAnalyticsClient {
public:
    static constexpr std::uintmax_t kRotateBytes = 1024 * 1024;
    static constexpr const char* kFileName = "analytics.jsonl";

    // Rotates an oversized log; nothing is written until the first event.
    explicit LocalAnalyticsLog(std::filesystem::path folder);
    // Appends one line straight to the file, so an event sent just before the game quits is kept.
    void LogEvent(std::string_view name, const AnalyticsParams& params) override;

    const std::filesystem::path& File() const { return file_; }
    bool Failed() const { return failed_; }
    // False when VARNHOLT_ANALYTICS is "off" (then the game builds no log at all).
    static bool EnabledByEnvironment();

private:
    void Fail(const std::string& why);
    std::filesystem::path file_;
    bool failed_ = false;
};

}  // namespace Varnholt
