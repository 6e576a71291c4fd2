#include "scene/RulesLayout.h"

#include <array>
#include <string>
#include <string_view>

#include "core/GameConstants.h"
#include "core/GameState.h"
#include "engine/Widgets.h"
#include "scene/SpriteProvider.h"
#include "ui/GUIManager.h"

namespace Varnholt {

namespace {
using Engine::Color;
using Engine::Image;
using Engine::Node;
using Engine::Text;
using Engine::Vec2;

constexpr float kPixelsPerUnit = 96;
constexpr int kButtonHitOrder = 10;  // above the cards and the critters
constexpr Color kTextColor{1, 1, 1, 1};
constexpr Color kButtonColor{0.25f, 0.3f, 0.45f, 1};
constexpr Color kPanelColor{0.08f, 0.08f, 0.12f, 0.7f};
// The rows' heights, top to bottom, level with the rule names the menu layer puts at the
// page's left (x -450): four rows on a single-player page, five on the two-player page.
constexpr std::array<float, 4> kSingleRowY{220, 80, -60, -200};
constexpr std::array<float, 5> kMultiRowY{220, 110, 0, -110, -220};
constexpr float kPrevX = -180, kValueX = -30, kNextX = 120;

SpriteProvider& Art() {
    static SpriteProvider art;
    return art;
}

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

// A step button: the object name the pointer looks up, its picture and its arrow.
Image& StepButton(Node& row, std::string_view name, float x, std::string_view arrow) {
    Node& b = Child(row, std::string(name), {x, 0});
    b.SetTag(std::string(GameConstants::tagButton));
    b.AddComponent<Engine::HitBox>().size = {80, 80};
    b.GetComponent<Engine::HitBox>()->order = kButtonHitOrder;
    Image& img = AddImage(b, {80, 80}, kButtonColor);
    AddText(Child(b, "Arrow", {0, 0}), 48).text = std::string(arrow);
    return img;
}

struct RowButtons {
    Image* prev;
    Image* next;
};

// One rule row right of its name: Prev and Next either side of the value's place.
RowButtons Row(Node& column, float y, std::string_view name, std::string_view prefix) {
    Node& row = Child(column, std::string(name) + " Row", {0, y});
    const std::string p(prefix);
    return {&StepButton(row, p + " " + std::string(name) + " Prev Button", kPrevX, "<"),
            &StepButton(row, p + " " + std::string(name) + " Next Button", kNextX, ">")};
}

Node& RowNode(Node& column, std::string_view name) {
    return *column.Find(std::string(name) + " Row");
}

Image& RowPicture(Node& column, std::string_view name) {
    return AddImage(Child(RowNode(column, name), "Value", {kValueX, 0}), {200, 100});
}

Text& RowText(Node& column, std::string_view name) {
    return AddText(Child(RowNode(column, name), "Value", {kValueX, 0}), 44);
}

// The preview of a page: the two fighters on their banners with shadows, the names above
// them and a lives text below each, in its own row so battle-only rows can be switched.
struct Preview {
    Image* characterLeft = nullptr;
    Image* characterRight = nullptr;
    Image* bannerLeft = nullptr;
    Image* bannerRight = nullptr;
    Image* shadowLeft = nullptr;
    Image* shadowRight = nullptr;
    Text* nameLeft = nullptr;
    Text* nameRight = nullptr;
    Text* livesLeft = nullptr;
    Text* livesRight = nullptr;
    Node* area = nullptr;
};

Preview BuildPreview(Node& page, bool shadows, bool names) {
    Preview p;
    Node& area = Child(page, "Preview", {480, 0});
    p.area = &area;
    AddImage(area, {500, 600}, kPanelColor);
    for (int side = 0; side < 2; ++side) {
        const float x = side == 0 ? -120 : 120;
        const std::string s = side == 0 ? "Left" : "Right";
        Image& banner = AddImage(Child(area, "Banner " + s, {x, 40}), {220, 330});
        Image* shadow =
            shadows ? &AddImage(Child(area, "Shadow " + s, {x, -110}), {180, 36}, {0, 0, 0, 0.5f}) : nullptr;
        Image& character = AddImage(Child(area, "Character " + s, {x, 10}), {170, 230});
        Text* name = names ? &AddText(Child(area, "Name " + s, {x, 240}), 44) : nullptr;
        Node& livesRow = Child(area, "Lives Row " + s, {x, -190});
        AddImage(Child(livesRow, "Heart", {-50, 0}), {36, 36}, {0.9f, 0.2f, 0.25f, 1});
        Text& lives = AddText(Child(livesRow, "Lives", {20, 0}), 44);
        (side == 0 ? p.bannerLeft : p.bannerRight) = &banner;
        (side == 0 ? p.shadowLeft : p.shadowRight) = shadow;
        (side == 0 ? p.characterLeft : p.characterRight) = &character;
        (side == 0 ? p.nameLeft : p.nameRight) = name;
        (side == 0 ? p.livesLeft : p.livesRight) = &lives;
    }
    return p;
}

// The page's own canvas in reference pixels, under the screen node.
Node& Canvas(Node& screen) {
    Node& c = screen.AddChild("Rules");
    c.localScale = {1 / kPixelsPerUnit, 1 / kPixelsPerUnit, 1};
    return c;
}

void MakeSprites(GUIManager& gui) {
    SpriteProvider& art = Art();
    constexpr Vec2 kPicture{2, 1};
    for (int i = 0; i < 7; ++i) {
        static constexpr std::array<Color, 7> fill{{{0.5f, 0.5f, 0.5f, 1},
                                                    {0.55f, 0.4f, 0.25f, 1},
                                                    {0.3f, 0.6f, 0.3f, 1},
                                                    {0.45f, 0.45f, 0.5f, 1},
                                                    {0.7f, 0.25f, 0.2f, 1},
                                                    {0.5f, 0.3f, 0.6f, 1},
                                                    {0.85f, 0.9f, 0.95f, 1}}};
        const std::string name(GameStateRecord::GetBattlegroundName(i));
        gui.battlegroundsSnapSprites[i] = &art.Get("rules battleground " + name, fill[i], name, kPicture);
    }
    // Available icons: themes 3 .. 8, then weapons, armor, random and all mixed.
    constexpr std::array<int, 10> themeOfIcon{3, 4, 5, 6, 7, 8, 1, 2, -1, 0};
    for (int i = 0; i < 10; ++i) {
        const int theme = themeOfIcon[i];
        const std::string label =
            theme < 0 ? "random" : std::string(GameStateRecord::GetCardThemeName(theme));
        gui.dlcAvailableIcons[i] =
            &art.Get("rules theme " + label, {0.85f, 0.75f, 0.45f, 1}, label, kPicture);
    }
    for (int i = 0; i < 6; ++i) {
        const std::string label(GameStateRecord::GetCardThemeName(i + 3));
        gui.dlcUnavailableIcons[i] =
            &art.Get("rules theme locked " + label, {0.35f, 0.35f, 0.35f, 1}, label + " (locked)", kPicture);
    }
    gui.characterKnightSprite = &art.Get("rules knight", {0.75f, 0.78f, 0.85f, 1}, "knight", {1, 1.4f});
    gui.characterSkeletonSprite = &art.Get("rules skeleton", {0.9f, 0.88f, 0.78f, 1}, "skeleton", {1, 1.4f});
    gui.bannerKnightBlueSprite = &art.Get("rules banner knight blue", {0.2f, 0.35f, 0.85f, 1}, "", {1, 1.5f});
    gui.bannerSkeletonBlueSprite =
        &art.Get("rules banner skeleton blue", {0.15f, 0.25f, 0.6f, 1}, "", {1, 1.5f});
    gui.bannerKnightRedSprite = &art.Get("rules banner knight red", {0.85f, 0.25f, 0.2f, 1}, "", {1, 1.5f});
    gui.bannerSkeletonRedSprite =
        &art.Get("rules banner skeleton red", {0.6f, 0.15f, 0.15f, 1}, "", {1, 1.5f});
}

void BuildSingle1(Node& screen, GUIManager& gui) {
    Node& page = Canvas(screen);
    Node& column = Child(page, "Controls", {0, 0});
    RowButtons b = Row(column, kSingleRowY[0], "Battleground", "SP");
    gui.singleplayerBackgroundPrevButtonImage = b.prev;
    gui.singleplayerBackgroundNextButtonImage = b.next;
    b = Row(column, kSingleRowY[1], "Card Theme", "SP");
    gui.singleplayerCardThemePrevButtonImage = b.prev;
    gui.singleplayerCardThemeNextButtonImage = b.next;
    b = Row(column, kSingleRowY[2], "Field Size", "SP");
    gui.singleplayerGridSizePrevButtonImage = b.prev;
    gui.singleplayerGridSizeNextButtonImage = b.next;
    b = Row(column, kSingleRowY[3], "Preview Time", "SP");
    gui.singleplayerPreviewTimePrevButtonImage = b.prev;
    gui.singleplayerPreviewTimeNextButtonImage = b.next;
    gui.gameRulesPreviewSP1Battleground = &RowPicture(column, "Battleground");
    gui.gameRulesPreviewSP1Cards = &RowPicture(column, "Card Theme");
    gui.gameRulesGridSizeSP1PreviewText = &RowText(column, "Field Size");
    gui.gameRulesPreviewTimeSP1PreviewText = &RowText(column, "Preview Time");

    const Preview p = BuildPreview(page, true, true);
    gui.gameRulesPreviewSP1CharacterLeft = p.characterLeft;
    gui.gameRulesPreviewSP1CharacterRight = p.characterRight;
    gui.gameRulesPreviewSP1BannerLeft = p.bannerLeft;
    gui.gameRulesPreviewSP1BannerRight = p.bannerRight;
    gui.gameRulesPreviewSP1ShadowLeft = p.shadowLeft;
    gui.gameRulesPreviewSP1ShadowRight = p.shadowRight;
    gui.gameRulesCharacterNameSP1LeftPreviewText = p.nameLeft;
    gui.gameRulesCharacterNameSP1RightPreviewText = p.nameRight;
    gui.gameRulesPlayerLivesSP1LSliderText = p.livesLeft;
    gui.gameRulesPlayerLivesSP1RSliderText = p.livesRight;
}

void BuildSingle2(Node& screen, GUIManager& gui) {
    Node& page = Canvas(screen);
    Node& column = Child(page, "Controls", {0, 0});
    RowButtons b = Row(column, kSingleRowY[0], "Player Lives", "SP");
    gui.singleplayerPlayerLivesPrevButtonImage = b.prev;
    gui.singleplayerPlayerLivesNextButtonImage = b.next;
    gui.gameRulesSingleLivesLineGO = &RowNode(column, "Player Lives");
    b = Row(column, kSingleRowY[1], "Player Position", "SP");
    gui.singleplayerPositionPrevButtonImage = b.prev;
    gui.singleplayerPositionNextButtonImage = b.next;
    b = Row(column, kSingleRowY[2], "Character", "SP");
    gui.singleplayerCharacterPrevButtonImage = b.prev;
    gui.singleplayerCharacterNextButtonImage = b.next;
    b = Row(column, kSingleRowY[3], "AI Difficulty", "SP");
    gui.singleplayerAIDifficultyPrevButtonImage = b.prev;
    gui.singleplayerAIDifficultyNextButtonImage = b.next;
    gui.gameRulesAIDifficultySliderText = &RowText(column, "AI Difficulty");

    const Preview p = BuildPreview(page, true, true);
    // The first page's choices, shown small above the fighters.
    gui.gameRulesPreviewSP2Battleground = &AddImage(Child(*p.area, "Battleground", {-165, 265}), {140, 56});
    gui.gameRulesPreviewSP2Cards = &AddImage(Child(*p.area, "Card Theme", {-15, 265}), {140, 56});
    gui.gameRulesGridSizeSP2PreviewText = &AddText(Child(*p.area, "Field Size", {105, 265}), 36);
    gui.gameRulesPreviewTimeSP2PreviewText = &AddText(Child(*p.area, "Preview Time", {200, 265}), 36);
    gui.gameRulesPreviewSP2CharacterLeft = p.characterLeft;
    gui.gameRulesPreviewSP2CharacterRight = p.characterRight;
    gui.gameRulesPreviewSP2BannerLeft = p.bannerLeft;
    gui.gameRulesPreviewSP2BannerRight = p.bannerRight;
    gui.gameRulesPreviewSP2ShadowLeft = p.shadowLeft;
    gui.gameRulesPreviewSP2ShadowRight = p.shadowRight;
    gui.gameRulesCharacterNameSP2LeftPreviewText = p.nameLeft;
    gui.gameRulesCharacterNameSP2RightPreviewText = p.nameRight;
    gui.gameRulesPlayerLivesSP2LSliderText = p.livesLeft;
    gui.gameRulesPlayerLivesSP2RSliderText = p.livesRight;
}

void BuildMulti(Node& screen, GUIManager& gui) {
    Node& page = Canvas(screen);
    Node& column = Child(page, "Controls", {0, 0});
    RowButtons b = Row(column, kMultiRowY[4], "Battleground", "MP1");
    gui.multiplayerBackgroundPrevButtonImage = b.prev;
    gui.multiplayerBackgroundNextButtonImage = b.next;
    b = Row(column, kMultiRowY[0], "Card Theme", "MP1");
    gui.multiplayerCardThemePrevButtonImage = b.prev;
    gui.multiplayerCardThemeNextButtonImage = b.next;
    b = Row(column, kMultiRowY[1], "Field Size", "MP1");
    gui.multiplayerGridSizePrevButtonImage = b.prev;
    gui.multiplayerGridSizeNextButtonImage = b.next;
    b = Row(column, kMultiRowY[3], "Preview Time", "MP1");
    gui.multiplayerPreviewTimePrevButtonImage = b.prev;
    gui.multiplayerPreviewTimeNextButtonImage = b.next;
    b = Row(column, kMultiRowY[2], "Player Lives", "MP1");
    gui.multiplayerPlayerLivesPrevButtonImage = b.prev;
    gui.multiplayerPlayerLivesNextButtonImage = b.next;
    gui.gameRulesMultiLivesLineGO = &RowNode(column, "Player Lives");
    gui.gameRulesMultiPreviewBattleground = &RowPicture(column, "Battleground");
    gui.gameRulesMultiPreviewCards = &RowPicture(column, "Card Theme");
    gui.gameRulesMultiGridSizeSliderText = &RowText(column, "Field Size");
    gui.gameRulesMultiPreviewTimeSliderText = &RowText(column, "Preview Time");

    // Two players: both fighters are people, so the preview has no names or shadows; the
    // knight plays left.
    const Preview p = BuildPreview(page, false, false);
    AddText(Child(*p.area, "P1", {-120, 210}), 44).text = std::string(GameConstants::labelP1);
    AddText(Child(*p.area, "P2", {120, 210}), 44).text = std::string(GameConstants::labelP2);
    p.characterLeft->sprite = gui.characterKnightSprite;
    p.characterRight->sprite = gui.characterSkeletonSprite;
    p.bannerLeft->sprite = gui.bannerKnightBlueSprite;
    p.bannerRight->sprite = gui.bannerSkeletonRedSprite;
    gui.gameRulesMultiPreviewCharacterLeft = p.characterLeft;
    gui.gameRulesMultiPreviewCharacterRight = p.characterRight;
    gui.gameRulesMultiPreviewBannerLeft = p.bannerLeft;
    gui.gameRulesMultiPreviewBannerRight = p.bannerRight;
    gui.gameRulesMultiPlayerLivesPreviewLText = p.livesLeft;
    gui.gameRulesMultiPlayerLivesPreviewRText = p.livesRight;
}
}  // namespace

void BuildRulesWidgets(Node& single1, Node& single2, Node& multi, GUIManager& gui) {
    MakeSprites(gui);
    BuildSingle1(single1, gui);
    BuildSingle2(single2, gui);
    BuildMulti(multi, gui);
}

}  // namespace Varnholt
