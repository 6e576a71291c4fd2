#pragma once
// The PNG reader over arbitrary bytes: its fuzzer's entry, shared with the window tests that
// replay every saved case (tests/fuzz_cases/png_file/). The reader takes a path, so the
// bytes go into a memory file of this process, never onto the disk.
#include <sys/mman.h>
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "engine/sdl/PngFile.h"

namespace Varnholt::Fuzz {

// A picture that reads is of a size the game draws; one that does not says why. The
// header alone, as a window's early read that is then dropped, leaves nothing behind.
inline void PngFile(const std::uint8_t* data, std::size_t size) {
    static const int fd = ::memfd_create("varnholt-fuzz-png", MFD_CLOEXEC);
    if (fd < 0 || ::ftruncate(fd, 0) != 0) std::abort();
    if (size > 0 && ::pwrite(fd, data, size, 0) != static_cast<ssize_t>(size)) std::abort();
    const std::string path = "/proc/self/fd/" + std::to_string(fd);
    std::string error;
    if (const auto picture = Engine::ReadPng(path, error)) {
        if (picture->width <= 0 || picture->height <= 0 || picture->width > Engine::kMaxPictureSide ||
            picture->height > Engine::kMaxPictureSide || !picture->pixels)
            std::abort();
    } else if (error.empty()) {
        std::abort();
    }
    Engine::PngReader header;
    error.clear();
    if (header.Open(path, error) ? header.Width() <= 0 || header.Height() <= 0 : error.empty()) std::abort();
}

}  // namespace Varnholt::Fuzz
