#pragma once
// Reading a file that may be anything: a file in the data folder or among the assets can be
// a FIFO (opening it would wait for a writer), a device (/dev/zero never ends) or far too
// large. Only a regular file is read, checked without blocking, and never more than a bound
// well above any real file of the game.
#include <cstddef>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace Engine {

// The most a text file of the game is read to: its largest file is a few hundred kilobytes.
inline constexpr std::size_t kMaxFileBytes = 16 * 1024 * 1024;

enum class FileStatus {
    ok,
    missing,     // nothing by that name (a link to nothing included)
    notRegular,  // a FIFO, a device, a folder or a socket
    tooLarge,    // over the bound
    failed,      // it could not be opened or read
};

// The whole file into text; otherwise the status with the reason in why ("not a regular
// file", "larger than 16 MiB", ...), and text empty. A link is followed to what it names.
FileStatus ReadRegularFile(const std::filesystem::path& path, std::string& text, std::string& why,
                           std::size_t maxBytes = kMaxFileBytes);

// A descriptor open for reading when path is a regular file, else -1 with the reason (the
// status in *status when asked). The caller closes it.
int OpenRegularFile(const std::filesystem::path& path, std::string& why, FileStatus* status = nullptr);

// Text quoted from a file, fit for a terminal: control bytes, DEL, the C1 controls and bytes
// that are not UTF-8 are written as \xNN, and past maxBytes it is cut with "...".
std::string Printable(std::string_view text, std::size_t maxBytes = 80);

// The messages about one damaged file: a file of a million bad lines says what is wrong in
// its first few, and how many more there were in one line at the end.
class MessageCap {
public:
    static constexpr std::size_t kKept = 20;
    MessageCap(std::vector<std::string>& out, std::string where) : out_(out), where_(std::move(where)) {}
    MessageCap(const MessageCap&) = delete;
    MessageCap& operator=(const MessageCap&) = delete;
    ~MessageCap();
    void Add(std::string message);

private:
    std::vector<std::string>& out_;
    std::string where_;
    std::size_t kept_ = 0, dropped_ = 0;
};

}  // namespace Engine
