// The credits screen and assets/CREDITS.md name the same makers, soundfont, icon sets,
// licences and authors, and the screen shows every one of them.
#include "scene/Credits.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "engine/Preferences.h"
#include "engine/Widgets.h"
#include "scene/Game.h"
#include "scene/MenuLayout.h"
#include "ui/ScreenFader.h"

namespace Varnholt {
namespace {

std::string CreditsFile() {
    std::ifstream in(std::string(VARNHOLT_SOURCE_DIR) + "/assets/CREDITS.md");
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// The "### " headings of the pictures' section, in order.
std::vector<std::string> PictureHeadings(const std::string& file) {
    std::vector<std::string> headings;
    std::istringstream lines(file.substr(file.find("## Pictures")));
    for (std::string line; std::getline(lines, line);)
        if (line.rfind("### ", 0) == 0) headings.push_back(line.substr(4));
    return headings;
}

// The names of the paragraph "Icons by A, B, ... and Z.", line breaks read as spaces.
std::vector<std::string> IconAuthors(const std::string& file) {
    const std::size_t start = file.find("Icons by ");
    if (start == std::string::npos) return {};
    const std::size_t end = file.find(".\n", start);
    std::string list = file.substr(start + 9, end - start - 9);
    for (char& c : list)
        if (c == '\n') c = ' ';
    if (const std::size_t last = list.rfind(" and "); last != std::string::npos)
        list.replace(last, 5, ", ");
    std::vector<std::string> names;
    std::istringstream parts(list);
    for (std::string name; std::getline(parts, name, ',');) {
        name.erase(0, name.find_first_not_of(' '));
        names.push_back(name);
    }
    return names;
}

TEST(CreditsTest, TheScreenAndCreditsMdNameTheSameSources) {
    const std::string file = CreditsFile();
    ASSERT_FALSE(file.empty());
    EXPECT_NE(file.find(Credits::kMakers), std::string::npos);
    EXPECT_NE(file.find(Credits::kSoundfont), std::string::npos);
    EXPECT_NE(file.find("used under the " + std::string(Credits::kSoundfontLicence) + " licence"),
              std::string::npos);

    std::vector<std::string> sources;
    for (const Credits::ArtSource& s : Credits::kArtSources)
        sources.push_back(std::string(s.name) + " (" + std::string(s.licence) + ")");
    EXPECT_EQ(PictureHeadings(file), sources);

    std::vector<std::string> authors;
    for (const Credits::ArtSource& s : Credits::kArtSources)
        for (std::string_view a : s.authors) authors.emplace_back(a);
    EXPECT_EQ(IconAuthors(file), authors);
}

// The exit screen's lines under its headings say all of it.
TEST(CreditsTest, TheExitScreenShowsEverySourceAuthorAndLicence) {
    Engine::MemoryPreferences prefs;
    Game game(prefs, GameForm::menus);
    std::string shown;
    game.Fader()->ScreenObject(GameConstants::MenuScreen::exitMenu)->Walk([&](Engine::Node& n) {
        if (const auto* t = n.GetComponent<Engine::Text>()) shown += t->text + "\n";
    });
    EXPECT_NE(shown.find(Credits::kMakers), std::string::npos);
    EXPECT_NE(shown.find(Credits::kSoundfont), std::string::npos);
    for (const Credits::ArtSource& s : Credits::kArtSources) {
        SCOPED_TRACE(std::string(s.name));
        EXPECT_NE(shown.find(s.line), std::string::npos);
        EXPECT_NE(shown.find(s.licence), std::string::npos);
        // Every author on one line, never split at a break.
        for (std::string_view a : s.authors) EXPECT_NE(shown.find(a), std::string::npos) << a;
    }
}

// Breaking the authors into lines keeps every name whole and in order, and no line over the
// width unless a single name is longer.
TEST(CreditsTest, ArtLinesKeepEveryNameWholeWithinTheWidth) {
    for (const std::size_t width : {std::size_t{12}, std::size_t{40}, std::size_t{96}}) {
        SCOPED_TRACE(width);
        const std::vector<std::string> lines = Credits::ArtLines(width);
        std::string joined;
        for (const std::string& line : lines) {
            joined += line + " ";
            bool oneName = false;
            for (std::string_view a : Credits::kGameIconsAuthors)
                oneName |= line.size() <= a.size() + 1 && line.find(a) == 0;
            bool sourceLine = false;
            for (const Credits::ArtSource& s : Credits::kArtSources) sourceLine |= line == s.line;
            if (!oneName && !sourceLine) {
                EXPECT_LE(line.size(), width) << line;
            }
        }
        std::size_t at = 0;
        for (std::string_view a : Credits::kGameIconsAuthors) {
            const std::size_t found = joined.find(a, at);
            ASSERT_NE(found, std::string::npos) << a;
            at = found + a.size();
        }
    }
}

}  // namespace
}  // namespace Varnholt
