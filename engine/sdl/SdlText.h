#pragma once
// Text for the desktop window: the UI font at each pixel size asked for, and each text
// rendered once per size and kept, as a texture on a GPU or a picture on the canvas.
#include <cstddef>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/sdl/Canvas.h"

struct SDL_Renderer;
struct SDL_Texture;
typedef struct _TTF_Font TTF_Font;

namespace Engine {

class SdlText {
public:
    struct Rendered {
        int px;
        SDL_Texture* texture;                    // on a GPU
        std::unique_ptr<CanvasPicture> picture;  // on the canvas
        int w, h;
    };

    SdlText() = default;
    ~SdlText();
    SdlText(const SdlText&) = delete;
    SdlText& operator=(const SdlText&) = delete;

    // Starts the font renderer and reads the font once, before any window opens, so a
    // missing or broken font is reported first; false with the reason.
    bool Open(const std::filesystem::path& font, std::string& error);
    // Where rendered texts go from now on: textures of renderer, or canvas pictures.
    void Target(SDL_Renderer* renderer, bool onCanvas);
    // The text rendered at px pixels high, or null when it cannot be.
    const Rendered* Get(std::string_view text, int px);

private:
    // Heterogeneous look-up by the text, without building a string.
    struct Hash {
        using is_transparent = void;
        std::size_t operator()(std::string_view s) const { return std::hash<std::string_view>{}(s); }
    };
    TTF_Font* Font(int px);
    void Clear();

    std::filesystem::path fontPath_;
    bool ttfInited_ = false;
    SDL_Renderer* renderer_ = nullptr;
    bool onCanvas_ = false;
    std::unordered_map<int, TTF_Font*> fonts_;  // by pixel size
    std::unordered_map<std::string, std::vector<Rendered>, Hash, std::equal_to<>> texts_;
    std::size_t count_ = 0;
};

}  // namespace Engine
