#include "engine/sdl/SdlBackend.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <future>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <sys/mman.h>
#include <unistd.h>

#include <system_error>
#include <thread>
#include <unordered_map>

#include "engine/Application.h"
#include "engine/AtlasIndex.h"
#include "engine/Audio.h"
#include "engine/Camera.h"
#include "engine/Input.h"
#include "engine/MessageBox.h"
#include "engine/Scene.h"
#include "engine/Screen.h"
#include "engine/Sprite.h"
#include "engine/ThreadPool.h"
#include "engine/Widgets.h"
#include "engine/sdl/Canvas.h"
#include "engine/sdl/Damage.h"
#include "engine/sdl/PngFile.h"
#include "engine/sdl/RendererChoice.h"
#include "engine/sdl/SdlAudio.h"
#include "engine/sdl/TextFit.h"

namespace Engine {

Color PixelImage::At(int x, int y) const {
    if (x < 0 || y < 0 || x >= width || y >= height) return {0, 0, 0, 0};
    const std::uint8_t* p = &rgba[(static_cast<std::size_t>(y) * width + x) * 4];
    return {p[0] / 255.0f, p[1] / 255.0f, p[2] / 255.0f, p[3] / 255.0f};
}

PixelRect Letterbox(int w, int h) {
    if (w <= 0 || h <= 0) return {};
    // Integer maths so the bars are the same on both sides to the pixel.
    const long long fitW = static_cast<long long>(h) * kReferenceWidth / kReferenceHeight;
    PixelRect r;
    if (fitW <= w) {
        r.w = static_cast<int>(fitW);
        r.h = h;
    } else {
        r.w = w;
        r.h = static_cast<int>(static_cast<long long>(w) * kReferenceHeight / kReferenceWidth);
    }
    r.x = (w - r.w) / 2;
    r.y = (h - r.h) / 2;
    return r;
}

std::filesystem::path FindFont() {
    namespace fs = std::filesystem;
    std::error_code ec;
    if (const char* env = std::getenv("VARNHOLT_FONT"); env && *env) return fs::path(env);
    constexpr const char* kName = "DejaVuSans.ttf";
    std::vector<fs::path> folders = {"/usr/share/fonts/truetype/dejavu", "/usr/share/fonts/dejavu",
                                     "/usr/share/fonts/TTF", "/usr/local/share/fonts"};
    if (const char* home = std::getenv("HOME"); home && *home)
        folders.push_back(fs::path(home) / ".local/share/fonts");
    for (const fs::path& f : folders)
        if (fs::is_regular_file(f / kName, ec)) return f / kName;
    // Last resort: any folder under the system font tree.
    for (const char* root : {"/usr/share/fonts", "/usr/local/share/fonts"}) {
        fs::recursive_directory_iterator it(root, fs::directory_options::skip_permission_denied, ec), end;
        for (; !ec && it != end; it.increment(ec))
            if (it->path().filename() == kName && it->is_regular_file(ec)) return it->path();
    }
    return {};
}

// A picture read on a worker, or why it could not be.
struct DecodedPicture {
    std::optional<Picture> picture;  // when not read into a texture
    std::string error;               // empty once read
};

namespace {

// Pictures read before any backend exists (SdlBackend::ReadAhead), waiting to be taken by the
// backend that loads their files; premultiplied when the window will draw on the canvas.
struct EarlyRead {
    std::filesystem::path file;
    bool premultiplied;
    std::future<DecodedPicture> decoded;
};
std::mutex earlyMutex;
std::vector<EarlyRead> earlyReads;

DecodedPicture Decode(const std::filesystem::path& file, bool premultiply) {
    DecodedPicture d;
    d.picture = ReadPng(file, d.error);
    if (d.picture && premultiply)
        CanvasPicture::Premultiply(d.picture->pixels.get(), static_cast<std::size_t>(d.picture->width) * d.picture->height);
    return d;
}

// The early read of file, if it was made in the form wanted; one in the other form is dropped.
std::future<DecodedPicture> TakeEarlyRead(const std::filesystem::path& file, bool premultiplied) {
    std::lock_guard<std::mutex> lock(earlyMutex);
    for (auto it = earlyReads.begin(); it != earlyReads.end(); ++it)
        if (it->file == file) {
            std::future<DecodedPicture> f;
            if (it->premultiplied == premultiplied) f = std::move(it->decoded);
            earlyReads.erase(it);
            return f;
        }
    return {};
}

// Atlas numbers a backend accepts; the art uses a few dozen.
constexpr int kMaxAtlas = 4096;
// Presented frames an atlas given by UseAtlas stays loaded without being drawn: ten seconds
// at the game's rate, so a card theme or battleground no longer shown gives its memory back.
constexpr long kIdleFrames = 300;

SDL_Color ToSdl(Color c) {
    auto b = [](float v) { return static_cast<Uint8>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255)); };
    return {b(c.r), b(c.g), b(c.b), b(c.a)};
}

Color Mul(Color a, Color b) {
    return {a.r * b.r, a.g * b.g, a.b * b.b, a.a * b.a};
}

// Heterogeneous look-up of cached text textures by their text, without building a string.
struct TextHash {
    using is_transparent = void;
    std::size_t operator()(std::string_view s) const { return std::hash<std::string_view>{}(s); }
};

Key KeyFromScancode(SDL_Scancode s) {
    if (s >= SDL_SCANCODE_A && s <= SDL_SCANCODE_Z)
        return static_cast<Key>(static_cast<int>(Key::A) + (s - SDL_SCANCODE_A));
    if (s >= SDL_SCANCODE_1 && s <= SDL_SCANCODE_9)
        return static_cast<Key>(static_cast<int>(Key::Digit1) + (s - SDL_SCANCODE_1));
    if (s >= SDL_SCANCODE_KP_1 && s <= SDL_SCANCODE_KP_9)
        return static_cast<Key>(static_cast<int>(Key::Numpad1) + (s - SDL_SCANCODE_KP_1));
    switch (s) {
        case SDL_SCANCODE_0:
            return Key::Digit0;
        case SDL_SCANCODE_KP_0:
            return Key::Numpad0;
        case SDL_SCANCODE_PAGEUP:
            return Key::PageUp;
        case SDL_SCANCODE_PAGEDOWN:
            return Key::PageDown;
        case SDL_SCANCODE_ESCAPE:
        case SDL_SCANCODE_AC_BACK:
            return Key::Escape;  // a phone's back key
        case SDL_SCANCODE_RETURN:
        case SDL_SCANCODE_KP_ENTER:
            return Key::Enter;
        case SDL_SCANCODE_SPACE:
            return Key::Space;
        case SDL_SCANCODE_BACKSPACE:
            return Key::Backspace;
        case SDL_SCANCODE_TAB:
            return Key::Tab;
        case SDL_SCANCODE_LEFT:
            return Key::LeftArrow;
        case SDL_SCANCODE_RIGHT:
            return Key::RightArrow;
        case SDL_SCANCODE_UP:
            return Key::UpArrow;
        case SDL_SCANCODE_DOWN:
            return Key::DownArrow;
        case SDL_SCANCODE_LSHIFT:
            return Key::LeftShift;
        case SDL_SCANCODE_RSHIFT:
            return Key::RightShift;
        case SDL_SCANCODE_LCTRL:
            return Key::LeftCtrl;
        case SDL_SCANCODE_RCTRL:
            return Key::RightCtrl;
        case SDL_SCANCODE_LALT:
            return Key::LeftAlt;
        case SDL_SCANCODE_RALT:
            return Key::RightAlt;
        default:
            return Key::None;
    }
}

bool ButtonFromSdl(Uint8 b, GamepadButton& out) {
    switch (b) {
        case SDL_CONTROLLER_BUTTON_A:
            out = GamepadButton::South;
            return true;
        case SDL_CONTROLLER_BUTTON_B:
            out = GamepadButton::East;
            return true;
        case SDL_CONTROLLER_BUTTON_X:
            out = GamepadButton::West;
            return true;
        case SDL_CONTROLLER_BUTTON_Y:
            out = GamepadButton::North;
            return true;
        case SDL_CONTROLLER_BUTTON_LEFTSHOULDER:
            out = GamepadButton::LeftShoulder;
            return true;
        case SDL_CONTROLLER_BUTTON_RIGHTSHOULDER:
            out = GamepadButton::RightShoulder;
            return true;
        case SDL_CONTROLLER_BUTTON_START:
            out = GamepadButton::Start;
            return true;
        case SDL_CONTROLLER_BUTTON_BACK:
            out = GamepadButton::Select;
            return true;
        case SDL_CONTROLLER_BUTTON_LEFTSTICK:
            out = GamepadButton::LeftStickPress;
            return true;
        case SDL_CONTROLLER_BUTTON_RIGHTSTICK:
            out = GamepadButton::RightStickPress;
            return true;
        case SDL_CONTROLLER_BUTTON_DPAD_UP:
            out = GamepadButton::DpadUp;
            return true;
        case SDL_CONTROLLER_BUTTON_DPAD_DOWN:
            out = GamepadButton::DpadDown;
            return true;
        case SDL_CONTROLLER_BUTTON_DPAD_LEFT:
            out = GamepadButton::DpadLeft;
            return true;
        case SDL_CONTROLLER_BUTTON_DPAD_RIGHT:
            out = GamepadButton::DpadRight;
            return true;
        default:
            return false;
    }
}

