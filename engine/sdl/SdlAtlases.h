#pragma once
// The window's atlases: each read from its PNG file when a sprite of it is first drawn, as a
// texture on a GPU or a premultiplied picture on the canvas, and let go once it has not been
// drawn for ten seconds. Reads that can start early run on two workers: the first frame's,
// begun before the window exists, and, when a frame needs an unloaded atlas, every other one
// it paints, so their decoding overlaps the drawing instead of following it.
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <future>
#include <memory>
#include <string>
#include <vector>

#include <optional>

#include "engine/Math.h"
#include "engine/sdl/Canvas.h"
#include "engine/sdl/PngFile.h"

struct SDL_Renderer;
struct SDL_Texture;

namespace Engine {

struct Sprite;
class ThreadPool;

// A picture read on a worker, or why it could not be.
struct DecodedPicture {
    std::optional<Picture> picture;  // when not read into a texture
    std::string error;               // empty once read
};

class SdlAtlases {
public:
    // Starts reading these files before any window exists; premultiplied for the canvas.
    static void ReadEarly(const std::vector<std::filesystem::path>& files, bool premultiply);
    // Drops the early reads no atlas took (the first frame did not draw them).
    static void ForgetEarly();

    // keepsPicture: the software renderer; onCanvas: the frame is drawn with pixman.
    SdlAtlases(SDL_Renderer* renderer, bool keepsPicture, bool onCanvas);
    ~SdlAtlases();
    SdlAtlases(const SdlAtlases&) = delete;
    SdlAtlases& operator=(const SdlAtlases&) = delete;

    // The image of an atlas, read when first drawn.
    void Use(int atlas, const std::filesystem::path& image);
    // Reads the file into the atlas now; false with the reason.
    bool Load(int atlas, const std::filesystem::path& file, std::string& error);
    // Starts reading an atlas given by Use that is not loaded yet, on a worker.
    void ReadAhead(int atlas);

    // What a frame draws from.
    bool Loaded(std::size_t atlas) const {
        return (atlas < textures_.size() && textures_[atlas]) ||
               (atlas < pictures_.size() && pictures_[atlas]);
    }
    // Tells one loaded picture from another, for comparing frames.
    const void* Id(std::size_t atlas) const;
    SDL_Texture* Texture(std::size_t atlas) const {
        return atlas < textures_.size() ? textures_[atlas] : nullptr;
    }
    CanvasPicture* OnCanvas(std::size_t atlas) const {
        return atlas < pictures_.size() ? pictures_[atlas].get() : nullptr;
    }
    Vec2 Size(std::size_t atlas) const { return atlasSizes_[atlas]; }
    // Drawn from an atlas: one loaded, or one with a picture still to load on first draw (so
    // an art sprite is never taken for an opaque plain fill that hides what lies under it).
    bool Textured(const Sprite& s) const;

    // The frame uses this sprite's picture, painted again or not.
    void InUse(const Sprite* s);
    // Marks the sprite's atlas drawn; true when it must be read before drawing.
    bool Wanted(const Sprite& s);
    // Reads a wanted atlas; one that fails is reported once and not tried again.
    void LoadWanted(int atlas);

    // Counts presented frames and lets idle atlases go.
    void EndFrame();
    long Frame() const { return frame_; }
    // Changes whenever a loaded picture is replaced or let go: a new one may take its address.
    std::uint64_t Generation() const { return generation_; }

private:
    struct Source {
        std::filesystem::path image;
        long lastDrawn = 0;
        bool failed = false;
    };
    // A read under way. On the canvas a picture is read premultiplied and taken over as it
    // is; the software renderer off the canvas reads straight into a locked texture.
    struct Pending {
        std::filesystem::path image;
        std::future<DecodedPicture> decoded;
        SDL_Texture* texture = nullptr;  // locked until the read is done
        int width = 0, height = 0;
    };
    void DropPending(std::size_t atlas);
    // A streaming texture of the picture's size, locked for the reader to fill; null, with
    // the reason, when the renderer has none to give.
    SDL_Texture* LockedTexture(const PngReader& reader, std::uint32_t*& pixels, int& strideWords,
                               std::string& error);
    bool Upload(int atlas, const Picture& picture, const std::filesystem::path& file, std::string& error);
    // On the canvas a picture read, premultiplied on its reader's thread, becomes the atlas.
    bool Adopt(int atlas, Picture& picture, const std::filesystem::path& file, std::string& error);
    void Install(int atlas, SDL_Texture* texture, std::unique_ptr<CanvasPicture> picture, int width,
                 int height);

    SDL_Renderer* renderer_;
    bool keepsPicture_, onCanvas_;
    std::vector<SDL_Texture*> textures_;                    // on a GPU
    std::vector<std::unique_ptr<CanvasPicture>> pictures_;  // on the canvas
    std::vector<Vec2> atlasSizes_;
    std::vector<Source> sources_;
    std::vector<Pending> pending_;
    std::unique_ptr<ThreadPool> readers_;
    long frame_ = 0;
    std::uint64_t generation_ = 0;
};

}  // namespace Engine
