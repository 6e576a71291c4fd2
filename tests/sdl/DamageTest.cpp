// What the window paints again between two frames: every changed command's old and new
// pixels, never a picture command cut by a box edge, and no more than that where changes lie
// far apart.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/sdl/Damage.h"

namespace Engine {
namespace {

constexpr PixelBox kArea{0, 0, 1280, 720};

DrawStamp Command(PixelBox box, bool plain, std::uint64_t what = 1) {
    DrawStamp s;
    s.box = box;
    s.plain = plain;
    s.what[0] = what;
    return s;
}

bool Painted(const std::vector<PixelBox>& boxes, int x, int y) {
    for (const PixelBox& b : boxes)
        if (x >= b.x0 && x < b.x1 && y >= b.y0 && y < b.y1) return true;
    return false;
}

struct Point {
    int x, y;
};

struct Case {
    std::string name;
    std::vector<DrawStamp> before, now;
    std::vector<Point> painted, kept;  // pixels that must / must not be painted again
    bool cutsExactly = false;
};

std::vector<Case> Cases() {
    std::vector<Case> cases;
    {
        Case c{"nothing changed", {}, {}, {}, {{10, 10}, {640, 360}}};
        c.before = c.now = {Command({0, 0, 1280, 720}, false), Command({100, 100, 140, 140}, true)};
        cases.push_back(c);
    }
    {
        // Twelve small figures moving in each of two far corners: more boxes than are kept
        // apart, yet the picture between the corners stays as it is.
        Case c{"many changes in two far corners", {}, {}, {}, {{640, 360}, {1200, 40}, {60, 680}}};
        for (int i = 0; i < 12; ++i) {
            const int d = i * 8;
            c.before.push_back(Command({20 + d, 20, 30 + d, 30}, true, 1));
            c.now.push_back(Command({20 + d, 22, 30 + d, 32}, true, 2));
            c.before.push_back(Command({1180 + d / 2, 650, 1186 + d / 2, 660}, true, 1));
            c.now.push_back(Command({1180 + d / 2, 652, 1186 + d / 2, 662}, true, 2));
        }
        c.painted = {{21, 21}, {25 + 88, 31}, {1181, 651}, {1185 + 44, 661}};
        cases.push_back(c);
    }
    {
        // A change over a picture is widened to hold all of the picture, never a part.
        Case c{"change over a picture takes in the picture", {}, {}, {{300, 300}, {399, 399}}, {{500, 500}}};
        c.before = {Command({300, 300, 400, 400}, false), Command({340, 340, 350, 350}, true, 1)};
        c.now = {Command({300, 300, 400, 400}, false), Command({340, 340, 350, 350}, true, 2)};
        cases.push_back(c);
    }
    {
        // Plain fills paint the same cut or whole, so they do not widen a box.
        Case c{"change over a plain fill stays its own size", {}, {}, {{345, 345}}, {{301, 301}, {398, 398}}};
        c.before = {Command({300, 300, 400, 400}, true), Command({340, 340, 350, 350}, true, 1)};
        c.now = {Command({300, 300, 400, 400}, true), Command({340, 340, 350, 350}, true, 2)};
        cases.push_back(c);
    }
    {
        // Where pictures paint alike cut or whole, a change over one stays its own size, and
        // so does not reach on through the pictures beside it.
        Case c{"exact cuts keep a change over a picture to itself", {}, {}, {{345, 345}}, {{301, 301}, {450, 345}}};
        c.before = {Command({300, 300, 400, 400}, false), Command({399, 300, 500, 400}, false),
                    Command({340, 340, 350, 350}, true, 1)};
        c.now = {Command({300, 300, 400, 400}, false), Command({399, 300, 500, 400}, false),
                 Command({340, 340, 350, 350}, true, 2)};
        c.cutsExactly = true;
        cases.push_back(c);
    }
    return cases;
}

TEST(DamageTest, PaintsWhatChangedAndLittleElse) {
    for (const Case& c : Cases()) {
        SCOPED_TRACE(c.name);
        std::vector<PixelBox> boxes{{0, 0, 1, 1}};  // stale content is replaced
        Damage(c.before, c.now, kArea, boxes, c.cutsExactly);
        for (const Point& p : c.painted) EXPECT_TRUE(Painted(boxes, p.x, p.y)) << p.x << "," << p.y;
        for (const Point& p : c.kept) EXPECT_FALSE(Painted(boxes, p.x, p.y)) << p.x << "," << p.y;
        if (c.cutsExactly) continue;
        // Otherwise no picture is cut by a box's edge.
        for (const DrawStamp& s : c.now) {
            if (s.plain) continue;
            for (const PixelBox& b : boxes) {
                const bool meets = s.box.x0 < b.x1 && b.x0 < s.box.x1 && s.box.y0 < b.y1 && b.y0 < s.box.y1;
                const bool holds =
                    s.box.x0 >= b.x0 && s.box.y0 >= b.y0 && s.box.x1 <= b.x1 && s.box.y1 <= b.y1;
                EXPECT_TRUE(!meets || holds);
            }
        }
    }
}

}  // namespace
}  // namespace Engine
