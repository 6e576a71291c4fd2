#include "engine/AtlasIndex.h"

#include <gtest/gtest.h>

#include <sys/stat.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "engine/Node.h"
#include "engine/Sprite.h"
#include "engine/Widgets.h"

namespace {
namespace fs = std::filesystem;
using Engine::AtlasIndex;
using Engine::SpriteLibrary;

// A 64 x 32 atlas: the file counts rows from the top, the sprites from the bottom.
TEST(AtlasIndexTest, GoodLinesBecomeRegionsCountedFromTheBottom) {
    std::vector<std::string> errors;
    const AtlasIndex index = AtlasIndex::Parse(
        "# made by a script\n"
        "atlas\ta\ta.png\t64\t32\r\n"
        "\n"
        "sprite\ttop_left\ta\t0\t0\t16\t8\t2\t1\tgi:broadsword\n"
        "sprite\tbottom_right\ta\t48\t24\t16\t8\t0.5\t0.25\n",
        "t.tsv", errors);
    EXPECT_TRUE(errors.empty()) << errors.front();
    ASSERT_EQ(index.atlases.size(), 1u);
    EXPECT_EQ(index.atlases[0].file, "a.png");
    ASSERT_EQ(index.entries.size(), 2u);
    EXPECT_EQ(index.entries[0].region, (Engine::Rect{0, 24, 16, 8}));
    EXPECT_EQ(index.entries[0].source, "gi:broadsword");
    EXPECT_EQ(index.entries[1].region, (Engine::Rect{48, 0, 16, 8}));
    EXPECT_FLOAT_EQ(index.entries[1].size.x, 0.5f);
    EXPECT_FLOAT_EQ(index.entries[1].size.y, 0.25f);
    EXPECT_EQ(index.entries[1].source, "-");
}

// Each bad line is reported with its line number and left out; the good line after it loads.
TEST(AtlasIndexTest, BadLinesAreReportedAndSkipped) {
    struct Case {
        const char* line;
        const char* why;
    };
    const Case cases[] = {
        {"sprite\tx\ta\t60\t0\t16\t8\t1\t1", "outside its atlas"},
        {"sprite\tx\ta\t0\t30\t16\t8\t1\t1", "outside its atlas"},
        {"sprite\tx\ta\t-1\t0\t16\t8\t1\t1", "outside its atlas"},
        {"sprite\tx\ta\t0\t0\t0\t8\t1\t1", "outside its atlas"},
        {"sprite\tx\tnope\t0\t0\t16\t8\t1\t1", "not declared"},
        {"sprite\tx\ta\t0\t0\t16\t8\t1", "a sprite line is"},
        {"sprite\tx\ta\t0\t0\t16\t8\tnan\t1", "a sprite line is"},
        {"sprite\tx\ta\t0\t0\t16\t8\t1\t0", "no world size"},
        {"sprite\tx\ta\t0\t0\t16px\t8\t1\t1", "a sprite line is"},
        {"atlas\tb\t../secret.png\t64\t32", "plain file name"},
        {"atlas\tb\tsub/b.png\t64\t32", "plain file name"},
        {"atlas\tb\tb.png\t0\t32", "size out of range"},
        {"atlas\ta\ta2.png\t64\t32", "declared twice"},
        {"atlas\tb\tb.png\t64", "an atlas line is"},
        {"sprite x a 0 0 16 8 1 1", "unknown line kind"},
    };
    for (const Case& c : cases) {
        std::vector<std::string> errors;
        const AtlasIndex index = AtlasIndex::Parse(
            std::string("atlas\ta\ta.png\t64\t32\n") + c.line + "\nsprite\tgood\ta\t0\t0\t16\t8\t1\t1\n",
            "t.tsv", errors);
        ASSERT_EQ(errors.size(), 1u) << c.line;
        EXPECT_NE(errors[0].find("t.tsv:2: "), std::string::npos) << errors[0];
        EXPECT_NE(errors[0].find(c.why), std::string::npos) << c.line << " -> " << errors[0];
        EXPECT_EQ(index.atlases.size(), 1u) << c.line;
        ASSERT_EQ(index.entries.size(), 1u) << c.line;
        EXPECT_EQ(index.entries[0].name, "good");
    }
}

struct SpriteLibraryTest : testing::Test {
    fs::path dir;
    void SetUp() override {
        dir = fs::path(VARNHOLT_TEST_TMP) /
              ("atlas-" + std::string(testing::UnitTest::GetInstance()->current_test_info()->name()));
        fs::remove_all(dir);
        fs::create_directories(dir);
    }
    void Write(const std::string& name, const std::string& text) const { std::ofstream(dir / name) << text; }
    // The start of a PNG file saying width x height: all the library reads of a picture.
    void Picture(const std::string& name, std::uint32_t width, std::uint32_t height) const {
        std::string png("\x89PNG\r\n\x1a\n\0\0\0\x0dIHDR", 16);
        for (const std::uint32_t v : {width, height})
            for (int shift = 24; shift >= 0; shift -= 8) png += static_cast<char>((v >> shift) & 0xff);
        Write(name, png + std::string("\x08\x06\0\0\0", 5));
    }
};

// An index whose second image is missing keeps the first atlas's sprites, numbered from 1
// (0 is the placeholders'), and says which image it lacks; names it never had are not found.
TEST_F(SpriteLibraryTest, MissingImageLeavesItsSpritesOut) {
    Picture("here.png", 64, 32);
    Write("cards.tsv",
          "atlas\there\there.png\t64\t32\n"
          "atlas\tgone\tgone.png\t64\t32\n"
          "sprite\tweapons_0\there\t0\t0\t16\t8\t28\t28\n"
          "sprite\tweapons_1\tgone\t0\t0\t16\t8\t28\t28\n");
    SpriteLibrary lib;
    std::vector<std::string> errors;
    lib.LoadFolder(dir, errors);
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(errors[0].find("gone.png"), std::string::npos) << errors[0];
    const Engine::Sprite* s = lib.Find("weapons_0");
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(s->atlas, 1);
    EXPECT_EQ(s->region, (Engine::Rect{0, 24, 16, 8}));
    EXPECT_FLOAT_EQ(s->size.x, 28);
    ASSERT_EQ(lib.AtlasFiles().size(), 2u);
    EXPECT_EQ(lib.AtlasFiles()[1], dir / "here.png");
    EXPECT_EQ(lib.Find("weapons_1"), nullptr);
    EXPECT_EQ(lib.Find("no_such_sprite"), nullptr);
}

// Two indexes number their atlases one after the other; a name loaded twice keeps the first.
TEST_F(SpriteLibraryTest, IndexesShareOneNumberingAndFirstNameWins) {
    Picture("a.png", 8, 8);
    Picture("b.png", 8, 8);
    Write("1.tsv", "atlas\ta\ta.png\t8\t8\nsprite\tsame\ta\t0\t0\t8\t8\t1\t1\n");
    Write("2.tsv",
          "atlas\ta\tb.png\t8\t8\nsprite\tsame\ta\t0\t0\t4\t4\t1\t1\nsprite\tother\ta\t0\t0\t4\t4\t1\t1\n");
    SpriteLibrary lib;
    std::vector<std::string> errors;
    lib.LoadFolder(dir, errors);
    EXPECT_TRUE(errors.empty());
    ASSERT_NE(lib.Find("same"), nullptr);
    EXPECT_EQ(lib.Find("same")->atlas, 1);
    EXPECT_EQ(lib.Find("same")->region.w, 8);
    ASSERT_NE(lib.Find("other"), nullptr);
    EXPECT_EQ(lib.Find("other")->atlas, 2);
}

// A picture is checked against its index before anything decodes it: one larger than the
// index says (a damaged or swapped file that would cost its whole size), smaller, not a PNG,
// or not a regular file keeps its sprites out, and the message says which.
TEST_F(SpriteLibraryTest, APictureNotOfItsIndexSizeLeavesItsSpritesOut) {
    struct Case {
        const char* what;
        std::function<void(SpriteLibraryTest&)> make;
        const char* why;  // empty: it loads
    };
    const Case cases[] = {
        {"its own size", [](SpriteLibraryTest& t) { t.Picture("a.png", 64, 32); }, ""},
        {"8192 x 8192", [](SpriteLibraryTest& t) { t.Picture("a.png", 8192, 8192); },
         "8192 x 8192, not the 64 x 32"},
        {"wider", [](SpriteLibraryTest& t) { t.Picture("a.png", 65, 32); }, "65 x 32"},
        {"smaller", [](SpriteLibraryTest& t) { t.Picture("a.png", 64, 16); }, "64 x 16"},
        {"not a PNG", [](SpriteLibraryTest& t) { t.Write("a.png", "GIF89a, some pixels of another kind"); },
         "not a PNG picture"},
        {"cut inside its header", [](SpriteLibraryTest& t) { t.Write("a.png", "\x89PNG\r\n\x1a\n"); },
         "not a PNG picture"},
        {"a FIFO", [](SpriteLibraryTest& t) { ASSERT_EQ(::mkfifo((t.dir / "a.png").c_str(), 0600), 0); },
         "not a regular file"},
        {"a link to /dev/zero", [](SpriteLibraryTest& t) { fs::create_symlink("/dev/zero", t.dir / "a.png"); },
         "not a regular file"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        fs::remove_all(dir);
        fs::create_directories(dir);
        c.make(*this);
        Write("a.tsv", "atlas\ta\ta.png\t64\t32\nsprite\tx\ta\t0\t0\t16\t8\t1\t1\n");
        SpriteLibrary lib;
        std::vector<std::string> errors;
        lib.LoadFolder(dir, errors);
        if (*c.why == '\0') {
            EXPECT_TRUE(errors.empty()) << errors.front();
            EXPECT_NE(lib.Find("x"), nullptr);
            continue;
        }
        ASSERT_EQ(errors.size(), 1u);
        EXPECT_NE(errors[0].find(c.why), std::string::npos) << errors[0];
        EXPECT_NE(errors[0].find("a.png"), std::string::npos) << errors[0];
        EXPECT_EQ(lib.Find("x"), nullptr);
        EXPECT_EQ(lib.AtlasFiles().size(), 1u) << "no image for a window to read";
    }
}

// A damaged index of a million bad lines says what is wrong in a few lines and counts the
// rest; bytes from it that a terminal would act on are written out as \xNN.
TEST(AtlasIndexTest, ManyBadLinesGiveAFewMessagesAndACount) {
    std::string text = "atlas\ta\ta.png\t64\t32\n";
    for (int i = 0; i < 100000; ++i) text += "junk\x1b[2J\x07\n";
    text += "sprite\tgood\ta\t0\t0\t16\t8\t1\t1\n";
    std::vector<std::string> errors;
    const AtlasIndex index = AtlasIndex::Parse(text, "t\x1b]0;t.tsv", errors);
    ASSERT_EQ(errors.size(), 21u);
    EXPECT_NE(errors[0].find("t\\x1b]0;t.tsv:2: unknown line kind \"junk\\x1b[2J\\x07\""), std::string::npos)
        << errors[0];
    EXPECT_NE(errors[19].find(":21: "), std::string::npos) << errors[19];
    EXPECT_NE(errors[20].find("99980 more bad lines not shown"), std::string::npos) << errors[20];
    for (const std::string& e : errors)
        for (const char ch : e) EXPECT_GE(static_cast<unsigned char>(ch), 0x20) << e;
    ASSERT_EQ(index.entries.size(), 1u) << "the good line after them still loads";
}

// An index that is not a regular file, or far larger than any index, is refused whole.
TEST_F(SpriteLibraryTest, AnIndexThatIsNoPlainFileIsRefused) {
    struct Case {
        const char* what;
        std::function<void(const fs::path&)> make;
        const char* why;
    };
    const Case cases[] = {
        {"a FIFO", [](const fs::path& p) { ASSERT_EQ(::mkfifo(p.c_str(), 0600), 0); }, "not a regular file"},
        {"a link to /dev/zero", [](const fs::path& p) { fs::create_symlink("/dev/zero", p); }, "not a regular file"},
        {"17 MiB", [](const fs::path& p) {
             std::ofstream(p).close();
             fs::resize_file(p, 17u << 20);
         },
         "larger than 16 MiB"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        fs::remove_all(dir / "big.tsv");
        c.make(dir / "big.tsv");
        SpriteLibrary lib;
        std::vector<std::string> errors;
        lib.Load(dir / "big.tsv", errors);
        ASSERT_EQ(errors.size(), 1u);
        EXPECT_NE(errors[0].find(c.why), std::string::npos) << errors[0];
        EXPECT_EQ(lib.Count(), 0u);
    }
}

TEST_F(SpriteLibraryTest, MissingIndexOrFolderIsReported) {
    SpriteLibrary lib;
    std::vector<std::string> errors;
    lib.Load(dir / "none.tsv", errors);
    lib.LoadFolder(dir / "no-folder", errors);
    ASSERT_EQ(errors.size(), 2u);
    EXPECT_NE(errors[0].find("none.tsv"), std::string::npos);
    EXPECT_NE(errors[1].find("no-folder"), std::string::npos);
    EXPECT_EQ(lib.Count(), 0u);
}

}  // namespace

namespace {

// The images a window reads before its first frame: those of what that frame would draw,
// each once; what is switched off, inactive or faded out stays unread.
TEST_F(SpriteLibraryTest, FilesInViewAreTheAtlasesAFrameWouldDraw) {
    for (const char* name : {"a.png", "b.png", "c.png", "d.png", "e.png"}) Picture(name, 8, 8);
    Write("all.tsv",
          "atlas\ta\ta.png\t8\t8\natlas\tb\tb.png\t8\t8\natlas\tc\tc.png\t8\t8\n"
          "atlas\td\td.png\t8\t8\natlas\te\te.png\t8\t8\n"
          "sprite\tin_a\ta\t0\t0\t8\t8\t1\t1\nsprite\tin_b\tb\t0\t0\t8\t8\t1\t1\n"
          "sprite\tin_c\tc\t0\t0\t8\t8\t1\t1\nsprite\tin_d\td\t0\t0\t8\t8\t1\t1\n"
          "sprite\tin_e\te\t0\t0\t8\t8\t1\t1\n");
    SpriteLibrary lib;
    std::vector<std::string> errors;
    lib.LoadFolder(dir, errors);
    ASSERT_TRUE(errors.empty());
    Engine::Node root;
    root.AddChild("shown").AddComponent<Engine::SpriteRenderer>().sprite = lib.Find("in_a");
    root.AddChild("shown again").AddComponent<Engine::SpriteRenderer>().sprite = lib.Find("in_a");
    Engine::Node& inactive = root.AddChild("inactive");
    inactive.AddComponent<Engine::SpriteRenderer>().sprite = lib.Find("in_b");
    inactive.SetActive(false);
    auto& off = root.AddChild("switched off").AddComponent<Engine::SpriteRenderer>();
    off.sprite = lib.Find("in_c");
    off.enabled = false;
    Engine::Node& faded = root.AddChild("faded");
    faded.AddComponent<Engine::CanvasGroup>().alpha = 0;
    faded.AddChild("image").AddComponent<Engine::Image>().sprite = lib.Find("in_d");
    root.AddChild("ui").AddChild("image").AddComponent<Engine::Image>().sprite = lib.Find("in_e");
    EXPECT_EQ(lib.FilesInView(root), (std::vector<fs::path>{dir / "a.png", dir / "e.png"}));
}

// An opaque sheet over the whole view (an intro's dark ground) hides every sprite, wherever it
// lies in the tree, and the images before it: the window reads none of theirs for the first
// frame, and all of them once asked for what lies behind covers.
TEST(AtlasesInViewTest, AnOpaqueSheetOverTheViewHidesWhatIsDrawnBeforeIt) {
    struct Case {
        const char* what;
        Engine::Vec2 size;  // the default view is 20 x 11.25 world units
        float alpha, turn;  // the sheet's colour alpha and its turn about z, in degrees
        bool behindCovers;
        std::vector<int> atlases;
    };
    const Case cases[] = {
        {"a sheet over the view", {21, 12}, 1, 0, false, {3, 4}},
        {"asked for what lies behind it", {21, 12}, 1, 0, true, {1, 2, 3, 4}},
        {"a sheet fading in", {21, 12}, 0.5f, 0, false, {1, 2, 3, 4}},
        {"a sheet short of the top", {21, 11}, 1, 0, false, {1, 2, 3, 4}},
        {"a sheet turned", {21, 12}, 1, 5, false, {1, 2, 3, 4}},
    };
    for (const Case& c : cases) {
        Engine::Sprite sprites[4];
        for (int i = 0; i < 4; ++i) sprites[i].atlas = i + 1;
        Engine::Node root;
        root.AddChild("ground").AddComponent<Engine::SpriteRenderer>().sprite = &sprites[0];
        Engine::Node& ui = root.AddChild("ui");
        ui.AddChild("before").AddComponent<Engine::Image>().sprite = &sprites[1];
        Engine::Node& sheet = ui.AddChild("sheet");
        sheet.localEuler = {0, 0, c.turn};
        auto& img = sheet.AddComponent<Engine::Image>();
        img.size = c.size;
        img.color = {0, 0, 0, c.alpha};
        sheet.AddChild("logo").AddComponent<Engine::Image>().sprite = &sprites[2];
        ui.AddChild("after").AddComponent<Engine::Image>().sprite = &sprites[3];
        EXPECT_EQ(Engine::AtlasesInView(root, c.behindCovers), c.atlases) << c.what;
    }
}

}  // namespace
