/*
 * Builds the two halves of the quests menu: a detached line to be copied, and the list, page label
 * and components under a screen. The line's child names and positions are what later code fills
 * in, so they act as a contract. Build gives the pool and the menu the same list node, so the
 * lines the pool supplies and the page the menu shows belong together. The caller keeps the
 * template and the quest lookup alive, because the components hold only their addresses.
 */
#include "scene/QuestsMenuBuilder.h"

#include "services/GUIAchievements.h"
#include "services/PoolAchievementsMenuManager.h"

namespace Varnholt {
namespace {

constexpr Engine::Color kTextColor{0.95f, 0.92f, 0.85f, 1};
constexpr Engine::Color kDimText{0.75f, 0.72f, 0.66f, 1};

// Returns the component with its text unset, so that a caller can fill it in, as the separator
// below does.
Engine::Text& AddText(Engine::Node& parent, const char* name, Engine::Vec3 at, float size,
                      Engine::Text::Align align, Engine::Color color = kTextColor) {
    Engine::Node& n = parent.AddChild(name);
    n.localPosition = at;
    auto& t = n.AddComponent<Engine::Text>();
    t.fontSize = size;
    t.align = align;
    t.color = color;
    return t;
}

Engine::Image& AddImage(Engine::Node& parent, const char* name, Engine::Vec3 at, Engine::Vec2 size,
                        Engine::Color color) {
    Engine::Node& n = parent.AddChild(name);
    n.localPosition = at;
    auto& image = n.AddComponent<Engine::Image>();
    image.size = size;
    image.color = color;
    return image;
}

}  // namespace

// The caller owns the returned line. Offsets are from the line's centre, so the 1400-unit width
// runs from -700 to 700.
std::unique_ptr<Engine::Node> QuestsMenuBuilder::BuildLineTemplate() {
    using Align = Engine::Text::Align;
    // Two rows: the title with its progress bar and numbers, then the description, which
    // has the line's width to itself since the longest run to sixty characters.
    auto line = std::make_unique<Engine::Node>("Achievement Line");
    AddText(*line, "Achievement Number", {-670, 0, 0}, 44, Align::Left);
    Engine::Node& text = line->AddChild("Achievement Text");
    AddText(text, "Achievement Name", {-550, 22, 0}, 40, Align::Left);
    AddText(text, "Achievement Desc", {-550, -22, 0}, 36, Align::Left, kDimText);
    // Centred at 50 and 600 wide, the bar covers -250 to 350 on the line.
    Engine::Image& full = AddImage(text, "Progress Bar Full", {50, 22, 0},
                                   {kBarWidth, GUIAchievements::kBarHeight}, {0.25f, 0.22f, 0.2f, 1});
    // Starts empty, with width 0 at the full bar's left edge, 300 units left of its centre.
    AddImage(full.GetNode(), "Progress Bar Current", {-kBarWidth / 2, 0, 0}, {0, GUIAchievements::kBarHeight},
             {0.9f, 0.7f, 0.25f, 1});
    // "current / total": the two numbers either side of the separator.
    Engine::Node& values = full.GetNode().AddChild("Values");
    // A child of the bar, so 300 + 110 = 410 counts from the bar's centre and lands at 460 on the
    // line.
    values.localPosition = {kBarWidth / 2 + 110, 0, 0};
    AddText(values, "Current", {-14, 0, 0}, 36, Align::Right);
    AddText(values, "Separator", {0, 0, 0}, 36, Align::Center).text.assign(1, '/');
    AddText(values, "Total", {14, 0, 0}, 36, Align::Left);
    Engine::Node& done = line->AddChild("Card FP Icon");
    done.localPosition = {630, 0, 0};
    AddImage(done, "Icon", {}, {88, 88}, {1, 1, 1, 1});
    // Shares its place and size with the icon above, but hangs on the line itself, so switching
    // \"Card FP Icon\" off leaves this one showing.
    AddImage(*line, "Card BG Icon", {630, 0, 0}, {88, 88}, {0.3f, 0.28f, 0.26f, 1});
    line->SetActive(false);
    return line;
}

// Adds new components on each call, so call it once per screen. The returned references point into
// the screen's tree and last only as long as those nodes do.
QuestsMenuNodes QuestsMenuBuilder::Build(Engine::Node& screen, const Engine::Node& lineTemplate,
                                         const IQuestLookup& quests, std::vector<const Engine::Sprite*> icons,
                                         float worldPerCanvas) {
    // The menu layout may already have placed the list on its screen.
    Engine::Node* placed = screen.Find("Quests List");
    Engine::Node& list = placed ? *placed : screen.AddChild("Quests List");
    list.localScale = {kListScale * worldPerCanvas, kListScale * worldPerCanvas, 1};
    auto& layout = list.AddComponent<Engine::GridLayout>();
    layout.columns = 1;
    layout.cellSize = kLineSize;
    // Between the list and the buttons, inside the panel's frame.
    Engine::Text& pages = AddText(screen, "Quests Pages", {0, kPagesY * worldPerCanvas, 0}, 40 * worldPerCanvas,
                                  Engine::Text::Align::Center);

    Engine::Node& owner = screen.AddChild("Quests Menu");
    auto& pool = owner.AddComponent<PoolAchievementsMenuManager>();
    pool.achievementMenuLine = &lineTemplate;
    pool.achievementParrent = &list;
    auto& menu = owner.AddComponent<GUIAchievements>();
    menu.gameManager = &quests;
    menu.achievementsUnlockedSprites = std::move(icons);
    menu.achievementParrent = &list;
    menu.questPages = &pages;
    return {menu, pool, list, pages};
}

}  // namespace Varnholt
