#include "engine/sdl/SdlBackend.h"

#include <SDL.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <future>
#include <memory>
#include <string>
#include <string_view>
#include <sys/mman.h>
#include <system_error>
#include <thread>
#include <unistd.h>

#include "engine/Application.h"
#include "engine/Audio.h"
#include "engine/Camera.h"
#include "engine/Input.h"
#include "engine/MessageBox.h"
#include "engine/Scene.h"
#include "engine/Screen.h"
#include "engine/sdl/PngFile.h"
#include "engine/sdl/RendererChoice.h"
#include "engine/sdl/SdlAtlases.h"
#include "engine/sdl/SdlAudio.h"
#include "engine/sdl/SdlInput.h"
#include "engine/sdl/SdlPainter.h"
#include "engine/sdl/SdlText.h"

// The window and its present live here; the parts of a frame each have a file of their own:
// input devices (SdlInput), pictures (SdlAtlases), text (SdlText) and drawing (SdlPainter).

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

struct SdlBackend::Impl {
    SDL_Window* window = nullptr;
    SDL_Renderer* renderer = nullptr;
    // The parts, made once the window and its renderer exist (the font's is read before).
    std::unique_ptr<SdlText> text = std::make_unique<SdlText>();
    std::unique_ptr<SdlInput> input = std::make_unique<SdlInput>();
    std::unique_ptr<SdlAtlases> atlases;
    std::unique_ptr<SdlPainter> painter;
    std::unique_ptr<SdlAudio> audio;
    std::string warning;
    Uint64 clockStart = 0;
    double clockScale = 1;
    int vsync = -1;  // as last applied
    // Drawn with pixman into the window's pixels, which then go to the screen as they are.
    bool onCanvas = false;
    bool videoInited = false;
    // Opening the sound device can take a tenth of a second (longest on a machine without
    // one, while every driver is tried), so it waits until the first frame is on screen.
    bool audioPending = false;
    void OpenAudio();
    // Mapping the window's pixels in, until anything could replace them: the first frame's
    // drawing, or events (a resize frees them).
    std::thread warming;
    static void MapIn(void* memory, std::size_t bytes);
    void Warmed() {
        if (warming.joinable()) warming.join();
    }
    ~Impl();
};

SdlBackend::Impl::~Impl() {
    Warmed();
    painter.reset();
    atlases.reset();  // the reads under way finish; none starts
    audio.reset();
    text.reset();
    input.reset();
    if (renderer) SDL_DestroyRenderer(renderer);
    if (window) SDL_DestroyWindow(window);
    if (videoInited) SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

void SdlBackend::ReadAhead(const std::vector<std::filesystem::path>& files) {
    // The renderer's choice, made again here as Create will make it, says which form.
    SdlAtlases::ReadEarly(files, ChooseRenderer(ReadRendererFacts()).kind == RendererKind::Software);
}

void SdlBackend::PrepareProcess() {
    // The game reads keys, never typed text: the input method's table of compose sequences
    // (thousands of lines, parsed when the display opens) would only slow the start.
    setenv("XCOMPOSEFILE", "/dev/null", 0);
}

std::unique_ptr<SdlBackend> SdlBackend::Create(const SdlOptions& options, std::string& error) {
    auto impl = std::make_unique<Impl>();
    // The font first: a missing file is the user's to fix, before any window flashes up.
    const std::filesystem::path fontPath = options.font.empty() ? FindFont() : options.font;
    std::error_code ec;
    if (fontPath.empty()) {
        error = "no font found: install Debian's fonts-dejavu-core or set VARNHOLT_FONT to a .ttf file";
        return nullptr;
    }
    if (!std::filesystem::is_regular_file(fontPath, ec)) {
        error = "font file not found: " + fontPath.string() +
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
    // The font is read beside the display's opening, which is mostly waiting for the server;
    // both are done before any window shows, so a broken font still stops the start first.
    std::future<std::string> font = std::async(std::launch::async, [&text = *impl->text, &fontPath] {
        std::string why;
        return text.Open(fontPath, why) ? std::string() : why;
    });
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        error = std::string("cannot open a window (no display?): ") + SDL_GetError() +
                "; run with --headless to play without one";
        return nullptr;
    }
    impl->videoInited = true;
    if (std::string why = font.get(); !why.empty()) {
        error = std::move(why);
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
    const bool keepsPicture =
        SDL_GetRendererInfo(impl->renderer, &info) == 0 && std::string_view(info.name) == "software";
    bool onCanvas = false;
    if (keepsPicture) {
        // The software renderer draws into the window's own pixels; in the two 32-bit forms
        // with the channels in that order pixman can draw there too.
        const SDL_Surface* ws = SDL_GetWindowSurface(impl->window);
        onCanvas = ws && (ws->format->format == SDL_PIXELFORMAT_ARGB8888 ||
                                ws->format->format == SDL_PIXELFORMAT_RGB888);
        // The window's pixels are fresh memory that the first frame would fault in page by
        // page, milliseconds on the critical path; a second thread maps them in meanwhile.
        if (ws && ws->pixels)
            impl->warming = std::thread(&Impl::MapIn, ws->pixels, static_cast<std::size_t>(ws->h) * ws->pitch);
    }

    impl->onCanvas = onCanvas;
    impl->atlases = std::make_unique<SdlAtlases>(impl->renderer, keepsPicture, onCanvas);
    impl->text->Target(impl->renderer, onCanvas);
    impl->painter = std::make_unique<SdlPainter>(impl->window, impl->renderer, keepsPicture, onCanvas,
                                                 *impl->atlases, *impl->text);
    impl->input->Target(impl->window, impl->renderer);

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
                if (e.window.event == SDL_WINDOWEVENT_EXPOSED) m.painter->Expose();
                break;
            default:
                m.input->Handle(e);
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
    const bool first = m.atlases->Frame() == 0;
    if (first) {
        m.painter->ReadAheadScene(scene, false);
        SdlAtlases::ForgetEarly();  // read for a first frame that did not draw them
    }
    m.Warmed();
    m.painter->Draw(scene);
    m.atlases->EndFrame();
    if (!m.onCanvas || m.painter->ShowWhole())
        SDL_RenderPresent(m.renderer);
    else if (!m.painter->ShowRects().empty())
        SDL_UpdateWindowSurfaceRects(m.window, m.painter->ShowRects().data(),
                                     static_cast<int>(m.painter->ShowRects().size()));
    m.painter->Shown();
    // What the first frame's sheet hid is read now, on the workers, while the intro plays.
    if (first) m.painter->ReadAheadScene(scene, true);
    m.input->OpenGamepads();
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
    impl_->Warmed();
    impl_->painter->Draw(scene, /*whole=*/true);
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
    return impl_->atlases->Load(atlas, file, error);
}

void SdlBackend::UseAtlas(int atlas, const std::filesystem::path& image) {
    impl_->atlases->Use(atlas, image);
}

}  // namespace Engine
