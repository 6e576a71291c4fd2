// The grid table: columns, spacing, cards, cells, centre and card scale per grid-size rule.
#include <gtest/gtest.h>

#include "match/LevelManager.h"

namespace Varnholt {
namespace {

struct GridCase {
    int gridSize;
    int columns;
    float spacing;
    int cards;
    int cellCount;
    int centerSlot;
    float scale;
};

constexpr GridCase kGridCases[] = {
    {-1, 4, 55, 16, 16, 0, 1.62f},  // outside the rule's range: 4x4 with the narrower spacing
    {0, 4, 58, 16, 16, 0, 1.62f},  {1, 5, 40, 24, 26, 12, 1.38f}, {2, 6, 26, 36, 36, 0, 1.18f},
    {3, 7, 16, 48, 50, 24, 1.02f}, {4, 8, 9, 64, 64, 0, 0.92f},   {5, 4, 55, 16, 16, 0, 1.62f},
};

TEST(GridTable, RowPerGridSize) {
    LevelManager lm;
    for (const GridCase& c : kGridCases) {
        SCOPED_TRACE(c.gridSize);
        const auto& row = LevelManager::GridRowFor(c.gridSize);
        EXPECT_EQ(row.columns, c.columns);
        EXPECT_FLOAT_EQ(row.spacing, c.spacing);
        EXPECT_EQ(row.cards, c.cards);
        EXPECT_EQ(row.cellCount, c.cellCount);
        EXPECT_EQ(row.centerSlot, c.centerSlot);
        EXPECT_FLOAT_EQ(lm.CardScaleFor(row.cellCount), c.scale);
    }
}

}  // namespace
}  // namespace Varnholt
