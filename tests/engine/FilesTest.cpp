#include "engine/Files.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

namespace {
namespace fs = std::filesystem;

// What a message quotes from a file reaches a terminal: nothing in it may act as a control
// sequence, while the game's own texts (German, Korean) still read as they are.
TEST(FilesTest, PrintableEscapesWhatATerminalWouldActOn) {
    struct Case {
        const char* what;
        std::string in;
        std::string out;
    };
    const Case cases[] = {
        {"plain", "sprite_01", "sprite_01"},
        {"escape sequence", "a\x1b[2Jb", "a\\x1b[2Jb"},
        {"bell, tab, line break, DEL", "\a\t\n\x7f", "\\x07\\x09\\x0a\\x7f"},
        {"a zero byte", std::string("a\0b", 3), "a\\x00b"},
        {"a backslash stays unambiguous", "a\\x1b", "a\\\\x1b"},
        {"UTF-8 letters", "Zurück, 시작", "Zurück, 시작"},
        {"a C1 control as UTF-8 (CSI)", "a\xc2\x9b" "2J", "a\\xc2\\x9b2J"},
        {"a lone C1 byte", "a\x9b" "2J", "a\\x9b2J"},
        {"not UTF-8", "\xff\xfe", "\\xff\\xfe"},
        {"an overlong form", "\xc0\xaf", "\\xc0\\xaf"},
        {"a surrogate", "\xed\xa0\x80", "\\xed\\xa0\\x80"},
        {"a sequence cut at the end", "ab\xe2\x82", "ab\\xe2\\x82"},
    };
    for (const Case& c : cases) EXPECT_EQ(Engine::Printable(c.in), c.out) << c.what;
    EXPECT_EQ(Engine::Printable(std::string(100, 'x'), 10), std::string(10, 'x') + "...");
    EXPECT_EQ(Engine::Printable(std::string(10, 'x'), 10), std::string(10, 'x'));
}

// The bound is the most read: a file of exactly that size reads whole, one byte more is
// refused without its text.
TEST(FilesTest, ARegularFileReadsUpToTheBoundAndNoFurther) {
    const fs::path dir = fs::path(VARNHOLT_TEST_TMP) / "files-bound";
    fs::remove_all(dir);
    fs::create_directories(dir);
    struct Case {
        std::size_t bytes;
        Engine::FileStatus status;
    };
    for (const Case c : {Case{0, Engine::FileStatus::ok}, Case{100, Engine::FileStatus::ok},
                         Case{101, Engine::FileStatus::tooLarge}}) {
        std::ofstream(dir / "f") << std::string(c.bytes, 'a');
        std::string text = "stale", why;
        EXPECT_EQ(Engine::ReadRegularFile(dir / "f", text, why, 100), c.status) << c.bytes;
        EXPECT_EQ(text, c.status == Engine::FileStatus::ok ? std::string(c.bytes, 'a') : "") << c.bytes;
    }
    std::string text, why;
    EXPECT_EQ(Engine::ReadRegularFile(dir / "none", text, why), Engine::FileStatus::missing);
    EXPECT_EQ(Engine::ReadRegularFile(dir, text, why), Engine::FileStatus::notRegular);
}

}  // namespace
