#include "engine/sdl/Damage.h"

#include <algorithm>

namespace Engine {

namespace {
PixelBox Clip(PixelBox b, PixelBox area) {
    return {std::max(b.x0, area.x0), std::max(b.y0, area.y0), std::min(b.x1, area.x1),
            std::min(b.y1, area.y1)};
}
PixelBox Union(PixelBox a, PixelBox b) {
    return {std::min(a.x0, b.x0), std::min(a.y0, b.y0), std::max(a.x1, b.x1), std::max(a.y1, b.y1)};
}
bool Overlap(PixelBox a, PixelBox b) {
    return a.x0 < b.x1 && b.x0 < a.x1 && a.y0 < b.y1 && b.y0 < a.y1;
}
bool Inside(PixelBox inner, PixelBox outer) {
    return inner.x0 >= outer.x0 && inner.y0 >= outer.y0 && inner.x1 <= outer.x1 && inner.y1 <= outer.y1;
}
constexpr std::size_t kMaxBoxes = 16;

// Merges boxes that overlap until none do.
void MergeOverlaps(std::vector<PixelBox>& boxes) {
    for (bool merged = true; merged;) {
        merged = false;
        for (std::size_t i = 0; i < boxes.size(); ++i)
            for (std::size_t j = i + 1; j < boxes.size();)
                if (Overlap(boxes[i], boxes[j])) {
                    boxes[i] = Union(boxes[i], boxes[j]);
                    boxes.erase(boxes.begin() + static_cast<long>(j));
                    merged = true;
                } else {
                    ++j;
                }
    }
}

// Brings boxes down to kMaxBoxes by merging, each time, the two whose union adds the fewest
// pixels: the parts of one moving figure join, while changes far apart stay apart (one box
// over all of them would take in most of the picture between them).
void MergeNearest(std::vector<PixelBox>& boxes) {
    MergeOverlaps(boxes);
    if (boxes.size() > 4 * kMaxBoxes) {  // too many to pair up cheaply
        PixelBox all = boxes.front();
        for (const PixelBox& b : boxes) all = Union(all, b);
        boxes.assign(1, all);
        return;
    }
    while (boxes.size() > kMaxBoxes) {
        std::size_t bi = 0, bj = 1;
        long best = -1;
        for (std::size_t i = 0; i < boxes.size(); ++i)
            for (std::size_t j = i + 1; j < boxes.size(); ++j) {
                const long added = Union(boxes[i], boxes[j]).Area() - boxes[i].Area() - boxes[j].Area();
                if (best < 0 || added < best) best = added, bi = i, bj = j;
            }
        boxes[bi] = Union(boxes[bi], boxes[bj]);
        boxes.erase(boxes.begin() + static_cast<long>(bj));
        MergeOverlaps(boxes);
    }
}
}  // namespace

void Damage(const std::vector<DrawStamp>& before, const std::vector<DrawStamp>& now, PixelBox area,
            std::vector<PixelBox>& boxes, bool cutsExactly) {
    boxes.clear();
    auto add = [&](PixelBox b) {
        b = Clip(b, area);
        if (!b.Empty()) boxes.push_back(b);
    };
    const std::size_t n = std::max(before.size(), now.size());
    for (std::size_t i = 0; i < n; ++i) {
        if (i < before.size() && i < now.size() && before[i] == now[i]) continue;
        if (i < before.size()) add(before[i].box);
        if (i < now.size()) add(now[i].box);
    }
    if (boxes.empty()) return;
    if (boxes.size() > kMaxBoxes) MergeNearest(boxes);
    // Grow boxes over the commands they would cut, and merge the ones that meet, until
    // neither changes anything.
    for (bool changed = true; changed;) {
        changed = false;
        for (PixelBox& b : boxes)
            for (const DrawStamp& s : now)
                if (!s.plain && !cutsExactly && Overlap(s.box, b) && !Inside(Clip(s.box, area), b)) {
                    b = Union(b, Clip(s.box, area));
                    changed = true;
                }
        const std::size_t count = boxes.size();
        MergeOverlaps(boxes);
        changed = changed || boxes.size() != count;
    }
    long painted = 0;
    for (const PixelBox& b : boxes) painted += b.Area();
    if (painted * 10 > area.Area() * 6) boxes.assign(1, area);
}

}  // namespace Engine
