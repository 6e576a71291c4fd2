#pragma once
// The few widget components the game's scene needs: a canvas group (alpha, interactable,
// blocks pointer), a hit box for the point query, and a grid layout for the play field.
#include <string_view>

#include "engine/Math.h"
#include "engine/Node.h"

namespace Engine {

class CanvasGroup : public Cloneable<CanvasGroup> {
public:
    float alpha = 1;
    bool interactable = true;
    bool blocksPointer = true;
};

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
