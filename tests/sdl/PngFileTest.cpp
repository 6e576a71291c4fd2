// The game's own PNG reading: every committed atlas reads to the same pixels as SDL_image
// gives once converted to the window's format, and a damaged, foreign or oversized file is
// a clear error naming it.
#include "engine/sdl/PngFile.h"

#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "tools/fuzz/PngTarget.h"

namespace Engine {
namespace {

namespace fs = std::filesystem;

// Gives an empty vector when the file cannot be opened, so a caller must check the size before
// indexing.
std::vector<char> Bytes(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

// Replaces a file left by an earlier run. A failed write isn't reported here.
void Write(const fs::path& p, const std::vector<char>& bytes) {
    std::ofstream(p, std::ios::binary).write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

// The CRC-32 that PNG chunks carry, worked out bit by bit, lowest bit first, with the register
// inverted at the start and the end.
std::uint32_t Crc(const char* data, std::size_t n) {
    std::uint32_t c = 0xffffffffu;
    for (std::size_t i = 0; i < n; ++i) {
        c ^= static_cast<unsigned char>(data[i]);
        // The subtraction gives all ones when the low bit is set and zero otherwise, so the
        // polynomial is mixed in only for a set bit.
        for (int k = 0; k < 8; ++k) c = (c >> 1) ^ (0xedb88320u & (0u - (c & 1u)));
    }
    return ~c;
}

TEST(PngFileTest, EveryAtlasReadsAsSdlImageReadsIt) {
    int checked = 0;
    for (const auto& entry : fs::directory_iterator(fs::path(VARNHOLT_SOURCE_DIR) / "assets/art")) {
        if (entry.path().extension() != ".png") continue;
        SCOPED_TRACE(entry.path().filename().string());
        std::string error;
        const auto mine = ReadPng(entry.path(), error);
        ASSERT_TRUE(mine) << error;
        SDL_Surface* raw = IMG_Load(entry.path().c_str());
        ASSERT_NE(raw, nullptr) << IMG_GetError();
        // Brings palette, grey and RGB files alike to the 32-bit ARGB words the reader gives, so
        // the bytes can be compared directly.
        SDL_Surface* theirs = SDL_ConvertSurfaceFormat(raw, SDL_PIXELFORMAT_ARGB8888, 0);
        SDL_FreeSurface(raw);
        ASSERT_NE(theirs, nullptr) << SDL_GetError();
        ASSERT_EQ(mine->width, theirs->w);
        ASSERT_EQ(mine->height, theirs->h);
        int differ = 0;
        // Row by row, since SDL may pad its rows: its offset counts pitch bytes, while the
        // reader's rows follow each other at width pixels.
        for (int y = 0; y < theirs->h; ++y)
            differ += std::memcmp(mine->pixels.get() + static_cast<std::size_t>(y) * mine->width,
                                  static_cast<const char*>(theirs->pixels) +
                                      static_cast<std::size_t>(y) * theirs->pitch,
                                  static_cast<std::size_t>(theirs->w) * 4) != 0;
        SDL_FreeSurface(theirs);
        EXPECT_EQ(differ, 0) << "rows that differ";
        ++checked;
    }
    // A folder without pictures would otherwise pass with nothing compared.
    EXPECT_GT(checked, 0);
}

TEST(PngFileTest, WrittenPicturesReadBackExactly) {
    const fs::path file = fs::path(VARNHOLT_TEST_TMP) / "png-round-trip.png";
    // Two by two: opaque red, half-transparent green, fully transparent blue, grey.
    const std::uint8_t rgba[] = {255, 0, 0, 255, 0, 255, 0, 128, 0, 0, 255, 0, 90, 90, 90, 255};
    std::string error;
    ASSERT_TRUE(WritePng(file, rgba, 2, 2, error)) << error;
    const auto back = ReadPng(file, error);
    ASSERT_TRUE(back) << error;
    ASSERT_EQ(back->width, 2);
    ASSERT_EQ(back->height, 2);
    // Bytes R, G, B, A become one word with alpha on top: 0, 255, 0, 128 gives 0x8000ff00. The
    // third pixel keeps its blue at alpha 0, so colours must not be multiplied by alpha on the
    // way.
    const std::uint32_t want[] = {0xffff0000u, 0x8000ff00u, 0x000000ffu, 0xff5a5a5au};  // ARGB words
    for (int i = 0; i < 4; ++i) EXPECT_EQ(back->pixels[static_cast<std::size_t>(i)], want[i]) << i;
    EXPECT_FALSE(WritePng(fs::path(VARNHOLT_TEST_TMP) / "no-such-folder/x.png", rgba, 2, 2, error));
    EXPECT_NE(error.find("no-such-folder"), std::string::npos) << error;
}

TEST(PngFileTest, BadFilesAreClearErrors) {
    const fs::path tmp = fs::path(VARNHOLT_TEST_TMP) / "png-bad";
    fs::create_directories(tmp);
    const std::vector<char> good = Bytes(fs::path(VARNHOLT_SOURCE_DIR) / "assets/art/bg-green.png");
    // Also guards the header edits below, which write up to byte 32.
    ASSERT_GT(good.size(), 100u);
    Write(tmp / "text.png", {'n', 'o', 't', ' ', 'a', ' ', 'p', 'n', 'g'});
    Write(tmp / "truncated.png", std::vector<char>(good.begin(), good.begin() + good.size() / 2));
    // A valid header claiming 20000 x 20000, with a correct checksum: 1.6 GB of pixels.
    std::vector<char> huge = good;
    // Width and height sit at bytes 16 and 20, after the 8-byte signature and the chunk's 4-byte
    // length and 4-byte type. They are big-endian: 0x4e20 is 20000.
    for (int at : {16, 20}) {
        const char side[] = {0, 0, 0x4e, 0x20};
        std::memcpy(huge.data() + at, side, 4);
    }
    // The checksum covers the 4-byte type and 13 bytes of header data, 17 from byte 12, and is
    // stored right after them at byte 29. Left stale, it could get the file refused as damaged
    // before its size is looked at.
    const std::uint32_t crc = Crc(huge.data() + 12, 17);
    const char crcBytes[] = {static_cast<char>(crc >> 24), static_cast<char>(crc >> 16),
                             static_cast<char>(crc >> 8), static_cast<char>(crc)};
    std::memcpy(huge.data() + 29, crcBytes, 4);
    Write(tmp / "huge.png", huge);
    const struct {
        const char* file;
        const char* says;
    } cases[] = {
        {"missing.png", "missing.png"},
        {"text.png", "text.png"},
        {"truncated.png", "truncated.png"},
        {"huge.png", "20000 x 20000"},
    };
    for (const auto& c : cases) {
        // Fresh for each case, so a message from the previous file can't satisfy the check.
        std::string error;
        EXPECT_FALSE(ReadPng(tmp / c.file, error)) << c.file;
        EXPECT_NE(error.find(c.says), std::string::npos) << c.file << ": " << error;
    }
}

// Every saved input of the PNG reader's fuzzer goes through the fuzzer's own entry.
TEST(PngFileTest, SavedFuzzInputsRunClean) {
    int count = 0;
    for (const auto& entry :
         fs::directory_iterator(fs::path(VARNHOLT_SOURCE_DIR) / "tests" / "fuzz_cases" / "png_file")) {
        std::ifstream in(entry.path(), std::ios::binary);
        // The extra parentheses around the first argument keep this from being parsed as a
        // function declaration.
        const std::vector<std::uint8_t> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        SCOPED_TRACE(entry.path().string());
        // No result is checked: an input fails the test by crashing or tripping a sanitizer.
        Varnholt::Fuzz::PngFile(bytes.data(), bytes.size());
        ++count;
    }
    EXPECT_GT(count, 0);
}

}  // namespace
}  // namespace Engine
