#include "engine/sdl/SdlPainter.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "engine/AtlasIndex.h"
#include "engine/Scene.h"
#include "engine/Sprite.h"
#include "engine/Widgets.h"
#include "engine/sdl/SdlAtlases.h"
#include "engine/sdl/SdlText.h"

namespace Engine {

namespace {

SDL_Color ToSdl(Color c) {
    auto b = [](float v) { return static_cast<Uint8>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255)); };
    return {b(c.r), b(c.g), b(c.b), b(c.a)};
}

Color Mul(Color a, Color b) {
    return {a.r * b.r, a.g * b.g, a.b * b.b, a.a * b.a};
}

// A placeholder's label says what the picture is, so it reads left to right whichever way
// the sprite faces: a mirror (flip or turn about Y) mirrors the fill, never the text.
bool Mirrors(const Affine& w) {
    return w.m[0][0] * w.m[1][1] - w.m[0][1] * w.m[1][0] < 0;
}

}  // namespace

SdlPainter::SdlPainter(SDL_Window* w, SDL_Renderer* r, bool keeps, bool canvasOn, SdlAtlases& a, SdlText& t)
    : window(w), renderer(r), keepsPicture(keeps), onCanvas(canvasOn), atlases(a), fonts(t) {}

SdlPainter::~SdlPainter() {
    if (backdrop) SDL_DestroyTexture(backdrop);
}

void SdlPainter::Shown() {
    showWhole = false;
    showRects.clear();
}

// Before the first frame is drawn: what it may draw starts reading at once, while the drawing
// spends its first milliseconds on the window's own picture.
void SdlPainter::ReadAheadScene(Scene& scene, bool behindCovers) {
    for (const int atlas : AtlasesInView(scene.Root(), behindCovers)) atlases.ReadAhead(atlas);
}

void SdlPainter::ReadAheadFrame(int needed) {
    auto painted = [&](const PixelBox& p) {
        for (const PixelBox& b : boxes)
            if (p.x0 < b.x1 && b.x0 < p.x1 && p.y0 < b.y1 && b.y0 < p.y1) return true;
        return false;
    };
    for (const SpriteDraw& d : sprites)
        if (!d.hidden && d.renderer->sprite->atlas != needed && painted(d.box))
            atlases.ReadAhead(d.renderer->sprite->atlas);
    for (const UiDraw& u : ui)
        if (u.image && u.image->sprite && u.image->sprite->atlas != needed && painted(u.box))
            atlases.ReadAhead(u.image->sprite->atlas);
}

SDL_FPoint SdlPainter::ToArea(Vec3 w) const {
    const Vec2 s = view.WorldToScreen({w.x, w.y});
    const float k = static_cast<float>(area.w) / kReferenceWidth;
    return {s.x * k, (kReferenceHeight - s.y) * k};
}

float SdlPainter::ScreenScale(const Affine& world) const {
    const Vec3 up = world.ApplyLinear({0, 1, 0});
    return std::sqrt(up.x * up.x + up.y * up.y) * pxPerUnit;
}

