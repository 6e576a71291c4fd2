// The game as a user runs it, with files in the data folder or among the assets that are
// not plain files: a FIFO (whose open would wait for a writer) or a link to /dev/zero (which
// never ends). It starts, runs and quits as with any damaged file, from defaults, and keeps
// the file in the data folder aside instead of writing over it.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>
#include <string>

namespace Varnholt {
namespace {

namespace fs = std::filesystem;

TEST(HostileFilesAppTest, TheGameStartsPastFilesThatAreNoPlainFiles) {
    const fs::path assets = fs::path(VARNHOLT_SOURCE_DIR) / "assets";
    struct Case {
        const char* what;
        const char* file;  // in the data folder, or with asset set in the asset folder
        bool asset;
        std::function<void(const fs::path&)> make;
        fs::file_type kept;  // what stays aside in the data folder
    };
    const auto fifo = [](const fs::path& p) { ASSERT_EQ(::mkfifo(p.c_str(), 0600), 0); };
    const auto zero = [](const fs::path& p) { fs::create_symlink("/dev/zero", p); };
    const Case cases[] = {
        {"prefs.json a FIFO", "prefs.json", false, fifo, fs::file_type::fifo},
        {"prefs.json a link to /dev/zero", "prefs.json", false, zero, fs::file_type::symlink},
        {"lang.xml a FIFO", "lang.xml", true, fifo, fs::file_type::none},
        {"lang.xml a link to /dev/zero", "lang.xml", true, zero, fs::file_type::none},
    };
    int n = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const fs::path dir = fs::path(VARNHOLT_TEST_TMP) / "app-hostile" / std::to_string(n++);
        fs::remove_all(dir);
        fs::create_directories(dir / "data");
        std::string env = "VARNHOLT_DATA_DIR='" + (dir / "data").string() + "'";
        if (c.asset) {
            // The game's own assets, with the one file swapped.
            fs::create_directories(dir / "assets");
            for (const auto& entry : fs::directory_iterator(assets))
                if (entry.path().filename() != c.file)
                    fs::create_symlink(entry.path(), dir / "assets" / entry.path().filename());
            env += " VARNHOLT_ASSETS_DIR='" + (dir / "assets").string() + "'";
            c.make(dir / "assets" / c.file);
        } else {
            c.make(dir / "data" / c.file);
        }
        // A hang is cut off, so it fails here rather than holding up the run.
        const std::string cmd = env + " timeout 30 '" VARNHOLT_APP "' --headless --frames 30 2>'" +
                                (dir / "err").string() + "'";
        const int status = std::system(cmd.c_str());
        ASSERT_TRUE(WIFEXITED(status));
        EXPECT_EQ(WEXITSTATUS(status), 0);
        std::stringstream err;
        err << std::ifstream(dir / "err").rdbuf();
        EXPECT_NE(err.str().find(c.file), std::string::npos) << err.str();
        EXPECT_NE(err.str().find("not a regular file"), std::string::npos) << err.str();
        EXPECT_EQ(fs::status(dir / "data/prefs.json").type(), fs::file_type::regular) << "saved on quit";
        if (c.kept != fs::file_type::none) {
            const fs::path aside = dir / "data" / (std::string(c.file) + ".damaged-1");
            EXPECT_EQ(fs::symlink_status(aside).type(), c.kept) << "the file itself, kept aside";
            if (c.kept == fs::file_type::symlink) {
                EXPECT_EQ(fs::read_symlink(aside), "/dev/zero");
            }
        }
    }
}

}  // namespace
}  // namespace Varnholt
