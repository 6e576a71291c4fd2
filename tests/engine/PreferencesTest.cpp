#include "engine/Preferences.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/stat.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>

#include "tests/FileSizeLimit.h"

namespace {
namespace fs = std::filesystem;
using Engine::FilePreferences;

struct PrefsFile : testing::Test {
    fs::path dir;
    fs::path file;
    void SetUp() override {
        dir = fs::path(VARNHOLT_TEST_TMP) / ("prefs-" + std::string(testing::UnitTest::GetInstance()->current_test_info()->name()));
        fs::remove_all(dir);
        fs::create_directories(dir);
        file = dir / "prefs.json";
    }
    static std::string Read(const fs::path& p) {
        std::ifstream in(p);
        std::stringstream s;
        s << in.rdbuf();
        return s.str();
    }
    void Write(const std::string& text) { std::ofstream(file) << text; }
};

TEST_F(PrefsFile, RoundTripThroughTheFile) {
    {
        FilePreferences p(file);
        p.SetString("DataS", "abc+/=");
        p.SetString("quote", "a \"b\"\n\\");
        ASSERT_TRUE(p.Save());
    }
    FilePreferences again(file);
    EXPECT_EQ(again.GetString("DataS"), "abc+/=");
    EXPECT_EQ(again.GetString("quote"), "a \"b\"\n\\");
    EXPECT_FALSE(again.HasKey("missing"));
    // Only prefs.json is left: the temporary file was renamed over it.
    EXPECT_EQ(std::distance(fs::directory_iterator(dir), fs::directory_iterator()), 1);
}

TEST_F(PrefsFile, WriteFailingMidwayLeavesTheOldFileReadable) {
    {
        FilePreferences p(file);
        p.SetString("key", "good");
        ASSERT_TRUE(p.Save());
    }
    const std::string before = Read(file);
    {
        FilePreferences p(file);
        p.SetString("big", std::string(64 * 1024, 'x'));
        // A file-size limit makes the write stop part of the way through, as a full disk would.
        const bool ok = [&] {
            const Varnholt::Testing::FileSizeLimit limit(4096);
            return p.Save();
        }();
        EXPECT_FALSE(ok);
    }
    EXPECT_EQ(Read(file), before);
    FilePreferences after(file);
    EXPECT_EQ(after.GetString("key"), "good");
    EXPECT_EQ(std::distance(fs::directory_iterator(dir), fs::directory_iterator()), 1);  // no temp left
}

TEST_F(PrefsFile, DamagedFileIsMovedAsideAndDefaultsUsed) {
    const struct {
        const char* what;
        std::string text;
    } cases[] = {
        {"truncated JSON", "{\"DataS\": \"abc"},
        {"not an object", "[\"DataS\"]"},
        {"binary junk", std::string("\x00\xff\x10{", 4)},
    };
    for (auto& c : cases) {
        SetUp();
        Write(c.text);
        FilePreferences p(file);
        EXPECT_FALSE(p.HasKey("DataS")) << c.what;
        EXPECT_FALSE(fs::exists(file)) << c.what;
        const fs::path aside = dir / "prefs.json.damaged-1";
        ASSERT_TRUE(fs::exists(aside)) << c.what;
        EXPECT_EQ(Read(aside), c.text) << c.what;  // kept whole for recovery
        p.SetString("DataS", "new");
        EXPECT_TRUE(p.Save());
        EXPECT_TRUE(fs::exists(aside)) << c.what;  // a save never overwrites it
    }
}

TEST_F(PrefsFile, SavingIntoAFolderNotYetMadeCreatesIt) {
    const fs::path nested = dir / "fresh" / "varnholt" / "prefs.json";
    FilePreferences p(nested);
    p.SetString("DataS", "x");
    ASSERT_TRUE(p.Save());
    EXPECT_EQ(FilePreferences(nested).GetString("DataS"), "x");
}

TEST_F(PrefsFile, SecondDamagedFileGoesBesideTheFirst) {
    Write("{first");
    { FilePreferences p(file); }
    Write("{second");
    { FilePreferences p(file); }
    EXPECT_EQ(Read(dir / "prefs.json.damaged-1"), "{first");
    EXPECT_EQ(Read(dir / "prefs.json.damaged-2"), "{second");
    EXPECT_FALSE(fs::exists(file));
}

TEST_F(PrefsFile, NonStringValuesAreSkippedOthersKept) {
    Write(R"({"a": "1", "b": 2, "c": "3"})");
    FilePreferences p(file);
    EXPECT_EQ(p.GetString("a"), "1");
    EXPECT_FALSE(p.HasKey("b"));
    EXPECT_EQ(p.GetString("c"), "3");
}

// A prefs.json that is no plain file (a FIFO, a link to a device) or is far larger than any
// record is never read: it is moved aside like any damaged file, the values start empty, and
// a save makes a fresh file beside it. What a link names is never touched; a link to a
// good file still reads as it always did.
TEST_F(PrefsFile, AFileThatIsNoPlainFileIsMovedAsideUnread) {
    struct Case {
        const char* what;
        std::function<void(const fs::path&)> make;
        const char* why;  // empty: it loads
        fs::file_type aside;
    };
    const Case cases[] = {
        {"a FIFO", [](const fs::path& p) { ASSERT_EQ(::mkfifo(p.c_str(), 0600), 0); }, "not a regular file",
         fs::file_type::fifo},
        {"a link to /dev/zero", [](const fs::path& p) { fs::create_symlink("/dev/zero", p); },
         "not a regular file", fs::file_type::symlink},
        {"17 MiB of good JSON",
         [](const fs::path& p) { std::ofstream(p) << R"({"DataS": ")" << std::string(17 << 20, 'x') << R"("})"; },
         "larger than 16 MiB", fs::file_type::regular},
        {"a link to a good file",
         [](const fs::path& p) {
             std::ofstream(p.string() + ".real") << R"({"DataS": "linked"})";
             fs::create_symlink(p.filename().string() + ".real", p);
         },
         "", fs::file_type::none},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        SetUp();
        c.make(file);
        testing::internal::CaptureStderr();
        FilePreferences p(file);
        const std::string err = testing::internal::GetCapturedStderr();
        const fs::path aside = dir / "prefs.json.damaged-1";
        if (*c.why == '\0') {
            EXPECT_EQ(p.GetString("DataS"), "linked");
            EXPECT_FALSE(fs::exists(aside));
            continue;
        }
        EXPECT_FALSE(p.HasKey("DataS"));
        EXPECT_NE(err.find(c.why), std::string::npos) << err;
        EXPECT_FALSE(fs::exists(fs::symlink_status(file))) << "moved aside";
        EXPECT_EQ(fs::symlink_status(aside).type(), c.aside) << "kept as it was";
        p.SetString("DataS", "new");
        ASSERT_TRUE(p.Save());
        EXPECT_EQ(fs::symlink_status(file).type(), fs::file_type::regular);
        EXPECT_EQ(fs::symlink_status(aside).type(), c.aside) << "a save never overwrites it";
        EXPECT_EQ(FilePreferences(file).GetString("DataS"), "new");
    }
}

TEST(PrefsFolder, EnvironmentOrder) {
    const char* keep = std::getenv("VARNHOLT_DATA_DIR");
    setenv("VARNHOLT_DATA_DIR", "/tmp/vd", 1);
    setenv("XDG_DATA_HOME", "/tmp/xdg", 1);
    EXPECT_EQ(FilePreferences::DefaultFolder(), fs::path("/tmp/vd"));
    unsetenv("VARNHOLT_DATA_DIR");
    EXPECT_EQ(FilePreferences::DefaultFolder(), fs::path("/tmp/xdg/varnholt"));
    unsetenv("XDG_DATA_HOME");
    setenv("HOME", "/tmp/home", 1);
    EXPECT_EQ(FilePreferences::DefaultFolder(), fs::path("/tmp/home/.local/share/varnholt"));
    if (keep) setenv("VARNHOLT_DATA_DIR", keep, 1);
}

}  // namespace
