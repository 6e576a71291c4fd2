/*
 * Builds the quests menu as a tree of nodes, turns its pages and reads the texts, bars and icons
 * back from the lines. Most tests run on a fake quest table whose values they edit, followed by
 * another ShowAchievementsPage, because that call is what copies the values into the lines. The
 * lines come from a pool reached through a global instance, and are hidden and reused instead of
 * destroyed, so the list can hold inactive children. The last test puts the real game object in
 * place of the fake table.
 */
#include "services/GUIAchievements.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/IQuestLookup.h"
#include "core/SaveMan.h"
#include "match/GameManager.h"
#include "match/LevelManager.h"
#include "scene/QuestsMenuBuilder.h"
#include "scene/RecordingGUIManager.h"
#include "services/AchievementsManager.h"
#include "services/PoolAchievementsMenuManager.h"
#include "services/RecordingGPGSManager.h"

namespace {
using namespace Varnholt;

// 18 quests named "Quest i" with "Desc i", each 0 of 10 unless a test sets it.
struct FakeQuests final : IQuestLookup {
    // Kept a plain aggregate, so a test can replace a whole quest with {value, total, hidden}.
    struct Quest {
        int value = 0;
        int total = 10;
        bool hidden = false;
    };
    std::vector<Quest> quests = std::vector<Quest>(18);
    std::vector<std::string> names, descs;
    FakeQuests() {
        for (int i = 0; i < 18; ++i) {
            names.push_back("Quest " + std::to_string(i));
            descs.push_back("Desc " + std::to_string(i));
        }
    }
    // Uses at(), so a menu that asks for a quest outside 0 to 17 fails the test with an exception
    // instead of reading stray memory.
    const Quest& At(int i) const { return quests.at(static_cast<std::size_t>(i)); }
    int GetAchievementsTotalCount() const override { return static_cast<int>(quests.size()); }
    // The views point into the stored strings, which stay unchanged after the constructor, so they
    // remain valid as long as this object does.
    std::string_view GetAchievementNameText(int i) const override {
        return names.at(static_cast<std::size_t>(i));
    }
    std::string_view GetAchievementDescText(int i) const override {
        return descs.at(static_cast<std::size_t>(i));
    }
    bool IsAchievementHidden(int i) const override { return At(i).hidden; }
    int GetAchievementTotalToUnlock(int i) const override { return At(i).total; }
    int GetAchievementCurrentLocalValue(int i) const override { return At(i).value; }
    // Answers false for each quest, so a quest shown as done in these tests is done by its value
    // and total alone.
    bool IsSteamAchievementUnlocked(int) const override { return false; }
};

struct QuestsMenuTest : testing::Test {
    QuestsMenuTest()
        : line(QuestsMenuBuilder::BuildLineTemplate()),
          nodes(QuestsMenuBuilder::Build(root.AddChild("Quests Screen"), *line, quests, Icons())) {}
    // Entry i is the address of sprites[i], which lets a test recognise a quest's picture by
    // comparing pointers.
    std::vector<const Engine::Sprite*> Icons() {
        std::vector<const Engine::Sprite*> out;
        for (auto& s : sprites) out.push_back(&s);
        return out;
    }
    // The lines shown, in the list's order.
    std::vector<Engine::Node*> Shown() const {
        // Lines that the pool holds for reuse stay in the list as inactive children, so they are
        // skipped here.
        std::vector<Engine::Node*> out;
        for (std::size_t i = 0; i < nodes.list.ChildCount(); ++i)
            if (nodes.list.Child(i).ActiveSelf()) out.push_back(&nodes.list.Child(i));
        return out;
    }
    // A path that leads nowhere gives a "<missing ...>" text, which then appears in the failed
    // comparison. A node that is found must carry a Text component.
    static std::string Text(Engine::Node& line, const char* path) {
        Engine::Node* n = line.Find(path);
        return n ? n->GetComponent<Engine::Text>()->text : "<missing " + std::string(path) + ">";
    }
    static Engine::Node& Bar(Engine::Node& line) {
        return *line.Find("Achievement Text/Progress Bar Full/Progress Bar Current");
    }

