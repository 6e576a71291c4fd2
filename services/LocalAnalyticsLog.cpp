#include "services/LocalAnalyticsLog.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <nlohmann/json.hpp>
#include <string>
#include <system_error>

namespace Varnholt {
namespace fs = std::filesystem;

LocalAnalyticsLog::LocalAnalyticsLog(fs::path folder) : file_(std::move(folder) / kFileName) {
    std::error_code ec;
    // A link is never followed, so never renamed either: the first event reports it.
    if (fs::symlink_status(file_, ec).type() != fs::file_type::regular) return;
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
    for (const auto& param : params)
        std::visit([&values, &key = param.first](const auto& v) { values[key] = v; }, param.second);
    line["params"] = std::move(values);

    // Texts the game passes are its own; replacing bad UTF-8 keeps a line from failing.
    std::string text = line.dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace) + '\n';

    std::error_code ec;
    if (file_.has_parent_path()) fs::create_directories(file_.parent_path(), ec);
    // Never through a link: one named analytics.jsonl would have the game append to whatever
    // it names. Non-blocking, so a FIFO in its place fails the check below instead of waiting.
    const int fd =
        ::open(file_.c_str(), O_RDWR | O_APPEND | O_CREAT | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC | O_NOCTTY, 0644);
    if (fd < 0) {
        Fail(errno == ELOOP ? file_.string() + " is a link, and the log is never written through one"
                            : "cannot open " + file_.string() + ": " + std::strerror(errno));
        return;
    }
    struct stat st {};
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        ::close(fd);
        Fail(file_.string() + " is not a regular file");
        return;
    }
    // A line cut short by a full disk or a kill is ended first, so this one never glues to it.
    char last = '\n';
    if (st.st_size > 0 && ::pread(fd, &last, 1, st.st_size - 1) == 1 && last != '\n') text.insert(0, 1, '\n');
    const char* p = text.data();
    std::size_t left = text.size();
    int err = 0;
    while (left > 0) {
        const ssize_t n = ::write(fd, p, left);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) {
            err = n < 0 ? errno : ENOSPC;
            break;
        }
        p += n;
        left -= static_cast<std::size_t>(n);
    }
    // Whole lines or none: what a failed write left of this one is taken back off.
    if (left > 0 && ::ftruncate(fd, st.st_size) != 0 && err == 0) err = errno;
    if (::close(fd) != 0 && err == 0) err = errno;
    if (left > 0 || err != 0) Fail("cannot write " + file_.string() + ": " + std::strerror(err ? err : EIO));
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
