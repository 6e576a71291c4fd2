#pragma once
// The desktop backend: one resizable SDL2 window that letterboxes the reference frame
// (Camera.h) into whatever size and pixel density the window has, draws the scene, plays
// its audio and feeds mouse, touch, keyboard, gamepad, focus and the close request into the
// engine. This header names no SDL type, so the app and benchmarks can hold a backend
// without SDL's headers.
//
// Drawing: the camera's view fills the game area; every active, enabled SpriteRenderer
// with a sprite is drawn in ascending sortingOrder (ties in tree order), then every Image
// and Text in tree order, faded by their canvas groups. A sprite whose atlas is loaded is
// drawn from it (UseAtlas loads one when first drawn); any other is placeholder art: its
// fill colour with its label on top. Colours multiply (fill x renderer colour); flips
// mirror the sprite within its rectangle.
// Labels and texts always read left to right: a mirror moves them, never turns them round.
#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "engine/Backend.h"
#include "engine/Math.h"

namespace Engine {

struct SdlOptions {
    int width = 1280;  // window size in screen points
    int height = 720;
    std::string title = "Varnholt";
    bool hidden = false;         // no window shown (tests, benchmarks)
    bool software = false;       // the software renderer rather than the GPU's
    bool audio = true;           // open the sound device; without one the game is silent
    std::filesystem::path font;  // empty: FindFont()
};

// A captured frame: RGBA bytes, rows top to bottom, in output pixels.
struct PixelImage {
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> rgba;
    Color At(int x, int y) const;  // transparent black outside
};

// The game area inside the output: output pixels, origin top left, y down.
struct PixelRect {
    int x = 0, y = 0, w = 0, h = 0;
    constexpr bool operator==(const PixelRect&) const = default;
};

// The largest rectangle of the reference aspect centred in an output of w x h pixels.
PixelRect Letterbox(int outputWidth, int outputHeight);

// The UI font: $VARNHOLT_FONT when set, else DejaVuSans.ttf (Debian's fonts-dejavu-core) in
// the usual font folders; empty when there is none.
std::filesystem::path FindFont();

class SdlBackend final : public Backend {
public:
    // Opens the window, renderer, font and (when asked) the sound device. On failure
    // returns null with a message for the user in error; a missing sound device is no
    // failure: the game plays silent and warning says why.
    static std::unique_ptr<SdlBackend> Create(const SdlOptions& options, std::string& error);
    // Starts reading these pictures before the window exists (the first frame's atlases, as
    // soon as the scene that names them is built); the backend takes each one when it loads
    // its file, and drops the rest once its first frame is drawn.
    static void ReadAhead(const std::vector<std::filesystem::path>& files);
    // The process's environment as the window wants it; Create calls it too, but a program
    // that runs other threads while the window opens calls it first, since changing the
    // environment is not safe while another thread reads it.
    static void PrepareProcess();
    ~SdlBackend() override;
    SdlBackend(const SdlBackend&) = delete;
    SdlBackend& operator=(const SdlBackend&) = delete;

    double Now() override;
    void Pump(Scene& scene) override;
    void Present(Scene& scene) override;
    void WaitUntil(double deadline) override;
    // The image is read when a sprite of that atlas is first drawn and released when none
    // has been drawn for ten seconds, so only the art in use takes memory; one that cannot
    // be read is reported once and its sprites draw as plain rectangles.
    void UseAtlas(int atlas, const std::filesystem::path& image) override;

    // Draws the scene like Present, without showing it, and reads the pixels back.
    PixelImage Capture(Scene& scene);
    // The picture as the last Present left it, read back without drawing (tests).
    PixelImage Presented();
    static bool SavePng(const PixelImage& image, const std::filesystem::path& path, std::string& error);

    // Pixels of an atlas from an image file (PNG or BMP); sprites with that atlas index are
    // drawn from it. False with a message when the file cannot be read.
    bool LoadAtlas(int atlas, const std::filesystem::path& file, std::string& error);

    PixelRect GameArea() const;
    void OutputSize(int& width, int& height) const;
    // Resizes the window as a user would (tests).
    void SetWindowSize(int width, int height);
    bool HasSound() const;
    const std::string& Warning() const;  // why there is no sound, or empty

private:
    struct Impl;
    explicit SdlBackend(std::unique_ptr<Impl> impl);
    // The screen record (engine/Screen.h): the drawable size and the display's dpi.
    void UpdateScreen();
    std::unique_ptr<Impl> impl_;
};

}  // namespace Engine
