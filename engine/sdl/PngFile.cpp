#include "engine/sdl/PngFile.h"

#include <png.h>

namespace Engine {

std::optional<Picture> ReadPng(const std::filesystem::path& path, std::string& error) {
    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    if (!png_image_begin_read_from_file(&image, path.c_str())) {
        error = "cannot read the picture " + path.string() + ": " + image.message;
        return std::nullopt;
    }
    if (image.width == 0 || image.height == 0 || image.width > kMaxPictureSide ||
        image.height > kMaxPictureSide) {
        png_image_free(&image);
        error = "cannot read the picture " + path.string() + ": " + std::to_string(image.width) + " x " +
                std::to_string(image.height) + " is not a size the game draws";
        return std::nullopt;
    }
    // Blue, green, red, alpha bytes: one ARGB8888 word per pixel.
    image.format = PNG_FORMAT_BGRA;
    Picture p;
    p.width = static_cast<int>(image.width);
    p.height = static_cast<int>(image.height);
    // Uninitialised: the decoder writes every pixel, and touching the pages twice costs.
    p.pixels = std::make_unique_for_overwrite<std::uint32_t[]>(static_cast<std::size_t>(p.width) * p.height);
    if (!png_image_finish_read(&image, nullptr, p.pixels.get(), 0, nullptr)) {
        error = "cannot read the picture " + path.string() + ": " + image.message;
        png_image_free(&image);
        return std::nullopt;
    }
    return p;
}

bool WritePng(const std::filesystem::path& path, const std::uint8_t* rgba, int width, int height,
              std::string& error) {
    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    image.width = static_cast<png_uint_32>(width);
    image.height = static_cast<png_uint_32>(height);
    image.format = PNG_FORMAT_RGBA;
    if (!png_image_write_to_file(&image, path.c_str(), 0, rgba, 0, nullptr)) {
        error = "cannot write " + path.string() + ": " + image.message;
        png_image_free(&image);
        return false;
    }
    return true;
}

}  // namespace Engine
