/*
 * Reads files within a bound and makes their text fit to show. ReadRegularFile gets its descriptor
 * from OpenRegularFile, which turns away whatever is not a regular file, and then reads in blocks
 * up to the bound. Printable and MessageCap serve the error messages: one escapes quoted bytes,
 * the other limits how many messages a file can add.
 */
#include "engine/Files.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <cstring>

namespace Engine {

namespace {
std::string SizeText(std::size_t bytes) {
    // 16777216 gives "16 MiB", while 1000 gives "1000 bytes".
    if (bytes % (1024 * 1024) == 0) return std::to_string(bytes / (1024 * 1024)) + " MiB";
    return std::to_string(bytes) + " bytes";
}
}  // namespace

int OpenRegularFile(const std::filesystem::path& path, std::string& why, FileStatus* status) {
    auto fail = [&](FileStatus s, std::string reason) {
        if (status) *status = s;
        why = std::move(reason);
        return -1;
    };
    // Non-blocking, so a FIFO opens at once instead of waiting for a writer; nothing but a
    // regular file gets past fstat, and for those the flag changes nothing.
    int fd;
    do {
        // A signal can interrupt the open, which is then tried again. O_NOCTTY keeps a terminal at
        // this path from becoming the process's controlling terminal, and O_CLOEXEC keeps the
        // descriptor out of programs started later.
        fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
    } while (fd < 0 && errno == EINTR);
    if (fd < 0) {
        const int err = errno;
        return fail(err == ENOENT ? FileStatus::missing : FileStatus::failed, std::strerror(err));
    }
    struct stat st {};
    if (::fstat(fd, &st) != 0) {
        // Saved before close, which may overwrite errno.
        const int err = errno;
        ::close(fd);
        return fail(FileStatus::failed, std::strerror(err));
    }
    if (!S_ISREG(st.st_mode)) {
        ::close(fd);
        return fail(FileStatus::notRegular, "not a regular file");
    }
    if (status) *status = FileStatus::ok;
    return fd;
}

FileStatus ReadRegularFile(const std::filesystem::path& path, std::string& text, std::string& why,
                           std::size_t maxBytes) {
    text.clear();
    FileStatus status = FileStatus::ok;
    const int fd = OpenRegularFile(path, why, &status);
    if (fd < 0) return status;
    struct stat st {};
    const bool sized = ::fstat(fd, &st) == 0;
    // Refuses an oversized file before reading a byte. When fstat fails only this shortcut is
    // lost, since the loop below checks the bound as well.
    if (sized && static_cast<std::uintmax_t>(st.st_size) > maxBytes) {
        ::close(fd);
        why = "larger than " + SizeText(maxBytes);
        return FileStatus::tooLarge;
    }
    if (sized) text.reserve(static_cast<std::size_t>(st.st_size));
    // Read to the bound and one byte past it, since the file may grow while it is read.
    char buf[64 * 1024];
    for (;;) {
        // With a bound of 10 and 10 bytes already held, this asks for 1 byte: getting it proves
        // the file too large, getting none means it fits exactly.
        const std::size_t want = std::min(sizeof buf, maxBytes + 1 - text.size());
        const ssize_t n = ::read(fd, buf, want);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) {
            why = std::strerror(errno);
            ::close(fd);
            text.clear();
            return FileStatus::failed;
        }
        if (n == 0) break;
        text.append(buf, static_cast<std::size_t>(n));
        if (text.size() > maxBytes) {
            ::close(fd);
            text.clear();
            why = "larger than " + SizeText(maxBytes);
            return FileStatus::tooLarge;
        }
    }
    ::close(fd);
    return FileStatus::ok;
}

std::string Printable(std::string_view text, std::size_t maxBytes) {
    std::string out;
    auto escape = [&out](unsigned char c) {
        // Room for the backslash, the x, two digits and the closing zero.
        char hex[5];
        std::snprintf(hex, sizeof hex, "\\x%02x", c);
        out += hex;
    };
    std::size_t i = 0;
    // The bound is tested between characters, so an escape or a UTF-8 sequence is never cut in
    // half.
    while (i < text.size() && out.size() < maxBytes) {
        const auto c = static_cast<unsigned char>(text[i]);
        if (c < 0x80) {
            // A backslash is doubled so that the four characters \x1b in a file cannot be mistaken
            // for an escaped byte 0x1b.
            if (c < 0x20 || c == 0x7f || c == '\\')
                c == '\\' ? void(out += "\\\\") : escape(c);
            else
                out += static_cast<char>(c);
            ++i;
            continue;
        }
        // A whole UTF-8 sequence of a printable character passes as it stands.
        const std::size_t len = c >= 0xf0 && c <= 0xf4 ? 4 : c >= 0xe0 ? (c < 0xf0 ? 3 : 0) : c >= 0xc2 ? 2 : 0;
        bool whole = len != 0 && i + len <= text.size();
        // Keeps the lead byte's payload bits; each following byte adds six. For c3 a9 that is 3,
        // then 3 * 64 + 0x29 = 0xe9.
        unsigned cp = len == 2 ? c & 0x1f : len == 3 ? c & 0x0f : c & 0x07;
        for (std::size_t k = 1; whole && k < len; ++k) {
            const auto t = static_cast<unsigned char>(text[i + k]);
            whole = (t & 0xc0) == 0x80;
            cp = (cp << 6) | (t & 0x3f);
        }
        // The smallest code point that needs this length. The bytes e0 80 af decode to 0x2f, below
        // 0x800, so they are overlong.
        const unsigned least = len == 2 ? 0x80 : len == 3 ? 0x800 : 0x10000;
        // Overlong forms, surrogates, past U+10FFFF and the C1 controls (U+0080 to U+009F,
        // which a terminal may take as escape sequences) are escaped byte by byte.
        whole = whole && cp >= least && cp <= 0x10ffff && !(cp >= 0xd800 && cp <= 0xdfff) && cp > 0x9f;
        if (whole) {
            out.append(text.substr(i, len));
            i += len;
        } else {
            // Only one byte is consumed, so good text right after a bad byte survives: e2 41
            // becomes "\xe2A".
            escape(c);
            ++i;
        }
    }
    if (i < text.size()) out += "...";
    return out;
}

void MessageCap::Add(std::string message) {
    // Counts this object's own messages, not the vector's size, so what the vector held before
    // does not use up the allowance.
    if (kept_ == kKept) {
        ++dropped_;
        return;
    }
    ++kept_;
    out_.push_back(std::move(message));
}

// The closing line is written here, so the vector must outlive this object. After 23 messages, 20
// are kept and the line reports 3 more.
MessageCap::~MessageCap() {
    if (dropped_ > 0)
        out_.push_back(where_ + ": " + std::to_string(dropped_) + " more bad line" + (dropped_ > 1 ? "s" : "") +
                       " not shown");
}

}  // namespace Engine