float Axis(Sint16 v) {
    return std::clamp(static_cast<float>(v) / 32767.0f, -1.0f, 1.0f);
}

}  // namespace

struct SdlBackend::Impl {
    SDL_Window* window = nullptr;
    SDL_Renderer* renderer = nullptr;
    SDL_GameController* pad = nullptr;
    std::filesystem::path fontPath;
    std::unordered_map<int, TTF_Font*> fonts;  // by pixel size
    struct CachedText {
        int px;
        SDL_Texture* texture;  // on a GPU
        std::unique_ptr<CanvasPicture> picture;  // on the canvas
        int w, h;
    };
    std::unordered_map<std::string, std::vector<CachedText>, TextHash, std::equal_to<>> texts;
    std::size_t textCount = 0;
    std::vector<SDL_Texture*> atlases;  // on a GPU
    std::vector<std::unique_ptr<CanvasPicture>> pictures;  // on the canvas
    std::vector<Vec2> atlasSizes;
    // Without a GPU the frame is drawn with pixman straight into the window's pixels; SDL's
    // renderer only shows them.
    bool onCanvas = false;
    Canvas canvas, backdropCanvas;
    Canvas* paintTo = &canvas;
    // What the window is shown of the canvas: only the boxes painted since the last showing,
    // unless the whole picture was drawn or the window asked to be drawn again.
    bool showWhole = true;
    std::vector<SDL_Rect> showRects;
    std::vector<std::uint32_t> backdropPixels;
    bool AtlasLoaded(std::size_t a) const {
        return (a < atlases.size() && atlases[a]) || (a < pictures.size() && pictures[a]);
    }
    const void* AtlasId(std::size_t a) const {
        if (a < pictures.size() && pictures[a]) return pictures[a].get();
        return a < atlases.size() ? atlases[a] : nullptr;
    }
    // Atlases given by UseAtlas: read when first drawn, released when not drawn for a while,
    // read again when needed; one that fails to read is not tried again.
    struct AtlasSource {
        std::filesystem::path image;
        long lastDrawn = 0;
        bool failed = false;
    };
    std::vector<AtlasSource> atlasSources;
    // Pictures being read on the workers, by atlas: the first frame's (taken over from the
    // reads begun before the window, if any), and later, when a frame first needs an unloaded
    // atlas, every other one it paints, so their decoding overlaps the drawing instead of
    // following it. On the canvas a picture is read premultiplied and taken over as it is;
    // the software renderer off the canvas reads straight into a locked texture, plain memory.
    struct PendingAtlas {
        std::filesystem::path image;
        std::future<DecodedPicture> decoded;
        SDL_Texture* texture = nullptr;  // locked until the read is done
        int width = 0, height = 0;
    };
    std::vector<PendingAtlas> pending;
    std::unique_ptr<ThreadPool> readers;
    void ReadAhead(int atlas);
    void ReadAheadFrame(int needed);
    void ReadAheadScene(Scene& scene);
    void DropPending(std::size_t atlas);
    // A streaming texture of the picture's size, locked for the reader to fill; null, with
    // the reason, when the renderer has none to give.
    SDL_Texture* LockedTexture(const PngReader& reader, std::uint32_t*& pixels, int& strideWords,
                               std::string& error);
    bool Upload(int atlas, const Picture& picture, const std::filesystem::path& file, std::string& error);
    void Install(int atlas, SDL_Texture* texture, std::unique_ptr<CanvasPicture> picture, int width, int height);
    // On the canvas a picture read, premultiplied on its reader's thread, becomes the atlas.
    bool Adopt(int atlas, Picture& picture, const std::filesystem::path& file, std::string& error);
    long frame = 0;
    std::unique_ptr<SdlAudio> audio;
    std::string warning;
    Uint64 clockStart = 0;
    double clockScale = 1;
    int vsync = -1;  // as last applied
    bool videoInited = false, ttfInited = false, padInited = false;
    // Opening the sound device can take a tenth of a second (longest on a machine without
    // one, while every driver is tried), and looking for gamepads a few milliseconds, so
    // both wait until the first frame is on screen.
    bool audioPending = false, padPending = true;
    void OpenAudio();
    void OpenGamepads();
    // Mapping the window's pixels in, until anything could replace them: the first frame's
    // drawing, or events (a resize frees them).
    std::thread warming;
    static void MapIn(void* memory, std::size_t bytes);
    void Warmed() {
        if (warming.joinable()) warming.join();
    }

    // Per-frame scratch, kept to reuse its capacity.
    struct SpriteDraw {
        const SpriteRenderer* renderer;
        Node* node;
        std::size_t treeIndex;  // ties in order go to the later node
        bool hidden = false;    // wholly under plain rectangles drawn later
        float top = 0, bottom = 0;  // a plain rectangle's rows left showing, in area pixels
        PixelBox box;               // what it may paint, in area pixels
        Affine world;               // worked out once a frame: it is needed three times
    };
    // UI images and texts, in tree order, as they are drawn.
    struct UiDraw {
        Node* node;
        const Image* image;
        const Text* text;
        float alpha;
        PixelBox box;
        Affine world;
    };
    std::vector<UiDraw> ui;
    // The software renderer keeps its picture between frames: then only the boxes where the
    // draw commands differ from the frame before are painted again.
    bool keepsPicture = false;
    bool pictureValid = false;
    PixelRect lastArea;
    CameraView lastView;
    std::vector<DrawStamp> stamps, lastStamps;
    std::vector<PixelBox> boxes;
    // The leading sprites that span the game area from edge to edge (the battleground's
    // layers), drawn once into a picture of their own. A box painted again starts from a copy
    // of it, which is exact however the box cuts it, so a change in front of the layers
    // repaints only its own box and not all the layers it touches.
    SDL_Texture* backdrop = nullptr;
    int backdropW = 0, backdropH = 0;
    std::size_t backdropCount = 0;  // the sprites drawn into it
    bool backdropValid = false;
    std::vector<DrawStamp> backdropStamps;
    std::size_t BackdropLayers() const;
    bool UseBackdrop(std::size_t layers, const SDL_Rect& vp, int ow, int oh);
    // Paints box b: the backdrop colour when fill, sprites [firstSprite, endSprite), the UI.
    void Paint(const PixelBox& b, std::size_t firstSprite, std::size_t endSprite, bool withUi, bool fill);
    void Stamp();
    PixelBox BoxOf(const Affine& world, Vec2 size, Vec2 offset) const;
    std::vector<SpriteDraw> sprites;
    // Rows of the game area that plain opaque rectangles cover from edge to edge, as
    // intervals; a fill is cut to what is left showing.
    std::vector<std::pair<float, float>> covered;
    float fillTop = -1e9f, fillBottom = 1e9f;  // the rows a plain fill may paint (DrawQuad)
    void HideCovered();
    bool Covered(float top, float bottom) const;
    // Drawn from an atlas; anything else is placeholder art, a fill. The frame's plain
    // rectangles and what they hide are worked out from this before anything is drawn.
    // Drawn from an atlas: one loaded, or one with a picture still to load on first draw (so
    // an art sprite is never taken for an opaque plain fill that hides what lies under it).
    bool Textured(const Sprite& s) const {
        const auto a = static_cast<std::size_t>(s.atlas);
        if (s.atlas < 0) return false;
        return AtlasLoaded(a) || (s.atlas > 0 && a < atlasSources.size() && !atlasSources[a].image.empty());
    }
    CameraView view;
    PixelRect area;
    float pxPerUnit = 1;

    ~Impl();
    void Draw(Scene& scene, bool whole = false);
    void DrawQuad(const Affine& world, Vec2 size, Vec2 offset, SDL_Texture* tex, CanvasPicture* picture,
                  SDL_FRect uv, bool flipX, bool flipY, Color color);
    void FillArea(const SDL_FRect* r, Color c);  // the viewport when r is null
    void DrawSprite(const Affine& world, const Sprite& s, Vec2 size, bool flipX, bool flipY, Color tint);
    bool LoadAtlas(int atlas, const std::filesystem::path& file, std::string& error);
    void ReleaseIdleAtlases();
    void DrawLabel(const Affine& world, std::string_view text, Vec2 box, Color color);
    void DrawText(const Affine& world, const Text& t, float alpha);
    const CachedText* TextTexture(std::string_view text, int px);
    TTF_Font* Font(int px);
    SDL_FPoint ToArea(Vec3 world) const;
    Vec2 ToReference(float windowX, float windowY) const;
    float ScreenScale(const Affine& world) const;
};

