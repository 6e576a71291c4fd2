/*
 * Composites fills, textured quads and copies into a caller's 32-bit pixel buffer through pixman.
 * CanvasPicture holds premultiplied pixels and hands out cached pixman images of regions of them,
 * which Quad samples through a transform. Target must come first, as a draw without a target image
 * returns at once; Origin must precede Clip, which folds the current origin into the stored clip.
 * Draws add the origin to their coordinates and are cut to that clip. Region images are shared
 * between draws, so a transform set on one is taken off before the draw ends.
 */
#include "engine/sdl/Canvas.h"

#include <SDL.h>
#include <pixman.h>

#include <algorithm>
#include <cmath>

namespace Engine {

namespace {

std::uint8_t Byte(float v) {
    return static_cast<std::uint8_t>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255));
}

// Times 257 widens a byte to pixman's 16 bits (0xff to 0xffff). Half alpha gives a = 128, and a
// full channel then 255 * 128 * 257 / 255 = 32896, equal to the alpha word 128 * 257, so no
// channel exceeds its alpha.
pixman_color_t Premultiplied(Color c) {
    const std::uint8_t a = Byte(c.a);
    auto ch = [a](float v) { return static_cast<std::uint16_t>(Byte(v) * a * 257 / 255); };
    return {ch(c.r), ch(c.g), ch(c.b), static_cast<std::uint16_t>(a * 257)};
}

// pixman's fixed numbers are signed 16.16 and end just short of 32768; the clamp keeps larger
// values from overflowing.
pixman_fixed_t Fixed(double v) {
    return pixman_double_to_fixed(std::clamp(v, -32000.0, 32000.0));
}

}  // namespace

std::unique_ptr<CanvasPicture> CanvasPicture::FromSurface(SDL_Surface* surface) {
    if (!surface || surface->w <= 0 || surface->h <= 0) return nullptr;
    SDL_Surface* argb = SDL_ConvertSurfaceFormat(surface, SDL_PIXELFORMAT_ARGB8888, 0);
    if (!argb) return nullptr;
    std::unique_ptr<std::uint32_t[]> pixels(new std::uint32_t[static_cast<std::size_t>(argb->w) * argb->h]);
    // Written without padding between rows, whatever the surface's pitch, because Region steps by
    // width_ words.
    const int ok = SDL_PremultiplyAlpha(argb->w, argb->h, SDL_PIXELFORMAT_ARGB8888, argb->pixels, argb->pitch,
                                        SDL_PIXELFORMAT_ARGB8888, pixels.get(), argb->w * 4);
    // The size is copied out before the surface holding it is freed.
    const int w = argb->w, h = argb->h;
    SDL_FreeSurface(argb);
    if (ok != 0) return nullptr;
    return Adopt(w, h, std::move(pixels));
}

std::unique_ptr<CanvasPicture> CanvasPicture::Adopt(int width, int height, std::unique_ptr<std::uint32_t[]> pixels) {
    if (width <= 0 || height <= 0 || !pixels) return nullptr;
    std::unique_ptr<CanvasPicture> p(new CanvasPicture);
    p->width_ = width;
    p->height_ = height;
    p->pixels_ = std::move(pixels);
    return p;
}

void CanvasPicture::Premultiply(std::uint32_t* pixels, std::size_t count) {
    for (std::size_t i = 0; i < count; ++i) {
        const std::uint32_t c = pixels[i], a = c >> 24;
        if (a == 255) continue;
        // x * a / 255 cut down to a whole number, as SDL premultiplies (the texts' pictures
        // go through it), one channel pair at a time.
        auto mul = [a](std::uint32_t x) {
            // The channels sit 16 bits apart and a product is at most 255 * 254 = 64770, so
            // neither spills into the other.
            const std::uint32_t t = x * a;
            // Adding 1 and the product's own high byte makes the shift a division by 255, not 256:
            // 255 * 128 = 32640, plus 1 and 127 is 32768, which shifts down to 128, where the bare
            // shift gives 127.
            return ((t + 0x010001 + ((t >> 8) & 0xff00ff)) >> 8) & 0xff00ff;
        };
        pixels[i] = (a << 24) | mul(c & 0xff00ff) | (mul((c >> 8) & 0xff) << 8);
    }
}

