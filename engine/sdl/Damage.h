#pragma once
// Which parts of the picture to paint again. The software renderer keeps its picture from
// one frame to the next, and most of a frame stays as it was (the battleground, the cards
// lying still), so only where a draw command differs from the frame before (moved, changed,
// come or gone) is painted again. Plain rectangles fill pixel for pixel the same whether
// clipped or not; any other command touched by a box grows the box to hold it whole, so it
// is never drawn cut.
#include <array>
#include <cstdint>
#include <vector>

namespace Engine {

struct PixelBox {
    int x0 = 0, y0 = 0, x1 = 0, y1 = 0;  // half-open: [x0, x1) x [y0, y1)
    bool Empty() const { return x1 <= x0 || y1 <= y0; }
    long Area() const { return Empty() ? 0 : static_cast<long>(x1 - x0) * (y1 - y0); }
    bool operator==(const PixelBox&) const = default;
};

struct DrawStamp {
    PixelBox box;                          // what the command may paint
    bool plain = false;                    // a plain rectangle
    std::array<std::uint64_t, 10> what{};  // everything that decides its pixels, packed
    bool operator==(const DrawStamp&) const = default;
};

// Fills boxes with what to paint again between the frames before and now, inside area:
// nothing when nothing changed, else merged boxes (the whole area when they would cover most
// of it anyway). A renderer whose pictures paint each pixel the same however a box cuts them
// (cutsExactly) keeps the boxes to the changes; otherwise they grow over the pictures they meet.
void Damage(const std::vector<DrawStamp>& before, const std::vector<DrawStamp>& now, PixelBox area,
            std::vector<PixelBox>& boxes, bool cutsExactly = false);

}  // namespace Engine