SdlBackend::Impl::~Impl() {
    Warmed();
    readers.reset();  // the reads under way finish; none starts
    for (std::size_t a = 0; a < pending.size(); ++a) DropPending(a);
    audio.reset();
    for (auto& [text, list] : texts)
        for (auto& t : list)
            if (t.texture) SDL_DestroyTexture(t.texture);
    for (SDL_Texture* t : atlases)
        if (t) SDL_DestroyTexture(t);
    if (backdrop) SDL_DestroyTexture(backdrop);
    for (auto& [px, f] : fonts) TTF_CloseFont(f);
    if (pad) SDL_GameControllerClose(pad);
    if (renderer) SDL_DestroyRenderer(renderer);
    if (window) SDL_DestroyWindow(window);
    if (ttfInited) TTF_Quit();
    if (padInited) SDL_QuitSubSystem(SDL_INIT_GAMECONTROLLER);
    if (videoInited) SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

void SdlBackend::ReadAhead(const std::vector<std::filesystem::path>& files) {
    // The renderer's choice, made again here as Create will make it, says which form.
    const bool premultiply = ChooseRenderer(ReadRendererFacts()).kind == RendererKind::Software;
    static ThreadPool pool(2);
    std::lock_guard<std::mutex> lock(earlyMutex);
    for (const std::filesystem::path& file : files) {
        auto promise = std::make_shared<std::promise<DecodedPicture>>();
        earlyReads.push_back({file, premultiply, promise->get_future()});
        pool.Post([promise, file, premultiply] { promise->set_value(Decode(file, premultiply)); });
    }
}

void SdlBackend::PrepareProcess() {
    // The game reads keys, never typed text: the input method's table of compose sequences
    // (thousands of lines, parsed when the display opens) would only slow the start.
    setenv("XCOMPOSEFILE", "/dev/null", 0);
}

std::unique_ptr<SdlBackend> SdlBackend::Create(const SdlOptions& options, std::string& error) {
    auto impl = std::make_unique<Impl>();
    // The font first: a missing file is the user's to fix, before any window flashes up.
    impl->fontPath = options.font.empty() ? FindFont() : options.font;
    std::error_code ec;
    if (impl->fontPath.empty()) {
        error = "no font found: install Debian's fonts-dejavu-core or set VARNHOLT_FONT to a .ttf file";
        return nullptr;
    }
    if (!std::filesystem::is_regular_file(impl->fontPath, ec)) {
        error = "font file not found: " + impl->fontPath.string() +
                " (install fonts-dejavu-core or set VARNHOLT_FONT)";
        return nullptr;
    }
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");  // touches come once, as touches
    SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
    RendererChoice choice{RendererKind::Software, {}};
    if (!options.software) choice = ChooseRenderer(ReadRendererFacts());
    if (!choice.warning.empty()) std::fprintf(stderr, "varnholt: %s\n", choice.warning.c_str());
    const bool software = choice.kind == RendererKind::Software;
    // The software renderer's picture goes to the window as it is; otherwise SDL would
    // upload it through a GPU renderer every frame, which on a machine without one is a
    // second software rasteriser costing more than the drawing.
    if (software) SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    PrepareProcess();
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        error = std::string("cannot open a window (no display?): ") + SDL_GetError() +
                "; run with --headless to play without one";
        return nullptr;
    }
    impl->videoInited = true;
    if (TTF_Init() != 0) {
        error = std::string("cannot start the font renderer: ") + TTF_GetError();
        return nullptr;
    }
    impl->ttfInited = true;
    if (TTF_Font* probe = TTF_OpenFont(impl->fontPath.c_str(), 16)) {
        impl->fonts[16] = probe;
    } else {
        error = "cannot read the font " + impl->fontPath.string() + ": " + TTF_GetError();
        return nullptr;
    }

    Uint32 flags = SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
    flags |= options.hidden ? SDL_WINDOW_HIDDEN : SDL_WINDOW_SHOWN;
    impl->window = SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                    std::max(1, options.width), std::max(1, options.height), flags);
    if (!impl->window) {
        error = std::string("cannot open a window: ") + SDL_GetError() +
                "; run with --headless to play without one";
        return nullptr;
    }
    SDL_SetWindowMinimumSize(impl->window, 160, 90);
    // Drivers by index, so the choice holds whatever SDL_RENDER_DRIVER names.
    auto driver = [](Uint32 flag) {
        SDL_RendererInfo info;
        for (int i = 0; i < SDL_GetNumRenderDrivers(); ++i)
            if (SDL_GetRenderDriverInfo(i, &info) == 0 && (info.flags & flag) &&
                (flag != SDL_RENDERER_SOFTWARE || std::string_view(info.name) == "software"))
                return i;
        return -1;
    };
    if (!software)
        impl->renderer =
            SDL_CreateRenderer(impl->window, driver(SDL_RENDERER_ACCELERATED), SDL_RENDERER_ACCELERATED);
    if (!impl->renderer) {
        SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
        impl->renderer =
            SDL_CreateRenderer(impl->window, driver(SDL_RENDERER_SOFTWARE), SDL_RENDERER_SOFTWARE);
    }
    if (!impl->renderer) {
        error = std::string("cannot draw into the window: ") + SDL_GetError();
        return nullptr;
    }
    SDL_SetRenderDrawBlendMode(impl->renderer, SDL_BLENDMODE_BLEND);
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");
    SDL_RendererInfo info;
    impl->keepsPicture =
        SDL_GetRendererInfo(impl->renderer, &info) == 0 && std::string_view(info.name) == "software";
    if (impl->keepsPicture) {
        // The software renderer draws into the window's own pixels; in the two 32-bit forms
        // with the channels in that order pixman can draw there too.
        const SDL_Surface* ws = SDL_GetWindowSurface(impl->window);
        impl->onCanvas = ws && (ws->format->format == SDL_PIXELFORMAT_ARGB8888 ||
                                ws->format->format == SDL_PIXELFORMAT_RGB888);
        // The window's pixels are fresh memory that the first frame would fault in page by
        // page, milliseconds on the critical path; a second thread maps them in meanwhile.
        if (ws && ws->pixels)
            impl->warming = std::thread(&Impl::MapIn, ws->pixels, static_cast<std::size_t>(ws->h) * ws->pitch);
    }

    if (options.audio)
        impl->audioPending = true;
    else
        impl->warning = "sound is off";
    impl->clockStart = SDL_GetPerformanceCounter();
    impl->clockScale = 1.0 / static_cast<double>(SDL_GetPerformanceFrequency());
    return std::unique_ptr<SdlBackend>(new SdlBackend(std::move(impl)));
}

SdlBackend::SdlBackend(std::unique_ptr<Impl> impl) : impl_(std::move(impl)) {
    MessageBox::Install([window = impl_->window](std::string_view title, std::string_view text) {
        const std::string t(title), body(text);
        if (SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_INFORMATION, t.c_str(), body.c_str(), window) != 0)
            std::fprintf(stderr, "%s\n%s\n", t.c_str(), body.c_str());
    });
    UpdateScreen();
}

void SdlBackend::Impl::MapIn(void* memory, std::size_t bytes) {
    const auto page = static_cast<std::uintptr_t>(sysconf(_SC_PAGESIZE));
    const auto begin = reinterpret_cast<std::uintptr_t>(memory) & ~(page - 1);
    const auto end = reinterpret_cast<std::uintptr_t>(memory) + bytes;
#ifdef MADV_POPULATE_WRITE
    if (madvise(reinterpret_cast<void*>(begin), end - begin, MADV_POPULATE_WRITE) == 0) return;
#endif
    // Older kernels: a write to each page, of what it holds, changes nothing but maps it.
    for (std::uintptr_t a = std::max(begin, reinterpret_cast<std::uintptr_t>(memory)); a < end; a += page) {
        volatile std::uint8_t* b = reinterpret_cast<std::uint8_t*>(a);
        *b = *b;
    }
}

void SdlBackend::Impl::OpenGamepads() {
    if (!padPending) return;
    padPending = false;
    padInited = SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER) == 0;  // pads plugged in arrive as events
}

void SdlBackend::Impl::OpenAudio() {
    if (!audioPending) return;
    audioPending = false;
    audio = SdlAudio::Open(warning);
    if (audio) Audio::SetDevice(audio.get());
}

SdlBackend::~SdlBackend() {
    if (impl_->audio && Audio::Device() == impl_->audio.get()) Audio::SetDevice(nullptr);
    MessageBox::Install(nullptr);
}

void SdlBackend::UpdateScreen() {
    int w = 0, h = 0;
    OutputSize(w, h);
    Screen::pixelWidth = w;
    Screen::pixelHeight = h;
    // Some drivers know no dpi: 0 says so.
    float dpi = 0;
    const int display = SDL_GetWindowDisplayIndex(impl_->window);
    if (display < 0 || SDL_GetDisplayDPI(display, nullptr, &dpi, nullptr) != 0) dpi = 0;
    Screen::dpi = dpi;
}

double SdlBackend::Now() {
    return static_cast<double>(SDL_GetPerformanceCounter() - impl_->clockStart) * impl_->clockScale;
}

bool SdlBackend::HasSound() const {
    impl_->OpenAudio();
    return impl_->audio != nullptr;
}
const std::string& SdlBackend::Warning() const {
    impl_->OpenAudio();
    return impl_->warning;
}

void SdlBackend::OutputSize(int& width, int& height) const {
    if (SDL_GetRendererOutputSize(impl_->renderer, &width, &height) != 0) width = height = 0;
}

PixelRect SdlBackend::GameArea() const {
    int w = 0, h = 0;
    OutputSize(w, h);
    return Letterbox(w, h);
}