// The images point into pixels_ without owning it, so they are released here, before that member
// is destroyed.
CanvasPicture::~CanvasPicture() {
    for (auto& [key, image] : regions_) pixman_image_unref(image);
}

// The image returned is borrowed: it belongs to this picture and lasts as long as it does. Null
// means nothing of the region lies inside the picture, or pixman could not make the image.
pixman_image_t* CanvasPicture::Region(int x, int y, int w, int h) {
    x = std::clamp(x, 0, width_);
    y = std::clamp(y, 0, height_);
    w = std::min(w, width_ - x);
    h = std::min(h, height_ - y);
    if (w <= 0 || h <= 0) return nullptr;
    // Keyed after the clamping, so requests cut to the same rectangle share one image.
    const auto key = std::make_tuple(x, y, w, h);
    if (auto it = regions_.find(key); it != regions_.end()) return it->second;
    pixman_image_t* image = pixman_image_create_bits(
        PIXMAN_a8r8g8b8, w, h, pixels_.get() + static_cast<std::size_t>(y) * width_ + x, width_ * 4);
    if (image) regions_.emplace(key, image);
    return image;
}

Canvas::~Canvas() {
    if (target_) pixman_image_unref(target_);
    if (mask_) pixman_image_unref(mask_);
}

void Canvas::Target(std::uint32_t* pixels, int width, int height, int pitch) {
    // The same buffer again keeps both the image and the current clip; a new one resets the clip
    // to the whole target.
    if (target_ && pixels == pixels_ && width == width_ && height == height_ && pitch == pitch_) return;
    if (target_) pixman_image_unref(target_);
    target_ = nullptr;
    pixels_ = pixels;
    width_ = width;
    height_ = height;
    pitch_ = pitch;
    if (pixels && width > 0 && height > 0)
        target_ = pixman_image_create_bits(PIXMAN_a8r8g8b8, width, height, pixels, pitch);
    clip_ = {0, 0, width_, height_};
}

void Canvas::Clip(const PixelBox& box) {
    const PixelBox whole{0, 0, width_, height_};
    if (box.Empty()) {
        clip_ = whole;
        return;
    }
    // The origin is added now, so a later Origin call does not move the clip. A box wholly outside
    // the target leaves an empty clip, and nothing is drawn.
    const PixelBox b{box.x0 + originX_, box.y0 + originY_, box.x1 + originX_, box.y1 + originY_};
    clip_ = {std::max(b.x0, 0), std::max(b.y0, 0), std::min(b.x1, width_), std::min(b.y1, height_)};
}

PixelBox Canvas::Clipped(PixelBox b) const {
    return {std::max(b.x0, clip_.x0), std::max(b.y0, clip_.y0), std::min(b.x1, clip_.x1),
            std::min(b.y1, clip_.y1)};
}

void Canvas::Fill(float x0, float y0, float x1, float y1, Color color) {
    if (!target_) return;
    const pixman_color_t c = Premultiplied(color);
    if (c.alpha == 0) return;
    // SDL's cut: corner and size each truncated, at least a pixel wide.
    const int x = static_cast<int>(x0) + originX_, y = static_cast<int>(y0) + originY_;
    // The size comes from the difference, not from truncated edges: 1.6 to 4.5 starts at pixel 1
    // and is int(2.9) = 2 wide, where truncating both edges would give 3.
    const int w = std::max(static_cast<int>(x1 - x0), 1), h = std::max(static_cast<int>(y1 - y0), 1);
    const PixelBox b = Clipped({x, y, x + w, y + h});
    if (b.Empty()) return;
    // pixman's rectangle has 16-bit fields, so the box has to be clipped before it is narrowed.
    const pixman_rectangle16_t r{static_cast<std::int16_t>(b.x0), static_cast<std::int16_t>(b.y0),
                                 static_cast<std::uint16_t>(b.x1 - b.x0), static_cast<std::uint16_t>(b.y1 - b.y0)};
    // An opaque colour replaces what is there, which gives the same pixels as blending without
    // reading the target.
    pixman_image_fill_rectangles(c.alpha == 0xffff ? PIXMAN_OP_SRC : PIXMAN_OP_OVER, target_, &c, 1, &r);
}

