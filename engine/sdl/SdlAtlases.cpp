/*
 * Fills a table of pictures by atlas number on demand: Use records a file, Wanted says it must be
 * read, and LoadWanted reads it through Load. ReadAhead starts the same read on a worker, and Load
 * then collects that result instead of decoding again. A successful load ends in Install, which
 * replaces the entry and raises the generation. Workers only decode pixels; the SDL calls and the
 * tables stay on the calling thread, so the early list is the one thing here that needs a mutex.
 * EndFrame advances the frame count by which idle entries are let go.
 */
#include "engine/sdl/SdlAtlases.h"

#include <SDL.h>

#include <cstdio>
#include <mutex>

#include "engine/Sprite.h"
#include "engine/ThreadPool.h"

namespace Engine {

namespace {

// Pictures read before any backend exists (SdlAtlases::ReadEarly), waiting to be taken by the
// backend that loads their files; premultiplied when the window will draw on the canvas.
struct EarlyRead {
    std::filesystem::path file;
    bool premultiplied;
    std::future<DecodedPicture> decoded;
};
std::mutex earlyMutex;
std::vector<EarlyRead> earlyReads;

// Runs on a worker or on the caller's thread, since it touches nothing but its arguments. On
// failure the picture is empty and the reason is in error.
DecodedPicture Decode(const std::filesystem::path& file, bool premultiply) {
    DecodedPicture d;
    d.picture = ReadPng(file, d.error);
    if (d.picture && premultiply)
        CanvasPicture::Premultiply(d.picture->pixels.get(),
                                   static_cast<std::size_t>(d.picture->width) * d.picture->height);
    return d;
}

// The early read of file, if it was made in the form wanted; one in the other form is dropped.
std::future<DecodedPicture> TakeEarlyRead(const std::filesystem::path& file, bool premultiplied) {
    std::lock_guard<std::mutex> lock(earlyMutex);
    for (auto it = earlyReads.begin(); it != earlyReads.end(); ++it)
        if (it->file == file) {
            std::future<DecodedPicture> f;
            // Moved out before the erase destroys the entry. If the form differs, f stays invalid,
            // which tells ReadAhead to start a read of its own.
            if (it->premultiplied == premultiplied) f = std::move(it->decoded);
            earlyReads.erase(it);
            return f;
        }
    return {};
}

// Atlas numbers a backend accepts; the art uses a few dozen.
constexpr int kMaxAtlas = 4096;
// Presented frames an atlas given by Use stays loaded without being drawn: ten seconds at the
// game's rate, so a card theme or battleground no longer shown gives its memory back.
constexpr long kIdleFrames = 300;

}  // namespace

void SdlAtlases::ReadEarly(const std::vector<std::filesystem::path>& files, bool premultiply) {
    // One pool for all calls, made at the first one and kept until the program ends, as no
    // SdlAtlases need exist yet to own it.
    static ThreadPool pool(2);
    std::lock_guard<std::mutex> lock(earlyMutex);
    for (const std::filesystem::path& file : files) {
        // A promise can only be moved; behind a shared pointer the task that captures it can be
        // copied. The task also holds its own copy of the path, because the caller's list may be
        // gone when it runs.
        auto promise = std::make_shared<std::promise<DecodedPicture>>();
        earlyReads.push_back({file, premultiply, promise->get_future()});
        pool.Post([promise, file, premultiply] { promise->set_value(Decode(file, premultiply)); });
    }
}

void SdlAtlases::ForgetEarly() {
    std::lock_guard<std::mutex> lock(earlyMutex);
    // Dropping a promise's future does not wait for the read: one still running finishes and its
    // result is discarded.
    earlyReads.clear();
}

SdlAtlases::SdlAtlases(SDL_Renderer* renderer, bool keepsPicture, bool onCanvas)
    : renderer_(renderer), keepsPicture_(keepsPicture), onCanvas_(onCanvas) {}

SdlAtlases::~SdlAtlases() {
    readers_.reset();  // the reads under way finish; none starts
    for (std::size_t a = 0; a < pending_.size(); ++a) DropPending(a);
    // Textures belong to the renderer, so this object has to be destroyed before it. The canvas
    // pictures free themselves.
    for (SDL_Texture* t : textures_)
        if (t) SDL_DestroyTexture(t);
}

const void* SdlAtlases::Id(std::size_t a) const {
    if (a < pictures_.size() && pictures_[a]) return pictures_[a].get();
    return a < textures_.size() ? textures_[a] : nullptr;
}

bool SdlAtlases::Textured(const Sprite& s) const {
    const auto a = static_cast<std::size_t>(s.atlas);
    if (s.atlas < 0) return false;
    return Loaded(a) || (s.atlas > 0 && a < sources_.size() && !sources_[a].image.empty());
}

void SdlAtlases::Use(int atlas, const std::filesystem::path& image) {
    // Atlas 0 is never read on demand; it can only be filled by calling Load directly.
    if (atlas <= 0 || atlas > kMaxAtlas) return;
    if (sources_.size() <= static_cast<std::size_t>(atlas))
        sources_.resize(static_cast<std::size_t>(atlas) + 1);
    // Counts as drawn now, so the idle time starts here and not at frame 0, and clears an earlier
    // failure so the new image gets its try.
    sources_[static_cast<std::size_t>(atlas)] = {image, frame_, false};
}

void SdlAtlases::InUse(const Sprite* s) {
    const auto a = static_cast<std::size_t>(s ? s->atlas : 0);
    if (s && s->atlas > 0 && a < sources_.size()) sources_[a].lastDrawn = frame_;
}

bool SdlAtlases::Wanted(const Sprite& s) {
    const auto a = static_cast<std::size_t>(s.atlas);
    if (s.atlas <= 0 || a >= sources_.size() || sources_[a].image.empty()) return false;
    // Stamped even when the atlas is loaded already: this is what keeps a picture in use from
    // being let go.
    sources_[a].lastDrawn = frame_;
    return !Loaded(a) && !sources_[a].failed;
}

void SdlAtlases::LoadWanted(int atlas) {
    // Call only after Wanted returned true, which proves the index is in range. The reference
    // stays good through Load, which never resizes sources_.
    Source& src = sources_[static_cast<std::size_t>(atlas)];
    std::string error;
    if (!Load(atlas, src.image, error)) {
        std::fprintf(stderr, "varnholt: %s\n", error.c_str());
        src.failed = true;
    }
}

void SdlAtlases::EndFrame() {
    ++frame_;
    // Looks for idle atlases every 30th frame only, so one goes 301 to 330 frames after its last
    // use: drawn last in frame 10, it is kept at 300 (290 idle) and dropped at 330 (320 idle).
    if (frame_ % 30 != 0) return;
    // An atlas filled by Load alone has no source image to be read from again, so it is left in
    // place.
    for (std::size_t a = 0; a < sources_.size(); ++a)
        if (Loaded(a) && !sources_[a].image.empty() && frame_ - sources_[a].lastDrawn > kIdleFrames) {
            if (a < textures_.size() && textures_[a]) SDL_DestroyTexture(textures_[a]);
            if (a < textures_.size()) textures_[a] = nullptr;
            if (a < pictures_.size()) pictures_[a].reset();
            ++generation_;  // a picture loaded later may take this one's address
        }
    for (std::size_t a = 0; a < pending_.size() && a < sources_.size(); ++a)
        if (pending_[a].decoded.valid() && frame_ - sources_[a].lastDrawn > kIdleFrames) DropPending(a);
}

bool SdlAtlases::Load(int atlas, const std::filesystem::path& file, std::string& error) {
    if (atlas < 0 || atlas > kMaxAtlas) {
        error = "atlas index out of range: " + std::to_string(atlas);
        return false;
    }
    const auto i = static_cast<std::size_t>(atlas);
    if (i < pending_.size() && pending_[i].decoded.valid() && pending_[i].image == file) {
        Pending p = std::move(pending_[i]);
        // Emptied before the result is looked at, so a failed read leaves nothing behind in the
        // slot.
        pending_[i] = {};
        // Blocks until the worker is done. Only then may the texture be unlocked, since the worker
        // writes into its locked memory.
        DecodedPicture d = p.decoded.get();
        if (p.texture) SDL_UnlockTexture(p.texture);
        if (!d.error.empty()) {
            if (p.texture) SDL_DestroyTexture(p.texture);
            error = d.error;
            return false;
        }
        if (!p.texture)
            return onCanvas_ ? Adopt(atlas, *d.picture, file, error) : Upload(atlas, *d.picture, file, error);
        Install(atlas, p.texture, nullptr, p.width, p.height);
        return true;
    }
    // What is left in the slot is a read of some other file, now out of date.
    DropPending(i);
    if (!keepsPicture_ || onCanvas_) {
        DecodedPicture d = Decode(file, onCanvas_);
        if (!d.picture) {
            error = d.error;
            return false;
        }
        return onCanvas_ ? Adopt(atlas, *d.picture, file, error) : Upload(atlas, *d.picture, file, error);
    }
    // The software renderer off the canvas: the header gives the size, the texture is made and
    // locked, and the rows are decoded straight into it with no picture in between.
    PngReader reader;
    std::uint32_t* pixels = nullptr;
    int stride = 0;
    if (!reader.Open(file, error)) return false;
    SDL_Texture* t = LockedTexture(reader, pixels, stride, error);
    if (!t) return false;
    const bool read = reader.Read(pixels, stride, error);
    SDL_UnlockTexture(t);
    if (!read) {
        SDL_DestroyTexture(t);
        return false;
    }
    Install(atlas, t, nullptr, reader.Width(), reader.Height());
    return true;
}

void SdlAtlases::DropPending(std::size_t atlas) {
    if (atlas >= pending_.size()) return;
    Pending& p = pending_[atlas];
    // Without a texture there is nothing to wait for: the worker holds its own promise and path,
    // and its result is discarded.
    if (p.texture) {
        // The reader may still be writing into it.
        if (p.decoded.valid()) p.decoded.wait();
        SDL_UnlockTexture(p.texture);
        SDL_DestroyTexture(p.texture);
    }
    p = {};
}

SDL_Texture* SdlAtlases::LockedTexture(const PngReader& reader, std::uint32_t*& pixels, int& strideWords,
                                       std::string& error) {
    SDL_Texture* t = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STREAMING,
                                       reader.Width(), reader.Height());
    void* memory = nullptr;
    int pitch = 0;
    if (t && SDL_LockTexture(t, nullptr, &memory, &pitch) != 0) {
        SDL_DestroyTexture(t);
        t = nullptr;
    }
    if (!t) {
        error = std::string("cannot make a texture for a picture: ") + SDL_GetError();
        return nullptr;
    }
    pixels = static_cast<std::uint32_t*>(memory);
    // SDL gives the pitch in bytes and a pixel takes four: a pitch of 1024 is a stride of 256.
    // Rows may be padded, so step by the stride and not by the width.
    strideWords = pitch / 4;
    return t;
}

