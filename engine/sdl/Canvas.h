#pragma once
// Drawing into 32-bit pixels in memory with pixman, for windows without a GPU. SDL's own
// software renderer draws a turned sprite through its triangle filler and a scaled one
// through a scratch picture per draw, several times the cost of pixman's compositing,
// which most of a frame of moving fighters and cards is. Pictures are kept with their
// colours premultiplied by alpha, the form pixman blends in.
#include <cstdint>
#include <map>
#include <memory>
#include <tuple>
#include <vector>

#include "engine/Math.h"
#include "engine/sdl/Damage.h"

struct SDL_Surface;
union pixman_image;

namespace Engine {

// A picture to draw from: an atlas or a rendered text.
class CanvasPicture {
public:
    // A copy of the surface's pixels, premultiplied; null when it cannot be converted.
    static std::unique_ptr<CanvasPicture> FromSurface(SDL_Surface* surface);
    // Takes width x height ARGB words, rows top down, already premultiplied (Premultiply).
    static std::unique_ptr<CanvasPicture> Adopt(int width, int height, std::unique_ptr<std::uint32_t[]> pixels);
    // Straight ARGB words to premultiplied, in place; safe on any thread.
    static void Premultiply(std::uint32_t* pixels, std::size_t count);
    ~CanvasPicture();
    CanvasPicture(const CanvasPicture&) = delete;
    CanvasPicture& operator=(const CanvasPicture&) = delete;
    int Width() const { return width_; }
    int Height() const { return height_; }
    // The pixels of one region, which a draw samples alone: a turned or filtered sprite
    // never picks up its neighbours in the atlas.
    pixman_image* Region(int x, int y, int w, int h);

private:
    CanvasPicture() = default;
    int width_ = 0, height_ = 0;
    std::unique_ptr<std::uint32_t[]> pixels_;
    std::map<std::tuple<int, int, int, int>, pixman_image*> regions_;
};

// One vertex of a quad: where it lands in the target's pixels and the picture's pixel it
// shows there.
struct CanvasVertex {
    float x, y;
    float u, v;
};

class Canvas {
public:
    Canvas() = default;
    ~Canvas();
    Canvas(const Canvas&) = delete;
    Canvas& operator=(const Canvas&) = delete;

    // Draws into pixels (x8r8g8b8, rows of pitch bytes) until the next Target; what lies
    // before origin is outside the drawing, as a viewport.
    void Target(std::uint32_t* pixels, int width, int height, int pitch);
    void Origin(int x, int y) {
        originX_ = x;
        originY_ = y;
    }
    // Draws only inside box, in coordinates from the origin; an empty box is the whole target.
    void Clip(const PixelBox& box);

    // Fills the rows and columns a rectangle from (x0, y0) to (x1, y1) covers, cut the way
    // SDL cuts a float rectangle (its corner and size truncated) so both renderers fill the
    // same pixels.
    void Fill(float x0, float y0, float x1, float y1, Color color);
    // A quad of four vertices in order round it, a parallelogram; tinted, then blended over.
    // An upright quad is filtered; a turned one takes each pixel's nearest texel, as SDL's
    // triangle filler does.
    void Quad(CanvasPicture& picture, const CanvasVertex (&v)[4], Color tint);
    // Any quad of one colour (a turned placeholder), with smoothed edges.
    void FillQuad(const CanvasVertex (&v)[4], Color color);
    // Copies the box of another target of the same size, pixel for pixel.
    void CopyFrom(const Canvas& other, const PixelBox& box);

private:
    pixman_image* target_ = nullptr;
    std::uint32_t* pixels_ = nullptr;
    int width_ = 0, height_ = 0, pitch_ = 0;
    int originX_ = 0, originY_ = 0;
    PixelBox clip_;  // in target pixels
    std::vector<std::uint32_t> scratch_;  // a tinted region
    // A one-pixel repeating mask whose pixel is the draw's alpha: no picture made per draw.
    std::uint32_t maskPixel_ = 0;
    pixman_image* mask_ = nullptr;
    PixelBox Clipped(PixelBox b) const;
};

}  // namespace Engine