void SdlBackend::SetWindowSize(int width, int height) {
    impl_->Warmed();
    SDL_SetWindowSize(impl_->window, width, height);
    SDL_PumpEvents();  // the renderer resizes its output on the size event
}

Vec2 SdlBackend::Impl::ToReference(float wx, float wy) const {
    // Window points to output pixels (they differ on high-DPI screens), then to the game area.
    int ww = 1, wh = 1, ow = 1, oh = 1;
    SDL_GetWindowSize(window, &ww, &wh);
    if (SDL_GetRendererOutputSize(renderer, &ow, &oh) != 0 || ww <= 0 || wh <= 0) return {};
    const PixelRect a = Letterbox(ow, oh);
    if (a.w <= 0 || a.h <= 0) return {};
    const float px = wx * static_cast<float>(ow) / static_cast<float>(ww);
    const float py = wy * static_cast<float>(oh) / static_cast<float>(wh);
    return {(px - static_cast<float>(a.x)) / static_cast<float>(a.w) * kReferenceWidth,
            (1.0f - (py - static_cast<float>(a.y)) / static_cast<float>(a.h)) * kReferenceHeight};
}

void SdlBackend::Pump(Scene& scene) {
    Input::BeginFrame();
    Impl& m = *impl_;
    auto handle = [&](const SDL_Event& e) {
        switch (e.type) {
            case SDL_QUIT:
                Application::Quit();
                break;
            case SDL_WINDOWEVENT:
                if (e.window.event == SDL_WINDOWEVENT_FOCUS_GAINED ||
                    e.window.event == SDL_WINDOWEVENT_FOCUS_LOST) {
                    const bool focused = e.window.event == SDL_WINDOWEVENT_FOCUS_GAINED;
                    if (!focused) Input::ReleaseAll();
                    if (focused != Application::focused) {
                        Application::focused = focused;
                        scene.BroadcastFocus(focused);
                    }
                }
                if (e.window.event == SDL_WINDOWEVENT_SIZE_CHANGED ||
                    e.window.event == SDL_WINDOWEVENT_DISPLAY_CHANGED)
                    UpdateScreen();
                if (e.window.event == SDL_WINDOWEVENT_EXPOSED) m.showWhole = true;
                break;
            case SDL_MOUSEBUTTONDOWN:
                if (e.button.which != SDL_TOUCH_MOUSEID && e.button.button == SDL_BUTTON_LEFT)
                    Input::TouchDown(Input::kMouseFinger, m.ToReference(static_cast<float>(e.button.x),
                                                                        static_cast<float>(e.button.y)));
                break;
            case SDL_MOUSEBUTTONUP:
                if (e.button.which != SDL_TOUCH_MOUSEID && e.button.button == SDL_BUTTON_LEFT)
                    Input::TouchUp(Input::kMouseFinger, m.ToReference(static_cast<float>(e.button.x),
                                                                      static_cast<float>(e.button.y)));
                break;
            case SDL_MOUSEMOTION:
                if (e.motion.which != SDL_TOUCH_MOUSEID)
                    Input::TouchMove(Input::kMouseFinger, m.ToReference(static_cast<float>(e.motion.x),
                                                                        static_cast<float>(e.motion.y)));
                break;
            case SDL_FINGERDOWN:
            case SDL_FINGERMOTION:
            case SDL_FINGERUP: {
                int ww = 1, wh = 1;
                SDL_GetWindowSize(m.window, &ww, &wh);
                const Vec2 p =
                    m.ToReference(e.tfinger.x * static_cast<float>(ww), e.tfinger.y * static_cast<float>(wh));
                // Finger ids are device-wide 64-bit numbers; keep them clear of the mouse's.
                const int finger = static_cast<int>(e.tfinger.fingerId & 0x3fffffff) % Input::kMouseFinger;
                if (e.type == SDL_FINGERDOWN)
                    Input::TouchDown(finger, p);
                else if (e.type == SDL_FINGERMOTION)
                    Input::TouchMove(finger, p);
                else
                    Input::TouchUp(finger, p);
                break;
            }
            case SDL_KEYDOWN:
            case SDL_KEYUP: {
                const Key k = KeyFromScancode(e.key.keysym.scancode);
                if (k == Key::None) break;
                if (e.type == SDL_KEYDOWN)
                    Input::KeyDown(k);
                else
                    Input::KeyUp(k);
                break;
            }
            case SDL_CONTROLLERDEVICEADDED:
                if (!m.pad && m.padInited) {
                    m.pad = SDL_GameControllerOpen(e.cdevice.which);
                    if (m.pad) Input::SetGamepadConnected(true);
                }
                break;
            case SDL_CONTROLLERDEVICEREMOVED:
                if (m.pad &&
                    SDL_JoystickInstanceID(SDL_GameControllerGetJoystick(m.pad)) == e.cdevice.which) {
                    SDL_GameControllerClose(m.pad);
                    m.pad = nullptr;
                    Input::SetGamepadConnected(false);
                    // Another pad still plugged in takes over.
                    for (int i = 0; i < SDL_NumJoysticks() && !m.pad; ++i)
                        if (SDL_IsGameController(i)) m.pad = SDL_GameControllerOpen(i);
                    if (m.pad) Input::SetGamepadConnected(true);
                }
                break;
            case SDL_CONTROLLERBUTTONDOWN:
            case SDL_CONTROLLERBUTTONUP: {
                GamepadButton b;
                if (!ButtonFromSdl(e.cbutton.button, b)) break;
                if (e.type == SDL_CONTROLLERBUTTONDOWN)
                    Input::ButtonDown(b);
                else
                    Input::ButtonUp(b);
                break;
            }
            case SDL_CONTROLLERAXISMOTION: {
                const float v = Axis(e.caxis.value);
                GamepadState& g = Input::gamepad;
                switch (e.caxis.axis) {
                    case SDL_CONTROLLER_AXIS_LEFTX:
                        g.leftStick.x = v;
                        break;
                    case SDL_CONTROLLER_AXIS_LEFTY:
                        g.leftStick.y = -v;
                        break;  // SDL's y points down
                    case SDL_CONTROLLER_AXIS_RIGHTX:
                        g.rightStick.x = v;
                        break;
                    case SDL_CONTROLLER_AXIS_RIGHTY:
                        g.rightStick.y = -v;
                        break;
                    case SDL_CONTROLLER_AXIS_TRIGGERLEFT:
                        g.leftTrigger = std::max(0.0f, v);
                        break;
                    case SDL_CONTROLLER_AXIS_TRIGGERRIGHT:
                        g.rightTrigger = std::max(0.0f, v);
                        break;
                    default:
                        break;
                }
                break;
            }
            default:
                break;
        }
    };
    SDL_Event e;
    m.Warmed();
    while (SDL_PollEvent(&e)) handle(e);
    // A game that must not run in the background sleeps until it has the focus again; the
    // sound holds still meanwhile.
    if (!Application::focused && !Application::runInBackground && !Application::quitRequested) {
        if (m.audio) m.audio->Hold(true);
        while (!Application::focused && !Application::QuitPending())
            if (SDL_WaitEventTimeout(&e, 250)) handle(e);
        if (m.audio) m.audio->Hold(false);
    }
}

void SdlBackend::Present(Scene& scene) {
    Impl& m = *impl_;
    if (m.vsync != Application::vSyncCount) {
        m.vsync = Application::vSyncCount;
        SDL_RenderSetVSync(m.renderer, m.vsync > 0 ? 1 : 0);
    }
    if (m.frame == 0) {
        m.ReadAheadScene(scene);
        std::lock_guard<std::mutex> lock(earlyMutex);
        earlyReads.clear();  // read for a first frame that did not draw them
    }
    m.Draw(scene);
    m.ReleaseIdleAtlases();
    if (!m.onCanvas || m.showWhole)
        SDL_RenderPresent(m.renderer);
    else if (!m.showRects.empty())
        SDL_UpdateWindowSurfaceRects(m.window, m.showRects.data(), static_cast<int>(m.showRects.size()));
    m.showWhole = false;
    m.showRects.clear();
    m.OpenGamepads();
    m.OpenAudio();
    if (m.audio) m.audio->Update();
}

void SdlBackend::WaitUntil(double deadline) {
    // Sleep in whole milliseconds while more than one is left, then to the microsecond:
    // SDL_Delay rounds to milliseconds, and yielding in a loop instead would keep a core
    // busy for the rest of the frame.
    for (double left = deadline - Now(); left > 0; left = deadline - Now()) {
        if (left > 0.0015)
            SDL_Delay(static_cast<Uint32>((left - 0.001) * 1000));
        else
            std::this_thread::sleep_for(std::chrono::microseconds(static_cast<long>(left * 1e6) + 1));
    }
}

PixelImage SdlBackend::Capture(Scene& scene) {
    impl_->Draw(scene, /*whole=*/true);
    return Presented();
}

PixelImage SdlBackend::Presented() {
    Impl& m = *impl_;
    PixelImage img;
    OutputSize(img.width, img.height);
    if (img.width <= 0 || img.height <= 0) return {};
    img.rgba.resize(static_cast<std::size_t>(img.width) * img.height * 4);
    SDL_RenderSetViewport(m.renderer, nullptr);
    if (SDL_RenderReadPixels(m.renderer, nullptr, SDL_PIXELFORMAT_ABGR8888, img.rgba.data(), img.width * 4) !=
        0) {
        std::fprintf(stderr, "varnholt: cannot read the frame back: %s\n", SDL_GetError());
        return {};
    }
    return img;
}

