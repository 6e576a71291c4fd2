#pragma once
// The few widget components the game's scene needs: a canvas group (alpha, interactable,
// blocks pointer), images and texts, a button's interactable state, a hit box for the point
// query, and a grid layout for the play field.
//
// The UI canvas lies in the world plane, sized to the camera's view (Camera.h): images and
// texts are placed by their nodes' transforms in world units like sprites, and backends draw
// them after every sprite renderer, in tree order, each faded by the product of the alphas
// of the canvas groups on its node and its ancestors.
#include <string>
#include <string_view>

#include "engine/Camera.h"
#include "engine/Math.h"
#include "engine/Node.h"
#include "engine/Sprite.h"

namespace Engine {

class CanvasGroup : public Cloneable<CanvasGroup> {
public:
    float alpha = 1;
    bool interactable = true;
    bool blocksPointer = true;
};

// A UI picture: a sprite (null: a plain rectangle of the colour) stretched over size,
// centred on the node.
class Image : public Cloneable<Image> {
public:
    const Sprite* sprite = nullptr;
    Vec2 size{1, 1};
    Color color{};
};

// A UI text in one line, centred on the node unless aligned; fontSize is the line height in
// world units.
class Text : public Cloneable<Text> {
public:
    enum class Align { Left, Center, Right };
    std::string text;
    float fontSize = 0.5f;
    Color color{};
    Align align = Align::Center;
};

// A clickable control. Its pictures are plain image swaps done by the menus; the button
// itself only says whether it takes clicks now.
class Button : public Cloneable<Button> {
public:
    bool interactable = true;
};

// Multiplied alpha of the canvas groups on n and its ancestors (1 when there are none).
float CanvasAlpha(const Node& n);

// True when img, faded to alpha and placed by world, is a plain rectangle of full alpha,
// upright, over the whole of view (an intro's dark sheet): nothing drawn before it shows, so
// nothing before it need be drawn. The node's form works out alpha and world itself.
bool CoversView(const Image& img, float alpha, const Affine& world, const CameraView& view);
bool CoversView(const Node& n, const CameraView& view);

// A rectangle in the node's local plane (centred on offset) that the point query can hit.
// The query uses the node's tag.
class HitBox : public Cloneable<HitBox> {
public:
    Vec2 size{1, 1};
    Vec2 offset{};
    int order = 0;  // among overlapping boxes the highest order is the topmost
};

// The topmost active, enabled hit box under a world point, or null. Ties in order go to the
// later node in tree order (drawn later, so on top).
HitBox* QueryPoint(Node& root, Vec2 worldPoint);

// Places the active children in sibling order, row by row from the top left, centred on the
// node. Column count and spacing are set at run time; Apply runs on request.
class GridLayout : public Cloneable<GridLayout> {
public:
    int columns = 1;
    Vec2 cellSize{1, 1};
    Vec2 spacing{};
    void Apply();
};

}  // namespace Engine
