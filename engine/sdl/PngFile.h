#pragma once
// The game's pictures as PNG files, read and written through libpng. A picture is read
// straight into the 32-bit pixels the window draws from (ARGB8888 words: bytes B, G, R, A in
// memory on this little-endian machine), so making a texture of it converts nothing. A file
// is outside input: a damaged or oversized one is an error text, never a crash.
#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>

namespace Engine {

struct Picture {
    int width = 0, height = 0;
    std::unique_ptr<std::uint32_t[]> pixels;  // width * height, rows top down
};

// Larger pictures than this on either side are refused: a damaged header could otherwise
// ask for gigabytes (the atlases are far smaller).
inline constexpr int kMaxPictureSide = 8192;

// A picture read in two steps: the header at once, the pixels later (on any one thread) into
// memory the caller provides, such as a texture's own.
class PngReader {
public:
    PngReader();
    ~PngReader();
    PngReader(const PngReader&) = delete;
    PngReader& operator=(const PngReader&) = delete;

    // Reads the header; false, with the reason, when the file cannot be a picture to draw.
    bool Open(const std::filesystem::path& path, std::string& error);
    int Width() const { return width_; }
    int Height() const { return height_; }
    // Decodes every pixel, rows strideWords apart; once, after a successful Open.
    bool Read(std::uint32_t* pixels, int strideWords, std::string& error);

private:
    struct Image;
    std::unique_ptr<Image> image_;
    std::filesystem::path path_;
    int width_ = 0, height_ = 0;
};

// Nullopt, with the reason in error, when the file cannot be read as a PNG picture.
std::optional<Picture> ReadPng(const std::filesystem::path& path, std::string& error);

// Writes width x height RGBA bytes (rows top down) as a PNG file.
bool WritePng(const std::filesystem::path& path, const std::uint8_t* rgba, int width, int height,
              std::string& error);

}  // namespace Engine
