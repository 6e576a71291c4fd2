/*
 * Reads and writes PNG files through libpng's simplified png_image interface. PngReader keeps the
 * decoder state between Open, which checks the header and size, and Read, which decodes into the
 * caller's memory and then drops that state. ReadPng runs both steps into a buffer of its own.
 * Failures come back as false or nullopt with a text in error.
 */
#include "engine/sdl/PngFile.h"

#include <png.h>

#include <new>

namespace Engine {

// The zeroed struct matters: libpng refuses to begin a read unless its opaque pointer is null.
struct PngReader::Image {
    png_image png{};
    ~Image() { png_image_free(&png); }
};

// Defined here, where Image is complete, because unique_ptr needs the full type to delete it.
PngReader::PngReader() = default;
PngReader::~PngReader() = default;

bool PngReader::Open(const std::filesystem::path& path, std::string& error) {
    path_ = path;
    image_ = std::make_unique<Image>();
    png_image& image = image_->png;
    image.version = PNG_IMAGE_VERSION;
    if (!png_image_begin_read_from_file(&image, path.c_str())) {
        // The message lives inside the image, so it is copied before the reset.
        error = "cannot read the picture " + path.string() + ": " + image.message;
        image_.reset();
        return false;
    }
    // Checked before anything is sized from it: the largest picture allowed takes 8192 * 8192 * 4
    // bytes, or 256 MiB.
    if (image.width == 0 || image.height == 0 || image.width > kMaxPictureSide ||
        image.height > kMaxPictureSide) {
        error = "cannot read the picture " + path.string() + ": " + std::to_string(image.width) + " x " +
                std::to_string(image.height) + " is not a size the game draws";
        image_.reset();
        return false;
    }
    // Blue, green, red, alpha bytes: one ARGB8888 word per pixel.
    image.format = PNG_FORMAT_BGRA;
    width_ = static_cast<int>(image.width);
    height_ = static_cast<int>(image.height);
    return true;
}

bool PngReader::Read(std::uint32_t* pixels, int strideWords, std::string& error) {
    if (!image_) {
        error = "cannot read the picture " + path_.string() + ": not opened";
        return false;
    }
    // libpng counts the stride in components, here four single bytes to a pixel.
    const bool ok = png_image_finish_read(&image_->png, nullptr, pixels, strideWords * 4, nullptr) != 0;
    if (!ok) error = "cannot read the picture " + path_.string() + ": " + image_->png.message;
    // Dropped on failure too, so a second Read reports "not opened" until Open succeeds again.
    image_.reset();
    return ok;
}

std::optional<Picture> ReadPng(const std::filesystem::path& path, std::string& error) {
    PngReader reader;
    if (!reader.Open(path, error)) return std::nullopt;
    Picture p;
    p.width = reader.Width();
    p.height = reader.Height();
    try {
        // Uninitialised: the decoder writes every pixel, and touching the pages twice costs.
        p.pixels =
            std::make_unique_for_overwrite<std::uint32_t[]>(static_cast<std::size_t>(p.width) * p.height);
    } catch (const std::bad_alloc&) {
        error = "cannot read the picture " + path.string() + ": no memory for its pixels";
        return std::nullopt;
    }
    if (!reader.Read(p.pixels.get(), p.width, error)) return std::nullopt;
    return p;
}

bool WritePng(const std::filesystem::path& path, const std::uint8_t* rgba, int width, int height,
              std::string& error) {
    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    image.width = static_cast<png_uint_32>(width);
    image.height = static_cast<png_uint_32>(height);
    image.format = PNG_FORMAT_RGBA;
    // A row stride of 0 tells libpng the rows are packed with no gap.
    if (!png_image_write_to_file(&image, path.c_str(), 0, rgba, 0, nullptr)) {
        error = "cannot write " + path.string() + ": " + image.message;
        png_image_free(&image);
        return false;
    }
    return true;
}

}  // namespace Engine