bool SdlBackend::SavePng(const PixelImage& image, const std::filesystem::path& path, std::string& error) {
    if (image.width <= 0 || image.height <= 0) {
        error = "empty image";
        return false;
    }
    std::error_code ec;
    if (path.has_parent_path()) std::filesystem::create_directories(path.parent_path(), ec);
    return WritePng(path, image.rgba.data(), image.width, image.height, error);
}

bool SdlBackend::LoadAtlas(int atlas, const std::filesystem::path& file, std::string& error) {
    return impl_->LoadAtlas(atlas, file, error);
}

void SdlBackend::UseAtlas(int atlas, const std::filesystem::path& image) {
    if (atlas <= 0 || atlas > kMaxAtlas) return;
    auto& sources = impl_->atlasSources;
    if (sources.size() <= static_cast<std::size_t>(atlas))
        sources.resize(static_cast<std::size_t>(atlas) + 1);
    sources[static_cast<std::size_t>(atlas)] = {image, impl_->frame, false};
}

void SdlBackend::Impl::ReleaseIdleAtlases() {
    ++frame;
    if (frame % 30 != 0) return;
    for (std::size_t a = 0; a < atlasSources.size(); ++a)
        if (AtlasLoaded(a) && !atlasSources[a].image.empty() && frame - atlasSources[a].lastDrawn > kIdleFrames) {
            if (a < atlases.size() && atlases[a]) SDL_DestroyTexture(atlases[a]);
            if (a < atlases.size()) atlases[a] = nullptr;
            if (a < pictures.size()) pictures[a].reset();
            pictureValid = false;  // a picture loaded later may take this one's address
        }
    for (std::size_t a = 0; a < pending.size() && a < atlasSources.size(); ++a)
        if (pending[a].decoded.valid() && frame - atlasSources[a].lastDrawn > kIdleFrames) DropPending(a);
}