    // The menu is built in the constructor's initializer list from the pictures, the quests, the
    // root and the line template, so nodes has to be declared after them.
    Engine::Sprite sprites[18];
    FakeQuests quests;
    Engine::Node root{"root"};
    std::unique_ptr<Engine::Node> line;
    QuestsMenuNodes nodes;
};

TEST_F(QuestsMenuTest, EachPageShowsItsSixQuestsInOrderWithNumbersAndTheLabel) {
    struct Row {
        int page;
        int firstQuest;
        std::vector<std::string> numbers;
        const char* label;
        int next, previous;
    };
    // Page p holds quests 6p to 6p+5, numbered from 1 in Roman numerals across the pages: page 1
    // starts at quest 6, shown as VII. The neighbours wrap around, so page 2 leads on to 0 and
    // page 0 back to 2.
    const Row rows[] = {
        {0, 0, {"I.", "II.", "III.", "IV.", "V.", "VI."}, "1/3", 1, 2},
        {1, 6, {"VII.", "VIII.", "IX.", "X.", "XI.", "XII."}, "2/3", 2, 0},
        {2, 12, {"XIII.", "XIV.", "XV.", "XVI.", "XVII.", "XVIII."}, "3/3", 0, 1},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.page);
        nodes.menu.ShowAchievementsPage(r.page);
        const auto shown = Shown();
        // Stops here on a wrong count, since the loop below looks up one expected number for each
        // line.
        ASSERT_EQ(shown.size(), 6u);
        for (std::size_t k = 0; k < shown.size(); ++k) {
            EXPECT_EQ(Text(*shown[k], "Achievement Number"), r.numbers[k]);
            EXPECT_EQ(Text(*shown[k], "Achievement Text/Achievement Name"),
                      "Quest " + std::to_string(r.firstQuest + static_cast<int>(k)));
        }
        // Laid out top to bottom in that order.
        for (std::size_t k = 1; k < shown.size(); ++k)
            EXPECT_LT(shown[k]->localPosition.y, shown[k - 1]->localPosition.y);
        EXPECT_EQ(nodes.pages.text, r.label);
        EXPECT_EQ(nodes.menu.nextPage(), r.next);
        EXPECT_EQ(nodes.menu.previousPage(), r.previous);
    }
}

TEST_F(QuestsMenuTest, TheBarTheNumbersAndThePictureFollowEachQuestsProgress) {
    struct Row {
        const char* what;
        int value, total;
        bool hidden;
        const char* current;
        const char* totalText;
        float barWidth;  // of the full bar's 600
        bool done;
        const char* desc;
    };
    // The bar is 600 times value over total, held between 0 and 600: 3 of 10 gives 180, 1 of 6
    // gives 100, 12 of 10 stays at 600 and -5 of 10 at 0. The numbers themselves are shown
    // unclamped. A quest is done once its value reaches its total, and a hidden one keeps its text
    // secret until then. A total of 0 must not lead to a division.
    const Row rows[] = {
        {"3 of 10", 3, 10, false, "3", "10", 180, false, "Desc 1"},
        {"12 of 10: not clamped, full bar", 12, 10, false, "12", "10", 600, true, "Desc 1"},
        {"exactly done", 100, 100, false, "100", "100", 600, true, "Desc 1"},
        {"nothing yet", 0, 17, false, "0", "17", 0, false, "Desc 1"},
        {"hidden and locked", 1, 6, true, "1", "6", 100, false, "Secret achievement"},
        {"hidden and done", 6, 6, true, "6", "6", 600, true, "Desc 1"},
        {"a negative stored count", -5, 10, false, "-5", "10", 0, false, "Desc 1"},
        {"a total of 0, locked", -1, 0, false, "-1", "0", 0, false, "Desc 1"},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.what);
        // Quest 1 is the second line of page 0. The rows reuse the same pooled line, so whatever
        // the row before switched on, such as the icon of a finished quest, must be reset when the
        // page is shown again.
        quests.quests[1] = {r.value, r.total, r.hidden};
        nodes.menu.ShowAchievementsPage(0);
        Engine::Node& shown = *Shown()[1];
        EXPECT_EQ(Text(shown, "Achievement Text/Progress Bar Full/Values/Current"), r.current);
        EXPECT_EQ(Text(shown, "Achievement Text/Progress Bar Full/Values/Total"), r.totalText);
        EXPECT_EQ(Text(shown, "Achievement Text/Achievement Desc"), r.desc);
        // The bar's position is its centre, so its left edge lies half a width further left. A
        // width of 180 puts the centre at -210 and the edge at -300, where the full bar of 600
        // begins.
        Engine::Node& bar = Bar(shown);
        EXPECT_NEAR(bar.GetComponent<Engine::Image>()->size.x, r.barWidth, 1e-3);
        EXPECT_FLOAT_EQ(bar.GetComponent<Engine::Image>()->size.y, 10);
        // Grown from the full bar's left edge.
        EXPECT_NEAR(bar.localPosition.x - r.barWidth / 2, -300, 1e-3);
        EXPECT_EQ(shown.Find("Card FP Icon")->ActiveSelf(), r.done);
        EXPECT_EQ(shown.Find("Card BG Icon")->ActiveSelf(), !r.done);
        if (r.done) {
            EXPECT_EQ(shown.Find("Card FP Icon/Icon")->GetComponent<Engine::Image>()->sprite, &sprites[1]);
        }
    }
}

