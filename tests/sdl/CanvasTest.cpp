// The pixman canvas the window draws on without a GPU: tints and fades blend as straight
// colour over what lies behind, a draw shows only its own region of an atlas, and an upright
// quad covers the pixels a fill of the same rectangle does.
#include <SDL.h>
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "engine/sdl/Canvas.h"

namespace Engine {
namespace {

constexpr std::uint32_t kBlue = 0xff0000ff;
constexpr std::uint32_t kRed = 0xffff0000;
constexpr std::uint32_t kGreen = 0xff00ff00;
constexpr std::uint32_t kWhite = 0xffffffff;

// A picture of w x h straight-alpha ARGB pixels, left to right, top to bottom.
std::unique_ptr<CanvasPicture> Picture(int w, int h, const std::vector<std::uint32_t>& argb) {
    std::vector<std::uint32_t> pixels = argb;
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormatFrom(pixels.data(), w, h, 32, w * 4, SDL_PIXELFORMAT_ARGB8888);
    auto p = CanvasPicture::FromSurface(s);
    SDL_FreeSurface(s);
    return p;
}

struct Target {
    int w, h;
    std::vector<std::uint32_t> pixels;
    Canvas canvas;
    Target(int width, int height, std::uint32_t fill) : w(width), h(height), pixels(width * height, fill) {
        canvas.Target(pixels.data(), w, h, w * 4);
    }
    std::uint32_t At(int x, int y) const { return pixels[static_cast<std::size_t>(y) * w + x]; }
};

// Upright quad from (x0, y0) to (x1, y1) showing the texels from (u0, v0) to (u1, v1).
void Upright(CanvasVertex (&q)[4], float x0, float y0, float x1, float y1, float u0, float v0, float u1, float v1) {
    q[0] = {x0, y0, u0, v0};
    q[1] = {x1, y0, u1, v0};
    q[2] = {x1, y1, u1, v1};
    q[3] = {x0, y1, u0, v1};
}

testing::AssertionResult Near(std::uint32_t got, std::uint32_t want) {
    for (int shift = 0; shift < 24; shift += 8) {
        const int a = static_cast<int>((got >> shift) & 0xff), b = static_cast<int>((want >> shift) & 0xff);
        if (std::abs(a - b) > 2) {
            char text[64];
            std::snprintf(text, sizeof text, "got %06x, want %06x", got & 0xffffff, want & 0xffffff);
            return testing::AssertionFailure() << text;
        }
    }
    return testing::AssertionSuccess();
}

// Straight colour over what lies behind: out = colour x tint x alpha + behind x (1 - alpha).
TEST(CanvasTest, TintsAndFadesBlendOverWhatLiesBehind) {
    const struct {
        const char* what;
        std::uint32_t picture;
        Color tint;
        std::uint32_t behind, want;
    } cases[] = {
        {"opaque, untinted", kWhite, {1, 1, 1, 1}, kBlue, 0xffffffff},
        {"half faded", kWhite, {1, 1, 1, 0.5f}, kBlue, 0xff8080ff},
        {"a quarter, then what shows behind", kRed, {1, 1, 1, 0.25f}, kBlue, 0xff4000bf},
        // A coloured tint colours the picture only: half of the blue still shows through.
        {"red tint, half faded", kWhite, {1, 0, 0, 0.5f}, kBlue, 0xff800080},
        {"grey tint, opaque", kWhite, {0.5f, 0.5f, 0.5f, 1}, kBlue, 0xff808080},
        {"half-clear picture, half faded", 0x80ffffff, {1, 1, 1, 0.5f}, kBlue, 0xff4040ff},
    };
    for (const auto& c : cases) {
        Target t(8, 8, c.behind);
        auto pic = Picture(2, 2, {c.picture, c.picture, c.picture, c.picture});
        ASSERT_TRUE(pic);
        CanvasVertex q[4];
        Upright(q, 0, 0, 4, 4, 0, 0, 2, 2);
        t.canvas.Quad(*pic, q, c.tint);
        EXPECT_TRUE(Near(t.At(1, 1), c.want)) << c.what;
        EXPECT_EQ(t.At(6, 6), c.behind) << c.what << ": outside the quad";
    }
}

TEST(CanvasTest, EachDrawKeepsItsOwnFade) {
    Target t(8, 2, kBlue);
    auto pic = Picture(1, 1, {kWhite});
    CanvasVertex q[4];
    Upright(q, 0, 0, 4, 2, 0, 0, 1, 1);
    t.canvas.Quad(*pic, q, {1, 1, 1, 0.25f});
    Upright(q, 4, 0, 8, 2, 0, 0, 1, 1);
    t.canvas.Quad(*pic, q, {1, 1, 1, 0.75f});
    EXPECT_TRUE(Near(t.At(1, 1), 0xff4040ff));
    EXPECT_TRUE(Near(t.At(6, 1), 0xffbfbfff));
}

// Every channel value at every alpha comes out as channel x alpha / 255 cut down to a whole
// number, as SDL's own premultiplying does, and the alpha stays.
TEST(CanvasTest, PremultiplyingRoundsEachChannel) {
    std::vector<std::uint32_t> px;
    for (std::uint32_t a = 0; a < 256; ++a)
        for (std::uint32_t x = 0; x < 256; ++x) px.push_back(a << 24 | x << 16 | (255 - x) << 8 | (x ^ 0x5a));
    std::vector<std::uint32_t> out = px;
    CanvasPicture::Premultiply(out.data(), out.size());
    auto scaled = [](std::uint32_t v, std::uint32_t a) { return static_cast<std::uint32_t>(std::floor(v * a / 255.0)); };
    for (std::size_t i = 0; i < px.size(); ++i) {
        const std::uint32_t a = px[i] >> 24;
        const std::uint32_t want = a << 24 | scaled((px[i] >> 16) & 0xff, a) << 16 | scaled((px[i] >> 8) & 0xff, a) << 8 |
                                   scaled(px[i] & 0xff, a);
        ASSERT_EQ(out[i], want) << std::hex << px[i];
    }
}

// An atlas of two regions, red on the left and green on the right: however the left one is
// stretched or turned, no green reaches the target.
TEST(CanvasTest, ADrawShowsOnlyItsRegion) {
    auto atlas = Picture(4, 2, {kRed, kRed, kGreen, kGreen, kRed, kRed, kGreen, kGreen});
    ASSERT_TRUE(atlas);
    const struct {
        const char* what;
        float turn;  // radians
    } cases[] = {{"stretched upright", 0}, {"turned", 0.5f}, {"turned a quarter", 1.5707963f}};
    for (const auto& c : cases) {
        Target t(64, 64, kBlue);
        const float cx = 32, cy = 32, hx = 20, hy = 12, cs = std::cos(c.turn), sn = std::sin(c.turn);
        auto at = [&](float x, float y) { return std::pair{cx + x * cs - y * sn, cy + x * sn + y * cs}; };
        const auto [ax, ay] = at(-hx, -hy);
        const auto [bx, by] = at(hx, -hy);
        const auto [dx, dy] = at(hx, hy);
        const auto [ex, ey] = at(-hx, hy);
        const CanvasVertex q[4] = {{ax, ay, 0, 0}, {bx, by, 2, 0}, {dx, dy, 2, 2}, {ex, ey, 0, 2}};
        t.canvas.Quad(*atlas, q, {1, 1, 1, 1});
        for (int y = 0; y < t.h; ++y)
            for (int x = 0; x < t.w; ++x) {
                const std::uint32_t p = t.At(x, y);
                EXPECT_LT((p >> 8) & 0xff, 8u) << c.what << ": green at " << x << "," << y;
                // The pixel's centre in the quad's own frame: well inside is red, well
                // outside is untouched.
                const float px = x + 0.5f - cx, py = y + 0.5f - cy;
                const float lx = px * cs + py * sn, ly = -px * sn + py * cs;
                if (std::fabs(lx) < hx - 1 && std::fabs(ly) < hy - 1) {
                    EXPECT_EQ(p & 0xffffff, 0xff0000u) << c.what << ": inside at " << x << "," << y;
                } else if (std::fabs(lx) > hx + 1 || std::fabs(ly) > hy + 1) {
                    EXPECT_EQ(p, kBlue) << c.what << ": outside at " << x << "," << y;
                }
            }
    }
}

// SDL cuts a float rectangle by truncating its corner and size: a picture on a fill of the
// same rectangle covers it to the pixel, leaving no seam of the fill showing.
TEST(CanvasTest, UprightQuadCoversTheFillOfItsRectangle) {
    Target t(16, 16, kBlue);
    t.canvas.Fill(2.6f, 3.2f, 7.9f, 9.7f, {0, 1, 0, 1});
    auto pic = Picture(1, 1, {kRed});
    CanvasVertex q[4];
    Upright(q, 2.6f, 3.2f, 7.9f, 9.7f, 0, 0, 1, 1);
    t.canvas.Quad(*pic, q, {1, 1, 1, 1});
    for (int y = 0; y < t.h; ++y)
        for (int x = 0; x < t.w; ++x) {
            const bool inside = x >= 2 && x < 7 && y >= 3 && y < 9;  // corner (2, 3), size 5 x 6
            EXPECT_EQ(t.At(x, y), inside ? kRed : kBlue) << x << "," << y;
        }
}

TEST(CanvasTest, ClipAndOriginBoundEveryDraw) {
    Target t(20, 20, kBlue);
    t.canvas.Origin(5, 5);
    t.canvas.Clip({0, 0, 4, 4});  // target pixels 5..8
    auto pic = Picture(1, 1, {kRed});
    CanvasVertex q[4];
    Upright(q, -5, -5, 15, 15, 0, 0, 1, 1);
    t.canvas.Quad(*pic, q, {1, 1, 1, 1});
    t.canvas.Fill(-5, -5, 15, 15, {0, 1, 0, 0.5f});
    const CanvasVertex turned[4] = {{2, -6, 0, 0}, {10, 2, 0, 0}, {2, 10, 0, 0}, {-6, 2, 0, 0}};
    t.canvas.FillQuad(turned, {1, 1, 1, 1});
    for (int y = 0; y < t.h; ++y)
        for (int x = 0; x < t.w; ++x) {
            const bool inside = x >= 5 && x < 9 && y >= 5 && y < 9;
            if (!inside) {
                EXPECT_EQ(t.At(x, y), kBlue) << x << "," << y;
            }
        }
    EXPECT_EQ(t.At(7, 7) & 0xffffff, 0xffffffu);  // the turned fill is last and opaque there
}

}  // namespace
}  // namespace Engine
