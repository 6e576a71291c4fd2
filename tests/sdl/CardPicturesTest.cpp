// The committed card atlases read as the game reads them: on each theme's Easy indexes no
// two pictures are near-identical, judged as a player would at a glance: the same outline
// (a 64-bit difference hash at most 6 bits apart) in the same colour (mean colours inside
// the outlines within 48 of 255 on every channel).
#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <bit>
#include <cmath>
#include <cstdint>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "engine/AtlasIndex.h"
#include "match/PictureWhitelist.h"
#include "scene/AtlasCardArt.h"

namespace Varnholt {
namespace {

// Loads the atlases listed in the card index, then, theme by theme, takes a hash and a mean colour
// from the region of each allowed picture and compares every pair within that theme. Both measures
// read the same layout, packed rows from the top with four bytes a pixel, through an accessor
// without a range check, so a region has to lie inside its atlas. A failed load yields a 0 x 0
// image, which the size assertions are there to stop before its pixels are read.
struct Pixels {
    int w = 0, h = 0;
    std::vector<std::uint8_t> rgba;
    const std::uint8_t* At(int x, int y) const { return &rgba[(static_cast<std::size_t>(y) * w + x) * 4]; }
};

Pixels Load(const std::string& file) {
    Pixels p;
    SDL_Surface* raw = IMG_Load(file.c_str());
    if (!raw) return p;
    // The format names channels from the high bits down, so the byte order given here holds on
    // little-endian machines; the channel indexes 0 to 3 used below depend on it.
    SDL_Surface* s = SDL_ConvertSurfaceFormat(raw, SDL_PIXELFORMAT_ABGR8888, 0);  // bytes R, G, B, A
    SDL_FreeSurface(raw);
    if (!s) return p;
    p.w = s->w;
    p.h = s->h;
    p.rgba.resize(static_cast<std::size_t>(p.w) * p.h * 4);
    // Copied row by row because a surface's pitch may be larger than its width x 4, while At
    // expects rows without padding.
    for (int y = 0; y < p.h; ++y)
        std::copy_n(static_cast<const std::uint8_t*>(s->pixels) + y * s->pitch, p.w * 4,
                    &p.rgba[y * p.w * 4]);
    SDL_FreeSurface(s);
    return p;
}

// The weights add up to 1, so the result keeps the 0 to 255 scale of the channels. Alpha is left
// to the callers.
float Luma(const std::uint8_t* c) {
    return 0.299f * c[0] + 0.587f * c[1] + 0.114f * c[2];
}

// Rows of 9 grey cells over white; a bit says a cell is brighter than its right neighbour.
std::uint64_t DHash(const Pixels& p, int rx, int ry, int rw, int rh) {
    float g[8][9];
    for (int j = 0; j < 8; ++j)
        for (int i = 0; i < 9; ++i) {
            // Multiplying before dividing makes the cells tile the region without gaps or overlap:
            // at rw = 100 the first cell spans 0 to 11, the second 11 to 22 and the last 88 to
            // 100.
            const int x0 = rx + i * rw / 9, x1 = rx + (i + 1) * rw / 9;
            const int y0 = ry + j * rh / 8, y1 = ry + (j + 1) * rh / 8;
            float sum = 0;
            int n = 0;
            for (int y = y0; y < y1; ++y)
                for (int x = x0; x < x1; ++x, ++n) {
                    const std::uint8_t* c = p.At(x, y);
                    const float a = c[3] / 255.0f;
                    // A clear pixel counts as white whatever colour its bytes hold, so hidden
                    // colour cannot alter the hash.
                    sum += Luma(c) * a + 255 * (1 - a);
                }
            // A region under 9 wide or 8 high has empty cells; the max turns their 0 / 0 into 0.
            g[j][i] = sum / static_cast<float>(std::max(1, n));
        }
    std::uint64_t bits = 0;
    // Nine cells give eight comparisons a row, 64 in all; row 2, column 3 sets bit 19. Equal
    // neighbours leave the bit clear.
    for (int j = 0; j < 8; ++j)
        for (int i = 0; i < 8; ++i)
            if (g[j][i] > g[j][i + 1]) bits |= std::uint64_t{1} << (j * 8 + i);
    return bits;
}

std::array<float, 3> MeanColour(const Pixels& p, int rx, int ry, int rw, int rh) {
    std::array<float, 3> sum{};
    int n = 0;
    for (int y = ry; y < ry + rh; ++y)
        for (int x = rx; x < rx + rw; ++x) {
            const std::uint8_t* c = p.At(x, y);
            if (c[3] < 128 || Luma(c) < 64) continue;  // outline and background
            for (int k = 0; k < 3; ++k) sum[k] += c[k];
            ++n;
        }
    // With no pixel counted the mean stays black instead of becoming NaN.
    for (float& v : sum) v /= static_cast<float>(std::max(1, n));
    return sum;
}

TEST(CardPictures, NoNearIdenticalPairOnEasyIndexes) {
    const std::string dir = std::string(VARNHOLT_SOURCE_DIR) + "/assets/art/";
    std::ifstream in(dir + "cards.tsv", std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    std::vector<std::string> errors;
    const Engine::AtlasIndex index = Engine::AtlasIndex::Parse(text.str(), "cards.tsv", errors);
    ASSERT_TRUE(errors.empty()) << errors.front();
    // Filled in index order, since an entry's atlas number is used as the position here.
    std::vector<Pixels> atlases;
    for (const auto& a : index.atlases) {
        atlases.push_back(Load(dir + a.file));
        ASSERT_EQ(atlases.back().w, a.width) << a.file << ": " << IMG_GetError();
        ASSERT_EQ(atlases.back().h, a.height) << a.file;
    }
    for (int theme = 1; theme <= PictureWhitelists::themeCount; ++theme) {
        const PictureWhitelist easy = PictureWhitelists::Build(theme, false);
        struct Seen {
            int index;
            std::uint64_t hash;
            std::array<float, 3> colour;
        };
        std::vector<Seen> seen;
        for (int i = 0; i < easy.Length(); ++i) {
            if (!easy.Allows(i)) continue;
            const std::string name = AtlasCardArt::PictureName(theme, i);
            const auto e = std::find_if(index.entries.begin(), index.entries.end(),
                                        [&](const auto& x) { return x.name == name; });
            ASSERT_NE(e, index.entries.end()) << name;
            const Pixels& p = atlases[e->atlas];
            const int x = static_cast<int>(e->region.x), w = static_cast<int>(e->region.w);
            const int h = static_cast<int>(e->region.h);
            // Region y counts from the bottom edge: in an atlas 1024 high, y = 0 with h = 128
            // starts at row 896.
            const int y = p.h - static_cast<int>(e->region.y) - h;  // back to rows from the top
            seen.push_back({i, DHash(p, x, y, w, h), MeanColour(p, x, y, w, h)});
        }
        // Starting b after a compares each pair once and no picture with itself.
        for (std::size_t a = 0; a < seen.size(); ++a)
            for (std::size_t b = a + 1; b < seen.size(); ++b) {
                const int bits = std::popcount(seen[a].hash ^ seen[b].hash);
                float colour = 0;
                for (int k = 0; k < 3; ++k)
                    colour = std::max(colour, std::fabs(seen[a].colour[k] - seen[b].colour[k]));
                // Both limits must be met to fail: 6 bits with colour 48 fails, 4 bits with colour
                // 60 passes.
                EXPECT_FALSE(bits <= 6 && colour <= 48)
                    << AtlasCardArt::PictureName(theme, seen[a].index) << " and "
                    << AtlasCardArt::PictureName(theme, seen[b].index) << " look alike (" << bits
                    << " hash bits, colour " << colour << ")";
            }
    }
}

}  // namespace
}  // namespace Varnholt
