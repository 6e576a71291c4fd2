/*
 * Turns tables of inclusive index ranges into small bit sets that answer whether a picture index
 * is admitted. Build picks a table by theme and difficulty, pairs it with the theme's length and
 * hands both to the constructor, which sets one bit per admitted index. The result holds its own
 * bits, so it can be copied and kept without any tie to the tables.
 */
#include "match/PictureWhitelist.h"

#include <bit>

namespace Varnholt {

// Ranges may overlap or come in any order, because bits are only ever switched on. The loop
// counter is an int, so even a range ending at 255 cannot wrap it round.
PictureWhitelist::PictureWhitelist(int length, std::span<const Span> admitted) {
    // The cap at 128 keeps i >> 6 at 0 or 1, the two words of bits_. A negative length becomes 0
    // and admits nothing.
    length_ = length < 0 ? 0 : (length > maxLength ? maxLength : length);
    // Index 70 lands in word 1 (70 >> 6) at bit 6 (70 & 63). The one has to be 64 bits wide, since
    // bit positions go up to 63.
    for (const Span& s : admitted)
        for (int i = s.first; i <= s.last && i < length_; ++i) bits_[i >> 6] |= std::uint64_t{1} << (i & 63);
}

// Needs no mask for the length, since the constructor sets no bit at or above it.
int PictureWhitelist::Count() const {
    return std::popcount(bits_[0]) + std::popcount(bits_[1]);
}

namespace {
using Span = PictureWhitelist::Span;

// Admitted picture indexes per theme and difficulty, inclusive ranges.
constexpr Span kWeaponsEasy[] = {{1, 4},   {7, 7},   {9, 10},  {12, 12}, {15, 17}, {19, 19},
                                 {21, 24}, {29, 29}, {31, 31}, {33, 36}, {38, 38}, {40, 43},
                                 {45, 48}, {51, 52}, {54, 54}, {56, 57}, {59, 59}, {63, 63},
                                 {65, 66}, {76, 76}, {78, 78}, {82, 82}, {88, 89}, {96, 96}};
// Not a superset of the Easy list: 17 and 34 are admitted there and left out here. A change to one
// list therefore does not carry over to the other.
constexpr Span kWeaponsNormal[] = {{1, 10},  {12, 13}, {15, 16}, {18, 19}, {21, 27}, {29, 31},
                                   {33, 33}, {35, 36}, {38, 38}, {40, 43}, {45, 54}, {56, 57},
                                   {59, 60}, {62, 73}, {75, 97}, {99, 99}};
constexpr Span kArmorEasy[] = {{0, 4},   {7, 7},   {10, 12}, {16, 16}, {20, 20}, {23, 26}, {31, 32}, {37, 37},
                               {42, 43}, {45, 45}, {47, 47}, {52, 52}, {60, 60}, {62, 62}, {64, 64}, {66, 66},
                               {72, 72}, {77, 77}, {85, 85}, {87, 87}, {92, 92}, {96, 99}};
// Leaves out 21, 40, 44, 46, 67, 70, 72 and 76 among the indexes 0 to 99, so Count() gives 92.
// Indexes 100 to 109 are within the theme's length of 110 but in no range, so they are refused
// too.
constexpr Span kArmorNormal[] = {{0, 20},  {22, 39}, {41, 43}, {45, 45}, {47, 66},
                                 {68, 69}, {71, 71}, {73, 75}, {77, 99}};
constexpr Span kFoodEasy[] = {{0, 0},   {3, 4},   {9, 10},  {13, 15}, {19, 19}, {21, 22}, {24, 26},
                              {29, 29}, {33, 33}, {37, 37}, {39, 39}, {42, 44}, {46, 47}, {50, 51},
                              {58, 60}, {62, 62}, {64, 64}, {67, 67}, {70, 70}, {72, 72}, {75, 75},
                              {78, 78}, {81, 82}, {87, 87}, {90, 90}, {92, 93}};
constexpr Span kFoodNormal[] = {{0, 4},   {7, 16},  {18, 19}, {21, 26}, {29, 29},
                                {31, 31}, {33, 34}, {37, 49}, {51, 54}, {56, 65},
                                {67, 67}, {69, 70}, {72, 78}, {80, 87}, {89, 94}};
constexpr Span kFruitEasy[] = {{0, 4},   {7, 7},   {9, 11},  {13, 13}, {15, 15}, {19, 19}, {22, 25},
                               {27, 33}, {36, 40}, {42, 45}, {47, 53}, {56, 61}, {65, 66}, {70, 71},
                               {75, 77}, {80, 80}, {88, 88}, {90, 90}, {93, 93}, {96, 98}};
constexpr Span kFruitNormal[] = {{0, 6},   {8, 23},  {25, 32}, {34, 34}, {36, 45}, {47, 52},
                                 {54, 61}, {63, 63}, {65, 69}, {71, 94}, {96, 99}};
constexpr Span kMagicEasy[] = {{2, 2},   {5, 5},   {7, 7},   {13, 13}, {15, 15}, {17, 17}, {19, 20},
                               {22, 22}, {24, 24}, {32, 33}, {35, 36}, {40, 40}, {46, 47}, {49, 49},
                               {51, 51}, {54, 60}, {65, 65}, {73, 73}, {76, 77}, {79, 84}, {86, 86},
                               {88, 88}, {90, 91}, {93, 93}, {97, 97}};
constexpr Span kMagicNormal[] = {{1, 5}, {7, 60}, {62, 63}, {65, 68}, {70, 82}, {84, 84}, {86, 93}, {95, 99}};
constexpr Span kNatureEasy[] = {{0, 0},   {2, 2},   {6, 6},   {9, 11},  {13, 17}, {22, 23},
                                {26, 31}, {33, 37}, {39, 41}, {50, 50}, {58, 58}, {60, 61},
                                {64, 64}, {79, 83}, {85, 86}, {88, 91}, {93, 95}};
constexpr Span kNatureNormal[] = {{0, 37},  {39, 53}, {56, 71}, {73, 73}, {75, 77},
                                  {79, 83}, {85, 91}, {93, 94}, {96, 97}};
constexpr Span kThingsEasy[] = {{0, 2},   {7, 7},   {10, 10}, {12, 12}, {17, 20}, {22, 28},
                                {39, 39}, {41, 43}, {51, 51}, {53, 53}, {55, 55}, {59, 59},
                                {61, 61}, {66, 66}, {71, 71}, {73, 73}, {77, 77}, {79, 79},
                                {81, 83}, {90, 90}, {92, 92}, {95, 95}, {97, 97}, {99, 99}};
constexpr Span kThingsNormal[] = {{0, 2},   {4, 8},   {10, 12}, {14, 20}, {22, 44}, {46, 55},
                                  {57, 71}, {73, 86}, {88, 92}, {95, 95}, {97, 99}};
constexpr Span kToolsEasy[] = {{1, 2},   {4, 4},   {7, 7},   {10, 11}, {13, 13}, {15, 15}, {17, 19},
                               {21, 21}, {24, 24}, {27, 28}, {37, 37}, {41, 43}, {46, 47}, {52, 53},
                               {57, 57}, {60, 60}, {62, 63}, {67, 67}, {76, 76}, {78, 80}, {85, 86}};
// The last admitted index is 86, so 87 to 89 are within the length of 90 and still refused.
constexpr Span kToolsNormal[] = {{0, 24},  {26, 29}, {31, 32}, {34, 39}, {41, 50}, {52, 53}, {55, 60},
                                 {62, 64}, {67, 68}, {74, 74}, {76, 76}, {78, 81}, {84, 86}};

struct ThemeLists {
    std::span<const Span> easy, normal;
};
// Row i belongs to theme i + 1 and has to line up with lengths[i]. All rows have the same type, so
// two swapped rows would still compile.
constexpr ThemeLists kLists[PictureWhitelists::themeCount] = {
    {kWeaponsEasy, kWeaponsNormal}, {kArmorEasy, kArmorNormal}, {kFoodEasy, kFoodNormal},
    {kFruitEasy, kFruitNormal},     {kMagicEasy, kMagicNormal}, {kNatureEasy, kNatureNormal},
    {kThingsEasy, kThingsNormal},   {kToolsEasy, kToolsNormal},
};
}  // namespace

PictureWhitelist PictureWhitelists::Build(int theme, bool normal) {
    // The default-made list has length 0, so Allows refuses every index.
    if (theme < 1 || theme > themeCount) return {};
    // Theme 3 takes row 2, the food lists, and below it lengths[2], which is 100.
    const ThemeLists& l = kLists[theme - 1];
    return PictureWhitelist(lengths[theme - 1], normal ? l.normal : l.easy);
}

}  // namespace Varnholt
