/*
 * Works out how faded a UI node is, whether an image hides the whole view, which hit box lies
 * under a point and where grid children go. The first three only read the tree, while
 * GridLayout::Apply writes the local positions of its node's active children.
 */
#include "engine/Widgets.h"

#include <algorithm>
#include <cmath>

namespace Engine {

float CanvasAlpha(const Node& n) {
    float a = 1;
    // A disabled group counts as 1. Alphas of 0.5 on the node and 0.5 on its parent give 0.25.
    for (const Node* p = &n; p; p = p->Parent())
        if (const auto* g = p->GetComponent<CanvasGroup>(); g && g->enabled) a *= g->alpha;
    return a;
}

bool CoversView(const Image& img, float alpha, const Affine& w, const CameraView& view) {
    if (!img.enabled || img.sprite || img.color.a < 1 || alpha < 1) return false;
    if (w.m[0][1] != 0 || w.m[1][0] != 0) return false;  // turned: its corners leave gaps
    const Vec3 a = w.Apply({-img.size.x * 0.5f, -img.size.y * 0.5f, 0});
    const Vec3 b = w.Apply({img.size.x * 0.5f, img.size.y * 0.5f, 0});
    const Rect r = view.WorldRect();
    // A negative scale swaps the corners, so each axis is sorted before comparing. Touching the
    // view's edge counts as covering it.
    return std::min(a.x, b.x) <= r.x && std::max(a.x, b.x) >= r.x + r.w && std::min(a.y, b.y) <= r.y &&
           std::max(a.y, b.y) >= r.y + r.h;
}

bool CoversView(const Node& n, const CameraView& view) {
    const auto* img = n.GetComponent<Image>();
    // These cheap tests come before the walk up the tree for the alpha; the other form repeats
    // them for its direct callers.
    if (!img || !img->enabled || img->sprite || img->color.a < 1) return false;
    return CoversView(*img, CanvasAlpha(n), n.WorldTransform(), view);
}

HitBox* QueryPoint(Node& root, Vec2 p) {
    HitBox* best = nullptr;
    root.Walk(
        [&](Node& n) {
            HitBox* box = n.GetComponent<HitBox>();
            if (!box || !box->enabled) return;
            const Affine w = n.WorldTransform();
            // The box's corners through the node's world transform; the hit test is on the
            // axis-aligned bounds, enough for the unrotated and mirrored boxes of the game.
            const Vec3 c = w.Apply({box->offset.x, box->offset.y, 0});
            const Vec3 ex = w.ApplyLinear({box->size.x * 0.5f, 0, 0});
            const Vec3 ey = w.ApplyLinear({0, box->size.y * 0.5f, 0});
            // Half extents of the bounds: a 2 by 1 box turned a quarter has ex (0, 1) and ey
            // (-0.5, 0), so hx is 0.5 and hy is 1.
            const float hx = std::fabs(ex.x) + std::fabs(ey.x);
            const float hy = std::fabs(ex.y) + std::fabs(ey.y);
            if (std::fabs(p.x - c.x) > hx || std::fabs(p.y - c.y) > hy) return;
            if (!best || box->order >= best->order) best = box;
        },
        /*activeOnly=*/true);
    return best;
}

void GridLayout::Apply() {
    Node& self = GetNode();
    const int cols = columns < 1 ? 1 : columns;
    int count = 0;
    for (std::size_t i = 0; i < self.ChildCount(); ++i)
        if (self.Child(i).ActiveSelf()) ++count;
    if (count == 0) return;
    // Rounded up: 5 children in 3 columns make 2 rows. With steps of 1, left is -1 and top is 0.5,
    // so the fifth child (k = 4) lands in row 1, column 1, at (0, -0.5). A short last row stays
    // left-aligned.
    const int rows = (count + cols - 1) / cols;
    const float stepX = cellSize.x + spacing.x;
    const float stepY = cellSize.y + spacing.y;
    const float left = -0.5f * static_cast<float>(cols - 1) * stepX;
    const float top = 0.5f * static_cast<float>(rows - 1) * stepY;
    int k = 0;
    for (std::size_t i = 0; i < self.ChildCount(); ++i) {
        Node& c = self.Child(i);
        // Inactive children take no cell and keep their position.
        if (!c.ActiveSelf()) continue;
        const int row = k / cols, col = k % cols;
        c.localPosition.x = left + static_cast<float>(col) * stepX;
        c.localPosition.y = top - static_cast<float>(row) * stepY;
        ++k;
    }
}

}  // namespace Engine