void Canvas::Quad(CanvasPicture& picture, const CanvasVertex (&v)[4], Color tint) {
    if (!target_) return;
    const std::uint8_t ta = Byte(tint.a), tr = Byte(tint.r), tg = Byte(tint.g), tb = Byte(tint.b);
    if (ta == 0) return;
    // The texels the quad shows, as a region of their own.
    float u0 = v[0].u, u1 = v[0].u, w0 = v[0].v, w1 = v[0].v;
    for (const CanvasVertex& p : v) {
        u0 = std::min(u0, p.u), u1 = std::max(u1, p.u);
        w0 = std::min(w0, p.v), w1 = std::max(w1, p.v);
    }
    // Kept inside the picture, so the region's origin is the one the transform counts from.
    const int rx = std::clamp(static_cast<int>(std::floor(u0 + 1e-3f)), 0, picture.Width());
    const int ry = std::clamp(static_cast<int>(std::floor(w0 + 1e-3f)), 0, picture.Height());
    const int rw = std::min(static_cast<int>(std::ceil(u1 - 1e-3f)), picture.Width()) - rx;
    const int rh = std::min(static_cast<int>(std::ceil(w1 - 1e-3f)), picture.Height()) - ry;
    pixman_image_t* region = picture.Region(rx, ry, rw, rh);
    if (!region) return;

    // Target pixel to region texel: from the edges at vertex 0 on both sides.
    const double px = v[0].x + originX_, py = v[0].y + originY_;
    // Only vertices 0, 1 and 3 shape the transform; vertex 2 is taken to complete the
    // parallelogram.
    const double e1x = v[1].x - v[0].x, e1y = v[1].y - v[0].y, e2x = v[3].x - v[0].x, e2y = v[3].y - v[0].y;
    const double det = e1x * e2y - e2x * e1y;
    // A quad squashed to a line has no inverse and covers no area.
    if (std::fabs(det) < 1e-9) return;
    const double f1x = v[1].u - v[0].u, f1y = v[1].v - v[0].v, f2x = v[3].u - v[0].u, f2y = v[3].v - v[0].v;
    // A = F * inverse(E), with E and F the edge columns.
    const double i00 = e2y / det, i01 = -e2x / det, i10 = -e1y / det, i11 = e1x / det;
    // pixman maps target to source, so a picture drawn larger gets factors below 1: 64 texels
    // across 128 pixels give a00 = 64 / 128 = 0.5.
    const double a00 = f1x * i00 + f2x * i10, a01 = f1x * i01 + f2x * i11;
    const double a10 = f1y * i00 + f2y * i10, a11 = f1y * i01 + f2y * i11;
    // Chosen so vertex 0 lands on its own texel, counted from the region's corner: with a00 = 0.5,
    // px = 10 and v[0].u equal to rx, c0 is -5 and pixel 10 maps to texel 0.
    const double c0 = v[0].u - rx - (a00 * px + a01 * py), c1 = v[0].v - ry - (a10 * px + a11 * py);
    pixman_transform_t t;
    t.matrix[0][0] = Fixed(a00);
    t.matrix[0][1] = Fixed(a01);
    t.matrix[0][2] = Fixed(c0);
    t.matrix[1][0] = Fixed(a10);
    t.matrix[1][1] = Fixed(a11);
    t.matrix[1][2] = Fixed(c1);
    t.matrix[2][0] = 0;
    t.matrix[2][1] = 0;
    t.matrix[2][2] = pixman_fixed_1;
    // Mirrored quads count as upright, since a00 and a11 may be negative; a quarter turn does not,
    // as it swaps the axes.
    const bool upright = std::fabs(a01) < 1e-6 && std::fabs(a10) < 1e-6;
    const bool unscaled = upright && std::fabs(std::fabs(a00) - 1) < 1e-4 && std::fabs(std::fabs(a11) - 1) < 1e-4;

    float x0 = v[0].x, x1 = v[0].x, y0 = v[0].y, y1 = v[0].y;
    for (const CanvasVertex& p : v) {
        x0 = std::min(x0, p.x), x1 = std::max(x1, p.x);
        y0 = std::min(y0, p.y), y1 = std::max(y1, p.y);
    }
    // An upright quad covers the pixels SDL's cut of its rectangle does, and its edge texels
    // reach that edge, as SDL's stretch has them; a turned one covers its box, where texels
    // outside its region are clear.
    PixelBox box;
    if (upright) {
        const int x = static_cast<int>(x0) + originX_, y = static_cast<int>(y0) + originY_;
        box = {x, y, x + std::max(static_cast<int>(x1 - x0), 1), y + std::max(static_cast<int>(y1 - y0), 1)};
    } else {
        box = {static_cast<int>(std::floor(x0)) + originX_, static_cast<int>(std::floor(y0)) + originY_,
               static_cast<int>(std::ceil(x1)) + originX_, static_cast<int>(std::ceil(y1)) + originY_};
    }
    const PixelBox b = Clipped(box);
    if (b.Empty()) return;

    pixman_image_t* source = region;
    pixman_image_t* tinted = nullptr;
    if (tr != 255 || tg != 255 || tb != 255) {
        // Colour first, alpha in the blend: one mask cannot do both, as a coloured mask
        // would also colour how much of what lies behind shows through.
        scratch_.resize(static_cast<std::size_t>(rw) * rh);
        // The image borrows scratch_'s memory, so it is released before this call ends, ahead of
        // any later resize.
        tinted = pixman_image_create_bits(PIXMAN_a8r8g8b8, rw, rh, scratch_.data(), rw * 4);
        const pixman_color_t rgb{static_cast<std::uint16_t>(tr * 257), static_cast<std::uint16_t>(tg * 257),
                                 static_cast<std::uint16_t>(tb * 257), 0xffff};
        pixman_image_t* colour = pixman_image_create_solid_fill(&rgb);
        // Each mask channel then scales its own colour channel, and the mask's full alpha leaves
        // the region's alpha as it was.
        pixman_image_set_component_alpha(colour, 1);
        pixman_image_composite32(PIXMAN_OP_SRC, region, colour, tinted, 0, 0, 0, 0, 0, 0, rw, rh);
        pixman_image_unref(colour);
        source = tinted;
    }
    pixman_image_set_transform(source, &t);
    // Repeat and filter are set on every draw, as a cached region still carries those of its last
    // one.
    pixman_image_set_repeat(source, upright ? PIXMAN_REPEAT_PAD : PIXMAN_REPEAT_NONE);
    pixman_image_set_filter(source, upright && !unscaled ? PIXMAN_FILTER_BILINEAR : PIXMAN_FILTER_NEAREST,
                            nullptr, 0);
    pixman_image_t* mask = nullptr;
    if (ta != 255) {
        if (!mask_) {
            // The image reads maskPixel_ in place, so storing a new alpha there is enough for
            // later draws.
            mask_ = pixman_image_create_bits(PIXMAN_a8r8g8b8, 1, 1, &maskPixel_, 4);
            if (mask_) pixman_image_set_repeat(mask_, PIXMAN_REPEAT_NORMAL);
        }
        maskPixel_ = static_cast<std::uint32_t>(ta) << 24;
        mask = mask_;
    }
    if (upright) {
        // Source coordinates equal target coordinates because the transform already counts from
        // the target's corner.
        pixman_image_composite32(PIXMAN_OP_OVER, source, mask, target_, b.x0, b.y0, 0, 0, b.x0, b.y0,
                                 b.x1 - b.x0, b.y1 - b.y0);
    } else {
        // A turned quad fills little more than half its box: in bands of rows, only the
        // columns the quad reaches in each band are composited. Each pixel's texel comes from
        // the transform alone, so the bands join without a seam.
        double qx[4], qy[4];
        for (int i = 0; i < 4; ++i) qx[i] = v[i].x + originX_, qy[i] = v[i].y + originY_;
        constexpr int kBand = 16;
        for (int y = b.y0; y < b.y1; y += kBand) {
            const int ye = std::min(y + kBand, b.y1);
            // Starts inverted, so a band the quad never reaches still has hi below lo and is
            // skipped.
            double lo = 1e9, hi = -1e9;
            for (int i = 0; i < 4; ++i) {
                const int j = (i + 1) % 4;
                // The widest points of a straight-sided shape within a band are corners inside it
                // or places where a side crosses its top or bottom row.
                if (qy[i] >= y && qy[i] <= ye) lo = std::min(lo, qx[i]), hi = std::max(hi, qx[i]);
                for (const double edge : {static_cast<double>(y), static_cast<double>(ye)}) {
                    // Skips sides wholly above or below the edge, and level ones, which would
                    // divide by zero and whose ends the corner test finds.
                    if ((qy[i] - edge) * (qy[j] - edge) > 0 || qy[i] == qy[j]) continue;
                    // A side from (0, 0) to (40, 20) meets the edge at 16 at x = 40 * 16 / 20 =
                    // 32.
                    const double x = qx[i] + (qx[j] - qx[i]) * (edge - qy[i]) / (qy[j] - qy[i]);
                    lo = std::min(lo, x), hi = std::max(hi, x);
                }
            }
            if (hi < lo) continue;
            // One spare column on each side allows for rounding; outside the region the source is
            // clear, so it paints nothing there.
            const int from = std::max(b.x0, static_cast<int>(std::floor(lo)) - 1);
            const int to = std::min(b.x1, static_cast<int>(std::ceil(hi)) + 1);
            if (to > from)
                pixman_image_composite32(PIXMAN_OP_OVER, source, mask, target_, from, y, 0, 0, from, y, to - from,
                                         ye - y);
        }
    }
    if (tinted)
        pixman_image_unref(tinted);
    else
        pixman_image_set_transform(region, nullptr);
}