TEST_F(QuestsMenuTest, TurningPagesManyTimesReusesAtMostSixLinesAndReopensOnTheLastPage) {
    // The first turns already cross both ends: three steps forward wrap from page 2 to 0, and the
    // next step back wraps from 0 to 2.
    const int turns[] = {+1, +1, +1, -1, -1, +1, -1, -1, -1, +1, +1, +1, +1, -1, +1, +1, -1, -1, +1, +1};
    int page = 0;
    nodes.menu.PrepareAchievementsMenu();
    for (int t : turns) {
        if (t > 0)
            nodes.menu.ButtonNextAchievementsPage();
        else
            nodes.menu.ButtonPreviousAchievementsPage();
        // Adding 3 keeps the remainder from going negative: a step back from page 0 gives (0 - 1 +
        // 3) % 3 = 2.
        page = (page + t + 3) % 3;
        ASSERT_EQ(nodes.menu.currentPage(), page);
        const auto shown = Shown();
        ASSERT_EQ(shown.size(), 6u);
        EXPECT_EQ(Text(*shown[0], "Achievement Text/Achievement Name"), "Quest " + std::to_string(6 * page));
        EXPECT_LE(nodes.list.ChildCount(), 6u);
    }
    // Twenty turns have made no more lines than one page needs.
    EXPECT_EQ(nodes.pool.Size(*line), 6u);
    // The turns end on page 1, so a menu that went back to its first page on opening would be
    // noticed.
    nodes.menu.PrepareAchievementsMenu();  // leaving and coming back
    EXPECT_EQ(nodes.menu.currentPage(), page);
    EXPECT_EQ(Text(*Shown()[0], "Achievement Text/Achievement Name"), "Quest " + std::to_string(6 * page));
}

TEST_F(QuestsMenuTest, PagesOutsideTheTableAndAShortPictureListReadNothingOutOfRange) {
    for (int page : {-1, 3, 1000}) {
        nodes.menu.ShowAchievementsPage(page);
        EXPECT_TRUE(Shown().empty()) << page;
    }
    // Quest 7 is the second line of page 1 and needs picture 7, but the list now ends at index 1.
    // The card must still show as done, with an empty picture.
    nodes.menu.achievementsUnlockedSprites.resize(2);
    quests.quests[7] = {10, 10, false};
    nodes.menu.ShowAchievementsPage(1);
    Engine::Node& done = *Shown()[1];
    EXPECT_TRUE(done.Find("Card FP Icon")->ActiveSelf());
    EXPECT_EQ(done.Find("Card FP Icon/Icon")->GetComponent<Engine::Image>()->sprite, nullptr);
}

