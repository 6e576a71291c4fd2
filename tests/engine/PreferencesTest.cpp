#include "engine/Preferences.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/file.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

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

// A reader that could not take in all of the file asks for it to be kept; so does a load
// that skipped entries. The first save then keeps it, byte for byte, beside the new one and
// says so; later saves make no more copies, and copies from before are never replaced.
TEST_F(PrefsFile, WhatCouldNotBeReadIsKeptBeforeTheFirstSaveOverIt) {
    const std::string good = "{\n  \"DataC\": \"old\"\n}\n";
    const struct {
        const char* what;
        std::string text;
        bool ask;
        int copiesBefore;  // prefs.json.damaged-1 .. N there already
        const char* copy;  // where the file goes, or null: no copy
    } cases[] = {
        {"a reader asks", good, true, 0, "prefs.json.damaged-1"},
        {"the load skipped an entry", R"({"DataC": "old", "n": 5})", false, 0, "prefs.json.damaged-1"},
        {"an older copy is there", good, true, 1, "prefs.json.damaged-2"},
        {"all was read", good, false, 0, nullptr},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        SetUp();
        Write(c.text);
        for (int n = 1; n <= c.copiesBefore; ++n)
            std::ofstream(dir / ("prefs.json.damaged-" + std::to_string(n))) << n;
        FilePreferences p(file);
        if (c.ask) p.KeepStoredCopy("a record is unreadable");
        p.SetString("DataC", "new");
        testing::internal::CaptureStderr();
        ASSERT_TRUE(p.Save());
        const std::string said = testing::internal::GetCapturedStderr();
        EXPECT_EQ(FilePreferences(file).GetString("DataC"), "new");
        p.SetString("DataC", "newer");
        ASSERT_TRUE(p.Save());
        const auto files = std::distance(fs::directory_iterator(dir), fs::directory_iterator());
        EXPECT_EQ(files, 1 + c.copiesBefore + (c.copy ? 1 : 0));
        for (int n = 1; n <= c.copiesBefore; ++n)
            EXPECT_EQ(Read(dir / ("prefs.json.damaged-" + std::to_string(n))), std::to_string(n));
        if (!c.copy) continue;
        EXPECT_EQ(Read(dir / c.copy), c.text);
        EXPECT_NE(said.find(c.copy), std::string::npos) << said;
    }
}

// With no place left for the copy the file is not saved over; the values stay for a later
// save.
TEST_F(PrefsFile, ASaveThatCannotKeepItsCopyReplacesNothing) {
    Write(R"({"DataC": "old"})");
    for (int n = 1; n < 1000; ++n) std::ofstream(dir / ("prefs.json.damaged-" + std::to_string(n)));
    FilePreferences p(file);
    p.KeepStoredCopy("a record is unreadable");
    p.SetString("DataC", "new");
    testing::internal::CaptureStderr();
    EXPECT_FALSE(p.Save());
    EXPECT_NE(testing::internal::GetCapturedStderr().find("not saving over it"), std::string::npos);
    EXPECT_EQ(Read(file), R"({"DataC": "old"})");
    fs::remove(dir / "prefs.json.damaged-7");
    EXPECT_TRUE(p.Save());
    EXPECT_EQ(Read(dir / "prefs.json.damaged-7"), R"({"DataC": "old"})");
    EXPECT_EQ(FilePreferences(file).GetString("DataC"), "new");
}

// A save cut short leaves its temporary file; the next start removes those, and only
// those: a live save's (locked), anything of another naming, links and other kinds stay.
TEST_F(PrefsFile, StaleTemporariesOfOursAloneAreRemoved) {
    enum Kind { plain, link, folder, fifo };
    const struct {
        const char* name;
        Kind kind;
        bool removed;
    } entries[] = {
        {".prefs.aZ09xQ", plain, true},   {".prefs.Kq3mP7", plain, true},
        {".prefs.aZ09x", plain, false},   {".prefs.aZ09xQ1", plain, false},
        {".prefs.aZ-9xQ", plain, false},  {".prefz.aZ09xQ", plain, false},
        {"prefs.aZ09xQ", plain, false},   {".prefs.LnkLnk", link, false},
        {".prefs.DirDir", folder, false}, {".prefs.FifoFf", fifo, false},
        {"prefs.json", plain, false},     {"prefs.json.damaged-1", plain, false},
    };
    std::ofstream(dir / "target") << "another program's";
    for (const auto& e : entries) {
        const fs::path p = dir / e.name;
        if (e.kind == plain) std::ofstream(p) << "{";
        if (e.kind == link) fs::create_symlink(dir / "target", p);
        if (e.kind == folder) fs::create_directory(p);
        if (e.kind == fifo) {
            ASSERT_EQ(::mkfifo(p.c_str(), 0600), 0);
        }
    }
    std::ofstream(dir / ".prefs.LiveSv") << "{";
    const int live = ::open((dir / ".prefs.LiveSv").c_str(), O_RDONLY);
    ASSERT_EQ(::flock(live, LOCK_EX), 0);  // as a save in another run holds it

    EXPECT_EQ(FilePreferences::RemoveStaleTemporaries(dir), 2);
    for (const auto& e : entries)
        EXPECT_EQ(fs::exists(fs::symlink_status(dir / e.name)), !e.removed) << e.name;
    EXPECT_TRUE(fs::exists(dir / ".prefs.LiveSv"));
    EXPECT_EQ(Read(dir / "target"), "another program's");
    ::close(live);
    EXPECT_EQ(FilePreferences::RemoveStaleTemporaries(dir), 1);
    EXPECT_EQ(FilePreferences::RemoveStaleTemporaries(dir / "no-such-folder"), 0);
}