void SdlPainter::Draw(Scene& scene, bool whole) {
    int ow = 0, oh = 0;
    SDL_GetRendererOutputSize(renderer, &ow, &oh);
    area = Letterbox(ow, oh);
    view = FindView(scene.Root());
    pxPerUnit = static_cast<float>(area.h) / (2 * view.halfHeight);

    const bool fresh = !keepsPicture || !pictureValid || atlases.Generation() != atlasGeneration ||
                       !(area == lastArea) || std::memcmp(&view, &lastView, sizeof view) != 0;
    if (fresh) backdropValid = false;  // a texture may have been replaced at the same address
    whole = whole || fresh;
    SDL_RenderSetViewport(renderer, nullptr);
    SDL_RenderSetClipRect(renderer, nullptr);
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
    ui.clear();
    uiCover = false;
    scene.Root().Walk(
        [this](Node& n) {
            const auto* img = n.GetComponent<Image>();
            const auto* txt = n.GetComponent<Text>();
            if (img && !img->enabled) img = nullptr;
            if (txt && (!txt->enabled || txt->text.empty())) txt = nullptr;
            if (!img && !txt) return;
            const float alpha = CanvasAlpha(n);
            if (alpha <= 0) return;
            const Affine world = n.WorldTransform();
            // An opaque sheet over the whole view hides every sprite and the UI before it.
            if (img && CoversView(*img, alpha, world, view)) {
                ui.clear();
                uiCover = true;
            }
            ui.push_back({&n, img, txt, alpha, {}, world});
        },
        true);
    HideCovered();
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
    atlasGeneration = atlases.Generation();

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
        for (const PixelBox& b : boxes)
            showRects.push_back({b.x0 + area.x, b.y0 + area.y, b.x1 - b.x0, b.y1 - b.y0});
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
std::size_t SdlPainter::BackdropLayers() const {
    std::size_t n = 0;
    while (n < sprites.size() && stamps[n].box.x0 <= 0 && stamps[n].box.x1 >= area.w) ++n;
    return n;
}

// Makes the backdrop hold the first layers sprites as this frame draws them; false when it
// cannot be made (then boxes are drawn straight).
bool SdlPainter::UseBackdrop(std::size_t layers, const SDL_Rect& vp, int ow, int oh) {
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

void SdlPainter::Paint(const PixelBox& b, std::size_t firstSprite, std::size_t endSprite, bool withUi,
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
PixelBox SdlPainter::BoxOf(const Affine& world, Vec2 size, Vec2 offset) const {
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
void SdlPainter::Stamp() {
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
    auto inUse = [&](const Sprite* s) { atlases.InUse(s); };
    for (const SpriteDraw& d : sprites) {
        const Sprite& s = *d.renderer->sprite;
        inUse(&s);
        DrawStamp st;
        st.box = d.box;
        common(st, d.world, d.renderer, d.renderer->color);
        const auto a = static_cast<std::size_t>(s.atlas);
        st.what[6] = ptr(&s) ^ (atlases.Textured(s) ? ptr(atlases.Id(a)) << 1 : 0);
        st.what[7] = bits(d.top, d.bottom);
        st.what[8] = (d.renderer->flipX ? 1u : 0u) | (d.renderer->flipY ? 2u : 0u) | (d.hidden ? 4u : 0u);
        st.plain = !atlases.Textured(s) && s.label.empty() && d.top > -1e8f;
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
            const SdlText::Rendered* tex = fonts.Get(t.text, px);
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
void SdlPainter::HideCovered() {
    covered.clear();
    if (uiCover) {
        for (SpriteDraw& d : sprites) {
            d.box = BoxOf(d.world, d.renderer->sprite->size, {});
            d.hidden = true;
            d.top = -1e9f;
            d.bottom = 1e9f;
        }
        covered.push_back({-1e9f, 1e9f});
        return;
    }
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
        const bool plain = upright && !atlases.Textured(s) && ToSdl(Mul(s.fill, d.renderer->color)).a == 255;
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

bool SdlPainter::Covered(float top, float bottom) const {
    // Merges the intervals that reach top until bottom is passed or a gap is left.
    for (bool moved = true; moved && top < bottom;) {
        moved = false;
        for (const auto& [a, b] : covered)
            if (a <= top && b > top) top = b, moved = true;
    }
    return top >= bottom;
}

void SdlPainter::FillArea(const SDL_FRect* r, Color c) {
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

void SdlPainter::DrawQuad(const Affine& world, Vec2 size, Vec2 offset, SDL_Texture* tex,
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
    if (!tex && !picture && same(v[0].position.y, v[1].position.y) &&
        same(v[1].position.x, v[2].position.x) && same(v[2].position.y, v[3].position.y) &&
        same(v[3].position.x, v[0].position.x)) {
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

void SdlPainter::DrawSprite(const Affine& world, const Sprite& s, Vec2 size, bool flipX, bool flipY,
                            Color tint) {
    const auto a = static_cast<std::size_t>(s.atlas);
    if (atlases.Wanted(s)) {
        ReadAheadFrame(s.atlas);
        atlases.LoadWanted(s.atlas);
    }
    if (s.atlas >= 0 && atlases.Loaded(a)) {
        const Vec2 as = atlases.Size(a);
        SDL_FRect uv{0, 0, 1, 1};
        if (s.region.w > 0 && s.region.h > 0 && as.x > 0 && as.y > 0)  // regions count y up from the bottom
            uv = {s.region.x / as.x, 1 - (s.region.y + s.region.h) / as.y, s.region.w / as.x,
                  s.region.h / as.y};
        DrawQuad(world, size, {}, atlases.Texture(a), atlases.OnCanvas(a), uv, flipX, flipY, tint);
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

void SdlPainter::DrawLabel(const Affine& world, std::string_view text, Vec2 box, Color color) {
    const float scale = ScreenScale(world);
    // Local units; a label never grows past 0.8 world units, even on a backdrop.
    const float worldPerLocal = scale / std::max(pxPerUnit, 1e-6f);
    const float lineH = std::min({box.y * 0.45f, box.x * 0.6f, 0.8f / std::max(worldPerLocal, 1e-6f)});
    const int px = std::clamp(static_cast<int>(std::ceil(lineH * scale / 4.0f)) * 4, 8, 256);
    const SdlText::Rendered* t = fonts.Get(text, px);
    if (!t || t->h <= 0) return;
    float h = lineH;
    float w = h * static_cast<float>(t->w) / static_cast<float>(t->h);
    if (w > box.x * 0.9f) {  // long labels shrink to fit the width
        h *= box.x * 0.9f / w;
        w = box.x * 0.9f;
    }
    DrawQuad(world, {w, h}, {}, t->texture, t->picture.get(), {0, 0, 1, 1}, Mirrors(world), false, color);
}

void SdlPainter::DrawText(const Affine& world, const Text& t, float alpha) {
    const float scale = ScreenScale(world);
    const int px = std::clamp(static_cast<int>(std::ceil(t.fontSize * scale / 4.0f)) * 4, 8, 256);
    const SdlText::Rendered* tex = fonts.Get(t.text, px);
    if (!tex || tex->h <= 0) return;
    const float h = t.fontSize;
    const float w = h * static_cast<float>(tex->w) / static_cast<float>(tex->h);
    const float x = t.align == Text::Align::Left ? w * 0.5f : t.align == Text::Align::Right ? -w * 0.5f : 0;
    Color c = t.color;
    c.a *= alpha;
    DrawQuad(world, {w, h}, {x, 0}, tex->texture, tex->picture.get(), {0, 0, 1, 1}, Mirrors(world), false, c);
}

}  // namespace Engine
