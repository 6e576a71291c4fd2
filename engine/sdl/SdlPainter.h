#pragma once
// Draws a frame of the scene into the window: sprites in sorting order, then the UI, with
// SDL's renderer on a GPU or pixman on the canvas without one. The software renderer keeps
// its picture between frames, so there only the boxes where the draw commands differ from
// the frame before are painted again, over a backdrop of the edge-to-edge layers drawn once;
// plain rectangles that later ones cover are left out.
#include <SDL.h>

#include <cstddef>
#include <cstdint>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/Camera.h"
#include "engine/Math.h"
#include "engine/sdl/Canvas.h"
#include "engine/sdl/Damage.h"
#include "engine/sdl/SdlBackend.h"

namespace Engine {

class Image;
class Node;
class Scene;
class SdlAtlases;
class SdlText;
class SpriteRenderer;
class Text;
struct Sprite;

class SdlPainter {
public:
    // keepsPicture: the software renderer; onCanvas: drawn with pixman into the window's pixels.
    SdlPainter(SDL_Window* window, SDL_Renderer* renderer, bool keepsPicture, bool onCanvas,
               SdlAtlases& atlases, SdlText& text);
    ~SdlPainter();
    SdlPainter(const SdlPainter&) = delete;
    SdlPainter& operator=(const SdlPainter&) = delete;

    // Draws the frame, the whole picture when asked, else what changed since the last one.
    void Draw(Scene& scene, bool whole = false);
    // Starts reading what a frame of the scene draws; behindCovers, what an opaque sheet
    // over the view hides too (after the first frame, so it is ready when the sheet goes).
    void ReadAheadScene(Scene& scene, bool behindCovers);

    // What the window is to be shown of the canvas: only the boxes painted since the last
    // showing, unless the whole picture was drawn or the window asked to be drawn again.
    bool ShowWhole() const { return showWhole; }
    const std::vector<SDL_Rect>& ShowRects() const { return showRects; }
    void Expose() { showWhole = true; }
    void Shown();

private:
    // Per-frame scratch, kept to reuse its capacity.
    struct SpriteDraw {
        const SpriteRenderer* renderer;
        Node* node;
        std::size_t treeIndex;      // ties in order go to the later node
        bool hidden = false;        // wholly under plain rectangles drawn later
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

    // When a frame first needs an unloaded atlas, every other one it paints starts reading too.
    void ReadAheadFrame(int needed);
    std::size_t BackdropLayers() const;
    bool UseBackdrop(std::size_t layers, const SDL_Rect& vp, int ow, int oh);
    // Paints box b: the backdrop colour when fill, sprites [firstSprite, endSprite), the UI.
    void Paint(const PixelBox& b, std::size_t firstSprite, std::size_t endSprite, bool withUi, bool fill);
    void Stamp();
    PixelBox BoxOf(const Affine& world, Vec2 size, Vec2 offset) const;
    void HideCovered();
    bool Covered(float top, float bottom) const;
    void DrawQuad(const Affine& world, Vec2 size, Vec2 offset, SDL_Texture* tex, CanvasPicture* picture,
                  SDL_FRect uv, bool flipX, bool flipY, Color color);
    void FillArea(const SDL_FRect* r, Color c);  // the viewport when r is null
    void DrawSprite(const Affine& world, const Sprite& s, Vec2 size, bool flipX, bool flipY, Color tint);
    void DrawLabel(const Affine& world, std::string_view text, Vec2 box, Color color);
    void DrawText(const Affine& world, const Text& t, float alpha);
    SDL_FPoint ToArea(Vec3 world) const;
    float ScreenScale(const Affine& world) const;

    SDL_Window* window;
    SDL_Renderer* renderer;
    // The software renderer keeps its picture between frames: then only the boxes where the
    // draw commands differ from the frame before are painted again.
    bool keepsPicture;
    // Without a GPU the frame is drawn with pixman straight into the window's pixels; SDL's
    // renderer only shows them.
    bool onCanvas;
    SdlAtlases& atlases;
    SdlText& fonts;
    Canvas canvas, backdropCanvas;
    Canvas* paintTo = &canvas;
    bool showWhole = true;
    std::vector<SDL_Rect> showRects;
    std::vector<std::uint32_t> backdropPixels;
    std::vector<UiDraw> ui;
    bool pictureValid = false;
    std::uint64_t atlasGeneration = 0;  // of the atlases the kept picture was drawn from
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
    std::vector<SpriteDraw> sprites;
    // Rows of the game area that plain opaque rectangles cover from edge to edge, as
    // intervals; a fill is cut to what is left showing.
    std::vector<std::pair<float, float>> covered;
    bool uiCover = false;  // a UI sheet over the whole view hides every sprite
    float fillTop = -1e9f, fillBottom = 1e9f;  // the rows a plain fill may paint (DrawQuad)
    CameraView view;
    PixelRect area;
    float pxPerUnit = 1;
};

}  // namespace Engine
