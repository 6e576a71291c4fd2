// Dealing: ids, pairs, kinds, markers, the blank centre card, cells and layout, pictures by
// theme and difficulty, the order of the random draws, and the card pool behind it.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "engine/Random.h"
#include "engine/Time.h"
#include "tests/match/CardField.h"

namespace Varnholt {
namespace {

using Testing::CardField;

// Expected outcome of a deal for one grid size. The numbers hang together: cards is twice the sum
// of attackPairs and defendPairs, and cells is cards, plus one when the grid has a blank centre.
struct GridDeal {
    int gridSize;
    int cards;
    int cells;  // grid cells, the blank centre included
    int attackPairs;
    int defendPairs;
    int centerCell;  // -1 on even grids
};

// For grid 1, 7 attack and 5 defend pairs make 24 cards; the blank centre brings the cells to 25
// and sits at index 12, which is row 2, column 2 of five columns. Changing one number of a row
// means recomputing the others.
constexpr GridDeal kGrids[] = {
    {0, 16, 16, 5, 3, -1},   {1, 24, 25, 7, 5, 12},   {2, 36, 36, 10, 8, -1},
    {3, 48, 49, 13, 11, 24}, {4, 64, 64, 17, 15, -1},
};

TEST(Deal, FieldPerGridAndMode) {
    for (const GridDeal& g : kGrids) {
        for (int mode : {0, 1}) {
            SCOPED_TRACE(testing::Message() << "grid " << g.gridSize << " mode " << mode);
            CardField f;
            f.Deal(g.gridSize, mode);
            LevelManager& lm = *f.level;
            const bool odd = g.centerCell >= 0;

            // Fatal on purpose: the loops below index these arrays by card id and by cell, so a
            // wrong size has to end the test before they run.
            ASSERT_EQ(lm.cardObjects.size(), static_cast<std::size_t>(g.cards));
            ASSERT_EQ(lm.CellCards().size(), static_cast<std::size_t>(g.cells));
            EXPECT_EQ(lm.cardsLeft, g.cards);
            EXPECT_EQ(lm.lastFaceDownCount, g.cards);
            EXPECT_EQ(lm.staleTurns, 0);
            // Counts the blank card too, hence cells and not cards: 25 on grid 1, while cardsLeft
            // there is 24.
            EXPECT_EQ(f.ActiveCards(), g.cells);
            EXPECT_TRUE(std::all_of(lm.aiMemory.begin(), lm.aiMemory.end(), [](int m) { return m == -1; }));

            // A fresh deal lists the face-down cards by id from 0 upwards, whatever cells the
            // cards were drawn into.
            std::vector<int> ascending(static_cast<std::size_t>(g.cards));
            for (int i = 0; i < g.cards; ++i) ascending[static_cast<std::size_t>(i)] = i;
            EXPECT_EQ(lm.faceDownCards, ascending);

            int attack = 0, defend = 0, attackMarkers = 0, defendMarkers = 0;
            std::set<const Engine::Sprite*> pictures;
            for (int id = 0; id < g.cards; ++id) {
                const auto i = static_cast<std::size_t>(id);
                PlayCard& card = f.CardById(id);
                EXPECT_EQ(card.myId, id);
                EXPECT_EQ(card.GetMyId(), id);
                EXPECT_TRUE(card.wrapCard->ActiveSelf());
                // Cards 2k and 2k+1 form pair k. On an odd grid the pair ids start at 1 instead of
                // 0, so card 5 belongs to pair 3 on the 5x5 grid and to pair 2 on the 4x4 grid.
                EXPECT_EQ(lm.cardPairIds[i], id / 2 + (odd ? 1 : 0));
                const Engine::Sprite* marker = card.outsideRenderer->sprite;
                // Adds 0 or 1 per card. The totals are checked after the loop, at two markers per
                // pair.
                attackMarkers += marker == f.art.AttackMarker();
                defendMarkers += marker == f.art.DefendMarker();
                const Engine::Sprite* kindMarker =
                    lm.cardIsAttack[i] ? f.art.AttackMarker() : f.art.DefendMarker();
                // The marker shows the kind of the card in mode 1; in mode 0 the outside renderer
                // has to stay without a sprite.
                EXPECT_EQ(marker, mode == 1 ? kindMarker : nullptr);
                // Pair checks run at the odd id, when both cards have been dealt with. Each pair
                // is therefore counted once, and its picture enters the set once, so a failed
                // insert means that two pairs share a picture.
                if (id % 2 == 1) {
                    PlayCard& mate = f.CardById(id - 1);
                    EXPECT_EQ(lm.cardIsAttack[i], lm.cardIsAttack[i - 1]);
                    EXPECT_EQ(card.GetSpriteName(), mate.GetSpriteName());
                    EXPECT_EQ(marker, mate.outsideRenderer->sprite);
                    (lm.cardIsAttack[i] ? attack : defend) += 1;
                    EXPECT_TRUE(pictures.insert(card.GetSpriteName()).second) << "picture repeated";
                }
            }
            EXPECT_EQ(attack, g.attackPairs);
            EXPECT_EQ(defend, g.defendPairs);
            EXPECT_EQ(attackMarkers, mode == 1 ? 2 * g.attackPairs : 0);
            EXPECT_EQ(defendMarkers, mode == 1 ? 2 * g.defendPairs : 0);

            // Every cell filled once; the blank card alone in the centre of an odd grid.
            std::set<Engine::Node*> inCells(lm.CellCards().begin(), lm.CellCards().end());
            // The set drops duplicates, so a size equal to the number of cells proves that no card
            // fills two cells.
            EXPECT_EQ(inCells.size(), static_cast<std::size_t>(g.cells));
            EXPECT_EQ(inCells.count(nullptr), 0u);
            if (odd) {
                Engine::Node* blank = lm.CellCards()[static_cast<std::size_t>(g.centerCell)];
                PlayCard& card = CardField::Card(blank);
                EXPECT_TRUE(blank->ActiveSelf());
                EXPECT_EQ(card.myId, -1);
                EXPECT_EQ(card.GetMyId(), -1);
                EXPECT_FALSE(card.wrapCard->ActiveSelf());
                EXPECT_EQ(card.GetSpriteName(), nullptr);
                EXPECT_EQ(card.outsideRenderer->sprite, nullptr);
                // The blank occupies a cell but is no playable card: it must stay out of the list
                // that card ids index.
                EXPECT_EQ(std::count(lm.cardObjects.begin(), lm.cardObjects.end(), blank), 0);
            }
        }
    }
}

TEST(Deal, SiblingOrderAndPositionFollowTheCells) {
    for (const GridDeal& g : kGrids) {
        SCOPED_TRACE(g.gridSize);
        CardField f;
        f.Deal(g.gridSize);
        const auto& row = LevelManager::GridRowFor(g.gridSize);
        // One step serves both axes: cell width plus spacing is the distance between neighbouring
        // cards across and down.
        const float step = CardScene::cellSize.x + row.spacing;
        // Integer division rounded up: 25 cells in 5 columns give (25 + 4) / 5 = 5 rows.
        const int rows = (g.cells + row.columns - 1) / row.columns;
        int k = 0;
        for (std::size_t i = 0; i < f.field->ChildCount(); ++i) {
            Engine::Node& child = f.field->Child(i);
            // The field also holds pooled cards that this deal does not use. Skipping them keeps k
            // equal to the cell index of the active cards.
            if (!child.ActiveSelf()) continue;
            ASSERT_LT(k, g.cells);
            EXPECT_EQ(&child, f.level->CellCards()[static_cast<std::size_t>(k)]) << "cell " << k;
            const float col = static_cast<float>(k % row.columns), r = static_cast<float>(k / row.columns);
            // Columns are centred on x = 0. With four columns, column 0 lies at -1.5 steps and
            // column 3 at +1.5.
            EXPECT_FLOAT_EQ(child.localPosition.x, (col - 0.5f * static_cast<float>(row.columns - 1)) * step);
            // Rows are centred as well, but y falls as the row grows, so cell 0 is at the top
            // left.
            EXPECT_FLOAT_EQ(child.localPosition.y, (0.5f * static_cast<float>(rows - 1) - r) * step);
            const float s = f.level->CardScaleFor(row.cellCount);
            EXPECT_EQ(child.localScale, (Engine::Vec3{s, s, s}));
            ++k;
        }
        EXPECT_EQ(k, g.cells);
        EXPECT_EQ(f.level->gridGroup->columns, row.columns);
        EXPECT_EQ(f.level->gridGroup->spacing, (Engine::Vec2{row.spacing, row.spacing}));
    }
}

TEST(Deal, PoolGrowsForLargerFieldsAndIsReused) {
    CardField f;
    const Engine::Node& templ = *f.cardTemplate;
    const auto& pools = f.level->Pools();
    // The field starts with 36 cards in the pool, all inactive and without an id, before anything
    // is dealt.
    ASSERT_EQ(pools.Size(templ), 36u);
    EXPECT_EQ(f.ActiveCards(), 0);
    for (std::size_t i = 0; i < f.field->ChildCount(); ++i)
        EXPECT_EQ(CardField::Card(&f.field->Child(i)).myId, -1);

    struct Step {
        int gridSize;
        std::size_t poolSize;
        int active;
    };
    // Grid 1 needs 25 cards and fits into the first 36. Grid 3 grows the pool to 49 and grid 4 to
    // 64. The two smaller deals after that leave it at 64 and activate 16 and 36 cards.
    constexpr Step kSteps[] = {{1, 36, 25}, {3, 49, 49}, {4, 64, 64}, {0, 64, 16}, {2, 64, 36}};
    // A copy, not a reference: it has to keep the old pointers while the pool's own list grows.
    std::vector<Engine::Node*> before(*pools.List(templ));
    for (const Step& s : kSteps) {
        SCOPED_TRACE(s.gridSize);
        f.Deal(s.gridSize);
        EXPECT_EQ(pools.Size(templ), s.poolSize);
        EXPECT_EQ(f.ActiveCards(), s.active);
        EXPECT_EQ(f.field->ChildCount(), s.poolSize);
        // Growing only appends: the objects made before stay where they were.
        const auto& list = *pools.List(templ);
        // Compares as many entries as the earlier copy holds, so cards appended behind them do not
        // count as a difference.
        EXPECT_TRUE(std::equal(before.begin(), before.end(), list.begin()));
        before = list;
    }
}

TEST(Deal, TrimmedPoolAppendsAfterTheEmptyEntries) {
    CardField f;
    const Engine::Node& templ = *f.cardTemplate;
    f.Deal(0);
    // A count of 0 destroys all pooled cards, including the 16 in play. The checks before the next
    // frame show that the pointers are cleared at once, ahead of the nodes themselves being freed.
    f.level->TrimPool(templ, 0);
    // The destroyed cards are freed at the frame's end: the field keeps no reference to them.
    for (Engine::Node* n : f.level->cardObjects) EXPECT_EQ(n, nullptr);
    for (Engine::Node* n : f.level->CellCards()) EXPECT_EQ(n, nullptr);
    EXPECT_EQ(f.level->lastInstance, nullptr);
    EXPECT_EQ(f.level->pooledCard, nullptr);
    // Bound by reference and read again after the second deal, so the size checked there is that
    // of the pool's current list.
    const auto& list = *f.level->Pools().List(templ);
    EXPECT_TRUE(std::all_of(list.begin(), list.end(), [](Engine::Node* n) { return n == nullptr; }));
    f.scene.RunFrame(Engine::Time::fixedStep, Engine::Time::fixedStep);  // frees the destroyed cards
    EXPECT_EQ(f.field->ChildCount(), 0u);
    f.Deal(0);
    // Trimming empties the 36 entries without removing them, and the 16 new cards go behind them.
    // Code that walks this list therefore has to expect null entries.
    EXPECT_EQ(list.size(), 36u + 16u);
    EXPECT_EQ(f.ActiveCards(), 16);
    EXPECT_EQ(f.level->pooledCard, list.back());
}

// Pictures by theme and difficulty: each from the chosen theme, allowed by the difficulty's
// list, never twice in a deal.
TEST(Deal, PicturesFollowThemeAndDifficulty) {
    for (int theme = 1; theme <= 8; ++theme) {
        for (int difficulty : {0, 1, 2}) {
            SCOPED_TRACE(testing::Message() << "theme " << theme << " difficulty " << difficulty);
            CardField f;
            // The 64-card grid asks for 32 different pictures, the largest demand a deal makes on
            // a theme.
            f.Deal(4, 0, theme, difficulty);
            // The second argument selects the list for difficulty 1. For difficulty 2 a list is
            // built too, but the check below does not apply it.
            const PictureWhitelist list = PictureWhitelists::Build(theme, difficulty == 1);
            std::set<int> seen;
            // Mates share their picture, so looking at the even ids covers each pair once.
            for (int id = 0; id < 64; id += 2) {
                const auto [t, index] = f.Identify(f.CardById(id).GetSpriteName());
                EXPECT_EQ(t, theme);
                EXPECT_TRUE(difficulty == 2 || list.Allows(index)) << index;
                EXPECT_TRUE(seen.insert(index).second) << "repeated " << index;
            }
        }
    }
}

// With the full art every grid, theme and difficulty deals a picture to every pair.
TEST(Deal, EveryGridThemeAndDifficultyHasPicturesForAllPairs) {
    // One field serves all the combinations, so each deal also has to replace the pictures left by
    // the one before. Themes -1, 0 and 9 lie outside the range 1 to 8 and are dealt as well.
    CardField f;
    testing::internal::CaptureStderr();
    for (const GridDeal& g : kGrids)
        for (int theme = -1; theme <= 9; ++theme)
            for (int difficulty : {0, 1, 2}) {
                f.Deal(g.gridSize, 1, theme, difficulty);
                for (int id = 0; id < g.cards; ++id)
                    ASSERT_NE(f.CardById(id).GetSpriteName(), nullptr)
                        << "grid " << g.gridSize << " theme " << theme << " difficulty " << difficulty;
            }
    // The deal reports a lack of pictures on stderr, so an empty capture shows that no combination
    // ran out.
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
}

// Hard admits the pictures no list holds; over many deals of one theme they turn up.
TEST(Deal, HardDealsPicturesOutsideBothLists) {
    CardField f;
    bool beyondLists = false;
    // The draws are random, so a single deal may miss those pictures. The loop stops at the first
    // hit and gives up after 20 deals, or 640 pairs. An index of 100 or more counts as outside the
    // lists.
    for (int i = 0; i < 20 && !beyondLists; ++i) {
        f.Deal(4, 0, 1, 2);
        for (int id = 0; id < 64; id += 2)
            beyondLists |= f.Identify(f.CardById(id).GetSpriteName()).second >= 100;
    }
    EXPECT_TRUE(beyondLists);
}

struct MixedCase {
    int theme;
    int unavailable;  // a theme switched off, 0 for none
};
// Three ways to a mixed field: a number outside 1 to 8, a chosen theme that is switched off, and
// theme 0 with another theme switched off. In the last case theme 3 must not turn up in the mix.
constexpr MixedCase kMixed[] = {{0, 0}, {9, 0}, {-3, 0}, {5, 5}, {8, 8}, {0, 3}};

TEST(Deal, UnavailableOrUnknownThemeDealsAMixedField) {
    for (const MixedCase& c : kMixed) {
        SCOPED_TRACE(testing::Message() << "theme " << c.theme << " off " << c.unavailable);
        CardField f;
        GameState.magicThemeAvailable = c.unavailable != 5;
        GameState.toolsThemeAvailable = c.unavailable != 8;
        GameState.foodThemeAvailable = c.unavailable != 3;
        f.Deal(4, 0, c.theme, 0);
        std::set<int> themes;
        // Keyed by theme and index together: two themes may both deal their picture 7, but one
        // theme may not deal it twice.
        std::set<std::pair<int, int>> seen;
        for (int id = 0; id < 64; id += 2) {
            const auto picture = f.Identify(f.CardById(id).GetSpriteName());
            ASSERT_NE(picture.first, 0);
            EXPECT_NE(picture.first, c.unavailable);
            EXPECT_TRUE(PictureWhitelists::Build(picture.first, false).Allows(picture.second));
            EXPECT_TRUE(seen.insert(picture).second) << "repeated within theme " << picture.first;
            themes.insert(picture.first);
        }
        // A loose bound, as the themes are drawn at random: 32 pairs have to come from at least
        // three of them.
        EXPECT_GT(themes.size(), 2u);
    }
}

// A theme without pictures deals blank faces and says so instead of reading past its deck.
TEST(Deal, ThemeWithoutPicturesDealsBlankFaces) {
    CardField f;
    // Empties the deck that theme 8 draws from, while the theme itself is still the one asked for.
    f.level->playCardsTools.clear();
    testing::internal::CaptureStderr();
    f.Deal(2, 1, 8, 0);
    const std::string err = testing::internal::GetCapturedStderr();
    EXPECT_NE(err.find("no picture left for theme 8"), std::string::npos) << err;
    // The first line break is also the last character, so there is exactly one line although all
    // 18 pairs go without a picture.
    EXPECT_EQ(err.find('\n'), err.size() - 1) << "said once per deal";
    // Missing pictures do not shrink the deal: the 36 cards still exist and keep their ids.
    EXPECT_EQ(f.level->cardsLeft, 36);
    for (int id = 0; id < 36; ++id) {
        EXPECT_EQ(f.CardById(id).GetSpriteName(), nullptr);
        EXPECT_EQ(f.CardById(id).GetMyId(), id);
    }
}

// The draws of a single-theme 4x4 deal, scripted: per pair the kind, the picture, then per
// card its mirroring and its cell.
TEST(Deal, DrawOrderOfASingleThemeDeal) {
    CardField f;
    GameState.gridSize = 0;
    GameState.cardTheme = 1;
    GameState.aiDifficulty = 2;
    // The field is prepared by hand here, so cards of an earlier field must be put back first, and
    // the script has to be in place before PreparePlayfield draws.
    f.level->DeactivatePooledObjects();
    for (int p = 0; p < 8; ++p) {
        const int kindsLeft = 8 - p, freeLeft = 16 - 2 * p;
        // Six draws per pair. The last kind left is taken, then picture p, then 3 mirrors the
        // first card both ways and 1 mirrors the second in x. Each card takes the last free cell,
        // so cards 0 and 1 land in cells 15 and 14.
        Engine::Random::ScriptInts({kindsLeft - 1, p, 3, freeLeft - 1, 1, freeLeft - 2});
    }
    f.level->PreparePlayfield(false);
    EXPECT_EQ(Engine::Random::ScriptedLeft(), 0u);

    // Always the last kind of [A A A D A D A D]; picture p of a deck losing one per pair.
    constexpr bool kAttack[] = {false, true, false, true, false, true, true, true};
    for (int id = 0; id < 16; ++id) {
        SCOPED_TRACE(id);
        const int p = id / 2;
        PlayCard& card = f.CardById(id);
        EXPECT_EQ(f.level->cardIsAttack[static_cast<std::size_t>(id)], kAttack[p]);
        // The deck loses a picture per pair, so index p lands on original picture 2p: once 0 is
        // gone, index 1 is picture 2, and once 2 is gone, index 2 is picture 4.
        EXPECT_EQ(f.Identify(card.GetSpriteName()), std::make_pair(1, 2 * p));
        EXPECT_TRUE(card.frontBGRenderer->flipX);
        // The first card of a pair drew 3 and the second drew 1, so y mirroring alternates while x
        // mirroring is set on both.
        EXPECT_EQ(card.frontBGRenderer->flipY, id % 2 == 0);
        EXPECT_EQ(f.level->CellCards()[static_cast<std::size_t>(15 - id)],
                  f.level->cardObjects[static_cast<std::size_t>(id)]);
    }
}

// A mixed 5x5 deal: the blank card's mirroring first, then per pair kind, theme, picture,
// and per card mirroring and cell.
TEST(Deal, DrawOrderOfAMixedOddDeal) {
    CardField f;
    GameState.gridSize = 1;
    GameState.cardTheme = 0;
    GameState.aiDifficulty = 2;
    f.level->DeactivatePooledObjects();
    // Scripted apart from the pairs because the blank card is mirrored before any pair is drawn;
    // without it, all later draws would shift by one.
    Engine::Random::ScriptInts({3});
    // Seven draws per pair, one more than with a single theme, as the theme is drawn between the
    // kind and the picture. Zeros take the first entry of whatever remains.
    for (int p = 0; p < 12; ++p) Engine::Random::ScriptInts({0, p % 8, 0, 0, 0, 0, 0});
    f.level->PreparePlayfield(false);
    EXPECT_EQ(Engine::Random::ScriptedLeft(), 0u);

    Engine::Node* blank = f.level->CellCards()[12];
    EXPECT_TRUE(CardField::Card(blank).frontBGRenderer->flipX);
    EXPECT_TRUE(CardField::Card(blank).frontBGRenderer->flipY);
    for (int id = 0; id < 24; ++id) {
        SCOPED_TRACE(id);
        // Draw p % 8 picks themes 1 to 8 in turn. Pair 9 draws 1, which is theme 2, for the second
        // time, and so gets picture 1.
        const int p = id / 2;
        // The first draw of a theme takes its first picture, the next its second.
        EXPECT_EQ(f.Identify(f.CardById(id).GetSpriteName()), std::make_pair(p % 8 + 1, p / 8));
        EXPECT_FALSE(f.CardById(id).frontBGRenderer->flipX);
        // Taking the first free cell fills the grid in order, but cell 12 belongs to the blank:
        // card 11 goes to cell 11 and card 12 to cell 13.
        const int cell = id < 12 ? id : id + 1;
        EXPECT_EQ(f.level->CellCards()[static_cast<std::size_t>(cell)],
                  f.level->cardObjects[static_cast<std::size_t>(id)]);
    }
    // Pair kinds of steps 1..12, the first always taken: A A D A D A D A D A D A.
    EXPECT_TRUE(f.level->cardIsAttack[0]);
    EXPECT_TRUE(f.level->cardIsAttack[2]);
    EXPECT_FALSE(f.level->cardIsAttack[4]);
}

TEST(Deal, TrimKeepsTheCardsBelowItsCount) {
    CardField f;
    f.Deal(0);
    std::vector<Engine::Node*> before(f.level->cardObjects);
    // The count equals the pool size, so nothing is destroyed and the card pointers stay valid,
    // yet the cards leave play.
    f.level->TrimPool(*f.cardTemplate, 36);
    EXPECT_EQ(f.level->cardObjects, before);
    EXPECT_EQ(f.ActiveCards(), 0);
    // Unlike the trim above, this destroys the cards as well. The frame after it lets the nodes
    // leave the field.
    f.level->CleanAllPools();
    f.scene.RunFrame(Engine::Time::fixedStep, Engine::Time::fixedStep);
    EXPECT_EQ(f.field->ChildCount(), 0u);
    for (Engine::Node* n : f.level->cardObjects) EXPECT_EQ(n, nullptr);
}

TEST(Deal, PreparingAgainReplacesTheArrays) {
    CardField f;
    f.Deal(4);
    // Fills both arrays with values a fresh deal never leaves. The second deal has the same size,
    // so merely resizing the arrays would keep the 7s and 9s and fail.
    f.level->aiMemory.assign(64, 7);
    f.level->seenPairIds.assign(64, 9);
    f.Deal(4);
    EXPECT_TRUE(
        std::all_of(f.level->aiMemory.begin(), f.level->aiMemory.end(), [](int m) { return m == -1; }));
    EXPECT_TRUE(
        std::all_of(f.level->seenPairIds.begin(), f.level->seenPairIds.end(), [](int m) { return m == 0; }));
    EXPECT_EQ(f.ActiveCards(), 64);
}

}  // namespace
}  // namespace Varnholt