void Canvas::FillQuad(const CanvasVertex (&v)[4], Color color) {
    if (!target_) return;
    const pixman_color_t c = Premultiplied(color);
    if (c.alpha == 0) return;
    pixman_image_t* solid = pixman_image_create_solid_fill(&c);
    auto pt = [&](const CanvasVertex& p) {
        return pixman_point_fixed_t{Fixed(p.x + originX_), Fixed(p.y + originY_)};
    };
    // The two triangles share the diagonal from vertex 0 to 2. Their coverage is gathered in one
    // a8 mask before blending, so the diagonal is not blended twice.
    const pixman_triangle_t tris[2] = {{pt(v[0]), pt(v[1]), pt(v[2])}, {pt(v[0]), pt(v[2]), pt(v[3])}};
    pixman_region32_t clip;
    // An empty clip can have x1 below x0; without the max the cast to unsigned would make it a
    // huge width.
    pixman_region32_init_rect(&clip, clip_.x0, clip_.y0, static_cast<unsigned>(std::max(clip_.x1 - clip_.x0, 0)),
                              static_cast<unsigned>(std::max(clip_.y1 - clip_.y0, 0)));
    pixman_image_set_clip_region32(target_, &clip);
    pixman_composite_triangles(PIXMAN_OP_OVER, solid, target_, PIXMAN_a8, 0, 0, 0, 0, 2, tris);
    // The clip belongs to the target image and would otherwise go on cutting later draws.
    pixman_image_set_clip_region32(target_, nullptr);
    pixman_region32_fini(&clip);
    pixman_image_unref(solid);
}

void Canvas::CopyFrom(const Canvas& other, const PixelBox& box) {
    // With equal sizes one set of coordinates fits both buffers. This canvas's origin and clip
    // apply; the other's are not consulted.
    if (!target_ || !other.target_ || other.width_ != width_ || other.height_ != height_) return;
    const PixelBox b = Clipped({box.x0 + originX_, box.y0 + originY_, box.x1 + originX_, box.y1 + originY_});
    if (b.Empty()) return;
    pixman_image_composite32(PIXMAN_OP_SRC, other.target_, nullptr, target_, b.x0, b.y0, 0, 0, b.x0, b.y0,
                             b.x1 - b.x0, b.y1 - b.y0);
}

}  // namespace Engine
