/*
 * Holds preferences in a map and carries them to and from one JSON file. Constructing a
 * FilePreferences loads the file; lookups then read only the map, and changes reach the disk only
 * through Save. Damage takes one of two paths: a file that is no JSON object is renamed aside at
 * once, while an object with unusable entries stays in place and sets keepReason_, which makes the
 * next Save keep a copy first. Save and RemoveStaleTemporaries meet through a file lock, which
 * tells a temporary still being written from an abandoned one.
 */
#include "engine/Preferences.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cctype>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <nlohmann/json.hpp>
#include <string_view>

#include "engine/Files.h"

namespace Engine {

std::optional<std::string> Preferences::Get(const std::string& key) const {
    auto it = values_.find(key);
    // Nothing is returned only for an absent key; a stored empty string comes back as a value.
    if (it == values_.end()) return std::nullopt;
    return it->second;
}

std::string Preferences::GetString(const std::string& key, const std::string& fallback) const {
    auto it = values_.find(key);
    return it == values_.end() ? fallback : it->second;
}

FilePreferences::FilePreferences(std::filesystem::path file) : file_(std::move(file)) { Load(); }

std::filesystem::path FilePreferences::DefaultFolder() {
    // In each of these three steps a variable that is set but empty counts as unset, so the search
    // goes on to the next.
    if (const char* d = std::getenv("VARNHOLT_DATA_DIR"); d && *d) return d;
    if (const char* x = std::getenv("XDG_DATA_HOME"); x && *x) return std::filesystem::path(x) / "varnholt";
    if (const char* h = std::getenv("HOME"); h && *h) return std::filesystem::path(h) / ".local/share/varnholt";
    return {};
}

void FilePreferences::MoveAside(const std::string& why) {
    std::error_code ec;
    // Takes the first unused number from 1 to 999, so earlier damaged files keep their names. A
    // rename that fails ends the search, and the file then stays where it is.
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
    // A first run has no file: the values stay empty and nothing is printed.
    if (read == FileStatus::missing) return;
    if (read != FileStatus::ok) {
        MoveAside(why);
        return;
    }
    const nlohmann::json doc = nlohmann::json::parse(text, nullptr, /*allow_exceptions=*/false);
    // With exceptions off, a syntax error yields a discarded value instead of a throw, so both
    // kinds of damage are handled here.
    if (doc.is_discarded() || !doc.is_object()) {
        MoveAside(doc.is_discarded() ? "not valid JSON" : "not a JSON object");
        return;
    }
    for (auto& [key, value] : doc.items()) {
        if (value.is_string()) {
            values_[key] = value.get<std::string>();
        } else {
            std::fprintf(stderr, "preferences: ignoring %s in %s: not a string\n", Printable(key).c_str(),
                         file_.c_str());
            // The dropped entry is not in values_, so the next save would lose it. For
            // {"a":"1","b":2} only a is loaded, and the kept copy is where b survives.
            KeepStoredCopy("it held entries that are not strings");
        }
    }
}

void FilePreferences::KeepStoredCopy(const std::string& why) {
    // The first reason stays until a copy is made; later ones would only change the message.
    if (keepReason_.empty()) keepReason_ = why;
}

// A hard link keeps the bytes exactly and never replaces an existing copy; a folder that
// cannot hold links gets a plain copy.
bool FilePreferences::KeepCopy() {
    std::error_code ec;
    for (int n = 1; n < 1000; ++n) {
        std::filesystem::path aside = file_;
        aside += ".damaged-" + std::to_string(n);
        // link fails with EEXIST when the name is taken, so testing and claiming a number are one
        // step.
        bool kept = ::link(file_.c_str(), aside.c_str()) == 0;
        if (!kept && errno == ENOENT) {
            keepReason_.clear();  // nothing stored any more, nothing to keep
            return true;
        }
        // symlink_status does not follow links, so only a plain file is copied here, and
        // copy_options::none refuses an existing target.
        if (!kept && errno != EEXIST &&
            std::filesystem::is_regular_file(std::filesystem::symlink_status(file_, ec)))
            kept = std::filesystem::copy_file(file_, aside, std::filesystem::copy_options::none, ec);
        if (kept) {
            std::fprintf(stderr,
                         "preferences: %s could not all be read (%s); kept it as %s before saving over it\n",
                         file_.c_str(), keepReason_.c_str(), aside.c_str());
            keepReason_.clear();
            return true;
        }
        // A taken name moves on to the next number. With the name still free, the failure has
        // another cause that a new number would not cure, so the loop stops.
        if (std::filesystem::exists(std::filesystem::symlink_status(aside, ec))) continue;
        break;
    }
    std::fprintf(
        stderr,
        "preferences: %s could not all be read (%s) and no copy of it could be kept; not saving over it\n",
        file_.c_str(), keepReason_.c_str());
    return false;
}

namespace {
// write may accept only part of the data. If 4 of 10 bytes go out, p moves on by 4 and the loop
// tries the remaining 6; a call interrupted by a signal is simply repeated. On false, errno still
// holds the cause for the caller's message.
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

constexpr const char* kTemporaryPrefix = ".prefs.";
constexpr std::size_t kTemporarySuffix = 6;  // mkstemp's XXXXXX
}  // namespace

int FilePreferences::RemoveStaleTemporaries(const std::filesystem::path& folder) {
    std::error_code ec;
    int removed = 0;
    for (std::filesystem::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
        const std::string name = it->path().filename().string();
        const std::string_view prefix = kTemporaryPrefix;
        // The prefix has 7 characters and the suffix 6, so only names of exactly 13 characters go
        // further; prefs.json has 10 and does not start with a dot.
        if (name.size() != prefix.size() + kTemporarySuffix || name.compare(0, prefix.size(), prefix) != 0)
            continue;
        bool ours = true;
        for (std::size_t i = prefix.size(); i < name.size(); ++i)
            ours = ours && std::isalnum(static_cast<unsigned char>(name[i])) != 0;
        std::error_code sec;
        if (!ours || !std::filesystem::is_regular_file(std::filesystem::symlink_status(it->path(), sec)))
            continue;
        // A save in progress (this game in another process) holds its lock until the rename.
        const int fd = ::open(it->path().c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
        if (fd < 0) continue;
        // LOCK_NB makes flock fail at once when a save holds the file, and the name is then left
        // alone. The unlink runs while this lock is held.
        if (::flock(fd, LOCK_EX | LOCK_NB) == 0 && ::unlink(it->path().c_str()) == 0) ++removed;
        ::close(fd);
    }
    if (removed > 0)
        std::fprintf(stderr, "preferences: removed %d temporary file%s left by interrupted saves in %s\n",
                     removed, removed == 1 ? "" : "s", folder.c_str());
    return removed;
}

bool FilePreferences::Save() {
    // Runs before anything is written, so a copy that cannot be kept leaves the stored file as it
    // was.
    if (!keepReason_.empty() && !KeepCopy()) return false;
    nlohmann::json doc = nlohmann::json::object();
    for (auto& [k, v] : values_) doc[k] = v;
    const std::string text = doc.dump(2) + "\n";

    std::error_code ec;
    const std::filesystem::path folder = file_.parent_path();
    if (!folder.empty()) std::filesystem::create_directories(folder, ec);
    std::string tmp;
    int fd = -1;
    // Locked while it lives, so another run's clean-up of stale ones leaves it alone (a
    // folder without locks loses only that guard); one the clean-up took between its
    // creation and the lock is made again.
    for (int attempt = 0; attempt < 2 && fd < 0; ++attempt) {
        // The temporary goes in the target's own folder because rename cannot cross file systems.
        // mkstemp replaces the XXXXXX in place, so tmp holds the real name afterwards.
        tmp = (folder.empty() ? std::filesystem::path(".") : folder).string() + "/" + kTemporaryPrefix +
              "XXXXXX";
        fd = ::mkstemp(tmp.data());
        if (fd < 0) break;
        (void)::flock(fd, LOCK_EX);
        struct stat st = {};
        // A link count of zero means the name was already removed, and renaming it later would
        // fail. The file is then dropped and the loop makes one more try.
        if (::fstat(fd, &st) != 0 || st.st_nlink > 0) break;
        ::close(fd);
        fd = -1;
    }
    if (fd < 0) {
        std::fprintf(stderr, "preferences: cannot create a temporary file in %s: %s\n", folder.c_str(),
                     std::strerror(errno));
        return false;
    }
    // Closed (which lets the lock go) only once renamed; fsync has reported any write error.
    if (!(WriteAll(fd, text) && ::fsync(fd) == 0)) {
        // Printed before unlink and close, since either could overwrite the errno being reported.
        std::fprintf(stderr, "preferences: writing %s failed: %s; the previous file is kept\n", file_.c_str(),
                     std::strerror(errno));
        ::unlink(tmp.c_str());
        ::close(fd);
        return false;
    }
    // rename swaps the name in one step: a reader opening the file finds the old content or the
    // new, never a part.
    if (::rename(tmp.c_str(), file_.c_str()) != 0) {
        std::fprintf(stderr, "preferences: replacing %s failed: %s; the previous file is kept\n", file_.c_str(),
                     std::strerror(errno));
        ::unlink(tmp.c_str());
        ::close(fd);
        return false;
    }
    ::close(fd);
    // Sync the folder so the rename itself survives a crash.
    const int dfd = ::open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY);
    if (dfd >= 0) {
        ::fsync(dfd);
        ::close(dfd);
    }
    return true;
}

}  // namespace Engine