void SdlAtlases::ReadAhead(int atlas) {
    const auto i = static_cast<std::size_t>(atlas);
    if (atlas <= 0 || i >= sources_.size()) return;
    const Source& src = sources_[i];
    if (src.image.empty() || src.failed || Loaded(i)) return;
    if (pending_.size() <= i) pending_.resize(i + 1);
    // The same file is already being read, so calling this again for a sprite's atlas costs
    // nothing.
    if (pending_[i].decoded.valid() && pending_[i].image == src.image) return;
    DropPending(i);
    sources_[i].lastDrawn = frame_;  // about to be drawn: one never drawn is dropped when idle
    // Two readers: the frames that load atlases at all need two or three.
    if (!readers_) readers_ = std::make_unique<ThreadPool>(2);
    auto promise = std::make_shared<std::promise<DecodedPicture>>();
    // Taken after the resize above, which would have left it dangling.
    Pending& p = pending_[i];
    p.image = src.image;
    if (!keepsPicture_ || onCanvas_) {
        if (std::future<DecodedPicture> early = TakeEarlyRead(src.image, onCanvas_); early.valid()) {
            p.decoded = std::move(early);
            return;
        }
        p.decoded = promise->get_future();
        readers_->Post([promise, file = src.image, premultiply = onCanvas_] {
            promise->set_value(Decode(file, premultiply));
        });
        return;
    }
    p.decoded = promise->get_future();
    // The header here, for the texture's size; a file that fails it fails when drawn.
    auto reader = std::make_shared<PngReader>();
    std::string error;
    std::uint32_t* pixels = nullptr;
    int stride = 0;
    if (reader->Open(src.image, error)) p.texture = LockedTexture(*reader, pixels, stride, error);
    if (!p.texture) {
        // Fulfilled at once with the reason, so Load reports it just as it would a failure on the
        // worker.
        promise->set_value({std::nullopt, error});
        return;
    }
    p.width = reader->Width();
    p.height = reader->Height();
    // The task holds a bare pointer into the locked texture. Load and DropPending therefore both
    // wait for the future before they unlock it.
    readers_->Post([promise, reader, pixels, stride] {
        DecodedPicture d;
        // Load tells failure by the error text alone, so a failed read must never leave it empty.
        if (!reader->Read(pixels, stride, d.error) && d.error.empty()) d.error = "cannot read the picture";
        promise->set_value(std::move(d));
    });
}

