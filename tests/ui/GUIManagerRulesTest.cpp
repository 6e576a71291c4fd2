// The rules pages on the menus form's own pages: stepping every rule both ways with its wrap,
// the start-up clamps, the character preview, the page visibility by mode, relax and side,
// and copying the rules into the match.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <tuple>
#include <vector>

#include "core/GameState.h"
#include "core/Localization.h"
#include "core/SaveMan.h"
#include "engine/Random.h"
#include "engine/Trace.h"
#include "engine/Widgets.h"
#include "tests/ui/MenuDriver.h"

namespace Varnholt {
namespace {

using B = GameConstants::ButtonId;
using Skin = GameConstants::CharacterSkin;
using PlayerType = GameConstants::PlayerType;

struct RulesTest : testing::Test {
    Testing::MenuDriver driver;
    GUIManager& gui = driver.Gui();
    // The first step starts the scene, and that start clamps the saved rules. Cases on this
    // fixture therefore write SaveMan after it and keep their values; RulesStartUp must write
    // before it and so builds its own driver.
    void SetUp() override { driver.Step(); }

    // Counts the sound entries in the whole trace, a running total, so a case either compares it
    // before and after or expects zero from the start. rfind with position 0 can match only at the
    // start of the entry, which makes it a prefix test.
    static long Sounds() {
        long n = 0;
        for (const std::string& e : Engine::Trace::entries) n += e.rfind("sound:", 0) == 0;
        return n;
    }
};

// Looks the text up under the same key the menu is expected to use, so the comparison follows the
// loaded language and the words are not repeated here.
std::string T(const char* key) {
    return Localization::GetText(key);
}

// Every step button, both directions, with the wraps; the value lands in the saved record
// and on every copy of its widget.
TEST_F(RulesTest, StepTable) {
    struct Row {
        B button;
        // Says which int of the saved record the button steps. The loop both writes the start
        // value and reads the result through it, so a rule needs no code of its own.
        int SaveManRecord::*field;
        int from, to;
        std::function<void(GUIManager&, int)> check;  // the widgets for the new value
    };
    // Builds a check that all the listed widgets show the same text. The captures are by value
    // because the returned lambda is stored in the table and outlives this call's parameters.
    auto texts = [](std::vector<Engine::Text * GUIManager::*> widgets, std::string shown) {
        return [widgets, shown](GUIManager& g, int) {
            for (auto w : widgets) EXPECT_EQ((g.*w)->text, shown);
        };
    };
    // Here the saved value is itself the index of the picture, so the check uses the new value v
    // it is given. The text and card checks ignore that argument and carry their own expectation.
    auto battleground = [](std::vector<Engine::Image * GUIManager::*> widgets) {
        return [widgets](GUIManager& g, int v) {
            for (auto w : widgets) EXPECT_EQ((g.*w)->sprite, g.battlegroundsSnapSprites[v]);
        };
    };
    const auto spGrid = std::vector<Engine::Text * GUIManager::*>{
        &GUIManager::gameRulesGridSizeSP1PreviewText, &GUIManager::gameRulesGridSizeSP2PreviewText};
    const auto spPreview = std::vector<Engine::Text * GUIManager::*>{
        &GUIManager::gameRulesPreviewTimeSP1PreviewText, &GUIManager::gameRulesPreviewTimeSP2PreviewText};
    // Four copies of one number: each of the two single-player pages shows the lives on its left
    // and on its right side. A step has to refresh all of them, not just those of the page in
    // view.
    const auto spLives = std::vector<Engine::Text * GUIManager::*>{
        &GUIManager::gameRulesPlayerLivesSP1LSliderText, &GUIManager::gameRulesPlayerLivesSP1RSliderText,
        &GUIManager::gameRulesPlayerLivesSP2LSliderText, &GUIManager::gameRulesPlayerLivesSP2RSliderText};
    const auto mpLives =
        std::vector<Engine::Text * GUIManager::*>{&GUIManager::gameRulesMultiPlayerLivesPreviewLText,
                                                  &GUIManager::gameRulesMultiPlayerLivesPreviewRText};
    const auto difficulty =
        std::vector<Engine::Text * GUIManager::*>{&GUIManager::gameRulesAIDifficultySliderText};
    // The picture's index is not the saved card choice. The rows pair choice 1 with icon 6, 2 with
    // 7, 0 with 8 and 9 with 9; choices 3 to 8 use icons 0 to 5, as
    // CardThemePicturesByAvailability shows. The caller therefore passes the icon in.
    auto cards = [](Engine::Image* GUIManager::*widget, int icon) {
        return
            [widget, icon](GUIManager& g, int) { EXPECT_EQ((g.*widget)->sprite, g.dlcAvailableIcons[icon]); };
    };
    auto spCards = [](int icon) {
        return [icon](GUIManager& g, int) {
            EXPECT_EQ(g.gameRulesPreviewSP1Cards->sprite, g.dlcAvailableIcons[icon]);
            EXPECT_EQ(g.gameRulesPreviewSP2Cards->sprite, g.dlcAvailableIcons[icon]);
        };
    };
    // For the side rule, where this table checks just the saved value; CharacterPreview covers
    // what the side does to the pictures and names.
    auto none = [](GUIManager&, int) {};
    // Next from the last value wraps to 0 and Prev from 0 wraps to the last: 6 for battlegrounds,
    // 9 for cards, 4 for grid size, 2 for difficulty. The two-player preview wraps after 3, so a
    // saved 4 steps to 1 with Next, which is 5 mod 4, and to 3 with Prev. Grid index 2 reads
    // "6x6", the index plus four.
    const Row rows[] = {
        {B::SingleplayerBackgroundNext, &SaveManRecord::gameRulesBattleground, 6, 0,
         battleground(
             {&GUIManager::gameRulesPreviewSP1Battleground, &GUIManager::gameRulesPreviewSP2Battleground})},
        {B::SingleplayerBackgroundPrev, &SaveManRecord::gameRulesBattleground, 0, 6,
         battleground(
             {&GUIManager::gameRulesPreviewSP1Battleground, &GUIManager::gameRulesPreviewSP2Battleground})},
        {B::SingleplayerBackgroundNext, &SaveManRecord::gameRulesBattleground, 2, 3,
         battleground(
             {&GUIManager::gameRulesPreviewSP1Battleground, &GUIManager::gameRulesPreviewSP2Battleground})},
        {B::SingleplayerCardsNext, &SaveManRecord::gameRulesCards, 9, 0, spCards(8)},
        {B::SingleplayerCardsPrev, &SaveManRecord::gameRulesCards, 0, 9, spCards(9)},
        {B::SingleplayerCardsNext, &SaveManRecord::gameRulesCards, 1, 2, spCards(7)},
        {B::SingleplayerCardsPrev, &SaveManRecord::gameRulesCards, 2, 1, spCards(6)},
        {B::SingleplayerSizeNext, &SaveManRecord::gameRulesGridSize, 4, 0, texts(spGrid, "4x4")},
        {B::SingleplayerSizePrev, &SaveManRecord::gameRulesGridSize, 0, 4, texts(spGrid, "8x8")},
        {B::SingleplayerSizeNext, &SaveManRecord::gameRulesGridSize, 1, 2, texts(spGrid, "6x6")},
        {B::SingleplayerPreviewNext, &SaveManRecord::gameRulesPreviewTime, 4, 0,
         texts(spPreview, T("menu_rule_preview_off"))},
        {B::SingleplayerPreviewPrev, &SaveManRecord::gameRulesPreviewTime, 0, 4, texts(spPreview, "10 sec.")},
        {B::SingleplayerPreviewNext, &SaveManRecord::gameRulesPreviewTime, 1, 2, texts(spPreview, "3 sec.")},
        {B::SingleplayerLivesNext, &SaveManRecord::gameRulesPlayerLives, 4, 0, texts(spLives, "3")},
        {B::SingleplayerLivesPrev, &SaveManRecord::gameRulesPlayerLives, 0, 4, texts(spLives, "30")},
        {B::SingleplayerLivesNext, &SaveManRecord::gameRulesPlayerLives, 2, 3, texts(spLives, "20")},
        {B::SingleplayerDifficultyNext, &SaveManRecord::gameRulesAIDifficulty, 2, 0,
         texts(difficulty, T("menu_rule_difficulty_easy"))},
        {B::SingleplayerDifficultyPrev, &SaveManRecord::gameRulesAIDifficulty, 0, 2,
         texts(difficulty, T("menu_rule_difficulty_hard"))},
        {B::SingleplayerDifficultyNext, &SaveManRecord::gameRulesAIDifficulty, 0, 1,
         texts(difficulty, T("menu_rule_difficulty_normal"))},
        {B::SingleplayerPositionNext, &SaveManRecord::gameRulesPlayerPosition, 1, 0, none},
        {B::SingleplayerPositionPrev, &SaveManRecord::gameRulesPlayerPosition, 0, 1, none},
        {B::MultiplayerBackgroundNext, &SaveManRecord::gameRulesMultiBattleground, 6, 0,
         battleground({&GUIManager::gameRulesMultiPreviewBattleground})},
        {B::MultiplayerBackgroundPrev, &SaveManRecord::gameRulesMultiBattleground, 0, 6,
         battleground({&GUIManager::gameRulesMultiPreviewBattleground})},
        {B::MultiplayerCardsNext, &SaveManRecord::gameRulesMultiCards, 9, 0,
         cards(&GUIManager::gameRulesMultiPreviewCards, 8)},
        {B::MultiplayerCardsPrev, &SaveManRecord::gameRulesMultiCards, 0, 9,
         cards(&GUIManager::gameRulesMultiPreviewCards, 9)},
        {B::MultiplayerSizeNext, &SaveManRecord::gameRulesMultiGridSize, 2, 3,
         texts({&GUIManager::gameRulesMultiGridSizeSliderText}, "7x7")},
        {B::MultiplayerSizePrev, &SaveManRecord::gameRulesMultiGridSize, 0, 4,
         texts({&GUIManager::gameRulesMultiGridSizeSliderText}, "8x8")},
        // Four preview values on the two-player page; a saved fifth steps by the same arithmetic.
        {B::MultiplayerPreviewNext, &SaveManRecord::gameRulesMultiPreviewTime, 2, 3,
         texts({&GUIManager::gameRulesMultiPreviewTimeSliderText}, "5 sec.")},
        {B::MultiplayerPreviewNext, &SaveManRecord::gameRulesMultiPreviewTime, 3, 0,
         texts({&GUIManager::gameRulesMultiPreviewTimeSliderText}, T("menu_rule_preview_off"))},
        {B::MultiplayerPreviewPrev, &SaveManRecord::gameRulesMultiPreviewTime, 0, 3,
         texts({&GUIManager::gameRulesMultiPreviewTimeSliderText}, "5 sec.")},
        {B::MultiplayerPreviewNext, &SaveManRecord::gameRulesMultiPreviewTime, 4, 1,
         texts({&GUIManager::gameRulesMultiPreviewTimeSliderText}, "1 sec.")},
        {B::MultiplayerPreviewPrev, &SaveManRecord::gameRulesMultiPreviewTime, 4, 3,
         texts({&GUIManager::gameRulesMultiPreviewTimeSliderText}, "5 sec.")},
        {B::MultiplayerLivesNext, &SaveManRecord::gameRulesMultiPlayerLives, 4, 0, texts(mpLives, "3")},
        {B::MultiplayerLivesPrev, &SaveManRecord::gameRulesMultiPlayerLives, 0, 4, texts(mpLives, "30")},
    };
    Engine::Trace::enabled = true;
    for (const Row& r : rows) {
        SCOPED_TRACE("button " + std::to_string(ToInt(r.button)) + " from " + std::to_string(r.from));
        // Written straight into the record, past the menu, so the widgets still show an older
        // value until the button is pressed and the check sees a real refresh.
        SaveMan.*r.field = r.from;
        const SaveManRecord before = SaveMan;
        const long sounds = Sounds();
        gui.RulesButtonPressed(r.button, false);
        EXPECT_EQ(SaveMan.*r.field, r.to);
        // The expected record is the old one with a single field replaced. Comparing whole records
        // catches a button that also writes a neighbouring rule, for example the two-player copy
        // of the one it steps.
        SaveManRecord expected = before;
        expected.*r.field = r.to;
        EXPECT_TRUE(SaveMan == expected) << "another field changed";
        // One sound for each press, wraps included; neither silence nor a second sound passes.
        EXPECT_EQ(Sounds(), sounds + 1);
        r.check(gui, r.to);
    }
}

// Buttons that are not rule steps change nothing, whatever the flag.
TEST_F(RulesTest, OtherButtonsChangeNothing) {
    // Tracing has to be on before the presses, or the zero sounds expected below would hold even
    // if a button played one.
    Engine::Trace::enabled = true;
    for (B id : {B::None, B::Singleplayer1Back, B::Singleplayer1Next, B::Singleplayer2Back,
                 B::Singleplayer2GameStart, B::MultiplayerBack, B::MultiplayerGameStart, B::ModeRelax}) {
        SCOPED_TRACE(ToInt(id));
        // Taken anew for each button, so a change is blamed on the button in the trace message and
        // not on one pressed earlier.
        const SaveManRecord before = SaveMan;
        gui.RulesButtonPressed(id, true);
        EXPECT_TRUE(SaveMan == before);
        EXPECT_EQ(Sounds(), 0);
    }
}

// The character and side preview: the human's fighter stands on the human's side, left
// banners blue, right banners red, "P1" over the human and "AI" over the computer. In a
// classic relax match the human plays alone: only its side's banner and shadow show, and
// the other side's names are empty.
TEST_F(RulesTest, CharacterPreview) {
    struct Row {
        Skin skin;
        int side;
        bool knightLeft;
        // The defaults describe the plain classic match with the human on the left. A row that
        // gives three values gets no relax, mode 0, "P1" left and "AI" right; a row for the right
        // side has to spell out the names.
        bool relax = false;
        int mode = 0;
        const char* nameLeft = "P1";
        const char* nameRight = "AI";
        bool alone = false;  // only the human's banner and shadow show
    };
    // The names follow the side and the pictures follow side and fighter together. With the
    // skeleton on side 1 the human stands on the right, so the knight is left over for the left
    // place, and "AI" stands over it.
    const Row rows[] = {
        {Skin::knight, 0, true},
        {Skin::knight, 1, false, false, 0, "AI", "P1"},
        {Skin::skeleton, 0, false},
        {Skin::skeleton, 1, true, false, 0, "AI", "P1"},
        {Skin::knight, 0, true, true, 0, "P1", "", true},
        {Skin::skeleton, 1, true, true, 0, "", "P1", true},
        {Skin::knight, 1, false, true, 1, "AI", "P1"},  // relax counts in classic only
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(std::to_string(ToInt(r.skin)) + "/" + std::to_string(r.side) +
                     (r.relax ? " relax" : "") + " mode " + std::to_string(r.mode));
        GameState.relaxMode = r.relax;
        GameState.gameMode = r.mode;
        const bool humanLeft = r.side == 0;
        // Each banner and shadow starts the opposite of what a lone human would leave.
        for (Engine::Image* i : {gui.gameRulesPreviewSP1BannerLeft, gui.gameRulesPreviewSP1ShadowLeft,
                                 gui.gameRulesPreviewSP2BannerLeft, gui.gameRulesPreviewSP2ShadowLeft})
            i->GetNode().SetActive(!humanLeft);
        // With the human on the left, the left pair starts hidden and the right pair shown. A
        // refresh that only hid the empty side and never showed the human's would fail.
        for (Engine::Image* i : {gui.gameRulesPreviewSP1BannerRight, gui.gameRulesPreviewSP1ShadowRight,
                                 gui.gameRulesPreviewSP2BannerRight, gui.gameRulesPreviewSP2ShadowRight})
            i->GetNode().SetActive(humanLeft);
        // Skin and side come in as arguments, but relax and mode are read from GameState, so those
        // two must be written before this call.
        gui.RefreshCharacterPreview(r.skin, r.side);
        const Engine::Sprite* knight = gui.characterKnightSprite;
        const Engine::Sprite* skeleton = gui.characterSkeletonSprite;
        // Both pages pass through the same checks. The names on the left are matched to the tuple
        // by position, and many neighbours share a type, so two swapped entries would still
        // compile and test the wrong widgets.
        for (auto [left, right, bannerLeft, bannerRight, shadowLeft, shadowRight, nameLeft, nameRight] :
             {std::tuple{gui.gameRulesPreviewSP1CharacterLeft, gui.gameRulesPreviewSP1CharacterRight,
                         gui.gameRulesPreviewSP1BannerLeft, gui.gameRulesPreviewSP1BannerRight,
                         gui.gameRulesPreviewSP1ShadowLeft, gui.gameRulesPreviewSP1ShadowRight,
                         gui.gameRulesCharacterNameSP1LeftPreviewText,
                         gui.gameRulesCharacterNameSP1RightPreviewText},
              std::tuple{gui.gameRulesPreviewSP2CharacterLeft, gui.gameRulesPreviewSP2CharacterRight,
                         gui.gameRulesPreviewSP2BannerLeft, gui.gameRulesPreviewSP2BannerRight,
                         gui.gameRulesPreviewSP2ShadowLeft, gui.gameRulesPreviewSP2ShadowRight,
                         gui.gameRulesCharacterNameSP2LeftPreviewText,
                         gui.gameRulesCharacterNameSP2RightPreviewText}}) {
            EXPECT_EQ(left->sprite, r.knightLeft ? knight : skeleton);
            EXPECT_EQ(right->sprite, r.knightLeft ? skeleton : knight);
            EXPECT_EQ(bannerLeft->sprite,
                      r.knightLeft ? gui.bannerKnightBlueSprite : gui.bannerSkeletonBlueSprite);
            EXPECT_EQ(bannerRight->sprite,
                      r.knightLeft ? gui.bannerSkeletonRedSprite : gui.bannerKnightRedSprite);
            EXPECT_EQ(nameLeft->text, r.nameLeft);
            EXPECT_EQ(nameRight->text, r.nameRight);
            // In the other rows the visibility is left unchecked here; SingleplayerPageVisibility
            // looks at it by mode.
            if (!r.alone) continue;
            EXPECT_EQ(bannerLeft->GetNode().ActiveSelf(), humanLeft);
            EXPECT_EQ(shadowLeft->GetNode().ActiveSelf(), humanLeft);
            EXPECT_EQ(bannerRight->GetNode().ActiveSelf(), !humanLeft);
            EXPECT_EQ(shadowRight->GetNode().ActiveSelf(), !humanLeft);
        }
    }
}

// The character buttons toggle both ways; a stored value that is neither fighter becomes the
// knight on the left.
TEST_F(RulesTest, CharacterToggle) {
    struct Row {
        B button;
        Skin from;
        int sideFrom;
        Skin to;
        int sideTo;
    };
    // With two fighters, Next and Prev do the same thing: they swap the skin and leave the side
    // alone. The last row stores 5, which is neither fighter; there the result is the knight, and
    // the side moves from 1 to 0 as well.
    const Row rows[] = {
        {B::SingleplayerCharacterNext, Skin::knight, 1, Skin::skeleton, 1},
        {B::SingleplayerCharacterPrev, Skin::knight, 0, Skin::skeleton, 0},
        {B::SingleplayerCharacterNext, Skin::skeleton, 1, Skin::knight, 1},
        {B::SingleplayerCharacterPrev, Skin::skeleton, 0, Skin::knight, 0},
        {B::SingleplayerCharacterNext, static_cast<Skin>(5), 1, Skin::knight, 0},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(std::to_string(ToInt(r.from)) + "/" + std::to_string(r.sideFrom));
        SaveMan.gameRulesPlayerSkin = r.from;
        SaveMan.gameRulesPlayerPosition = r.sideFrom;
        gui.RulesButtonPressed(r.button, false);
        EXPECT_EQ(SaveMan.gameRulesPlayerSkin, r.to);
        EXPECT_EQ(SaveMan.gameRulesPlayerPosition, r.sideTo);
        // The knight is on the left when the human is the knight and stands left, or is the
        // skeleton and stands right. Skeleton on side 1 gives false == false, which is true. One
        // picture is enough here, as CharacterPreview covers the rest.
        const bool knightLeft = (r.to == Skin::knight) == (r.sideTo == 0);
        EXPECT_EQ(gui.gameRulesPreviewSP2CharacterLeft->sprite,
                  knightLeft ? gui.characterKnightSprite : gui.characterSkeletonSprite);
    }
}

// Saved values out of range are clamped when the scene starts, written back, and shown;
// the start-up plays no sound.
TEST(RulesStartUp, ClampsSavedValuesAndShowsThem) {
    // A plain TEST without the fixture, because RulesTest's SetUp would take the first step before
    // the bad values are in place. They are written after the driver is built and before its Step.
    Testing::MenuDriver driver;
    SaveMan.gameRulesBattleground = -3;
    SaveMan.gameRulesGridSize = 9;
    SaveMan.gameRulesPlayerLives = 7;
    SaveMan.gameRulesPreviewTime = 6;
    SaveMan.gameRulesPlayerPosition = 5;
    SaveMan.gameRulesPlayerSkin = static_cast<Skin>(5);
    SaveMan.gameRulesAIDifficulty = 3;
    SaveMan.gameRulesMultiBattleground = 8;
    SaveMan.gameRulesMultiGridSize = -1;
    SaveMan.gameRulesMultiPlayerLives = -2;
    SaveMan.gameRulesMultiPreviewTime = 4;  // kept: the clamp takes 0 .. 4
    // Switched on before the step so that a sound played during the start-up would be in the
    // trace.
    Engine::Trace::enabled = true;
    driver.Step();
    GUIManager& gui = driver.Gui();
    // Values below the range go to 0 and values above it to the last index: -3 becomes 0, 9
    // becomes 4, and the two-player battleground 8 becomes 6.
    EXPECT_EQ(SaveMan.gameRulesBattleground, 0);
    EXPECT_EQ(SaveMan.gameRulesGridSize, 4);
    // LoadAll already puts an out-of-range lives index back to its default.
    EXPECT_EQ(SaveMan.gameRulesPlayerLives, 2);
    EXPECT_EQ(SaveMan.gameRulesPreviewTime, 4);
    EXPECT_EQ(SaveMan.gameRulesPlayerPosition, 1);
    // The skin and the side are put right separately at start-up: skin 5 becomes the knight while
    // side 5 is clamped to 1, so the human stays on the right. The character button differs, as it
    // also moves such a player to the left.
    EXPECT_EQ(SaveMan.gameRulesPlayerSkin, Skin::knight);
    EXPECT_EQ(SaveMan.gameRulesAIDifficulty, 2);
    EXPECT_EQ(SaveMan.gameRulesMultiBattleground, 6);
    EXPECT_EQ(SaveMan.gameRulesMultiGridSize, 0);
    // This index is clamped to the near end of the range, from -2 to 0. A return to the default,
    // as for the single-player lives above, would have given 2.
    EXPECT_EQ(SaveMan.gameRulesMultiPlayerLives, 0);
    EXPECT_EQ(SaveMan.gameRulesMultiPreviewTime, 4);

    // From here the widgets are checked against the corrected values, not the ones written at the
    // top. Lives index 2 reads "10" and grid index 4 reads "8x8", so the clamp must have run
    // before the widgets were filled.
    EXPECT_EQ(gui.gameRulesPreviewSP1Battleground->sprite, gui.battlegroundsSnapSprites[0]);
    EXPECT_EQ(gui.gameRulesGridSizeSP2PreviewText->text, "8x8");
    EXPECT_EQ(gui.gameRulesPlayerLivesSP1RSliderText->text, "10");
    EXPECT_EQ(gui.gameRulesPreviewTimeSP1PreviewText->text, "10 sec.");
    EXPECT_EQ(gui.gameRulesAIDifficultySliderText->text, T("menu_rule_difficulty_hard"));
    EXPECT_EQ(gui.gameRulesPreviewSP1CharacterRight->sprite, gui.characterKnightSprite);  // the human, right
    EXPECT_EQ(gui.gameRulesMultiPreviewBattleground->sprite, gui.battlegroundsSnapSprites[6]);
    EXPECT_EQ(gui.gameRulesMultiGridSizeSliderText->text, "4x4");
    EXPECT_EQ(gui.gameRulesMultiPlayerLivesPreviewLText->text, "3");
    EXPECT_EQ(gui.gameRulesMultiPreviewTimeSliderText->text, "10 sec.");
    for (const std::string& e : Engine::Trace::entries) EXPECT_NE(e.rfind("sound:", 0), 0u) << e;

    // The card choices have init methods that clamp them, called here directly: 12 becomes 9 and
    // -4 becomes 0. The pictures expected are icons 9 and 8, since choice 0 has its picture at
    // index 8.
    SaveMan.gameRulesCards = 12;
    SaveMan.gameRulesMultiCards = -4;
    gui.InitGameRulesCardThemeSlider();
    gui.InitGameRulesMultiCardThemeSlider();
    EXPECT_EQ(SaveMan.gameRulesCards, 9);
    EXPECT_EQ(SaveMan.gameRulesMultiCards, 0);
    EXPECT_EQ(gui.gameRulesPreviewSP2Cards->sprite, gui.dlcAvailableIcons[9]);
    EXPECT_EQ(gui.gameRulesMultiPreviewCards->sprite, gui.dlcAvailableIcons[8]);
}

// The card-theme pictures of the themes that can be missing, and the indexes past the tables.
TEST_F(RulesTest, CardThemePicturesByAvailability) {
    // With this flag off, theme 5 alone of the themes 3 to 8 takes its picture from the
    // unavailable set.
    GameState.magicThemeAvailable = false;
    // Themes 3 to 8 have a picture in both icon tables at index theme - 3, so the missing theme 5
    // is expected at dlcUnavailableIcons[2].
    for (int theme = 3; theme <= 8; ++theme) {
        SCOPED_TRACE(theme);
        const bool available = theme != 5;
        EXPECT_EQ(gui.GetCardThemeSprite(theme),
                  available ? gui.dlcAvailableIcons[theme - 3] : gui.dlcUnavailableIcons[theme - 3]);
    }
    // A choice past either end falls back to icon 6, the picture of theme 1, instead of reading
    // outside the table.
    EXPECT_EQ(gui.GetCardThemeSprite(10), gui.dlcAvailableIcons[6]);
    EXPECT_EQ(gui.GetCardThemeSprite(-1), gui.dlcAvailableIcons[6]);
    EXPECT_EQ(gui.GetBattlegroundSprite(7), gui.battlegroundsSnapSprites[0]);
    EXPECT_EQ(gui.GetBattlegroundSprite(-2), gui.battlegroundsSnapSprites[0]);
    // The text lookups answer an index outside their table with an empty string, unlike the
    // picture lookups, which fall back to a real entry. Index 5 is the first one past the
    // grid-size and preview tables.
    EXPECT_EQ(gui.GetGridSizeText(5), "");
    EXPECT_EQ(gui.GetLivesText(-1), "");
    EXPECT_EQ(gui.GetPreviewTimeText(5), "");
}

// Copying the rules into the match.
TEST_F(RulesTest, ApplyTable) {
    struct Row {
        const char* name;
        // Picks both the method called and the set of saved fields the row writes: the two-player
        // page keeps its own lives, cards, grid size and preview time.
        bool twoPlayers;
        int mode;
        bool relax;
        int side;
        int lives;  // the saved index of the page's lives rule
        int cards;  // the saved card-theme choice
        bool magicAvailable;
        // The number the next random draw will return. Draw 4 picks the fifth theme that can be
        // played: from 1, 2, 3, 4, 5 and on that is 5, and with theme 5 missing the list runs 1,
        // 2, 3, 4, 6, so it is 6.
        int scriptedDraw;  // -1: none
        // The human gets the saved side and the computer the other one. Both are human in two
        // cases: a two-player match, where the saved side has no effect, and relax in classic
        // mode.
        PlayerType left, right;
        // The saved difficulty is 0 in each row, so the single-player rows expect 0, while the
        // two-player rows expect 2 whatever is saved.
        int difficulty;
        // The number of lives behind the index: 0 to 4 stand for 3, 5, 10, 20 and 30.
        int startLives;
        // The index in the saved record afterwards. One outside 0 to 4 is replaced by 2 and
        // stored, so 7, -1 and 9 each end as 2 and start the match with 10 lives.
        int livesStored;
        // Choices 1 to 8 play as themselves. Choice 9 becomes theme 0, the mixed one, and so does
        // a chosen theme that is not available; choice 0 draws a theme at random.
        int theme;
    };
    const Row rows[] = {
        {"battle, human left", false, 1, false, 0, 1, 3, true, -1, PlayerType::human, PlayerType::ai, 0, 5, 1,
         3},
        {"battle, human right", false, 1, false, 1, 4, 4, true, -1, PlayerType::ai, PlayerType::human, 0, 30,
         4, 4},
        {"relax ignored in battle", false, 1, true, 1, 0, 1, true, -1, PlayerType::ai, PlayerType::human, 0,
         3, 0, 1},
        {"classic, human left", false, 0, false, 0, 2, 2, true, -1, PlayerType::human, PlayerType::ai, 0, 10,
         2, 2},
        {"classic relax, human right", false, 0, true, 1, 3, 9, true, -1, PlayerType::human,
         PlayerType::human, 0, 20, 3, 0},
        {"lives out of range written back", false, 1, false, 0, 7, 1, true, -1, PlayerType::human,
         PlayerType::ai, 0, 10, 2, 1},
        {"lives below range written back", false, 1, false, 0, -1, 1, true, -1, PlayerType::human,
         PlayerType::ai, 0, 10, 2, 1},
        {"theme unavailable plays mixed", false, 0, false, 0, 2, 5, false, -1, PlayerType::human,
         PlayerType::ai, 0, 10, 2, 0},
        {"theme available", false, 0, false, 0, 2, 5, true, -1, PlayerType::human, PlayerType::ai, 0, 10, 2,
         5},
        {"random draws among all", false, 0, false, 0, 2, 0, true, 4, PlayerType::human, PlayerType::ai, 0,
         10, 2, 5},
        {"random skips the missing", false, 0, false, 0, 2, 0, false, 4, PlayerType::human, PlayerType::ai, 0,
         10, 2, 6},
        {"two players", true, 1, false, 1, 3, 2, true, -1, PlayerType::human, PlayerType::human, 2, 20, 3, 2},
        {"two players, relax has no effect", true, 0, true, 0, 0, 9, true, -1, PlayerType::human,
         PlayerType::human, 2, 3, 0, 0},
        {"two players, lives written back", true, 1, false, 0, 9, 1, true, -1, PlayerType::human,
         PlayerType::human, 2, 10, 2, 1},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.name);
        // GameState and SaveMan carry over from row to row, so each input is written again for
        // each row, even where the value is the same.
        GameState.twoPlayerMode = r.twoPlayers;
        GameState.gameMode = r.mode;
        GameState.relaxMode = r.relax;
        GameState.magicThemeAvailable = r.magicAvailable;
        SaveMan.gameRulesPlayerPosition = r.side;
        SaveMan.gameRulesAIDifficulty = 0;
        // Starts as the other mode, so the check below passes only if the apply call stored the
        // mode itself.
        SaveMan.gameModeLast = r.mode == 0 ? 1 : 0;
        (r.twoPlayers ? SaveMan.gameRulesMultiPlayerLives : SaveMan.gameRulesPlayerLives) = r.lives;
        (r.twoPlayers ? SaveMan.gameRulesMultiCards : SaveMan.gameRulesCards) = r.cards;
        (r.twoPlayers ? SaveMan.gameRulesMultiGridSize : SaveMan.gameRulesGridSize) = 3;
        (r.twoPlayers ? SaveMan.gameRulesMultiPreviewTime : SaveMan.gameRulesPreviewTime) = 2;
        // Scripted only for the rows that choose the random theme, and set before the apply call
        // that makes the draw.
        if (r.scriptedDraw >= 0) Engine::Random::ScriptInts({r.scriptedDraw});
        if (r.twoPlayers)
            gui.ApplyMultiplayerRules();
        else
            gui.ApplySingleplayerRules();
        EXPECT_EQ(GameState.leftPlayerType, r.left);
        EXPECT_EQ(GameState.rightPlayerType, r.right);
        EXPECT_EQ(GameState.aiDifficulty, r.difficulty);
        EXPECT_EQ(GameState.startLives, r.startLives);
        // Read back from the same field the row wrote, single-player or two-player, to see that a
        // bad index was corrected in the record and not just in the match.
        EXPECT_EQ(r.twoPlayers ? SaveMan.gameRulesMultiPlayerLives : SaveMan.gameRulesPlayerLives,
                  r.livesStored);
        EXPECT_EQ(GameState.cardTheme, r.theme);
        // Grid size and preview time are copied as indexes: 3 here means the 7x7 field and the
        // preview stays 2, not its seconds. startLives differs, as it holds the real number of
        // lives.
        EXPECT_EQ(GameState.gridSize, 3);
        EXPECT_EQ(GameState.previewTime, 2);
        EXPECT_EQ(SaveMan.gameModeLast, r.mode);
        // The scripted number must have been used up. One left over would mean that no draw was
        // made, and it could feed a later row.
        EXPECT_EQ(Engine::Random::ScriptedLeft(), 0u);
    }
}

// What each single-player page shows by mode, relax and side.
TEST_F(RulesTest, SingleplayerPageVisibility) {
    struct Row {
        const char* name;
        int mode;
        bool relax;
        int side;
        const char* titleKey;
        bool livesLine, bannerL, bannerR, shadowL, shadowR, characters, livesRows;
        const char* nameL;
        const char* nameR;
    };
    // Battle shows the fighters, the lives rows and the lives line, and hides the banners. Classic
    // is the reverse, with a banner on each side. Relax keeps the banner and shadow of the human's
    // side alone and empties the other name; in battle the relax flag changes nothing.
    const Row rows[] = {
        {"battle", 1, false, 0, "menu_rule_mode_battle", true, false, false, true, true, true, true, "P1",
         "AI"},
        {"battle, relax ignored", 1, true, 1, "menu_rule_mode_battle", true, false, false, true, true, true,
         true, "AI", "P1"},
        {"classic", 0, false, 1, "menu_rule_mode_classic", false, true, true, true, true, false, false, "AI",
         "P1"},
        {"relax, human left", 0, true, 0, "menu_rule_mode_relax", false, true, false, true, false, false,
         false, "P1", ""},
        {"relax, human right", 0, true, 1, "menu_rule_mode_relax", false, false, true, false, true, false,
         false, "", "P1"},
    };
    // The matching widgets of one page, so that a single loop checks both pages against the same
    // rows and the two cannot drift apart.
    struct Page {
        int number;
        Engine::Text* title;
        Engine::Image *bannerL, *bannerR, *shadowL, *shadowR, *characterL, *characterR;
        Engine::Text *livesL, *livesR, *nameL, *nameR;
    };
    // Filled by position with many pointers of the same type, so a new widget has to go in at the
    // same place here and in Page; a swap would compile. The pointers are read after SetUp's step.
    const Page pages[] = {
        {1, gui.text_menu_title_single1, gui.gameRulesPreviewSP1BannerLeft,
         gui.gameRulesPreviewSP1BannerRight, gui.gameRulesPreviewSP1ShadowLeft,
         gui.gameRulesPreviewSP1ShadowRight, gui.gameRulesPreviewSP1CharacterLeft,
         gui.gameRulesPreviewSP1CharacterRight, gui.gameRulesPlayerLivesSP1LSliderText,
         gui.gameRulesPlayerLivesSP1RSliderText, gui.gameRulesCharacterNameSP1LeftPreviewText,
         gui.gameRulesCharacterNameSP1RightPreviewText},
        {2, gui.text_menu_title_single2, gui.gameRulesPreviewSP2BannerLeft,
         gui.gameRulesPreviewSP2BannerRight, gui.gameRulesPreviewSP2ShadowLeft,
         gui.gameRulesPreviewSP2ShadowRight, gui.gameRulesPreviewSP2CharacterLeft,
         gui.gameRulesPreviewSP2CharacterRight, gui.gameRulesPlayerLivesSP2LSliderText,
         gui.gameRulesPlayerLivesSP2RSliderText, gui.gameRulesCharacterNameSP2LeftPreviewText,
         gui.gameRulesCharacterNameSP2RightPreviewText},
    };
    // Reads the node's own flag, so the answer does not depend on whether the page itself is open;
    // the case never opens one.
    auto shown = [](const Engine::Component* c) { return c->GetNode().ActiveSelf(); };
    // A lives row is hidden through the node above its number, so the text's own flag would say
    // nothing. The text must have a parent, as the pointer is used unchecked.
    auto rowShown = [](const Engine::Text* t) { return t->GetNode().Parent()->ActiveSelf(); };
    for (const Row& r : rows)
        for (const Page& p : pages) {
            SCOPED_TRACE(std::string(r.name) + ", page " + std::to_string(p.number));
            // The prepare methods take no arguments and work from this state, so mode, relax and
            // side must be in place before the call.
            GameState.gameMode = r.mode;
            GameState.relaxMode = r.relax;
            SaveMan.gameRulesPlayerPosition = r.side;
            if (p.number == 1)
                gui.SingleplayerMenu1Prepare();
            else
                gui.SingleplayerMenu2Prepare();
            // Stops the case before the next line would read through a null title.
            ASSERT_NE(p.title, nullptr);
            EXPECT_EQ(p.title->text, T(r.titleKey));
            // The lives line is a single widget and is checked after preparing page 2, the page
            // whose prepare call is expected to set it.
            if (p.number == 2) {
                EXPECT_EQ(gui.gameRulesSingleLivesLineGO->ActiveSelf(), r.livesLine);
            }
            EXPECT_EQ(shown(p.bannerL), r.bannerL);
            EXPECT_EQ(shown(p.bannerR), r.bannerR);
            EXPECT_EQ(shown(p.shadowL), r.shadowL);
            EXPECT_EQ(shown(p.shadowR), r.shadowR);
            EXPECT_EQ(shown(p.characterL), r.characters);
            EXPECT_EQ(shown(p.characterR), r.characters);
            EXPECT_EQ(rowShown(p.livesL), r.livesRows);
            EXPECT_EQ(rowShown(p.livesR), r.livesRows);
            EXPECT_EQ(p.nameL->text, r.nameL);
            EXPECT_EQ(p.nameR->text, r.nameR);
        }
}

// The two-player page has two looks: battle shows the lives line, the fighters and the lives rows,
// and classic shows the banners in their place. One bool is enough for a row because the banners
// are the exact opposite of the rest.
TEST_F(RulesTest, MultiplayerPageVisibility) {
    struct Row {
        int mode;
        bool relax;
        const char* titleKey;
        bool battleWidgets;
    };
    // The third row leaves relax on in classic mode: the title must stay the classic one and both
    // banners must show, unlike on the single-player pages, where relax changes the title and
    // hides a banner.
    for (const Row& r :
         {Row{1, false, "menu_rule_mode_battle", true}, Row{0, false, "menu_rule_mode_classic", false},
          Row{0, true, "menu_rule_mode_classic", false}}) {
        SCOPED_TRACE(std::to_string(r.mode) + (r.relax ? " relax" : ""));
        GameState.gameMode = r.mode;
        GameState.relaxMode = r.relax;
        gui.MultiplayerMenuPrepare();
        ASSERT_NE(gui.text_menu_title_multi, nullptr);
        EXPECT_EQ(gui.text_menu_title_multi->text, T(r.titleKey));
        EXPECT_EQ(gui.gameRulesMultiLivesLineGO->ActiveSelf(), r.battleWidgets);
        EXPECT_EQ(gui.gameRulesMultiPreviewCharacterLeft->GetNode().ActiveSelf(), r.battleWidgets);
        EXPECT_EQ(gui.gameRulesMultiPreviewCharacterRight->GetNode().ActiveSelf(), r.battleWidgets);
        // As on the single-player pages, the row is hidden through the number's parent node, so
        // that node is the one to ask.
        EXPECT_EQ(gui.gameRulesMultiPlayerLivesPreviewLText->GetNode().Parent()->ActiveSelf(),
                  r.battleWidgets);
        EXPECT_EQ(gui.gameRulesMultiPlayerLivesPreviewRText->GetNode().Parent()->ActiveSelf(),
                  r.battleWidgets);
        EXPECT_EQ(gui.gameRulesMultiPreviewBannerLeft->GetNode().ActiveSelf(), !r.battleWidgets);
        EXPECT_EQ(gui.gameRulesMultiPreviewBannerRight->GetNode().ActiveSelf(), !r.battleWidgets);
    }
}

}  // namespace
}  // namespace Varnholt
