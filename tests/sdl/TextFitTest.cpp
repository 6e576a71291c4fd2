#include "engine/sdl/TextFit.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// A text's texture is cut at the widest start that fits, between characters: a line that
// fits is whole, a runaway one keeps only what one bounded texture holds.
TEST(TextFitTest, ALineIsCutBetweenCharactersWhereItPassesTheBound) {
    int measures = 0;
    // 10 pixels a character, whatever its length in bytes; a character cut short draws as a
    // wide replacement box, as a font renderer does.
    const auto width = [&measures](std::string_view s) {
        ++measures;
        int w = 0;
        for (std::size_t i = 0; i < s.size();) {
            const auto c = static_cast<unsigned char>(s[i]);
            const std::size_t len = c < 0x80 ? 1 : c < 0xe0 ? 2 : c < 0xf0 ? 3 : 4;
            w += i + len <= s.size() ? 10 : 40;
            i += len;
        }
        return w;
    };
    struct Case {
        const char* what;
        std::string text;
        int maxWidth;
        std::size_t bytes;
    };
    const Case cases[] = {
        {"fits", "Zurück", 60, 7},
        {"exactly the bound", "abcdef", 60, 6},
        {"one past", "abcdefg", 60, 6},
        {"not inside a two-byte letter", "ab\xc3\xbc" "cd", 25, 2},
        {"after it", "ab\xc3\xbc" "cd", 30, 4},
        {"not inside a three-byte letter", "\xec\x8b\x9c\xec\x9e\x91", 15, 3},
        {"nothing fits", "abc", 5, 0},
        {"empty", "", 0, 0},
    };
    for (const Case& c : cases) EXPECT_EQ(Engine::FitText(c.text, c.maxWidth, width), c.bytes) << c.what;

    measures = 0;
    const std::string runaway(100000, 'x');
    EXPECT_EQ(Engine::FitText(runaway, Engine::kMaxTextPixels, width),
              static_cast<std::size_t>(Engine::kMaxTextPixels / 10));
    EXPECT_LE(measures, 20) << "a few measures, not one a character";
}

}  // namespace
