/*
 * Checks the path of an analytics event from the game settings to a file: AnalyticsManager turns
 * GameState and a duration into a name and ordered parameters, and LocalAnalyticsLog appends them
 * as one JSON line to analytics.jsonl. The first tests read that file back to check the events;
 * the later ones use the log directly and put it in trouble with oversized files, links, torn
 * lines and failing writes. Files go into a folder per test, while GameState, the clock and the
 * environment are shared by the whole process.
 */
#include "services/AnalyticsManager.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>
#include <vector>

#include "core/GameState.h"
#include "engine/Time.h"
#include "services/LocalAnalyticsLog.h"
#include "tests/FileSizeLimit.h"

namespace {
using namespace Varnholt;
namespace fs = std::filesystem;
using nlohmann::ordered_json;

// Names the folder after the running test, so it works only inside one and two tests of the same
// name would share it. Each call empties the folder, which is how the tests that loop over rows
// get a clean start every time.
fs::path TestFolder() {
    fs::path dir =
        fs::path(VARNHOLT_TEST_TMP) /
        ("analytics-" + std::string(testing::UnitTest::GetInstance()->current_test_info()->name()));
    fs::remove_all(dir);
    fs::create_directories(dir);
    return dir;
}

// Parses every line by itself, so a torn or merged line throws and fails the test. A missing file
// gives an empty list. The ordered JSON type keeps the keys as they were written.
std::vector<ordered_json> ReadLines(const fs::path& file) {
    std::vector<ordered_json> lines;
    std::ifstream in(file);
    for (std::string line; std::getline(in, line);) lines.push_back(ordered_json::parse(line));
    return lines;
}

enum class Send { Win, Lose, TwoPlayer, Quit };

// One row sets the game state, names the report call and gives the line expected from it. The
// seconds are passed to the match reports only; the quit event takes its duration from the clock.
struct EventCase {
    const char* what;
    int battleground, cardTheme, gameMode, gridSize, startLives, previewTime, aiDifficulty, language;
    Send send;
    int seconds;
    const char* event;
    const char* params;  // the line's params, keys in the order they go out
};

// Settings are indexes, not values: grid size 4 goes out as 8x8, and preview times 0 to 4 as 0, 1,
// 3, 5 and 10 seconds. Out of range, a card theme or grid size becomes "error", a preview time 10
// and a language English. Game modes 1 and 2 both go out as battle. The two-player event has no
// difficulty key at all.
const EventCase kEvents[] = {
    {"the 8x8 battle won on the snow", 5, 0, 1, 4, 30, 4, 2, 0, Send::Win, 125, "singleplayer_win",
     R"({"game_bg":"white","game_cards":"all","game_mode":"battle","game_size":"8x8","game_lives":30,)"
     R"("game_preview":10,"game_difficulty":2,"game_lenght":125})"},
    {"a classic defeat", 0, 3, 0, 0, 3, 2, 0, 0, Send::Lose, 61, "singleplayer_lose",
     R"({"game_bg":"brown","game_cards":"food","game_mode":"normal","game_size":"4x4","game_lives":3,)"
     R"("game_preview":3,"game_difficulty":0,"game_lenght":61})"},
    {"two players, no difficulty", 2, 8, 1, 2, 10, 1, 1, 0, Send::TwoPlayer, 7, "multiplayer_game",
     R"({"game_bg":"grey","game_cards":"tools","game_mode":"battle","game_size":"6x6","game_lives":10,)"
     R"("game_preview":1,"game_lenght":7})"},
    {"names outside their tables", 1, 9, 0, 7, 5, 7, 1, 0, Send::Win, 0, "singleplayer_win",
     R"({"game_bg":"green","game_cards":"error","game_mode":"normal","game_size":"error","game_lives":5,)"
     R"("game_preview":10,"game_difficulty":1,"game_lenght":0})"},
    {"preview 5 s", 3, 5, 2, 3, 20, 3, 1, 0, Send::Win, 1, "singleplayer_win",
     R"({"game_bg":"red","game_cards":"magic","game_mode":"battle","game_size":"7x7","game_lives":20,)"
     R"("game_preview":5,"game_difficulty":1,"game_lenght":1})"},
    {"preview off on the violet ground", 4, 4, 0, 1, 5, 0, 1, 0, Send::Lose, 33, "singleplayer_lose",
     R"({"game_bg":"violet","game_cards":"fruit","game_mode":"normal","game_size":"5x5","game_lives":5,)"
     R"("game_preview":0,"game_difficulty":1,"game_lenght":33})"},
    {"leaving in English", 0, 0, 0, 0, 0, 0, 0, 0, Send::Quit, 0, "app_quit",
     R"({"app_language":"English","app_duration":42})"},
    {"leaving in Korean", 0, 0, 0, 0, 0, 0, 0, 10, Send::Quit, 0, "app_quit",
     R"({"app_language":"Korean","app_duration":42})"},
    {"a language index outside the table", 0, 0, 0, 0, 0, 0, 0, 42, Send::Quit, 0, "app_quit",
     R"({"app_language":"English","app_duration":42})"},
};

TEST(AnalyticsManagerTest, EachEventGoesToTheLogAsOneLineWithItsParametersInOrder) {
    const fs::path dir = TestFolder();
    LocalAnalyticsLog log(dir);
    AnalyticsManager analytics;
    analytics.Connect(&log);
    Engine::Time::realtimeSinceStartup = 42.97;  // whole seconds, truncated
    // Each row sets every field the events read, so nothing carries over from the row before.
    for (const EventCase& c : kEvents) {
        GameState.battleground = c.battleground;
        GameState.cardTheme = c.cardTheme;
        GameState.gameMode = c.gameMode;
        GameState.gridSize = c.gridSize;
        GameState.startLives = c.startLives;
        GameState.previewTime = c.previewTime;
        GameState.aiDifficulty = c.aiDifficulty;
        GameState.language = c.language;
        switch (c.send) {
            case Send::Win:
                analytics.ReportSinglePlayerWinEvent(c.seconds);
                break;
            case Send::Lose:
                analytics.ReportSinglePlayerLoseEvent(c.seconds);
                break;
            case Send::TwoPlayer:
                analytics.ReportMultiPlayerGameEvent(c.seconds);
                break;
            case Send::Quit:
                analytics.ReportEventOnAppQuit();
                break;
        }
    }
    // The log object is still alive here, so each line must have reached the file when its report
    // call returned, not only when the log is closed.
    const auto lines = ReadLines(dir / "analytics.jsonl");
    // Stops the test on a wrong count, since the loop uses the same index for the lines and the
    // table.
    ASSERT_EQ(lines.size(), std::size(kEvents));
    for (std::size_t i = 0; i < lines.size(); ++i) {
        SCOPED_TRACE(kEvents[i].what);
        EXPECT_EQ(lines[i]["event"], kEvents[i].event);
        // Compared as text, so a key out of order fails even if all the values are right.
        EXPECT_EQ(lines[i]["params"].dump(), kEvents[i].params);
        // The time comes from the real clock, so only its type can be checked.
        EXPECT_TRUE(lines[i]["time"].is_string());
    }
}

TEST(AnalyticsManagerTest, TheSignInAndMatchPrepareEntriesSendNothingAndNoClientSendsNowhere) {
    const fs::path dir = TestFolder();
    LocalAnalyticsLog log(dir);
    AnalyticsManager analytics;
    analytics.Connect(&log);
    analytics.SendUserSignInSocial();
    analytics.FillAnalWithGameplayData();
    // Also shows that opening the log creates no file: it appears with the first event.
    EXPECT_FALSE(fs::exists(dir / "analytics.jsonl"));
    // A null client is allowed, and reports then go nowhere. The missing file also proves that the
    // earlier log is no longer used.
    analytics.Connect(nullptr);
    analytics.ReportEventOnAppQuit();
    EXPECT_FALSE(fs::exists(dir / "analytics.jsonl"));
}

TEST(AnalyticsManagerTest, TheInstanceIsTheLatestCreatedAndClearedWhenItGoes) {
    auto first = std::make_unique<AnalyticsManager>();
    auto second = std::make_unique<AnalyticsManager>();
    EXPECT_EQ(AnalyticsManager::Instance(), second.get());
    // The older object goes while the newer one is the instance, so its destructor must not clear
    // a pointer that is not its own.
    first.reset();
    EXPECT_EQ(AnalyticsManager::Instance(), second.get());
    second.reset();
    EXPECT_EQ(AnalyticsManager::Instance(), nullptr);
}

TEST(LocalAnalyticsLogTest, TwoRunsAppendToOneLog) {
    const fs::path dir = TestFolder();
    const AnalyticsParams params = {{"app_language", std::string("English")}, {"app_duration", 3}};
    // Each temporary is one run of the game. The second must open the file for appending, or only
    // one line would be left.
    LocalAnalyticsLog(dir).LogEvent("app_quit", params);
    LocalAnalyticsLog(dir).LogEvent("app_quit", params);
    EXPECT_EQ(ReadLines(dir / "analytics.jsonl").size(), 2u);
}

TEST(LocalAnalyticsLogTest, ALogOverOneMebibyteAtStartIsRenamedAndANewOneBegins) {
    struct Row {
        std::uintmax_t bytes;
        bool rotated;
    };
    // The limit itself is still allowed: 1048576 bytes stay in place, and one byte more is moved
    // aside.
    for (const Row row : {Row{1024 * 1024, false}, Row{1024 * 1024 + 1, true}}) {
        SCOPED_TRACE(row.bytes);
        const fs::path dir = TestFolder();
        // An earlier rotated log is already there, so the rename has to replace it.
        std::ofstream(dir / "analytics.jsonl.1") << "older\n";
        // One byte of the size is the line break, which also means the file does not end in a torn
        // line.
        std::ofstream(dir / "analytics.jsonl") << std::string(row.bytes - 1, 'x') << '\n';
        LocalAnalyticsLog log(dir);
        log.LogEvent("app_quit", {{"app_duration", 1}});
        // Without rotation the old file keeps its few bytes. After rotation it holds the large
        // log, and the new log holds only the one short event.
        EXPECT_EQ(fs::file_size(dir / "analytics.jsonl.1") > 1024 * 1024, row.rotated);
        EXPECT_EQ(fs::file_size(dir / "analytics.jsonl") < 1024, row.rotated);
    }
}

TEST(LocalAnalyticsLogTest, AnUnwritableFolderGivesOneMessageAndTheGameGoesOn) {
    const fs::path dir = TestFolder();
    // A plain file where a parent folder is needed makes creating the folder fail whatever rights
    // the test runs with.
    std::ofstream(dir / "not-a-folder") << "x";
    LocalAnalyticsLog log(dir / "not-a-folder" / "data");
    // Capture starts after the log is made, so the message must come with the events and not from
    // the constructor.
    testing::internal::CaptureStderr();
    for (int i = 0; i < 3; ++i) log.LogEvent("app_quit", {{"app_duration", i}});
    const std::string err = testing::internal::GetCapturedStderr();
    EXPECT_TRUE(log.Failed());
    EXPECT_NE(err.find("analytics log"), std::string::npos) << err;
    // First and last position agree when the prefix occurs once, but also when it is absent, so
    // the check above for a message is needed too.
    EXPECT_EQ(err.find("varnholt:"), err.rfind("varnholt:")) << "one message only: " << err;
}

// Anything but a regular file of its own in the log's place is never written through: a
// link (to a file, or to nothing yet) would have the game write into another file, a FIFO
// would hold it up. It says so once, and the log stays off for the run.
TEST(LocalAnalyticsLogTest, ALinkOrFifoInItsPlaceIsReportedOnceAndLeftAlone) {
    struct Case {
        const char* what;
        bool fifo;
        bool targetExists;
        const char* why;
    };
    const Case cases[] = {
        {"a link to a file", false, true, "is a link"},
        {"a link to nothing yet", false, false, "is a link"},
        {"a FIFO", true, false, "not a regular file"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const fs::path dir = TestFolder();
        const fs::path other = dir / "someone-elses.txt";
        if (c.targetExists) std::ofstream(other) << "theirs\n";
        // Opening a FIFO for writing normally waits for a reader, and none ever comes here, so a
        // log that simply opened it would hang.
        if (c.fifo)
            ASSERT_EQ(::mkfifo((dir / "analytics.jsonl").c_str(), 0600), 0);
        else
            fs::create_symlink(other, dir / "analytics.jsonl");
        // Started before the log is made, so a message from the constructor would be counted as
        // well.
        testing::internal::CaptureStderr();
        {
            LocalAnalyticsLog log(dir);
            for (int i = 0; i < 3; ++i) log.LogEvent("app_quit", {{"app_duration", i}});
            EXPECT_TRUE(log.Failed());
        }
        const std::string err = testing::internal::GetCapturedStderr();
        EXPECT_NE(err.find(c.why), std::string::npos) << err;
        EXPECT_EQ(err.find("varnholt:"), err.rfind("varnholt:")) << "one message only: " << err;
        // For the dangling link this shows that writing did not create its target.
        EXPECT_EQ(fs::exists(other), c.targetExists);
        if (c.targetExists) {
            std::stringstream text;
            text << std::ifstream(other).rdbuf();
            EXPECT_EQ(text.str(), "theirs\n");
        }
    }
}

// A log cut off mid-line (a full disk, a kill) gets a line break before the next event, so
// the event stays a line of its own; and a write that fails part of the way through leaves
// no half line behind.
TEST(LocalAnalyticsLogTest, LinesStayWholeAfterATornOneAndWhenTheDiskFills) {
    const fs::path dir = TestFolder();
    const fs::path file = dir / "analytics.jsonl";
    // Cut inside a key and without a line break, as an interrupted write leaves it.
    const std::string torn = R"({"time":"2026-12-30T10:00:00Z","event":"app_quit","para)";
    std::ofstream(file) << R"({"time":"2026-12-30T09:00:00Z","event":"app_quit","params":{}})" "\n" << torn;
    LocalAnalyticsLog(dir).LogEvent("app_quit", {{"app_duration", 1}});
    {
        std::ifstream in(file);
        std::vector<std::string> lines;
        for (std::string line; std::getline(in, line);) lines.push_back(line);
        // The whole line, the torn one and the new one: the torn line is closed with a break but
        // neither repaired nor removed, so it still reads exactly as before.
        ASSERT_EQ(lines.size(), 3u);
        EXPECT_EQ(lines[1], torn);
        const ordered_json last = ordered_json::parse(lines[2]);
        EXPECT_EQ(last["params"]["app_duration"], 1);
    }

    std::stringstream before;
    before << std::ifstream(file, std::ios::binary).rdbuf();
    // A file-size limit a few bytes past the end stops the write part of the way, as a full
    // disk would.
    testing::internal::CaptureStderr();
    // Made before the limit applies, so it is the write of the event that fails.
    LocalAnalyticsLog log(dir);
    {
        // Room for 10 more bytes, far fewer than the event needs, so the write starts and then
        // stops. The block ends the limit before the files are read again.
        const Testing::FileSizeLimit limit(fs::file_size(file) + 10);
        log.LogEvent("app_quit", {{"app_language", std::string("English")}, {"app_duration", 2}});
    }
    const std::string err = testing::internal::GetCapturedStderr();
    EXPECT_TRUE(log.Failed());
    EXPECT_NE(err.find("cannot write"), std::string::npos) << err;
    std::stringstream after;
    after << std::ifstream(file, std::ios::binary).rdbuf();
    // The whole content is compared, so the bytes that did fit must have been cut off again.
    EXPECT_EQ(after.str(), before.str()) << "no part of the line is left";
}

TEST(LocalAnalyticsLogTest, OffInTheEnvironmentTurnsItOff) {
    struct Row {
        const char* value;  // null: unset
        bool enabled;
    };
    // Only "off" turns the log off; unset, empty and other values leave it on. The answer changes
    // from row to row within one process, so the variable must be read at each call and not
    // remembered.
    for (const Row row : {Row{nullptr, true}, Row{"off", false}, Row{"on", true}, Row{"", true}}) {
        if (row.value)
            setenv("VARNHOLT_ANALYTICS", row.value, 1);
        else
            unsetenv("VARNHOLT_ANALYTICS");
        EXPECT_EQ(LocalAnalyticsLog::EnabledByEnvironment(), row.enabled)
            << (row.value ? row.value : "unset");
    }
    // The environment belongs to the whole process, so the last row's value must not reach later
    // tests.
    unsetenv("VARNHOLT_ANALYTICS");
}

}  // namespace
