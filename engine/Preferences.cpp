#include "engine/Preferences.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <nlohmann/json.hpp>

#include "engine/Files.h"

namespace Engine {

std::optional<std::string> Preferences::Get(const std::string& key) const {
    auto it = values_.find(key);
    if (it == values_.end()) return std::nullopt;
    return it->second;
}

std::string Preferences::GetString(const std::string& key, const std::string& fallback) const {
    auto it = values_.find(key);
    return it == values_.end() ? fallback : it->second;
}

FilePreferences::FilePreferences(std::filesystem::path file) : file_(std::move(file)) { Load(); }

std::filesystem::path FilePreferences::DefaultFolder() {
    if (const char* d = std::getenv("VARNHOLT_DATA_DIR"); d && *d) return d;
    if (const char* x = std::getenv("XDG_DATA_HOME"); x && *x) return std::filesystem::path(x) / "varnholt";
    if (const char* h = std::getenv("HOME"); h && *h) return std::filesystem::path(h) / ".local/share/varnholt";
    return {};
}

void FilePreferences::MoveAside(const std::string& why) {
    std::error_code ec;
    for (int n = 1; n < 1000; ++n) {
        std::filesystem::path aside = file_;
        aside += ".damaged-" + std::to_string(n);
        if (std::filesystem::exists(aside, ec)) continue;
        std::filesystem::rename(file_, aside, ec);
        if (!ec) {
            std::fprintf(stderr, "preferences: %s is unreadable (%s); moved it to %s and starting from defaults\n",
                         file_.c_str(), why.c_str(), aside.c_str());
            return;
        }
        break;
    }
    std::fprintf(stderr, "preferences: %s is unreadable (%s) and could not be moved aside; starting from defaults\n",
                 file_.c_str(), why.c_str());
}

void FilePreferences::Load() {
    // A FIFO, a device or a huge file in its place is damage like any other: moved aside (the
    // name in the data folder, never what a link names), and the game starts from defaults.
    std::string text, why;
    const FileStatus read = ReadRegularFile(file_, text, why);
    if (read == FileStatus::missing) return;
    if (read != FileStatus::ok) {
        MoveAside(why);
        return;
    }
    const nlohmann::json doc = nlohmann::json::parse(text, nullptr, /*allow_exceptions=*/false);
    if (doc.is_discarded() || !doc.is_object()) {
        MoveAside(doc.is_discarded() ? "not valid JSON" : "not a JSON object");
        return;
    }
    for (auto& [key, value] : doc.items()) {
        if (value.is_string())
            values_[key] = value.get<std::string>();
        else
            std::fprintf(stderr, "preferences: ignoring %s in %s: not a string\n", Printable(key).c_str(),
                         file_.c_str());
    }
}

namespace {
bool WriteAll(int fd, const std::string& data) {
    const char* p = data.data();
    std::size_t left = data.size();
    while (left > 0) {
        const ssize_t n = ::write(fd, p, left);
        if (n < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        p += n;
        left -= static_cast<std::size_t>(n);
    }
    return true;
}
}  // namespace

bool FilePreferences::Save() {
    nlohmann::json doc = nlohmann::json::object();
    for (auto& [k, v] : values_) doc[k] = v;
    const std::string text = doc.dump(2) + "\n";

    std::error_code ec;
    const std::filesystem::path folder = file_.parent_path();
    if (!folder.empty()) std::filesystem::create_directories(folder, ec);
    std::string tmp = (folder.empty() ? std::filesystem::path(".") : folder).string() + "/.prefs.XXXXXX";
    const int fd = ::mkstemp(tmp.data());
    if (fd < 0) {
        std::fprintf(stderr, "preferences: cannot create a temporary file in %s: %s\n", folder.c_str(),
                     std::strerror(errno));
        return false;
    }
    const bool ok = WriteAll(fd, text) && ::fsync(fd) == 0;
    const int err = errno;
    if (::close(fd) != 0 || !ok) {
        std::fprintf(stderr, "preferences: writing %s failed: %s; the previous file is kept\n", file_.c_str(),
                     std::strerror(ok ? errno : err));
        ::unlink(tmp.c_str());
        return false;
    }
    if (::rename(tmp.c_str(), file_.c_str()) != 0) {
        std::fprintf(stderr, "preferences: replacing %s failed: %s; the previous file is kept\n", file_.c_str(),
                     std::strerror(errno));
        ::unlink(tmp.c_str());
        return false;
    }
    // Sync the folder so the rename itself survives a crash.
    const int dfd = ::open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY);
    if (dfd >= 0) {
        ::fsync(dfd);
        ::close(dfd);
    }
    return true;
}

}  // namespace Engine