bool SdlAtlases::Upload(int atlas, const Picture& picture, const std::filesystem::path& file,
                        std::string& error) {
    // The picture is in the texture's own format, so this is a copy, not a conversion.
    SDL_Texture* t = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC,
                                       picture.width, picture.height);
    if (t && SDL_UpdateTexture(t, nullptr, picture.pixels.get(), picture.width * 4) != 0) {
        SDL_DestroyTexture(t);
        t = nullptr;
    }
    if (!t) {
        error = "cannot upload the picture " + file.string() + ": " + SDL_GetError();
        return false;
    }
    Install(atlas, t, nullptr, picture.width, picture.height);
    return true;
}

bool SdlAtlases::Adopt(int atlas, Picture& picture, const std::filesystem::path& file, std::string& error) {
    // Takes the pixels over without copying them; the caller's picture has none afterwards.
    std::unique_ptr<CanvasPicture> p =
        CanvasPicture::Adopt(picture.width, picture.height, std::move(picture.pixels));
    if (!p) {
        error = "cannot use the picture " + file.string();
        return false;
    }
    // Read before the call, because the order in which arguments are evaluated is not fixed and p
    // may already be empty by then.
    const int w = p->Width(), h = p->Height();
    Install(atlas, nullptr, std::move(p), w, h);
    return true;
}

void SdlAtlases::Install(int atlas, SDL_Texture* t, std::unique_ptr<CanvasPicture> picture, int width,
                         int height) {
    const Vec2 size{static_cast<float>(width), static_cast<float>(height)};
    if (t) SDL_SetTextureBlendMode(t, SDL_BLENDMODE_BLEND);
    const auto i = static_cast<std::size_t>(atlas);
    // The three tables grow together, so an index valid in one is valid in the others; Size relies
    // on this, as it checks no bounds.
    if (textures_.size() <= i) {
        textures_.resize(i + 1, nullptr);
        pictures_.resize(i + 1);
        atlasSizes_.resize(i + 1);
    }
    // Callers pass either a texture or a picture, and both entries are overwritten, so nothing of
    // the earlier image remains under this number.
    if (textures_[i]) SDL_DestroyTexture(textures_[i]);
    textures_[i] = t;
    pictures_[i] = std::move(picture);
    ++generation_;  // a new texture may take the old one's address
    atlasSizes_[i] = size;
}

}  // namespace Engine
