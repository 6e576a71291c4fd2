// The picture whitelists: every entry of every list, their sizes and counts, and look-ups at
// and past their ends.
#include <gtest/gtest.h>

#include <set>
#include <sstream>
#include <string>

#include "match/LevelManager.h"
#include "match/PictureWhitelist.h"

namespace Varnholt {
namespace {

// What is expected of one theme's two lists: they share a length and differ in how many pictures
// they allow.
struct ListCase {
    int theme;
    int length;
    int easyCount;
    int normalCount;
};
constexpr ListCase kLists[] = {
    {1, 110, 46, 84}, {2, 110, 36, 92}, {3, 100, 41, 78}, {4, 110, 59, 90},
    {5, 110, 42, 92}, {6, 110, 46, 89}, {7, 110, 39, 89}, {8, 90, 34, 69},
};

TEST(PictureWhitelist, LengthsAndCountsPerTheme) {
    for (const ListCase& c : kLists) {
        SCOPED_TRACE(c.theme);
        // The flag picks the list: false builds the Easy one, true the Normal one.
        const PictureWhitelist easy = PictureWhitelists::Build(c.theme, false);
        const PictureWhitelist normal = PictureWhitelists::Build(c.theme, true);
        EXPECT_EQ(easy.Length(), c.length);
        EXPECT_EQ(normal.Length(), c.length);
        EXPECT_EQ(easy.Count(), c.easyCount);
        EXPECT_EQ(normal.Count(), c.normalCount);
        // In the lists of 110 the last ten entries are all refused. For themes 3 and 8, with
        // lengths 100 and 90, the loop has nothing to do.
        for (int i = 100; i < c.length; ++i) EXPECT_FALSE(easy.Allows(i) || normal.Allows(i)) << i;
    }
}

// "1-4, 7, 9-10" as the set of its indexes.
std::set<int> Indexes(const std::string& ranges) {
    std::set<int> out;
    std::istringstream in(ranges);
    std::string item;
    // Splitting at commas leaves a space before each later item, which stoi skips. A text must not
    // end in ", ": the last item would then be a lone space, and stoi would throw.
    while (std::getline(in, item, ',')) {
        const auto dash = item.find('-');
        // Without a dash, find gives npos and substr takes the whole item, so " 7" becomes first =
        // last = 7. For " 9-10" the parts are " 9" and "10", which add 9 and 10. A minus sign
        // would be taken for the dash, so indexes can't be negative.
        const int first = std::stoi(item.substr(0, dash));
        const int last = dash == std::string::npos ? first : std::stoi(item.substr(dash + 1));
        for (int i = first; i <= last; ++i) out.insert(i);
    }
    return out;
}

struct ListText {
    int theme;
    const char* easy;
    const char* normal;
};
// The allowed indexes of each theme, with both ends of a range included. Neighbouring string
// pieces are joined by the compiler, so a piece that is continued has to end in ", "; otherwise
// its last number would run into the next one.
const ListText kListTexts[] = {
    {1,
     "1-4, 7, 9-10, 12, 15-17, 19, 21-24, 29, 31, 33-36, 38, 40-43, 45-48, 51-52, 54, 56-57, 59, 63, 65-66, "
     "76, "
     "78, 82, 88-89, 96",
     "1-10, 12-13, 15-16, 18-19, 21-27, 29-31, 33, 35-36, 38, 40-43, 45-54, 56-57, 59-60, 62-73, 75-97, 99"},
    {2,
     "0-4, 7, 10-12, 16, 20, 23-26, 31-32, 37, 42-43, 45, 47, 52, 60, 62, 64, 66, 72, 77, 85, 87, 92, 96-99",
     "0-20, 22-39, 41-43, 45, 47-66, 68-69, 71, 73-75, 77-99"},
    {3,
     "0, 3-4, 9-10, 13-15, 19, 21-22, 24-26, 29, 33, 37, 39, 42-44, 46-47, 50-51, 58-60, 62, 64, 67, 70, 72, "
     "75, "
     "78, 81-82, 87, 90, 92-93",
     "0-4, 7-16, 18-19, 21-26, 29, 31, 33-34, 37-49, 51-54, 56-65, 67, 69-70, 72-78, 80-87, 89-94"},
    {4,
     "0-4, 7, 9-11, 13, 15, 19, 22-25, 27-33, 36-40, 42-45, 47-53, 56-61, 65-66, 70-71, 75-77, 80, 88, 90, "
     "93, "
     "96-98",
     "0-6, 8-23, 25-32, 34, 36-45, 47-52, 54-61, 63, 65-69, 71-94, 96-99"},
    {5,
     "2, 5, 7, 13, 15, 17, 19-20, 22, 24, 32-33, 35-36, 40, 46-47, 49, 51, 54-60, 65, 73, 76-77, 79-84, 86, "
     "88, "
     "90-91, 93, 97",
     "1-5, 7-60, 62-63, 65-68, 70-82, 84, 86-93, 95-99"},
    {6, "0, 2, 6, 9-11, 13-17, 22-23, 26-31, 33-37, 39-41, 50, 58, 60-61, 64, 79-83, 85-86, 88-91, 93-95",
     "0-37, 39-53, 56-71, 73, 75-77, 79-83, 85-91, 93-94, 96-97"},
    {7,
     "0-2, 7, 10, 12, 17-20, 22-28, 39, 41-43, 51, 53, 55, 59, 61, 66, 71, 73, 77, 79, 81-83, 90, 92, 95, "
     "97, 99",
     "0-2, 4-8, 10-12, 14-20, 22-44, 46-55, 57-71, 73-86, 88-92, 95, 97-99"},
    {8,
     "1-2, 4, 7, 10-11, 13, 15, 17-19, 21, 24, 27-28, 37, 41-43, 46-47, 52-53, 57, 60, 62-63, 67, 76, 78-80, "
     "85-86",
     "0-24, 26-29, 31-32, 34-39, 41-50, 52-53, 55-60, 62-64, 67-68, 74, 76, 78-81, 84-86"},
};

// Compares the lists with the texts through IsPictureAllowed, the look-up with a difficulty, where
// 0 reads the Easy list and 1 the Normal one. The other test's counts alone would miss two entries
// that had swapped places.
TEST(PictureWhitelist, EveryEntryOfEveryList) {
    LevelManager lm;
    lm.InsertDifficultyValues();
    for (const ListText& t : kListTexts) {
        const std::set<int> easy = Indexes(t.easy), normal = Indexes(t.normal);
        // Runs to maxLength for every theme, whatever the length of its list, so indexes past the
        // end of a shorter list must be refused too.
        for (int i = 0; i < PictureWhitelist::maxLength; ++i) {
            EXPECT_EQ(lm.IsPictureAllowed(t.theme, i, 0), easy.count(i) == 1)
                << "theme " << t.theme << " Easy " << i;
            EXPECT_EQ(lm.IsPictureAllowed(t.theme, i, 1), normal.count(i) == 1)
                << "theme " << t.theme << " Normal " << i;
        }
    }
}

struct LookUp {
    int theme;
    int index;
    int difficulty;
    bool allowed;
};
// Easy is not a part of Normal: picture 17 of theme 1 and picture 72 of theme 2 are allowed on
// Easy and refused on Normal. Difficulty 2 allows a picture without regard to the lists, even
// index 200 of theme 8, whose lists have 90 entries. Themes 0 and 9 have no list, so their
// look-ups are refused at difficulties 0 and 1.
constexpr LookUp kLookUps[] = {
    {1, 0, 1, false},
    {1, 11, 1, false},
    {1, 100, 1, false},
    {1, 99, 1, true},
    {1, 99, 0, false},
    {1, 96, 0, true},
    {1, 17, 0, true},
    {1, 17, 1, false},
    {2, 72, 0, true},
    {2, 72, 1, false},
    {8, 89, 1, false},
    {8, 86, 1, true},
    {3, 99, 1, false},
    {1, 105, 2, true},
    {8, 200, 2, true},
    // Past a list's end (a picture array longer than its list) and before its start.
    {1, 110, 0, false},
    {1, 127, 1, false},
    {1, 128, 1, false},
    {1, 100000, 0, false},
    {8, 90, 0, false},
    {1, -1, 1, false},
    {0, 1, 0, false},
    {9, 1, 1, false},
};

TEST(PictureWhitelist, LookUpsByDifficulty) {
    LevelManager lm;
    lm.InsertDifficultyValues();
    for (const LookUp& c : kLookUps)
        EXPECT_EQ(lm.IsPictureAllowed(c.theme, c.index, c.difficulty), c.allowed)
            << "theme " << c.theme << " index " << c.index << " difficulty " << c.difficulty;
}

}  // namespace
}  // namespace Varnholt
