/*
 * Turns two constant tables, the screens and their rows, into the node tree of the menu canvas.
 * Build adds the layers in drawing order: the HUD, the dim image, the screens, the intros and the
 * full-screen fade. A row goes through BuildRow, which makes its node under a parent built earlier
 * and stores text, image and node pointers in GUIManager through pointers to members. The wiring
 * helpers then find finished nodes by name, so they run after the rows, and a renamed row needs
 * the same change there. A missing parent row or an unset fader reference ends the build with
 * std::logic_error.
 */
#include "scene/MenuLayout.h"

#include <algorithm>
#include <array>
#include <string>
#include <utility>
#include <vector>

#include "core/GameState.h"
#include "engine/Camera.h"
#include "engine/Widgets.h"
#include "scene/Credits.h"
#include "scene/HitOrders.h"
#include "scene/HudLayout.h"
#include "scene/IntroLayout.h"
#include "scene/RulesLayout.h"
#include "scene/SpriteProvider.h"
#include "ui/GUIManager.h"
#include "ui/ScreenFader.h"

namespace Varnholt {

namespace {
using MenuScreen = GameConstants::MenuScreen;

// Ties a screen to its node name and to the two ScreenFader fields that must point at it. A new
// screen needs a line in kScreens, since rows whose screen is not listed there are skipped without
// an error.
struct ScreenRow {
    MenuScreen screen;
    std::string_view name;
    // Pointers to members rather than addresses, so the table can be constexpr and one loop in
    // Build can fill the fields of whichever fader it is given.
    Engine::Node* ScreenFader::*object;
    Engine::CanvasGroup* ScreenFader::*group;
};

// In drawing order: the in-game screen lowest, then the menus, the demo overlay on top.
constexpr std::array<ScreenRow, 12> kScreens{{
    {MenuScreen::inGameMenu, "InGame Screen", &ScreenFader::menuInGameObject,
     &ScreenFader::menuInGameCanvasGrp},
    {MenuScreen::mainMenu, "Main Screen", &ScreenFader::menuMainObject, &ScreenFader::menuMainCanvasGrp},
    {MenuScreen::modeMenu, "Mode Screen", &ScreenFader::menuModeObject, &ScreenFader::menuModeCanvasGrp},
    {MenuScreen::singlePlayMenu1, "Single1 Screen", &ScreenFader::menuSingle1Object,
     &ScreenFader::menuSingle1CanvasGrp},
    {MenuScreen::singlePlayMenu2, "Single2 Screen", &ScreenFader::menuSingle2Object,
     &ScreenFader::menuSingle2CanvasGrp},
    {MenuScreen::multiPlayMenu, "Multi Screen", &ScreenFader::menuMultiObject,
     &ScreenFader::menuMultiCanvasGrp},
    {MenuScreen::questsMenu, "Quests Screen", &ScreenFader::menuQuestsObject,
     &ScreenFader::menuQuestsCanvasGrp},
    {MenuScreen::settingsMenu, "Settings Screen", &ScreenFader::menuSettingsObject,
     &ScreenFader::menuSettingsCanvasGrp},
    {MenuScreen::pauseMenu, "Pause Screen", &ScreenFader::menuPauseObject, &ScreenFader::menuPauseCanvasGrp},
    {MenuScreen::finishMenu, "Finish Screen", &ScreenFader::menuFinishObject,
     &ScreenFader::menuFinishCanvasGrp},
    {MenuScreen::exitMenu, "Exit Screen", &ScreenFader::menuExitObject, &ScreenFader::menuExitCanvasGrp},
    {MenuScreen::demoMenu, "Demo Screen", &ScreenFader::menuDemoObject, &ScreenFader::menuDemoCanvasGrp},
}};

using Kind = MenuRow::Kind;
using G = GUIManager;
using TextField = Engine::Text* GUIManager::*;
using ImageField = Engine::Image* GUIManager::*;
using NodeField = Engine::Node* GUIManager::*;

// This and the five helpers below fill a MenuRow by position, so a change to the order of
// MenuRow's fields has to be made in all six. The empty second value means the row hangs directly
// under its screen. Panels come first among their screen's rows, so that the later rows lie over
// them.
constexpr MenuRow Panel(MenuScreen s, std::string_view name, float x, float y, float w, float h) {
    return {s, {}, name, Kind::panel, x, y, w, h, nullptr, nullptr, nullptr, {}, false};
}
// Titles are centred, so x is fixed at 0. With a null text field nothing in GUIManager points at
// the text, and the row shows its fixed words; with a field, the fixed words may stay empty until
// the text is set through that pointer.
constexpr MenuRow Title(MenuScreen s, std::string_view name, float y, TextField t,
                        std::string_view fixed = {}) {
    return {s, {}, name, Kind::title, 0, y, 0, 0, t, nullptr, nullptr, fixed, false};
}
// Serves the three text kinds: a caller may pass title or value to change the font size, as the
// finish screen's result line and its figures do. Width and height stay 0 because BuildRow does
// not read them for text.
constexpr MenuRow Label(MenuScreen s, std::string_view parent, std::string_view name, float x, float y,
                        TextField t, Kind kind = Kind::label, std::string_view fixed = {}) {
    return {s, parent, name, kind, x, y, 0, 0, t, nullptr, nullptr, fixed, false};
}
// The text field receives the caption on the button's Label child, while the image field receives
// the picture on the button node itself. The fixed text has a second use: when it equals a key in
// kPictograms, the button can show an icon in its place.
constexpr MenuRow Button(MenuScreen s, std::string_view parent, std::string_view name, float x, float y,
                         float w, float h, TextField t, ImageField i, std::string_view fixed = {}) {
    return {s, parent, name, Kind::button, x, y, w, h, t, i, nullptr, fixed, false};
}
// Draws nothing itself; it gives its child rows a common origin and a node that can be switched on
// or off together. The child rows name it as their parent and must come later in the table.
constexpr MenuRow Group(MenuScreen s, std::string_view parent, std::string_view name, float x, float y,
                        NodeField n, bool hidden = false) {
    return {s, parent, name, Kind::group, x, y, 0, 0, nullptr, nullptr, n, {}, hidden};
}
// A small picture handed out as a node, not as an image, so the code that holds it can switch it
// on and off. Its name selects the picture in kBoxPictures.
constexpr MenuRow Box(MenuScreen s, std::string_view parent, std::string_view name, float x, float y, float w,
                      float h, NodeField n) {
    return {s, parent, name, Kind::box, x, y, w, h, nullptr, nullptr, n, {}, false};
}

// Used both as the row's name and in BuildRow's test for the logo, so the two cannot drift apart.
constexpr std::string_view kGameTitle = "Game Title";

constexpr MenuScreen kInGame = MenuScreen::inGameMenu, kMain = MenuScreen::mainMenu,
                     kMode = MenuScreen::modeMenu, kSingle1 = MenuScreen::singlePlayMenu1,
                     kSingle2 = MenuScreen::singlePlayMenu2, kMulti = MenuScreen::multiPlayMenu,
                     kQuests = MenuScreen::questsMenu, kSettings = MenuScreen::settingsMenu,
                     kPause = MenuScreen::pauseMenu, kFinish = MenuScreen::finishMenu,
                     kExit = MenuScreen::exitMenu, kDemo = MenuScreen::demoMenu;

// The rules pages' rows of steps and values sit to the right of their labels (RulesLayout);
// the settings sliders to the right of theirs.
const MenuRow kRows[] = {
    Button(kInGame, {}, "InGame Pause Button", 880, 355, 110, 90, nullptr, &G::inGamePauseButtonImage, "II"),

    Panel(kMain, "Main Panel", 0, -30, 760, 920),
    Title(kMain, kGameTitle, 305, nullptr, "Varnholt"),
    Button(kMain, {}, "Singleplayer Button", 0, 165, 560, 104, &G::text_menu_button_single,
           &G::singleplayerButtonImage),
    Button(kMain, {}, "Multiplayer Button", 0, 45, 560, 104, &G::text_menu_button_multi,
           &G::multiplayerButtonImage),
    Button(kMain, {}, "Quests Button", 0, -75, 560, 104, nullptr, &G::questsButtonImage, "\u2605"),
    Button(kMain, {}, "Options Button", 0, -195, 560, 104, &G::text_menu_button_settings,
           &G::settingsButtonImage),
    Button(kMain, {}, "Quit Button", 0, -315, 560, 104, &G::text_menu_button_exit, &G::exitButtonImage),
    Group(kMain, {}, "Sign-in Corner", -760, -440, nullptr),
    Label(kMain, "Sign-in Corner", "GPGS User Name", 0, 70, nullptr),
    Group(kMain, "Sign-in Corner", "GPGS Login Buttons", 0, 0, &G::GPGSLoginButtons),
    Button(kMain, "GPGS Login Buttons", "GPGS Login Button", -80, -20, 140, 80, nullptr,
           &G::gpgsLoginButtonImage, "+"),
    Group(kMain, "Sign-in Corner", "GPGS Logout Buttons", 0, 0, &G::GPGSLogoutButtons, true),
    Button(kMain, "GPGS Logout Buttons", "GPGS Logout Button", -80, -20, 140, 80, nullptr,
           &G::gpgsLogoutButtonImage, "\u2212"),
    Button(kMain, "Sign-in Corner", "GPGS Achievements Button", 80, -20, 140, 80, nullptr,
           &G::gpgsAchievementsButtonImage, "\u2605"),

    Panel(kMode, "Mode Panel", 0, 0, 1000, 860),
    Title(kMode, "text_menu_title_mode", 320, &G::text_menu_title_mode),
    Button(kMode, {}, "Classic Button", -200, 130, 360, 120, &G::text_menu_button_classic,
           &G::modeClassicButtonImage),
    Button(kMode, {}, "Battle Button", 200, 130, 360, 120, &G::text_menu_button_battle,
           &G::modeBattleButtonImage),
    Group(kMode, {}, "Relax Option", 0, -50, &G::modeRelaxGO),
    Button(kMode, "Relax Option", "Relax Button", 0, 0, 360, 100, nullptr, nullptr, "\u263E"),
    Box(kMode, "Relax Option", "Relax Tick", -140, 0, 50, 50, &G::modeRelaxCheckboxGO),
    Label(kMode, "Relax Option", "Relax Word", 95, 0, nullptr, Kind::label, "Relax"),
    Group(kMode, {}, "Relax Info", 0, -160, &G::modeRelaxInfoTextGO),
    Label(kMode, "Relax Info", "Relax Info Line", 0, 0, nullptr, Kind::label,
          "Relax: play alone; the turn never passes."),
    Group(kMode, {}, "Classic Info", 0, -160, &G::modeClassicInfoTextGO),
    Label(kMode, "Classic Info", "Classic Info Line", 0, 25, nullptr, Kind::label, "Classic: more pairs wins."),
    Label(kMode, "Classic Info", "Battle Info Line", 0, -30, nullptr, Kind::label,
          "Battle: the last fighter with lives wins."),
    Button(kMode, {}, "BackToMain Button", 0, -310, 200, 100, nullptr, &G::modeBackToMainButtonImage,
           "\u2302"),

    Panel(kSingle1, "Single1 Panel", 0, 0, 1500, 980),
    Title(kSingle1, "text_menu_title_single1", 370, &G::text_menu_title_single1),
    Label(kSingle1, {}, "text_menu_singlerule_battleground", -450, 220,
          &G::text_menu_singlerule_battleground),
    Label(kSingle1, {}, "text_menu_singlerule_theme", -450, 80, &G::text_menu_singlerule_theme),
    Label(kSingle1, {}, "text_menu_singlerule_size", -450, -60, &G::text_menu_singlerule_size),
    Label(kSingle1, {}, "text_menu_singlerule_previewtime", -450, -200, &G::text_menu_singlerule_previewtime),
    Button(kSingle1, {}, "SP1 Back Button", -300, -360, 360, 100, &G::text_menu_button_SP1_back,
           &G::singleplayer1BackButtonImage),
    Button(kSingle1, {}, "SP1 Next Button", 300, -360, 360, 100, &G::text_menu_button_SP1_next,
           &G::singleplayer1NextButtonImage),

    Panel(kSingle2, "Single2 Panel", 0, 0, 1500, 980),
    Title(kSingle2, "text_menu_title_single2", 370, &G::text_menu_title_single2),
    Label(kSingle2, {}, "text_menu_singlerule_lives", -450, 220, &G::text_menu_singlerule_lives),
    Label(kSingle2, {}, "text_menu_rule_position", -450, 80, &G::text_menu_rule_position),
    Label(kSingle2, {}, "text_menu_rule_character", -450, -60, &G::text_menu_rule_character),
    Label(kSingle2, {}, "text_menu_rule_difficulty", -450, -200, &G::text_menu_rule_difficulty),
    Button(kSingle2, {}, "SP2 Back Button", -300, -360, 360, 100, &G::text_menu_button_SP2_back,
           &G::singleplayer2BackButtonImage),
    Button(kSingle2, {}, "SP2 Start Button", 300, -360, 360, 100, &G::text_menu_button_SP2_start,
           &G::singleplayer2StartGameButtonImage),

    Panel(kMulti, "Multi Panel", 0, 0, 1500, 980),
    Title(kMulti, "text_menu_title_multi", 370, &G::text_menu_title_multi),
    Label(kMulti, {}, "text_menu_multirule_theme", -450, 220, &G::text_menu_multirule_theme),
    Label(kMulti, {}, "text_menu_multirule_size", -450, 110, &G::text_menu_multirule_size),
    Label(kMulti, {}, "text_menu_multirule_lives", -450, 0, &G::text_menu_multirule_lives),
    Label(kMulti, {}, "text_menu_multirule_previewtime", -450, -110, &G::text_menu_multirule_previewtime),
    Label(kMulti, {}, "Multi Battleground Label", -450, -220, nullptr, Kind::label, "Battleground"),
    Button(kMulti, {}, "MP1 Back Button", -300, -360, 360, 100, &G::text_menu_button_MP1_back,
           &G::multiplayerBackToModeButtonImage),
    Button(kMulti, {}, "MP1 Start Button", 300, -360, 360, 100, &G::text_menu_button_MP1_start,
           &G::multiplayerStartGameButtonImage),

    Panel(kQuests, "Quests Panel", 0, 0, 1600, 1020),
    Title(kQuests, "text_menu_title_quests", 395, &G::text_menu_title_quests),
    Group(kQuests, {}, "Quests List", 0, 40, nullptr),
    Button(kQuests, {}, "QuestsPrevPage Button", -300, -375, 200, 90, nullptr, &G::questsPrevPageButtonImage,
           "\u25C0"),
    Button(kQuests, {}, "BackToMain Button", 0, -375, 200, 90, nullptr, &G::questsBackToMainButtonImage,
           "\u2302"),
    Button(kQuests, {}, "QuestsNextPage Button", 300, -375, 200, 90, nullptr, &G::questsNextPageButtonImage,
           "\u25B6"),

    Panel(kSettings, "Settings Panel", 0, 0, 1200, 860),
    Title(kSettings, "text_menu_title_settings", 320, &G::text_menu_title_settings),
    Label(kSettings, {}, "text_menu_settings_sound", -350, 150, &G::text_menu_settings_sound),
    Label(kSettings, {}, "text_menu_settings_music", -350, 20, &G::text_menu_settings_music),
    Label(kSettings, {}, "text_menu_settings_gamespeed", -350, -110, &G::text_menu_settings_gamespeed),
    Button(kSettings, {}, "BackToMain Button", 0, -310, 200, 100, nullptr, &G::settingsBackToMainButtonImage,
           "\u2302"),

    Panel(kPause, "Pause Panel", 0, 0, 1400, 900),
    Title(kPause, "text_menu_title_pause", 340, &G::text_menu_title_pause),
    Label(kPause, {}, "text_menu_pause_sound", -350, 180, &G::text_menu_pause_sound),
    Label(kPause, {}, "text_menu_pause_music", -350, 60, &G::text_menu_pause_music),
    Label(kPause, {}, "text_menu_pause_gamespeed", -350, -60, &G::text_menu_pause_gamespeed),
    Button(kPause, {}, "Resume Button", -420, -300, 360, 100, &G::text_menu_button_resume,
           &G::pausedResumeButtonImage),
    Button(kPause, {}, "Restart Button", 0, -300, 360, 100, &G::text_menu_button_restart,
           &G::pausedRestartButtonImage),
    Button(kPause, {}, "Quit Button", 420, -300, 360, 100, &G::text_menu_button_quit,
           &G::pausedQuitButtonImage),

    Panel(kFinish, "Finish Panel", 0, 0, 1400, 1060),
    Title(kFinish, "text_menu_title_finish", 410, &G::text_menu_title_finish),
    Label(kFinish, {}, "Finish Result", 0, 320, &G::finishWinLoseInfo, Kind::title),
    Group(kFinish, {}, "Player Names", 0, 240, &G::statsPlayerNames),
    Label(kFinish, "Player Names", "Left Column Name", 150, 0, &G::statsPlayerLeftColumnName),
    Label(kFinish, "Player Names", "Right Column Name", 450, 0, &G::statsPlayerRightColumnName),
    Group(kFinish, {}, "Character Icons", 0, 240, nullptr),
    Box(kFinish, "Character Icons", "Left Knight", 150, 0, 60, 60, &G::statsPlayerLeftKnight),
    Box(kFinish, "Character Icons", "Left Skeleton", 150, 0, 60, 60, &G::statsPlayerLeftSkeleton),
    Box(kFinish, "Character Icons", "Right Knight", 450, 0, 60, 60, &G::statsPlayerRightKnight),
    Box(kFinish, "Character Icons", "Right Skeleton", 450, 0, 60, 60, &G::statsPlayerRightSkeleton),
    Label(kFinish, {}, "text_finish_matched_pairs", -350, 170, &G::text_finish_matched_pairs, Kind::value),
    Label(kFinish, {}, "Left Matched", 150, 170, &G::statsPlayerLeftSuccessPairs, Kind::value),
    Label(kFinish, {}, "Right Matched", 450, 170, &G::statsPlayerRightSuccessPairs, Kind::value),
    Group(kFinish, {}, "Attack Row", 0, 115, &G::statsPlayersAttackSuccessPairsRow),
    Label(kFinish, "Attack Row", "text_finish_matched_attack_pairs", -350, 0,
          &G::text_finish_matched_attack_pairs, Kind::value),
    Label(kFinish, "Attack Row", "Left Attack", 150, 0, &G::statsPlayerLeftAttackSuccessPairs, Kind::value),
    Label(kFinish, "Attack Row", "Right Attack", 450, 0, &G::statsPlayerRightAttackSuccessPairs, Kind::value),
    Group(kFinish, {}, "Defend Row", 0, 60, &G::statsPlayersDefendSuccessPairsRow),
    Label(kFinish, "Defend Row", "text_finish_matched_defend_pairs", -350, 0,
          &G::text_finish_matched_defend_pairs, Kind::value),
    Label(kFinish, "Defend Row", "Left Defend", 150, 0, &G::statsPlayerLeftDefendSuccessPairs, Kind::value),
    Label(kFinish, "Defend Row", "Right Defend", 450, 0, &G::statsPlayerRightDefendSuccessPairs, Kind::value),
    Label(kFinish, {}, "text_finish_missed_pairs", -350, 5, &G::text_finish_missed_pairs, Kind::value),
    Label(kFinish, {}, "Left Missed", 150, 5, &G::statsPlayerLeftMissedPairs, Kind::value),
    Label(kFinish, {}, "Right Missed", 450, 5, &G::statsPlayerRightMissedPairs, Kind::value),
    Label(kFinish, {}, "text_finish_time_spend_thinking", -350, -50, &G::text_finish_time_spend_thinking,
          Kind::value),
    Label(kFinish, {}, "Left Thinking", 150, -50, &G::statsPlayerLeftTimeSpendThink, Kind::value),
    Label(kFinish, {}, "Right Thinking", 450, -50, &G::statsPlayerRightTimeSpendThink, Kind::value),
    Label(kFinish, {}, "text_finish_total_time", -350, -115, &G::text_finish_total_time, Kind::value),
    Label(kFinish, {}, "Total Time", 300, -115, &G::statsGameTimeTotal, Kind::value),
    Label(kFinish, {}, "text_finish_total_turned_pairs", -350, -165, &G::text_finish_total_turned_pairs,
          Kind::value),
    Label(kFinish, {}, "Total Turned", 300, -165, &G::statsPickedPairsTotal, Kind::value),
    Label(kFinish, {}, "text_finish_total_rounds", -350, -215, &G::text_finish_total_rounds, Kind::value),
    Label(kFinish, {}, "Total Rounds", 300, -215, &G::statsRoundsTotal, Kind::value),
    Label(kFinish, {}, "text_finish_total_missed_pairs", -350, -265, &G::text_finish_total_missed_pairs,
          Kind::value),
    Label(kFinish, {}, "Total Missed", 300, -265, &G::statsMissedTotal, Kind::value),
    Label(kFinish, {}, "text_finish_total_matched_pairs", -350, -315, &G::text_finish_total_matched_pairs,
          Kind::value),
    Label(kFinish, {}, "Total Matched", 300, -315, &G::statsMatchedTotal, Kind::value),
    Button(kFinish, {}, "Rematch Button", -250, -400, 360, 90, &G::text_menu_button_finish_rematch,
           &G::finishRestartButtonImage),
    Button(kFinish, {}, "Quit Button", 250, -400, 360, 90, &G::text_menu_button_finish_quit,
           &G::finishQuitButtonImage),

    // The credits: each heading over what it credits; the card art's lines come from the
    // credits' own table (WireArtCredits).
    Panel(kExit, "Exit Panel", 0, 0, 1760, 1050),
    Title(kExit, "text_menu_title_exit", 405, &G::text_menu_title_exit),
    Label(kExit, {}, "text_credits_programmer", 0, 330, &G::text_credits_programmer),
    Label(kExit, {}, "Makers Credit", 0, 288, nullptr, Kind::value, Credits::kMakers),
    Label(kExit, {}, "text_credits_music", 0, 240, &G::text_credits_music),
    Label(kExit, {}, "Music Credit", 0, 198, nullptr, Kind::value),
    Label(kExit, {}, "text_credits_DLC", 0, 150, &G::text_credits_DLC),
    Group(kExit, {}, "Theme Icons", 0, 70, nullptr),
    Group(kExit, {}, "Card Art Credits", 0, 0, nullptr),
    Label(kExit, {}, "Version", 0, -300, &G::creditsVersionNumberText, Kind::value),
    Button(kExit, {}, "Yes Button", -250, -380, 360, 90, &G::text_menu_button_yes, &G::exitYesButtonImage),
    Button(kExit, {}, "No Button", 250, -380, 360, 90, &G::text_menu_button_no, &G::exitNoButtonImage),

    Panel(kDemo, "Demo Band", 0, -476, 1920, 120),
    Label(kDemo, {}, "text_dialog_demo_press_key1", 0, -476, &G::text_dialog_demo_press_key1, Kind::title),
};

// Panels are opaque: the attract match behind them would compete with their text. The demo
// band alone lets the match show through.
constexpr Engine::Color kPanelColor{0.05f, 0.07f, 0.12f, 1};
constexpr Engine::Color kDemoBandColor{0.05f, 0.07f, 0.12f, 0.86f};
// The panel picture is light parchment; darkened, it keeps its gilt edge under white text.
constexpr Engine::Color kPanelTint{0.30f, 0.27f, 0.27f, 1};
constexpr Engine::Color kButtonColor{0.30f, 0.33f, 0.40f, 1};  // the plain look of buttonNormalSprite1
// Stands in where a box's picture is not in the art, and fills a box that has no entry in
// kBoxPictures.
constexpr Engine::Color kBoxColor{0.35f, 0.75f, 0.4f, 1};
constexpr Engine::Color kTextColor{1, 1, 1, 1};
constexpr Engine::Color kWhite{1, 1, 1, 1};
constexpr float kPixelsPerUnit = MenuLayout::kPixelsPerUnit;

// Buttons that show a symbol rather than a word: the pictogram the art has for it. Without
// the art the button keeps the symbol as its text.
struct Pictogram {
    std::string_view key;  // the symbol, or the row's name
    std::string_view sprite;
};
// Keys must match a row's fixed text exactly, character for character. One key can serve several
// buttons: the star is used by both the quests button and the achievements button, which so share
// an icon.
constexpr std::array<Pictogram, 8> kPictograms{{
    {"II", "buttonIconPause"},
    {"\u2605", "buttonIconAchievements"},
    {"\u2302", "buttonIconBack"},
    {"\u25C0", "buttonIconPrev"},
    {"\u25B6", "buttonIconNext"},
    {"+", "buttonIconLogin"},
    {"\u2212", "buttonIconLogout"},
    {"\u263E", "buttonIconRelax"},
}};

// Small pictures with art of their own, by row name.
constexpr std::array<Pictogram, 5> kBoxPictures{{
    {"Relax Tick", "buttonIconYes"},
    {"Left Knight", "statsPlayerLeftKnight"},
    {"Left Skeleton", "statsPlayerLeftSkeleton"},
    {"Right Knight", "statsPlayerRightKnight"},
    {"Right Skeleton", "statsPlayerRightSkeleton"},
}};

// Returns the first match, or an empty view when there is none. Buttons with a worded caption pass
// an empty fixed text, which equals no key in the table, so they come out without an icon.
std::string_view Find(std::span<const Pictogram> table, std::string_view key) {
    for (const Pictogram& p : table)
        if (p.key == key) return p.sprite;
    // Callers test for this empty view, so a table entry must not have an empty sprite name: it
    // would look like no entry.
    return {};
}

// Gives the height in world units, from 72 pixels for titles and 34 for values. The default of 46
// covers plain labels and, since BuildRow asks for the label kind there, button captions.
float FontSize(Kind kind) {
    switch (kind) {
        case Kind::title:
            return 72 / kPixelsPerUnit;
        case Kind::value:
            return 34 / kPixelsPerUnit;
        default:
            return 46 / kPixelsPerUnit;
    }
}

// The words are copied into a string of the component's own, so the view passed in need not
// outlive the call. WireArtCredits relies on this, as its lines come from a local vector.
Engine::Text& AddText(Engine::Node& n, Kind kind, std::string_view fixed) {
    auto& text = n.AddComponent<Engine::Text>();
    text.fontSize = FontSize(kind);
    text.color = kTextColor;
    text.text = std::string(fixed);
    return text;
}

// Takes the size in canvas pixels and stores it in world units, the same division BuildRow uses
// for positions. Code that needs the finished size reads it back from the image, so the conversion
// is made once.
Engine::Image& AddRect(Engine::Node& n, float w, float h, Engine::Color color) {
    auto& img = n.AddComponent<Engine::Image>();
    img.size = {w / kPixelsPerUnit, h / kPixelsPerUnit};
    img.color = color;
    return img;
}

// A picture of the art by name, drawn untinted; the placeholder has the plain look.
Engine::Image& AddPicture(Engine::Node& n, float w, float h, SpriteProvider& art, std::string_view name,
                          Engine::Color plain) {
    // White here is the tint over real art; the plain colour goes to the provider instead, for the
    // placeholder. Passing the plain colour as the tint too would apply it to a placeholder twice.
    Engine::Image& img = AddRect(n, w, h, kWhite);
    img.sprite = &art.Get(name, plain, "", img.size);
    return img;
}

// Makes one row's node and stores its pointers in gui. The parent must exist already, and the node
// is left under it even when the row starts hidden.
void BuildRow(const MenuRow& r, Engine::Node& parent, GUIManager& gui, SpriteProvider& art) {
    Engine::Node& n = parent.AddChild(std::string(r.name));
    // Positions are relative to the parent, so those of nested rows add up. The login button lies
    // at (-80, -20) in a group at (0, 0) in the sign-in corner at (-760, -440), which puts it at
    // (-840, -460) on the screen.
    n.localPosition = {r.x / kPixelsPerUnit, r.y / kPixelsPerUnit, 0};
    switch (r.kind) {
        // Panels take no hit box and store no pointer in gui; they are a backdrop for the rows
        // that follow.
        case Kind::panel: {
            // The demo band runs across the whole match, edge to edge: no framed panel.
            if (r.screen == kDemo) {
                // A flat rectangle, so the band keeps its own see-through colour whether or not
                // the panel art is there.
                AddRect(n, r.w, r.h, kDemoBandColor);
                break;
            }
            Engine::Image& img = AddPicture(n, r.w, r.h, art, "menuPanelSprite", kPanelColor);
            // The tint is for the parchment art alone. The placeholder was already made in the
            // dark panel colour, and tinting it as well would darken it a second time.
            if (art.Art("menuPanelSprite")) img.color = kPanelTint;
            break;
        }
        case Kind::title:
            // The game's name is its logo where the art has it.
            if (r.name == kGameTitle && art.Art("introLogo")) {
                // The row sits at 305, so the logo's centre comes to 295. At 128 pixels high it
                // reaches from 231 to 359, which leaves 14 pixels above the first button, whose
                // top edge is at 165 + 52 = 217.
                n.localPosition.y -= 10 / kPixelsPerUnit;  // clear of the panel's edge
                AddPicture(n, 340, 128, art, "introLogo", kPanelColor);
                // Leaves without making a text. That loses no pointer, because the game title's
                // row has a null text field.
                break;
            }
            // Titles other than the game's name, and that one too when the logo art is absent, are
            // built as text like labels and values.
            [[fallthrough]];
        case Kind::label:
        case Kind::value: {
            Engine::Text& text = AddText(n, r.kind, r.fixedText);
            // The row holds a pointer to a member of GUIManager, so this writes into the gui
            // passed in. Rows with a null field are left out of gui and have to be found by name
            // if their text is to change, as the music credit is.
            if (r.text) gui.*r.text = &text;
            break;
        }
        case Kind::button: {
            // The tag goes on the node that also carries the hit box, not on the Icon or Label
            // children, so a hit on the button and its tag belong to the same node.
            n.SetTag(std::string(GameConstants::tagButton));
            // The menus swap in the button's own picture family when a screen opens.
            Engine::Image& img = AddPicture(n, r.w, r.h, art, "buttonNormalSprite1", kButtonColor);
            if (r.image) gui.*r.image = &img;
            // The hit box copies the picture's size as it is now, already in world units. Code
            // that later resizes the picture has to resize the hit box too.
            auto& hit = n.AddComponent<Engine::HitBox>();
            hit.size = img.size;
            hit.order = kHitOrderMenu;
            // Looked up by the fixed text, not by the row's name. The result stays empty in two
            // cases, no pictogram for the text or no art for the pictogram, and both then lead to
            // a plain caption below.
            std::string_view icon = Find(kPictograms, r.fixedText);
            if (!art.Art(icon)) icon = {};
            if (!icon.empty()) {
                // Scaled from the shorter side, so the square icon fits inside wide buttons as
                // well. The pause button, 110 by 90, gets 0.72 * 90 = 64.8 pixels; a main menu
                // button, 560 by 104, gets 74.88.
                const float side = 0.72f * std::min(r.w, r.h);
                AddPicture(n.AddChild("Icon"), side, side, art, icon, kButtonColor);
            }
            // The Label child is made even when an icon replaces the symbol, just with no words,
            // so a row's text field is filled in either case. It is added after the icon.
            Engine::Text& text = AddText(n.AddChild("Label"), Kind::label, icon.empty() ? r.fixedText : "");
            if (r.text) gui.*r.text = &text;
            break;
        }
        // The bare node is all a group needs; its pointer and its hidden state are handled after
        // the switch.
        case Kind::group:
            break;
        case Kind::box:
            // Names in kBoxPictures must match the row names exactly. A box without an entry still
            // gets a plain rectangle, so a misspelt name shows as a flat colour and raises no
            // error.
            if (const std::string_view picture = Find(kBoxPictures, r.name); !picture.empty())
                AddPicture(n, r.w, r.h, art, picture, kBoxColor);
            else
                AddRect(n, r.w, r.h, kBoxColor);
            break;
    }
    // Placed after the switch so that it serves whichever kind sets the field; among the helpers
    // above, those are groups and boxes.
    if (r.node) gui.*r.node = &n;
    // Switching the node off does not stop later rows from being added under it. The logout group
    // starts hidden, and the row of its button still finds it by name afterwards, so the search
    // must reach nodes that are off.
    if (r.startsHidden) n.SetActive(false);
}

// Shared by the dim image between screens and the fade over everything. The caller's colour makes
// the difference: both are black, but alpha is 0 for the first and 1 for the second.
Engine::Image& FullView(Engine::Node& n, Engine::Color color) {
    auto& img = n.AddComponent<Engine::Image>();
    // A little larger than the view, so no edge shows at any window size.
    img.size = {21, 12};
    img.color = color;
    return img;
}
// The first node of that name under root, depth first.
Engine::Node* Named(Engine::Node& root, std::string_view name) {
    // The walk is not cut short at a match, so the test on found is what keeps the first node
    // rather than the last. Names repeat between screens (\"Quit Button\" is on the main, pause
    // and finish screens), so callers pass one screen as the root, not the canvas.
    Engine::Node* found = nullptr;
    root.Walk([&](Engine::Node& n) {
        if (!found && n.Name() == name) found = &n;
    });
    // Null when no node has the name. Build turns that into an error for a row's parent, while the
    // wiring helpers skip their work or store the null.
    return found;
}

// The user-name object carries the corner's text; its parent is the whole corner.
void WireMainMenuCorner(Engine::Node& canvas, GUIManager& gui) {
    // Runs after the rows are built, since it looks for one of them. The row itself has no field
    // for this: a label can store its text component in gui, but here the node is wanted.
    Engine::Node* main = canvas.Find(MenuLayout::ScreenName(kMain));
    gui.GPGSUserName = main ? Named(*main, "GPGS User Name") : nullptr;
}

// The exit screen's six theme pictures, themes 3 .. 8 left to right; the screen shows each
// theme's available or locked picture when it opens.
void WireThemeIcons(Engine::Node& canvas, GUIManager& gui) {
    // The row of icons is an empty group in the table and is filled here, because the number of
    // icons follows the size of gui's array.
    Engine::Node* exit = canvas.Find(MenuLayout::ScreenName(kExit));
    Engine::Node* row = exit ? Named(*exit, "Theme Icons") : nullptr;
    // Without the row gui's image pointers keep their former values, so nothing here reports a
    // renamed group.
    if (!row) return;
    // Index i stands for theme i + 3 in both arrays, and dlcAvailableIcons must have at least as
    // many entries as dlcIconsImages.
    for (std::size_t i = 0; i < gui.dlcIconsImages.size(); ++i) {
        Engine::Node& icon = row->AddChild("Theme Icon " + std::to_string(i + 3));
        // The offset of 2.5 centres six icons on the group: with a pitch of 130 pixels they run
        // from -325 for i = 0 to 325 for i = 5. Another number of icons needs another offset, half
        // of the count less one.
        icon.localPosition = {(static_cast<float>(i) - 2.5f) * 130 / kPixelsPerUnit, 0, 0};
        Engine::Image& img = AddRect(icon, 90, 90, kWhite);
        // Takes the pointer gui holds at this moment, so the available pictures have to be set
        // before Build if the icons are to start with them.
        img.sprite = gui.dlcAvailableIcons[i];
        gui.dlcIconsImages[i] = &img;
    }
}

// The credits' lines for the music and the card art, one text each, under their headings.
void WireArtCredits(Engine::Node& canvas) {
    // The music row exists already and just gets its words, while the card art has one group in
    // the table and gets a new text for each line here. Either part is skipped if its node is not
    // found.
    Engine::Node* exit = canvas.Find(MenuLayout::ScreenName(kExit));
    if (!exit) return;
    if (Engine::Node* music = Named(*exit, "Music Credit"))
        if (auto* text = music->GetComponent<Engine::Text>()) text->text = Credits::MusicLine();
    Engine::Node* group = Named(*exit, "Card Art Credits");
    if (!group) return;
    // About as many characters as the panel holds at the credits' size.
    const std::vector<std::string> lines = Credits::ArtLines(96);
    for (std::size_t i = 0; i < lines.size(); ++i) {
        Engine::Node& line = group->AddChild("Card Art Credit " + std::to_string(i + 1));
        // Lines step down by 40 pixels from the group at y = 0, so the fourth lies at -120. The
        // seventh lies at -240; an eighth, at -280, would be 20 pixels from the Version line at
        // -300, less than the 34-pixel text height.
        line.localPosition = {0, -static_cast<float>(i) * 40 / kPixelsPerUnit, 0};
        AddText(line, Kind::value, lines[i]);
    }
}

// The lives rule's name goes with its line, which only a battle shows.
void MoveLivesNames(Engine::Node& canvas, GUIManager& gui) {
    // The two line pointers are copied from gui at this point, so they must be set before the
    // call. A null one leaves that screen's name where its row put it, directly under the screen.
    const std::pair<MenuScreen, Engine::Node*> lines[] = {{kSingle2, gui.gameRulesSingleLivesLineGO},
                                                          {kMulti, gui.gameRulesMultiLivesLineGO}};
    // Must stay in step with the array above, index for index, and with the row names in kRows:
    // the single-player label goes to the first line, the multiplayer label to the second.
    const std::string_view names[] = {"text_menu_singlerule_lives", "text_menu_multirule_lives"};
    for (std::size_t i = 0; i < std::size(lines); ++i) {
        Engine::Node* screen = canvas.Find(MenuLayout::ScreenName(lines[i].first));
        Engine::Node* name = screen ? Named(*screen, names[i]) : nullptr;
        Engine::Node* line = lines[i].second;
        // The two screens are handled separately, so one that lacks its name or its line does not
        // keep the other from being moved.
        if (!name || !line) continue;
        name->SetParent(*line, true);
        // The line lies in the page's pixel canvas; the name keeps its size in world units.
        const Engine::Vec3 s = line->LossyScale();
        // Cancels the scale inherited from the line: under a line scaled to 0.01 the name gets 1 /
        // 0.01 = 100, and the product is 1 again. This holds for a line whose x and y scales are
        // not zero.
        name->localScale = {1 / s.x, 1 / s.y, 1};
    }
}

}  // namespace

// The view covers a constant array that lives as long as the program, so callers may keep it. Rows
// are in table order, with a parent before the rows that name it.
std::span<const MenuRow> MenuLayout::Rows() {
    return kRows;
}

// The single source of the screens' node names: Build creates the nodes with them and the helpers
// look them up through here. A screen that is not in kScreens gives an empty name.
std::string_view MenuLayout::ScreenName(MenuScreen screen) {
    for (const ScreenRow& r : kScreens)
        if (r.screen == screen) return r.name;
    return {};
}

// Meant for a canvas that does not hold these layers yet, since it adds nodes without looking for
// old ones. When it throws, what was built so far stays on the canvas and gui and fader may point
// into it, so the caller should not go on with them.
void MenuLayout::Build(Engine::Node& canvas, GUIManager& gui, ScreenFader& fader, SpriteProvider* sprites) {
    // Without a provider, placeholders only: they outlive every scene.
    static SpriteProvider placeholders;
    // Images keep pointers to the provider's sprites, so a provider that is passed in has to
    // outlive the nodes built here; the static one does so by itself.
    SpriteProvider& art = sprites ? *sprites : placeholders;
    BuildHudLayer(canvas.AddChild(std::string(hudName)), gui, art);

    // Added after the HUD and before the screens, so that it darkens the play field but not the
    // menu on show. It starts fully transparent and switched off.
    Engine::Node& dim = canvas.AddChild(std::string(dimName));
    fader.FadeImgBetween = &FullView(dim, {0, 0, 0, 0});
    dim.SetActive(false);

    // The outer loop fixes the order in which screens overlap, the inner one the order within a
    // screen. Rows of one screen therefore keep their table order even if other screens' rows were
    // placed between them.
    for (const ScreenRow& r : kScreens) {
        Engine::Node& screen = canvas.AddChild(std::string(r.name));
        auto& group = screen.AddComponent<Engine::CanvasGroup>();
        // Screens start clear, deaf to the pointer and switched off, so none shows or takes a
        // press before it is opened. Whatever opens one has to undo all four settings, not just
        // the alpha.
        group.alpha = 0;
        group.interactable = false;
        group.blocksPointer = false;
        screen.SetActive(false);
        // Stored before the rows are built; the rows then go in under a screen that is already
        // switched off.
        fader.*r.object = &screen;
        fader.*r.group = &group;
        for (const MenuRow& row : kRows) {
            if (row.screen != r.screen) continue;
            // The search covers what has been built of this screen so far, so a parent listed
            // after its child, or on another screen, is not found and the build stops. With
            // \"Relax Option\" placed below \"Relax Button\", the error would name both rows.
            Engine::Node* parent = row.parent.empty() ? &screen : Named(screen, row.parent);
            if (!parent)
                throw std::logic_error("menu layer: no parent \"" + std::string(row.parent) + "\" for \"" +
                                       std::string(row.name) + "\"");
            BuildRow(row, *parent, gui, art);
        }
    }
    // From here on the helpers look up nodes made by the loop above, so these calls cannot move
    // ahead of it.
    WireMainMenuCorner(canvas, gui);
    // The results of Find are used without a null test, which holds because the loop has just
    // added these three screens under the same names. Taking one of them out of kScreens would
    // break this call.
    BuildRulesWidgets(*canvas.Find(ScreenName(MenuScreen::singlePlayMenu1)),
                      *canvas.Find(ScreenName(MenuScreen::singlePlayMenu2)),
                      *canvas.Find(ScreenName(MenuScreen::multiPlayMenu)), gui, art);
    WireThemeIcons(canvas, gui);
    WireArtCredits(canvas);
    // Kept after BuildRulesWidgets, which is handed gui and these same screens, because the lives
    // lines are read from gui here.
    MoveLivesNames(canvas, gui);
    // The result line's three inks, legible on the finish screen's dark panel: the neutral
    // one (a loss, both lost) light, the sides' blue and red bright.
    gui.fontColorBlackMaterial = {0.85f, 0.85f, 0.85f, 1};
    // Set after the screens exist but read through gui, so nothing built above depends on these
    // values yet.
    gui.fontColorBlueMaterial = {0.35f, 0.6f, 1, 1};
    gui.fontColorRedMaterial = {1, 0.4f, 0.35f, 1};

    // Added after the screens so that the intros cover them, and before the fade, which has to
    // cover the intros too.
    BuildIntros(canvas, gui, art);

    // Black at creation like the fader leaves it, but switched off: only the quit fade
    // switches it on, so the game never starts behind a black sheet.
    Engine::Node& fade = canvas.AddChild(std::string(fadeName));
    // Created last, which puts it over everything else on the canvas.
    fader.FadeImgOverAll = &FullView(fade, {0, 0, 0, 1});
    fade.SetActive(false);

    // Has to come at the very end: the fader's fields are filled throughout the build, the last of
    // them just above. A missing one so stops the start-up with its name rather than showing up
    // when a screen is first opened.
    if (const std::string missing = fader.MissingReferences(); !missing.empty())
        throw std::logic_error("menu layer: not wired: " + missing);
}

}  // namespace Varnholt
