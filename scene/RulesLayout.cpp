#include "scene/RulesLayout.h"

#include <array>
#include <string>
#include <string_view>

#include "core/GameConstants.h"
#include "core/GameState.h"
#include "engine/Widgets.h"
#include "scene/HitOrders.h"
#include "scene/MenuLayout.h"
#include "scene/SpriteProvider.h"
#include "ui/GUIManager.h"

namespace Varnholt {

namespace {
using Engine::Color;
using Engine::Image;
using Engine::Node;
using Engine::Text;
using Engine::Vec2;

constexpr float kPixelsPerUnit = MenuLayout::kPixelsPerUnit;
constexpr Color kTextColor{1, 1, 1, 1};
constexpr Color kButtonColor{0.30f, 0.33f, 0.40f, 1};  // the plain look of buttonNormalSprite1
constexpr Color kPanelColor{0.08f, 0.08f, 0.12f, 0.7f};

Node& Child(Node& parent, std::string name, Vec2 at) {
    Node& n = parent.AddChild(std::move(name));
    n.localPosition = {at.x, at.y, 0};
    return n;
}

Text& AddText(Node& n, float size, Color color = kTextColor, Text::Align align = Text::Align::Center) {
    auto& t = n.AddComponent<Text>();
    t.fontSize = size;
    t.color = color;
    t.align = align;
    return t;
}

Image& AddImage(Node& n, Vec2 size, Color color = {1, 1, 1, 1}) {
    auto& img = n.AddComponent<Image>();
    img.size = size;
    img.color = color;
    return img;
}

// A picture of the art by name, untinted; the placeholder has the plain look.
Image& AddPicture(Node& n, Vec2 size, SpriteProvider& art, std::string_view name, Color plain) {
    Image& img = AddImage(n, size);
    img.sprite = &art.Get(name, plain, "", {size.x / kPixelsPerUnit, size.y / kPixelsPerUnit});
    return img;
}

// A step button: the object name the pointer looks up, its picture and its arrow (the art's
// pictogram where there is one).
Image& StepButton(Node& row, std::string_view name, float x, bool next, SpriteProvider& art) {
    Node& b = Child(row, std::string(name), {x, 0});
    b.SetTag(std::string(GameConstants::tagButton));
    b.AddComponent<Engine::HitBox>().size = {80, 80};
    b.GetComponent<Engine::HitBox>()->order = kHitOrderMenu;
    // The menus swap in the button's own picture when the page opens.
    Image& img = AddPicture(b, {80, 80}, art, "buttonNormalSprite1", kButtonColor);
    const char* icon = next ? "buttonIconNext" : "buttonIconPrev";
    if (art.Art(icon))
        AddPicture(Child(b, "Arrow", {0, 0}), {52, 52}, art, icon, kButtonColor);
    else
        AddText(Child(b, "Arrow", {0, 0}), 48).text = next ? ">" : "<";
    return img;
}

using ImageField = Image* GUIManager::*;
using TextField = Text* GUIManager::*;
using NodeField = Node* GUIManager::*;

// One rule row right of its rule name: Prev and Next either side of the value, a picture or
// a text (or neither, where the page's preview shows the rule).
struct RuleRow {
    int page;          // 1, 2: the single-player pages; 3: the two-player page
    const char* name;  // the buttons are "<prefix> <name> Prev Button" and "... Next Button"
    float y;
    ImageField prev, next;
    ImageField picture;
    TextField text;
    NodeField row;  // the whole row, where the page switches it
};

using G = GUIManager;
// The rows' heights, level with the rule names the menu layer puts at the page's left
// (x -450); the two-player battleground sits lowest, its name a fixed word of the layer.
const RuleRow kRuleRows[] = {
    {1, "Battleground", 220, &G::singleplayerBackgroundPrevButtonImage,
     &G::singleplayerBackgroundNextButtonImage, &G::gameRulesPreviewSP1Battleground, nullptr, nullptr},
    {1, "Card Theme", 80, &G::singleplayerCardThemePrevButtonImage, &G::singleplayerCardThemeNextButtonImage,
     &G::gameRulesPreviewSP1Cards, nullptr, nullptr},
    {1, "Field Size", -60, &G::singleplayerGridSizePrevButtonImage, &G::singleplayerGridSizeNextButtonImage,
     nullptr, &G::gameRulesGridSizeSP1PreviewText, nullptr},
    {1, "Preview Time", -200, &G::singleplayerPreviewTimePrevButtonImage,
     &G::singleplayerPreviewTimeNextButtonImage, nullptr, &G::gameRulesPreviewTimeSP1PreviewText, nullptr},
    {2, "Player Lives", 220, &G::singleplayerPlayerLivesPrevButtonImage,
     &G::singleplayerPlayerLivesNextButtonImage, nullptr, nullptr, &G::gameRulesSingleLivesLineGO},
    {2, "Player Position", 80, &G::singleplayerPositionPrevButtonImage,
     &G::singleplayerPositionNextButtonImage, nullptr, nullptr, nullptr},
    {2, "Character", -60, &G::singleplayerCharacterPrevButtonImage, &G::singleplayerCharacterNextButtonImage,
     nullptr, nullptr, nullptr},
    {2, "AI Difficulty", -200, &G::singleplayerAIDifficultyPrevButtonImage,
     &G::singleplayerAIDifficultyNextButtonImage, nullptr, &G::gameRulesAIDifficultySliderText, nullptr},
    {3, "Card Theme", 220, &G::multiplayerCardThemePrevButtonImage, &G::multiplayerCardThemeNextButtonImage,
     &G::gameRulesMultiPreviewCards, nullptr, nullptr},
    {3, "Field Size", 110, &G::multiplayerGridSizePrevButtonImage, &G::multiplayerGridSizeNextButtonImage,
     nullptr, &G::gameRulesMultiGridSizeSliderText, nullptr},
    {3, "Player Lives", 0, &G::multiplayerPlayerLivesPrevButtonImage,
     &G::multiplayerPlayerLivesNextButtonImage, nullptr, nullptr, &G::gameRulesMultiLivesLineGO},
    {3, "Preview Time", -110, &G::multiplayerPreviewTimePrevButtonImage,
     &G::multiplayerPreviewTimeNextButtonImage, nullptr, &G::gameRulesMultiPreviewTimeSliderText, nullptr},
    {3, "Battleground", -220, &G::multiplayerBackgroundPrevButtonImage,
     &G::multiplayerBackgroundNextButtonImage, &G::gameRulesMultiPreviewBattleground, nullptr, nullptr},
};
constexpr float kPrevX = -200, kValueX = -50, kNextX = 100;

// The value pictures, each the shape of its art: battleground snapshots are 16:9, the theme
// icons square.
constexpr Vec2 kSnapshotSize{192, 108}, kThemeIconSize{110, 110};

void BuildRows(Node& page, int number, GUIManager& gui, SpriteProvider& art) {
    Node& column = Child(page, "Controls", {0, 0});
    const std::string prefix = number == 3 ? "MP1 " : "SP ";
    for (const RuleRow& r : kRuleRows) {
        if (r.page != number) continue;
        Node& row = Child(column, std::string(r.name) + " Row", {0, r.y});
        gui.*r.prev = &StepButton(row, prefix + r.name + " Prev Button", kPrevX, false, art);
        gui.*r.next = &StepButton(row, prefix + r.name + " Next Button", kNextX, true, art);
        const bool snapshot = std::string_view(r.name) == "Battleground";
        if (r.picture)
            gui.*r.picture =
                &AddImage(Child(row, "Value", {kValueX, 0}), snapshot ? kSnapshotSize : kThemeIconSize);
        if (r.text) gui.*r.text = &AddText(Child(row, "Value", {kValueX, 0}), 44);
        if (r.row) gui.*r.row = &row;
    }
}

// The preview of a page: the two fighters on their banners with shadows, the names above
// them and a lives text below each, in its own row so battle-only rows can be switched. Null
// fields are left out (the two-player page has no names or shadows).
// The banner pictures are tall pennants, the portraits square.
constexpr Vec2 kBannerSize{180, 292}, kPortraitSize{170, 170};

struct PreviewFields {
    ImageField character[2];
    ImageField banner[2];
    ImageField shadow[2];
    TextField name[2];
    TextField lives[2];
};

Node& BuildPreview(Node& page, const PreviewFields& f, GUIManager& gui, SpriteProvider& art) {
    // Inside the page panel's frame, clear of the rows' next buttons.
    Node& area = Child(page, "Preview", {405, 0});
    AddImage(area, {470, 600}, kPanelColor);
    for (int side = 0; side < 2; ++side) {
        const float x = side == 0 ? -120 : 120;
        const std::string s = side == 0 ? "Left" : "Right";
        gui.*f.banner[side] = &AddImage(Child(area, "Banner " + s, {x, 36}), kBannerSize);
        if (f.shadow[side])
            gui.*f.shadow[side] =
                &AddImage(Child(area, "Shadow " + s, {x, -108}), {130, 14}, {0, 0, 0, 0.35f});
        gui.*f.character[side] = &AddImage(Child(area, "Character " + s, {x, -10}), kPortraitSize);
        if (f.name[side]) gui.*f.name[side] = &AddText(Child(area, "Name " + s, {x, 210}), 44);
        Node& livesRow = Child(area, "Lives Row " + s, {x, -200});
        AddPicture(Child(livesRow, "Heart", {-50, 0}), {40, 40}, art, "hudLivesIcon", {0.9f, 0.2f, 0.25f, 1});
        gui.*f.lives[side] = &AddText(Child(livesRow, "Lives", {20, 0}), 44);
    }
    return area;
}

// The page's own canvas in reference pixels, under the screen node.
Node& Canvas(Node& screen) {
    Node& c = screen.AddChild("Rules");
    c.localScale = {1 / kPixelsPerUnit, 1 / kPixelsPerUnit, 1};
    return c;
}

void MakeSprites(GUIManager& gui, SpriteProvider& art) {
    const Vec2 kSnapshot{kSnapshotSize.x / kPixelsPerUnit, kSnapshotSize.y / kPixelsPerUnit};
    const Vec2 kIcon{kThemeIconSize.x / kPixelsPerUnit, kThemeIconSize.y / kPixelsPerUnit};
    for (int i = 0; i < 7; ++i) {
        static constexpr std::array<Color, 7> fill{{{0.5f, 0.5f, 0.5f, 1},
                                                    {0.55f, 0.4f, 0.25f, 1},
                                                    {0.3f, 0.6f, 0.3f, 1},
                                                    {0.45f, 0.45f, 0.5f, 1},
                                                    {0.7f, 0.25f, 0.2f, 1},
                                                    {0.5f, 0.3f, 0.6f, 1},
                                                    {0.85f, 0.9f, 0.95f, 1}}};
        const std::string name(GameStateRecord::GetBattlegroundName(i));
        gui.battlegroundsSnapSprites[i] =
            &art.Get("battlegroundsSnapSprites_" + std::to_string(i), fill[i], name, kSnapshot);
    }
    // Available icons: themes 3 .. 8, then weapons, armor, random and all mixed.
    constexpr std::array<int, 10> themeOfIcon{3, 4, 5, 6, 7, 8, 1, 2, -1, 0};
    for (int i = 0; i < 10; ++i) {
        const int theme = themeOfIcon[i];
        const std::string label =
            theme < 0 ? "random" : std::string(GameStateRecord::GetCardThemeName(theme));
        gui.dlcAvailableIcons[i] =
            &art.Get("dlcAvailableIcons_" + std::to_string(i), {0.85f, 0.75f, 0.45f, 1}, label, kIcon);
    }
    for (int i = 0; i < 6; ++i) {
        const std::string label(GameStateRecord::GetCardThemeName(i + 3));
        gui.dlcUnavailableIcons[i] = &art.Get("dlcUnavailableIcons_" + std::to_string(i),
                                              {0.35f, 0.35f, 0.35f, 1}, label + " (locked)", kIcon);
    }
    const Vec2 portrait{kPortraitSize.x / kPixelsPerUnit, kPortraitSize.y / kPixelsPerUnit};
    const Vec2 banner{kBannerSize.x / kPixelsPerUnit, kBannerSize.y / kPixelsPerUnit};
    gui.characterKnightSprite =
        &art.Get("characterKnightSprite", {0.75f, 0.78f, 0.85f, 1}, "knight", portrait);
    gui.characterSkeletonSprite =
        &art.Get("characterSkeletonSprite", {0.9f, 0.88f, 0.78f, 1}, "skeleton", portrait);
    gui.bannerKnightBlueSprite = &art.Get("bannerKnightBlueSprite", {0.2f, 0.35f, 0.85f, 1}, "", banner);
    gui.bannerSkeletonBlueSprite = &art.Get("bannerSkeletonBlueSprite", {0.15f, 0.25f, 0.6f, 1}, "", banner);
    gui.bannerKnightRedSprite = &art.Get("bannerKnightRedSprite", {0.85f, 0.25f, 0.2f, 1}, "", banner);
    gui.bannerSkeletonRedSprite = &art.Get("bannerSkeletonRedSprite", {0.6f, 0.15f, 0.15f, 1}, "", banner);
}

const PreviewFields kSingle1Preview{
    {&G::gameRulesPreviewSP1CharacterLeft, &G::gameRulesPreviewSP1CharacterRight},
    {&G::gameRulesPreviewSP1BannerLeft, &G::gameRulesPreviewSP1BannerRight},
    {&G::gameRulesPreviewSP1ShadowLeft, &G::gameRulesPreviewSP1ShadowRight},
    {&G::gameRulesCharacterNameSP1LeftPreviewText, &G::gameRulesCharacterNameSP1RightPreviewText},
    {&G::gameRulesPlayerLivesSP1LSliderText, &G::gameRulesPlayerLivesSP1RSliderText}};
const PreviewFields kSingle2Preview{
    {&G::gameRulesPreviewSP2CharacterLeft, &G::gameRulesPreviewSP2CharacterRight},
    {&G::gameRulesPreviewSP2BannerLeft, &G::gameRulesPreviewSP2BannerRight},
    {&G::gameRulesPreviewSP2ShadowLeft, &G::gameRulesPreviewSP2ShadowRight},
    {&G::gameRulesCharacterNameSP2LeftPreviewText, &G::gameRulesCharacterNameSP2RightPreviewText},
    {&G::gameRulesPlayerLivesSP2LSliderText, &G::gameRulesPlayerLivesSP2RSliderText}};
const PreviewFields kMultiPreview{
    {&G::gameRulesMultiPreviewCharacterLeft, &G::gameRulesMultiPreviewCharacterRight},
    {&G::gameRulesMultiPreviewBannerLeft, &G::gameRulesMultiPreviewBannerRight},
    {nullptr, nullptr},
    {nullptr, nullptr},
    {&G::gameRulesMultiPlayerLivesPreviewLText, &G::gameRulesMultiPlayerLivesPreviewRText}};

void BuildSingle1(Node& screen, GUIManager& gui, SpriteProvider& art) {
    Node& page = Canvas(screen);
    BuildRows(page, 1, gui, art);
    BuildPreview(page, kSingle1Preview, gui, art);
}

void BuildSingle2(Node& screen, GUIManager& gui, SpriteProvider& art) {
    Node& page = Canvas(screen);
    BuildRows(page, 2, gui, art);
    Node& area = BuildPreview(page, kSingle2Preview, gui, art);
    // The first page's choices, shown small above the fighters.
    gui.gameRulesPreviewSP2Battleground = &AddImage(Child(area, "Battleground", {-170, 265}), {112, 63});
    gui.gameRulesPreviewSP2Cards = &AddImage(Child(area, "Card Theme", {-50, 265}), {63, 63});
    gui.gameRulesGridSizeSP2PreviewText = &AddText(Child(area, "Field Size", {70, 265}), 36);
    gui.gameRulesPreviewTimeSP2PreviewText = &AddText(Child(area, "Preview Time", {170, 265}), 36);
}

// Two players: both fighters are people, so the preview has no names or shadows; the
// knight plays left.
void BuildMulti(Node& screen, GUIManager& gui, SpriteProvider& art) {
    Node& page = Canvas(screen);
    BuildRows(page, 3, gui, art);
    Node& area = BuildPreview(page, kMultiPreview, gui, art);
    AddText(Child(area, "P1", {-120, 210}), 44).text = std::string(GameConstants::labelP1);
    AddText(Child(area, "P2", {120, 210}), 44).text = std::string(GameConstants::labelP2);
    gui.gameRulesMultiPreviewCharacterLeft->sprite = gui.characterKnightSprite;
    gui.gameRulesMultiPreviewCharacterRight->sprite = gui.characterSkeletonSprite;
    gui.gameRulesMultiPreviewBannerLeft->sprite = gui.bannerKnightBlueSprite;
    gui.gameRulesMultiPreviewBannerRight->sprite = gui.bannerSkeletonRedSprite;
}
}  // namespace

void BuildRulesWidgets(Node& single1, Node& single2, Node& multi, GUIManager& gui, SpriteProvider& art) {
    MakeSprites(gui, art);
    BuildSingle1(single1, gui, art);
    BuildSingle2(single2, gui, art);
    BuildMulti(multi, gui, art);
}

}  // namespace Varnholt