TEST_F(QuestsMenuTest, APoolThatIsGoneIsNoLongerTheInstance) {
    EXPECT_EQ(PoolAchievementsMenuManager::Instance(), &nodes.pool);
    {
        // The pool built last becomes the instance. When it is destroyed the instance becomes
        // null; it does not return to the earlier pool, although that one still exists.
        PoolAchievementsMenuManager other;
        EXPECT_EQ(PoolAchievementsMenuManager::Instance(), &other);
    }
    EXPECT_EQ(PoolAchievementsMenuManager::Instance(), nullptr);
    nodes.menu.ShowAchievementsPage(0);  // no pool: no lines, and no crash
    EXPECT_TRUE(Shown().empty());
    // The page label does not depend on the lines, so it is still updated.
    EXPECT_EQ(nodes.pages.text, "1/3");
}

TEST_F(QuestsMenuTest, APoolThatMayNotGrowHandsOutOnlyFreeLines) {
    nodes.pool.poolCanGrow = false;
    nodes.pool.CreatePool(*line, 2);
    // Asking for a line does not reserve it: a line counts as free until the caller activates it.
    // This call therefore uses nothing up, and the next two take both lines.
    EXPECT_NE(nodes.pool.GetAchievementMenuLine(), nullptr);
    nodes.pool.GetAchievementMenuLine()->SetActive(true);
    nodes.pool.GetAchievementMenuLine()->SetActive(true);
    EXPECT_EQ(nodes.pool.GetAchievementMenuLine(), nullptr);
    // The reset makes the lines in use free again, and the unchanged size below shows that none
    // were added for it.
    nodes.pool.ResetPool();
    EXPECT_NE(nodes.pool.GetAchievementMenuLine(), nullptr);
    EXPECT_EQ(nodes.pool.Size(*line), 2u);
}

// The menu as the game reads it: through the façade, from the quest table and the saved
// counters.
TEST(QuestsMenuOnTheGame, ShowsTheQuestTableAndTheSavedProgress) {
    RecordingGUIManager gui;
    RecordingGPGSManager gpgs;
    AchievementsManager quests;
    LevelManager level;
    GameManager game;
    quests.Connect(gpgs);
    game.Connect(gui, level, quests, gpgs);
    SaveMan.results4x4[0] = SoundDelay(3);  // three classic 4x4 wins
    Engine::Node root("root");
    auto line = QuestsMenuBuilder::BuildLineTemplate();
    QuestsMenuNodes nodes = QuestsMenuBuilder::Build(root.AddChild("Quests Screen"), *line, game, {});
    const auto text = [](Engine::Node& l, const char* path) {
        return l.Find(path)->GetComponent<Engine::Text>()->text;
    };

    struct Row {
        int page;
        std::size_t line;
        const char *number, *name, *desc, *current, *total;
        bool done;
        float barWidth;  // of the full bar
    };
    const Row rows[] = {
        {0, 0, "I.", "Journey Begins", "Win your first match.", "3", "1", true, 1},
        {1, 1, "VIII.", "Thinker", "Win 10 smallest matches. (4x4)", "3", "10", false, 0.3f},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.name);
        nodes.menu.ShowAchievementsPage(r.page);
        // Takes the child by its index in the list without skipping inactive ones, which works
        // because both pages fill the same six lines in order.
        Engine::Node& shown = nodes.list.Child(r.line);
        EXPECT_EQ(text(shown, "Achievement Number"), r.number);
        EXPECT_EQ(text(shown, "Achievement Text/Achievement Name"), r.name);
        EXPECT_EQ(text(shown, "Achievement Text/Achievement Desc"), r.desc);
        EXPECT_EQ(text(shown, "Achievement Text/Progress Bar Full/Values/Current"), r.current);
        EXPECT_EQ(text(shown, "Achievement Text/Progress Bar Full/Values/Total"), r.total);
        EXPECT_EQ(shown.Find("Card FP Icon")->ActiveSelf(), r.done);
        const Engine::Node* bar = shown.Find("Achievement Text/Progress Bar Full/Progress Bar Current");
        EXPECT_NEAR(bar->GetComponent<Engine::Image>()->size.x, r.barWidth * QuestsMenuBuilder::kBarWidth,
                    1e-3);
    }
    EXPECT_EQ(nodes.pages.text, "2/3");
}

}  // namespace
