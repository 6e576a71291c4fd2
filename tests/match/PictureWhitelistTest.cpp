// The picture whitelists: their sizes and counts, and look-ups at and past their ends.
#include <gtest/gtest.h>

#include "match/LevelManager.h"
#include "match/PictureWhitelist.h"

namespace Varnholt {
namespace {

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
        const PictureWhitelist easy = PictureWhitelists::Build(c.theme, false);
        const PictureWhitelist normal = PictureWhitelists::Build(c.theme, true);
        EXPECT_EQ(easy.Length(), c.length);
        EXPECT_EQ(normal.Length(), c.length);
        EXPECT_EQ(easy.Count(), c.easyCount);
        EXPECT_EQ(normal.Count(), c.normalCount);
        for (int i = 100; i < c.length; ++i) EXPECT_FALSE(easy.Allows(i) || normal.Allows(i)) << i;
    }
}

struct LookUp {
    int theme;
    int index;
    int difficulty;
    bool allowed;
};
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