bool SdlBackend::Impl::LoadAtlas(int atlas, const std::filesystem::path& file, std::string& error) {
    if (atlas < 0 || atlas > kMaxAtlas) {
        error = "atlas index out of range: " + std::to_string(atlas);
        return false;
    }
    const auto i = static_cast<std::size_t>(atlas);
    if (i < pending.size() && pending[i].decoded.valid() && pending[i].image == file) {
        PendingAtlas p = std::move(pending[i]);
        pending[i] = {};
        DecodedPicture d = p.decoded.get();
        if (p.texture) SDL_UnlockTexture(p.texture);
        if (!d.error.empty()) {
            if (p.texture) SDL_DestroyTexture(p.texture);
            error = d.error;
            return false;
        }
        if (!p.texture) return onCanvas ? Adopt(atlas, *d.picture, file, error) : Upload(atlas, *d.picture, file, error);
        Install(atlas, p.texture, nullptr, p.width, p.height);
        return true;
    }
    DropPending(i);
    if (!keepsPicture || onCanvas) {
        DecodedPicture d = Decode(file, onCanvas);
        if (!d.picture) {
            error = d.error;
            return false;
        }
        return onCanvas ? Adopt(atlas, *d.picture, file, error) : Upload(atlas, *d.picture, file, error);
    }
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

void SdlBackend::Impl::DropPending(std::size_t atlas) {
    if (atlas >= pending.size()) return;
    PendingAtlas& p = pending[atlas];
    if (p.texture) {
        // The reader may still be writing into it.
        if (p.decoded.valid()) p.decoded.wait();
        SDL_UnlockTexture(p.texture);
        SDL_DestroyTexture(p.texture);
    }
    p = {};
}

SDL_Texture* SdlBackend::Impl::LockedTexture(const PngReader& reader, std::uint32_t*& pixels,
                                             int& strideWords, std::string& error) {
    SDL_Texture* t = SDL_CreateTexture(renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STREAMING,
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
    strideWords = pitch / 4;
    return t;
}

void SdlBackend::Impl::ReadAhead(int atlas) {
    const auto i = static_cast<std::size_t>(atlas);
    if (atlas <= 0 || i >= atlasSources.size()) return;
    const AtlasSource& src = atlasSources[i];
    if (src.image.empty() || src.failed || AtlasLoaded(i)) return;
    if (pending.size() <= i) pending.resize(i + 1);
    if (pending[i].decoded.valid() && pending[i].image == src.image) return;
    DropPending(i);
    atlasSources[i].lastDrawn = frame;  // about to be drawn: one never drawn is dropped when idle
    // Two readers: the frames that load atlases at all need two or three.
    if (!readers) readers = std::make_unique<ThreadPool>(2);
    auto promise = std::make_shared<std::promise<DecodedPicture>>();
    PendingAtlas& p = pending[i];
    p.image = src.image;
    if (!keepsPicture || onCanvas) {
        if (std::future<DecodedPicture> early = TakeEarlyRead(src.image, onCanvas); early.valid()) {
            p.decoded = std::move(early);
            return;
        }
        p.decoded = promise->get_future();
        readers->Post([promise, file = src.image, premultiply = onCanvas] { promise->set_value(Decode(file, premultiply)); });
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
        promise->set_value({std::nullopt, error});
        return;
    }
    p.width = reader->Width();
    p.height = reader->Height();
    readers->Post([promise, reader, pixels, stride] {
        DecodedPicture d;
        if (!reader->Read(pixels, stride, d.error) && d.error.empty()) d.error = "cannot read the picture";
        promise->set_value(std::move(d));
    });
}

// Before the first frame is drawn: what it may draw starts reading at once, while the drawing
// spends its first milliseconds on the window's own picture.
void SdlBackend::Impl::ReadAheadScene(Scene& scene) {
    for (const int atlas : AtlasesInView(scene.Root())) ReadAhead(atlas);
}

void SdlBackend::Impl::ReadAheadFrame(int needed) {
    auto painted = [&](const PixelBox& p) {
        for (const PixelBox& b : boxes)
            if (p.x0 < b.x1 && b.x0 < p.x1 && p.y0 < b.y1 && b.y0 < p.y1) return true;
        return false;
    };
    for (const SpriteDraw& d : sprites)
        if (!d.hidden && d.renderer->sprite->atlas != needed && painted(d.box))
            ReadAhead(d.renderer->sprite->atlas);
    for (const UiDraw& u : ui)
        if (u.image && u.image->sprite && u.image->sprite->atlas != needed && painted(u.box))
            ReadAhead(u.image->sprite->atlas);
}

bool SdlBackend::Impl::Upload(int atlas, const Picture& picture, const std::filesystem::path& file,
                              std::string& error) {
    // The picture is in the texture's own format, so this is a copy, not a conversion.
    SDL_Texture* t = SDL_CreateTexture(renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC,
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

bool SdlBackend::Impl::Adopt(int atlas, Picture& picture, const std::filesystem::path& file, std::string& error) {
    std::unique_ptr<CanvasPicture> p =
        CanvasPicture::Adopt(picture.width, picture.height, std::move(picture.pixels));
    if (!p) {
        error = "cannot use the picture " + file.string();
        return false;
    }
    const int w = p->Width(), h = p->Height();
    Install(atlas, nullptr, std::move(p), w, h);
    return true;
}

void SdlBackend::Impl::Install(int atlas, SDL_Texture* t, std::unique_ptr<CanvasPicture> picture, int width,
                               int height) {
    Impl& m = *this;
    const Vec2 size{static_cast<float>(width), static_cast<float>(height)};
    if (t) SDL_SetTextureBlendMode(t, SDL_BLENDMODE_BLEND);
    const auto i = static_cast<std::size_t>(atlas);
    if (m.atlases.size() <= i) {
        m.atlases.resize(i + 1, nullptr);
        m.pictures.resize(i + 1);
        m.atlasSizes.resize(i + 1);
    }
    if (m.atlases[i]) SDL_DestroyTexture(m.atlases[i]);
    m.atlases[i] = t;
    m.pictures[i] = std::move(picture);
    m.pictureValid = false;  // a new texture may take the old one's address
    m.atlasSizes[i] = size;
}

// --- drawing ---------------------------------------------------------------------------

SDL_FPoint SdlBackend::Impl::ToArea(Vec3 w) const {
    const Vec2 s = view.WorldToScreen({w.x, w.y});
    const float k = static_cast<float>(area.w) / kReferenceWidth;
    return {s.x * k, (kReferenceHeight - s.y) * k};
}

float SdlBackend::Impl::ScreenScale(const Affine& world) const {
    const Vec3 up = world.ApplyLinear({0, 1, 0});
    return std::sqrt(up.x * up.x + up.y * up.y) * pxPerUnit;
}

void SdlBackend::Impl::Draw(Scene& scene, bool whole) {
    int ow = 0, oh = 0;
    SDL_GetRendererOutputSize(renderer, &ow, &oh);
    area = Letterbox(ow, oh);
    view = FindView(scene.Root());
    pxPerUnit = static_cast<float>(area.h) / (2 * view.halfHeight);

    const bool fresh = !keepsPicture || !pictureValid || !(area == lastArea) ||
                       std::memcmp(&view, &lastView, sizeof view) != 0;
    if (fresh) backdropValid = false;  // a texture may have been replaced at the same address
    whole = whole || fresh;
    SDL_RenderSetViewport(renderer, nullptr);
    SDL_RenderSetClipRect(renderer, nullptr);
    Warmed();
    if (onCanvas) {
        SDL_Surface* ws = SDL_GetWindowSurface(window);
        if (ws)
            canvas.Target(static_cast<std::uint32_t*>(ws->pixels), ws->w, ws->h, ws->pitch);
        else
            canvas.Target(nullptr, 0, 0, 0);
        canvas.Origin(0, 0);
        canvas.Clip({});
        paintTo = &canvas;
    }
    if (whole && (area.x != 0 || area.y != 0 || area.w != ow || area.h != oh)) {
        // The letterbox bars.
        if (onCanvas) {
            canvas.Fill(0, 0, static_cast<float>(ow), static_cast<float>(oh), {0, 0, 0, 1});
        } else {
            SDL_SetRenderDrawColor(renderer, 0, 0, 0, 255);
            SDL_RenderClear(renderer);
        }
    }
    const SDL_Rect vp{area.x, area.y, area.w, area.h};
    SDL_RenderSetViewport(renderer, &vp);
    canvas.Origin(area.x, area.y);

    sprites.clear();
    scene.Root().Walk(
        [this](Node& n) {
            const auto* r = n.GetComponent<SpriteRenderer>();
            if (r && r->enabled && r->sprite)
                sprites.push_back({r, &n, sprites.size(), false, 0, 0, {}, n.WorldTransform()});
        },
        true);
    // std::sort on (order, tree index) rather than stable_sort, which takes a buffer from the
    // heap on every call.
    std::sort(sprites.begin(), sprites.end(), [](const SpriteDraw& a, const SpriteDraw& b) {
        if (a.renderer->sortingOrder != b.renderer->sortingOrder)
            return a.renderer->sortingOrder < b.renderer->sortingOrder;
        return a.treeIndex < b.treeIndex;
    });
    HideCovered();
    ui.clear();
    scene.Root().Walk(
        [this](Node& n) {
            const auto* img = n.GetComponent<Image>();
            const auto* txt = n.GetComponent<Text>();
            if (img && !img->enabled) img = nullptr;
            if (txt && (!txt->enabled || txt->text.empty())) txt = nullptr;
            if (!img && !txt) return;
            const float alpha = CanvasAlpha(n);
            if (alpha > 0) ui.push_back({&n, img, txt, alpha, {}, n.WorldTransform()});
        },
        true);
    Stamp();
    const std::size_t layers = keepsPicture ? BackdropLayers() : 0;
    for (std::size_t i = 0; i < layers; ++i) stamps[i].plain = true;  // copied, never drawn cut
    const PixelBox all{0, 0, area.w, area.h};
    if (whole)
        boxes.assign(1, all);
    else
        Damage(lastStamps, stamps, all, boxes, onCanvas);  // pixman samples each pixel alike, cut or whole
    lastArea = area;
    lastView = view;
    pictureValid = true;

    // The whole picture is drawn straight, so it stays the reference the copies must match.
    bool copy = false;
    if (!whole && !boxes.empty() && layers > 0) {
        copy = UseBackdrop(layers, vp, ow, oh);
        if (!copy) boxes.assign(1, all);  // the layers were let be cut, so draw them whole
    }
    std::swap(stamps, lastStamps);
    if (whole)
        showWhole = true;
    else
        for (const PixelBox& b : boxes) showRects.push_back({b.x0 + area.x, b.y0 + area.y, b.x1 - b.x0, b.y1 - b.y0});
    for (const PixelBox& b : boxes) {
        if (!copy) {
            Paint(b, 0, sprites.size(), true, true);
            continue;
        }
        if (onCanvas) {
            canvas.Clip(b);
            canvas.CopyFrom(backdropCanvas, b);
        } else {
            const SDL_Rect to{b.x0, b.y0, b.x1 - b.x0, b.y1 - b.y0};
            const SDL_Rect from{b.x0 + area.x, b.y0 + area.y, to.w, to.h};
            SDL_RenderSetClipRect(renderer, &to);
            SDL_RenderCopy(renderer, backdrop, &from, &to);
        }
        Paint(b, layers, sprites.size(), true, false);
    }
}

// How many leading sprites are edge-to-edge layers (a box that reaches both sides).
std::size_t SdlBackend::Impl::BackdropLayers() const {
    std::size_t n = 0;
    while (n < sprites.size() && stamps[n].box.x0 <= 0 && stamps[n].box.x1 >= area.w) ++n;
    return n;
}

// Makes the backdrop hold the first layers sprites as this frame draws them; false when it
// cannot be made (then boxes are drawn straight).
bool SdlBackend::Impl::UseBackdrop(std::size_t layers, const SDL_Rect& vp, int ow, int oh) {
    if (backdropValid && backdropCount == layers &&
        std::equal(stamps.begin(), stamps.begin() + static_cast<long>(layers), backdropStamps.begin(),
                   backdropStamps.end()))
        return true;
    if (onCanvas) {
        if (backdropW != ow || backdropH != oh) {
            backdropPixels.assign(static_cast<std::size_t>(ow) * oh, 0);
            backdropW = ow;
            backdropH = oh;
        }
        backdropCanvas.Target(backdropPixels.data(), ow, oh, ow * 4);
        backdropCanvas.Origin(vp.x, vp.y);
        paintTo = &backdropCanvas;
        Paint({0, 0, area.w, area.h}, 0, layers, false, true);
        paintTo = &canvas;
        backdropCount = layers;
        backdropStamps.assign(stamps.begin(), stamps.begin() + static_cast<long>(layers));
        backdropValid = true;
        return true;
    }
    if (!backdrop || backdropW != ow || backdropH != oh) {
        if (backdrop) SDL_DestroyTexture(backdrop);
        // The window's own format, so drawing into it blends exactly as drawing into the window.
        backdrop =
            SDL_CreateTexture(renderer, SDL_GetWindowPixelFormat(window), SDL_TEXTUREACCESS_TARGET, ow, oh);
        backdropW = ow;
        backdropH = oh;
        backdropValid = false;
        if (!backdrop) return false;
        SDL_SetTextureBlendMode(backdrop, SDL_BLENDMODE_NONE);
    }
    if (SDL_SetRenderTarget(renderer, backdrop) != 0) return false;
    SDL_RenderSetViewport(renderer, &vp);
    // Only the layers: the bars and everything in front stay as the window shows them.
    Paint({0, 0, area.w, area.h}, 0, layers, false, true);
    SDL_SetRenderTarget(renderer, nullptr);
    SDL_RenderSetViewport(renderer, &vp);
    backdropCount = layers;
    backdropStamps.assign(stamps.begin(), stamps.begin() + static_cast<long>(layers));
    backdropValid = true;
    return true;
}

void SdlBackend::Impl::Paint(const PixelBox& b, std::size_t firstSprite, std::size_t endSprite, bool withUi,
                             bool fill) {
    const SDL_Rect clip{b.x0, b.y0, b.x1 - b.x0, b.y1 - b.y0};
    if (onCanvas)
        paintTo->Clip(b);
    else
        SDL_RenderSetClipRect(renderer, &clip);
    auto touches = [&](const PixelBox& p) {
        return p.x0 < b.x1 && b.x0 < p.x1 && p.y0 < b.y1 && b.y0 < p.y1;
    };
    if (fill && !Covered(static_cast<float>(b.y0), static_cast<float>(b.y1)))
        FillArea(nullptr, {24 / 255.0f, 26 / 255.0f, 34 / 255.0f, 1});  // behind the battleground
    for (std::size_t i = firstSprite; i < endSprite; ++i) {
        const SpriteDraw& d = sprites[i];
        if (d.hidden || !touches(d.box)) continue;
        fillTop = d.top;
        fillBottom = d.bottom;
        DrawSprite(d.world, *d.renderer->sprite, d.renderer->sprite->size, d.renderer->flipX,
                   d.renderer->flipY, d.renderer->color);
    }
    fillTop = -1e9f;
    fillBottom = 1e9f;
    if (withUi) {
        for (const UiDraw& u : ui) {
            if (!touches(u.box)) continue;
            const Affine& w = u.world;
            if (u.image) {
                Color c = u.image->color;
                c.a *= u.alpha;
                if (u.image->sprite)
                    DrawSprite(w, *u.image->sprite, u.image->size, false, false, c);
                else
                    DrawQuad(w, u.image->size, {}, nullptr, nullptr, {}, false, false, c);
            }
            if (u.text) DrawText(w, *u.text, u.alpha);
        }
    }
}

// The pixels a quad of size about offset may touch, with a pixel to spare for rounding and
// filtering.
PixelBox SdlBackend::Impl::BoxOf(const Affine& world, Vec2 size, Vec2 offset) const {
    const float hx = size.x * 0.5f, hy = size.y * 0.5f;
    const SDL_FPoint p[4] = {ToArea(world.Apply({offset.x - hx, offset.y + hy, 0})),
                             ToArea(world.Apply({offset.x + hx, offset.y + hy, 0})),
                             ToArea(world.Apply({offset.x + hx, offset.y - hy, 0})),
                             ToArea(world.Apply({offset.x - hx, offset.y - hy, 0}))};
    float x0 = p[0].x, x1 = p[0].x, y0 = p[0].y, y1 = p[0].y;
    for (const SDL_FPoint& q : p) {
        x0 = std::min(x0, q.x), x1 = std::max(x1, q.x);
        y0 = std::min(y0, q.y), y1 = std::max(y1, q.y);
    }
    auto px = [](float v) { return static_cast<int>(std::clamp(v, -1e6f, 1e6f)); };
    return {px(std::floor(x0)) - 2, px(std::floor(y0)) - 2, px(std::ceil(x1)) + 2, px(std::ceil(y1)) + 2};
}

// What decides each command's pixels, packed to compare with the frame before.
void SdlBackend::Impl::Stamp() {
    stamps.clear();
    auto bits = [](float a, float b) {
        std::uint32_t x, y;
        std::memcpy(&x, &a, 4);
        std::memcpy(&y, &b, 4);
        return (static_cast<std::uint64_t>(x) << 32) | y;
    };
    auto ptr = [](const void* p) { return static_cast<std::uint64_t>(reinterpret_cast<std::uintptr_t>(p)); };
    auto common = [&](DrawStamp& st, const Affine& w, const void* what, Color c) {
        st.what[0] = ptr(what);
        st.what[1] = bits(w.m[0][0], w.m[0][1]);
        st.what[2] = bits(w.m[1][0], w.m[1][1]);
        st.what[3] = bits(w.t.x, w.t.y);
        st.what[4] = bits(c.r, c.g);
        st.what[5] = bits(c.b, c.a);
    };
    // A picture in the frame is in use whether or not its pixels are painted again this frame:
    // releasing its atlas would only make the whole picture paint again to load it back.
    auto inUse = [&](const Sprite* s) {
        const auto a = static_cast<std::size_t>(s ? s->atlas : 0);
        if (s && s->atlas > 0 && a < atlasSources.size()) atlasSources[a].lastDrawn = frame;
    };
    for (const SpriteDraw& d : sprites) {
        const Sprite& s = *d.renderer->sprite;
        inUse(&s);
        DrawStamp st;
        st.box = d.box;
        common(st, d.world, d.renderer, d.renderer->color);
        const auto a = static_cast<std::size_t>(s.atlas);
        st.what[6] = ptr(&s) ^ (Textured(s) ? ptr(AtlasId(a)) << 1 : 0);
        st.what[7] = bits(d.top, d.bottom);
        st.what[8] = (d.renderer->flipX ? 1u : 0u) | (d.renderer->flipY ? 2u : 0u) | (d.hidden ? 4u : 0u);
        st.plain = !Textured(s) && s.label.empty() && d.top > -1e8f;
        stamps.push_back(st);
    }
    for (UiDraw& u : ui) {
        const Affine& w = u.world;
        DrawStamp st;
        if (u.image) {
            inUse(u.image->sprite);
            Color c = u.image->color;
            c.a *= u.alpha;
            common(st, w, u.image, c);
            st.what[6] = ptr(u.image->sprite);
            st.what[7] = bits(u.image->size.x, u.image->size.y);
            u.box = BoxOf(w, u.image->size, {});
        }
        if (u.text) {
            const Text& t = *u.text;
            const float scale = ScreenScale(w);
            const int px = std::clamp(static_cast<int>(std::ceil(t.fontSize * scale / 4.0f)) * 4, 8, 256);
            const CachedText* tex = TextTexture(t.text, px);
            Color c = t.color;
            c.a *= u.alpha;
            if (!u.image) common(st, w, u.text, c);
            st.what[8] = std::hash<std::string_view>{}(t.text) ^ (static_cast<std::uint64_t>(t.align) << 60);
            st.what[9] = bits(t.fontSize, c.a) ^ ptr(u.text);
            if (tex && tex->h > 0) {
                const float h = t.fontSize;
                const float tw = h * static_cast<float>(tex->w) / static_cast<float>(tex->h);
                const float x = t.align == Text::Align::Left    ? tw * 0.5f
                                : t.align == Text::Align::Right ? -tw * 0.5f
                                                                : 0;
                const PixelBox tb = BoxOf(w, {tw, h}, {x, 0});
                u.box = u.image ? PixelBox{std::min(u.box.x0, tb.x0), std::min(u.box.y0, tb.y0),
                                           std::max(u.box.x1, tb.x1), std::max(u.box.y1, tb.y1)}
                                : tb;
            }
        }
        st.box = u.box;
        st.plain = false;
        stamps.push_back(st);
    }
}

// Most of a frame's pixels are plain opaque rectangles: backdrops, the ground, card faces
// without art. Filling what a later one paints over again is most of the cost of drawing on
// the software renderer, so, from the top of the order down, a sprite wholly inside rows
// that a later edge-to-edge plain rectangle covers is left out, and a plain rectangle keeps
// only the rows still showing (with a row to spare, so rounding never opens a gap).
void SdlBackend::Impl::HideCovered() {
    covered.clear();
    const float w = static_cast<float>(area.w);
    for (std::size_t k = sprites.size(); k-- > 0;) {
        SpriteDraw& d = sprites[k];
        const Sprite& s = *d.renderer->sprite;
        const Affine& world = d.world;
        const float hx = s.size.x * 0.5f, hy = s.size.y * 0.5f;
        SDL_FPoint p[4] = {ToArea(world.Apply({-hx, hy, 0})), ToArea(world.Apply({hx, hy, 0})),
                           ToArea(world.Apply({hx, -hy, 0})), ToArea(world.Apply({-hx, -hy, 0}))};
        float x0 = p[0].x, x1 = p[0].x, y0 = p[0].y, y1 = p[0].y;
        for (const SDL_FPoint& q : p) {
            x0 = std::min(x0, q.x), x1 = std::max(x1, q.x);
            y0 = std::min(y0, q.y), y1 = std::max(y1, q.y);
        }
        d.box = BoxOf(world, s.size, {});
        d.hidden = Covered(y0, y1);
        d.top = -1e9f;
        d.bottom = 1e9f;
        if (d.hidden) continue;
        auto same = [](float a, float b) { return std::fabs(a - b) < 1e-3f; };
        const bool upright =
            same(p[0].y, p[1].y) && same(p[1].x, p[2].x) && same(p[2].y, p[3].y) && same(p[3].x, p[0].x);
        const bool plain = upright && !Textured(s) && ToSdl(Mul(s.fill, d.renderer->color)).a == 255;
        if (!plain) continue;
        // Rows hidden at its top or bottom by what comes later are not filled.
        for (bool moved = true; moved;) {
            moved = false;
            for (const auto& [a, b] : covered) {
                if (a <= y0 + 1 && b > y0 + 1) y0 = b - 1, moved = true;
                if (a < y1 - 1 && b >= y1 - 1) y1 = a + 1, moved = true;
            }
            if (y1 <= y0) break;
        }
        d.top = y0;
        d.bottom = y1;
        if (x0 <= 0 && x1 >= w && y1 - y0 > 2) covered.push_back({y0 + 1, y1 - 1});
    }
}

bool SdlBackend::Impl::Covered(float top, float bottom) const {
    // Merges the intervals that reach top until bottom is passed or a gap is left.
    for (bool moved = true; moved && top < bottom;) {
        moved = false;
        for (const auto& [a, b] : covered)
            if (a <= top && b > top) top = b, moved = true;
    }
    return top >= bottom;
}

void SdlBackend::Impl::FillArea(const SDL_FRect* r, Color c) {
    if (onCanvas) {
        if (r)
            paintTo->Fill(r->x, r->y, r->x + r->w, r->y + r->h, c);
        else
            paintTo->Fill(0, 0, static_cast<float>(area.w), static_cast<float>(area.h), c);
        return;
    }
    const SDL_Color s = ToSdl(c);
    SDL_SetRenderDrawBlendMode(renderer, s.a == 255 ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
    SDL_SetRenderDrawColor(renderer, s.r, s.g, s.b, s.a);
    if (r)
        SDL_RenderFillRectF(renderer, r);
    else
        SDL_RenderFillRect(renderer, nullptr);
}

void SdlBackend::Impl::DrawQuad(const Affine& world, Vec2 size, Vec2 offset, SDL_Texture* tex,
                                CanvasPicture* picture, SDL_FRect uv, bool flipX, bool flipY, Color color) {
    if (color.a <= 0) return;
    const float hx = size.x * 0.5f, hy = size.y * 0.5f;
    float u0 = uv.x, u1 = uv.x + uv.w, v0 = uv.y, v1 = uv.y + uv.h;  // v0 is the top row
    if (flipX) std::swap(u0, u1);
    if (flipY) std::swap(v0, v1);
    const SDL_Color c = ToSdl(color);
    SDL_Vertex v[4] = {
        {ToArea(world.Apply({offset.x - hx, offset.y + hy, 0})), c, {u0, v0}},
        {ToArea(world.Apply({offset.x + hx, offset.y + hy, 0})), c, {u1, v0}},
        {ToArea(world.Apply({offset.x + hx, offset.y - hy, 0})), c, {u1, v1}},
        {ToArea(world.Apply({offset.x - hx, offset.y - hy, 0})), c, {u0, v1}},
    };
    // A mirrored transform (a turn about Y) reverses the winding; keep the screen winding
    // the same and let the texture coordinates carry the mirror, which every renderer,
    // the software one's quad fast path included, draws the same way.
    const float det = (v[1].position.x - v[0].position.x) * (v[3].position.y - v[0].position.y) -
                      (v[1].position.y - v[0].position.y) * (v[3].position.x - v[0].position.x);
    if (det < 0) {
        std::swap(v[0], v[1]);
        std::swap(v[2], v[3]);
    }
    // Plain rectangles (backdrops, card faces without art) are most of the picture; as
    // rectangle fills they cost the software renderer a fraction of two triangles.
    auto same = [](float a, float b) { return std::fabs(a - b) < 1e-3f; };
    if (picture && onCanvas) {
        const float pw = static_cast<float>(picture->Width()), ph = static_cast<float>(picture->Height());
        CanvasVertex q[4];
        for (int i = 0; i < 4; ++i)
            q[i] = {v[i].position.x, v[i].position.y, v[i].tex_coord.x * pw, v[i].tex_coord.y * ph};
        paintTo->Quad(*picture, q, color);
        return;
    }
    if (!tex && !picture && same(v[0].position.y, v[1].position.y) && same(v[1].position.x, v[2].position.x) &&
        same(v[2].position.y, v[3].position.y) && same(v[3].position.x, v[0].position.x)) {
        const float x0 = std::min(v[0].position.x, v[2].position.x),
                    x1 = std::max(v[0].position.x, v[2].position.x);
        float y0 = std::min(v[0].position.y, v[2].position.y),
              y1 = std::max(v[0].position.y, v[2].position.y);
        y0 = std::max(y0, fillTop);
        y1 = std::min(y1, fillBottom);
        if (y1 <= y0) return;
        const SDL_FRect r{x0, y0, x1 - x0, y1 - y0};
        FillArea(&r, color);
        return;
    }
    if (onCanvas) {
        if (!picture) {
            const CanvasVertex q[4] = {{v[0].position.x, v[0].position.y, 0, 0},
                                       {v[1].position.x, v[1].position.y, 0, 0},
                                       {v[2].position.x, v[2].position.y, 0, 0},
                                       {v[3].position.x, v[3].position.y, 0, 0}};
            paintTo->FillQuad(q, color);
        }
        return;
    }
    static constexpr int kIdx[6] = {0, 1, 2, 0, 2, 3};
    SDL_RenderGeometry(renderer, tex, v, 4, kIdx, 6);
}

void SdlBackend::Impl::DrawSprite(const Affine& world, const Sprite& s, Vec2 size, bool flipX, bool flipY,
                                  Color tint) {
    const auto a = static_cast<std::size_t>(s.atlas);
    if (s.atlas > 0 && a < atlasSources.size() && !atlasSources[a].image.empty()) {
        AtlasSource& src = atlasSources[a];
        src.lastDrawn = frame;
        if (!AtlasLoaded(a) && !src.failed) {
            ReadAheadFrame(s.atlas);
            std::string error;
            if (!LoadAtlas(s.atlas, src.image, error)) {
                std::fprintf(stderr, "varnholt: %s\n", error.c_str());
                src.failed = true;
            }
        }
    }
    if (s.atlas >= 0 && AtlasLoaded(a)) {
        const Vec2 as = atlasSizes[a];
        SDL_FRect uv{0, 0, 1, 1};
        if (s.region.w > 0 && s.region.h > 0 && as.x > 0 && as.y > 0)  // regions count y up from the bottom
            uv = {s.region.x / as.x, 1 - (s.region.y + s.region.h) / as.y, s.region.w / as.x,
                  s.region.h / as.y};
        DrawQuad(world, size, {}, a < atlases.size() ? atlases[a] : nullptr,
                 a < pictures.size() ? pictures[a].get() : nullptr, uv, flipX, flipY, tint);
        return;
    }
    const Color fill = Mul(s.fill, tint);
    DrawQuad(world, size, {}, nullptr, nullptr, {}, flipX, flipY, fill);
    if (!s.label.empty()) {
        // Dark text on light fills, light on dark, at the sprite's own alpha.
        const float lum = 0.299f * s.fill.r + 0.587f * s.fill.g + 0.114f * s.fill.b;
        const Color ink = lum > 0.55f ? Color{0.08f, 0.08f, 0.1f, fill.a} : Color{1, 1, 1, fill.a};
        DrawLabel(world, s.label, size, ink);
    }
}

// A placeholder's label says what the picture is, so it reads left to right whichever way
// the sprite faces: a mirror (flip or turn about Y) mirrors the fill, never the text.
static bool Mirrors(const Affine& w) {
    return w.m[0][0] * w.m[1][1] - w.m[0][1] * w.m[1][0] < 0;
}

void SdlBackend::Impl::DrawLabel(const Affine& world, std::string_view text, Vec2 box, Color color) {
    const float scale = ScreenScale(world);
    // Local units; a label never grows past 0.8 world units, even on a backdrop.
    const float worldPerLocal = scale / std::max(pxPerUnit, 1e-6f);
    const float lineH = std::min({box.y * 0.45f, box.x * 0.6f, 0.8f / std::max(worldPerLocal, 1e-6f)});
    const int px = std::clamp(static_cast<int>(std::ceil(lineH * scale / 4.0f)) * 4, 8, 256);
    const CachedText* t = TextTexture(text, px);
    if (!t || t->h <= 0) return;
    float h = lineH;
    float w = h * static_cast<float>(t->w) / static_cast<float>(t->h);
    if (w > box.x * 0.9f) {  // long labels shrink to fit the width
        h *= box.x * 0.9f / w;
        w = box.x * 0.9f;
    }
    DrawQuad(world, {w, h}, {}, t->texture, t->picture.get(), {0, 0, 1, 1}, Mirrors(world), false, color);
}

void SdlBackend::Impl::DrawText(const Affine& world, const Text& t, float alpha) {
    const float scale = ScreenScale(world);
    const int px = std::clamp(static_cast<int>(std::ceil(t.fontSize * scale / 4.0f)) * 4, 8, 256);
    const CachedText* tex = TextTexture(t.text, px);
    if (!tex || tex->h <= 0) return;
    const float h = t.fontSize;
    const float w = h * static_cast<float>(tex->w) / static_cast<float>(tex->h);
    const float x = t.align == Text::Align::Left ? w * 0.5f : t.align == Text::Align::Right ? -w * 0.5f : 0;
    Color c = t.color;
    c.a *= alpha;
    DrawQuad(world, {w, h}, {x, 0}, tex->texture, tex->picture.get(), {0, 0, 1, 1}, Mirrors(world), false, c);
}

TTF_Font* SdlBackend::Impl::Font(int px) {
    if (auto it = fonts.find(px); it != fonts.end()) return it->second;
    TTF_Font* f = TTF_OpenFont(fontPath.c_str(), px);
    if (!f) {
        std::fprintf(stderr, "varnholt: cannot open the font at %d px: %s\n", px, TTF_GetError());
        return nullptr;
    }
    fonts[px] = f;
    return f;
}

const SdlBackend::Impl::CachedText* SdlBackend::Impl::TextTexture(std::string_view text, int px) {
    auto it = texts.find(text);
    if (it != texts.end())
        for (const CachedText& c : it->second)
            if (c.px == px) return &c;
    // Texts are few (labels, numbers, menu lines); a window resized many times could pile up
    // sizes, so the cache starts over past a bound.
    if (textCount > 768) {
        for (auto& [s, list] : texts)
            for (auto& c : list)
                if (c.texture) SDL_DestroyTexture(c.texture);
        texts.clear();
        textCount = 0;
        it = texts.end();
    }
    TTF_Font* font = Font(px);
    if (!font) return nullptr;
    const std::string s(text);
    const std::string shown(text.substr(0, FitText(text, kMaxTextPixels, [font](std::string_view part) {
        int w = 0, h = 0;
        return TTF_SizeUTF8(font, std::string(part).c_str(), &w, &h) == 0 ? w : kMaxTextPixels + 1;
    })));
    SDL_Surface* surf = TTF_RenderUTF8_Blended(font, shown.c_str(), SDL_Color{255, 255, 255, 255});
    if (!surf) return nullptr;
    std::unique_ptr<CanvasPicture> picture;
    SDL_Texture* tex = nullptr;
    if (onCanvas)
        picture = CanvasPicture::FromSurface(surf);
    else
        tex = SDL_CreateTextureFromSurface(renderer, surf);
    const int w = surf->w, h = surf->h;
    SDL_FreeSurface(surf);
    if (!tex && !picture) return nullptr;
    if (tex) SDL_SetTextureBlendMode(tex, SDL_BLENDMODE_BLEND);
    if (it == texts.end()) it = texts.emplace(s, std::vector<CachedText>{}).first;
    it->second.push_back({px, tex, std::move(picture), w, h});
    ++textCount;
    return &it->second.back();
}

}  // namespace Engine
