// The committed atlases keep their regions apart: a drawn region is filtered, and a bilinear
// sample at its edge reads one pixel beyond it. So around every region lies a ring of two
// pixels that belongs to no other region and repeats the region's own edge pixel, and
// filtering at any scale shows nothing but the region itself (a neighbour's edge row was a
// hard line across the sky).
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "engine/AtlasIndex.h"
#include "engine/sdl/PngFile.h"

namespace Engine {
namespace {

namespace fs = std::filesystem;

constexpr int kRing = 2;

struct Box {
    std::string name;
    int x0, y0, x1, y1;  // pixels from the top left, end exclusive
    bool operator==(const Box& o) const { return x0 == o.x0 && y0 == o.y0 && x1 == o.x1 && y1 == o.y1; }
    bool Overlaps(const Box& o) const { return x0 < o.x1 && o.x0 < x1 && y0 < o.y1 && o.y0 < y1; }
};

// What is wrong with the rings of one atlas's regions, one line each (empty when sound).
std::vector<std::string> RingFaults(const Picture& pic, const std::vector<Box>& boxes) {
    std::vector<std::string> faults;
    for (const Box& b : boxes) {
        const Box ring{b.name, std::max(0, b.x0 - kRing), std::max(0, b.y0 - kRing),
                       std::min(pic.width, b.x1 + kRing), std::min(pic.height, b.y1 + kRing)};
        for (const Box& other : boxes)
            if (!(other == b) && ring.Overlaps(other)) faults.push_back(b.name + " touches " + other.name);
        int foreign = 0;
        for (int y = ring.y0; y < ring.y1; ++y)
            for (int x = ring.x0; x < ring.x1; ++x) {
                if (x >= b.x0 && x < b.x1 && y >= b.y0 && y < b.y1) continue;
                const int ex = std::clamp(x, b.x0, b.x1 - 1), ey = std::clamp(y, b.y0, b.y1 - 1);
                const std::uint32_t p = pic.pixels[static_cast<std::size_t>(y) * pic.width + x];
                const std::uint32_t edge = pic.pixels[static_cast<std::size_t>(ey) * pic.width + ex];
                // Fully transparent pixels are alike whatever colour they carry.
                foreign += p != edge && ((p >> 24) | (edge >> 24)) != 0;
            }
        if (foreign)
            faults.push_back(b.name + ": " + std::to_string(foreign) + " ring pixels not its own edge");
    }
    return faults;
}

Picture Make(int w, int h, std::uint32_t fill) {
    Picture p{w, h, std::make_unique<std::uint32_t[]>(static_cast<std::size_t>(w) * h)};
    std::fill_n(p.pixels.get(), w * h, fill);
    return p;
}

TEST(AtlasGutterTest, RingCheckCatchesNeighboursAndForeignPixels) {
    constexpr std::uint32_t clear = 0, red = 0xffff0000u, blue = 0xff0000ffu;
    // Two 4 x 4 regions side by side with a gap of gap pixels, each filled with its colour and
    // its ring extruded.
    auto atlas = [&](int gap) {
        const int w = 8 + gap;
        Picture p = Make(w, 4, clear);
        for (int y = 0; y < 4; ++y)
            for (int x = 0; x < w; ++x)
                p.pixels[y * w + x] =
                    x < 4 + std::min(gap, kRing) ? red : (x >= 4 + gap - std::min(gap, kRing) ? blue : clear);
        return p;
    };
    const auto boxes = [](int gap) {
        return std::vector<Box>{{"a", 0, 0, 4, 4}, {"b", 4 + gap, 0, 8 + gap, 4}};
    };
    EXPECT_TRUE(RingFaults(atlas(2 * kRing), boxes(2 * kRing)).empty());
    EXPECT_FALSE(RingFaults(atlas(0), boxes(0)).empty()) << "regions edge to edge";
    EXPECT_FALSE(RingFaults(atlas(kRing), boxes(kRing)).empty()) << "rings overlap the neighbour";

    Picture stray = atlas(2 * kRing);
    stray.pixels[5] = 0x80ffffffu;  // a half-transparent pixel from elsewhere in a's ring
    EXPECT_EQ(RingFaults(stray, boxes(2 * kRing)).size(), 1u);
}

TEST(AtlasGutterTest, EveryCommittedRegionHasItsOwnRing) {
    const fs::path dir = fs::path(VARNHOLT_SOURCE_DIR) / "assets/art";
    int checked = 0;
    for (const auto& entry : fs::directory_iterator(dir)) {
        if (entry.path().extension() != ".tsv") continue;
        SCOPED_TRACE(entry.path().filename().string());
        std::ifstream in(entry.path());
        std::stringstream text;
        text << in.rdbuf();
        std::vector<std::string> errors;
        const AtlasIndex index = AtlasIndex::Parse(text.str(), entry.path().filename().string(), errors);
        ASSERT_TRUE(errors.empty()) << errors.front();
        for (std::size_t a = 0; a < index.atlases.size(); ++a) {
            const auto& atlas = index.atlases[a];
            SCOPED_TRACE(atlas.file);
            std::string error;
            const auto pic = ReadPng(dir / atlas.file, error);
            ASSERT_TRUE(pic) << error;
            std::vector<Box> boxes;
            for (const auto& e : index.entries) {
                if (e.atlas != a) continue;
                const int x = static_cast<int>(e.region.x), w = static_cast<int>(e.region.w);
                const int h = static_cast<int>(e.region.h);
                const int y = atlas.height - static_cast<int>(e.region.y) - h;
                boxes.push_back({e.name, x, y, x + w, y + h});
            }
            const auto faults = RingFaults(*pic, boxes);
            EXPECT_TRUE(faults.empty()) << faults.size() << " faults, first: " << faults.front();
            checked += static_cast<int>(boxes.size());
        }
    }
    EXPECT_GT(checked, 0);
}

}  // namespace
}  // namespace Engine
