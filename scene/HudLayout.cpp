/*
 * Builds the in-match HUD under one node scaled from canvas units to world units: a play-field
 * panel, a top panel and a middle panel that slide in and out, plus a name marker per fighter.
 * BuildHudLayer drives it, and the helpers above it create the nodes, widgets and animator
 * controllers. Order matters inside it: the band sprites are stored in the GUIManager first,
 * because BuildSide reads one back for its background. The GUIManager ends up holding the
 * addresses of widgets and animators that live in the tree, so they are valid only while those
 * nodes exist.
 */
#include "scene/HudLayout.h"

#include <initializer_list>
#include <memory>
#include <string>
#include <string_view>

#include "engine/Animator.h"
#include "engine/Widgets.h"
#include "scene/MenuLayout.h"
#include "scene/SpriteProvider.h"
#include "ui/GUIManager.h"
#include "ui/Menu.h"

namespace Varnholt {

namespace {
using Engine::Color;
using Engine::TrackProperty;
using Engine::Vec2;
using Engine::Vec3;

constexpr float kPixelsPerUnit = MenuLayout::kPixelsPerUnit;
// Shared by SlideIn and SlideOut; the end event is placed at this time too, so a changed duration
// keeps the event on the last key.
constexpr float kSlideSeconds = 0.5f;
constexpr Color kTextColor{1, 1, 1, 1};
constexpr Color kPanelColor{0.08f, 0.08f, 0.12f, 0.78f};

Engine::Text& AddText(Engine::Node& n, float size, Color color = kTextColor) {
    auto& t = n.AddComponent<Engine::Text>();
    t.fontSize = size;
    t.color = color;
    return t;
}

Engine::Image& AddImage(Engine::Node& n, Vec2 size, Color color) {
    auto& img = n.AddComponent<Engine::Image>();
    img.size = size;
    img.color = color;
    return img;
}

// A picture of the art by name, untinted; the placeholder has the plain look.
Engine::Image& AddPicture(Engine::Node& n, Vec2 size, SpriteProvider& art, std::string_view name, Color plain,
                          std::string_view label = {}) {
    // White leaves the sprite's own colours as they are; the plain colour goes only to the sprite
    // provider.
    Engine::Image& img = AddImage(n, size, {1, 1, 1, 1});
    // The image is sized in canvas units but the provider is asked in world units, so the size is
    // divided by the same factor that the HUD root's scale applies.
    img.sprite = &art.Get(name, plain, label, {size.x / kPixelsPerUnit, size.y / kPixelsPerUnit});
    return img;
}

Engine::Node& Child(Engine::Node& parent, std::string name, Vec2 at) {
    Engine::Node& n = parent.AddChild(std::move(name));
    n.localPosition = {at.x, at.y, 0};
    return n;
}

// With an empty trigger and atEnd set, the state is left by itself when its clip ends. The order
// of calls matters, since transitions listed earlier are preferred.
void Transition(Engine::AnimatorController& c, int from, int to, std::string trigger, bool atEnd = false) {
    c.transitions.push_back({from, to, std::move(trigger), {}, atEnd});
}

// A sliding panel: Hidden at its waiting offset, SlideIn (raising endEvent when in place),
// Shown, SlideOut. "Reset" sends it back from every state, itself included, so a pending
// reset never fires later; it is listed first, so "Reset" and "Open" set together end with
// the panel sliding in.
Engine::ControllerPtr PanelController(std::string_view name, std::string_view endEvent) {
    // The clips use the same offset that Panel gives the node at creation, so the Hidden state
    // does not move a fresh panel.
    const Vec3 hidden{MenuPanel::hiddenOffset.x, MenuPanel::hiddenOffset.y, 0};
    const Vec3 shown{0, 0, 0};
    const std::string n(name);
    Engine::ClipBuilder slideIn(n + " SlideIn", kSlideSeconds);
    slideIn.Key("", TrackProperty::Position, 0, hidden)
        .Key("", TrackProperty::Position, kSlideSeconds, shown);
    // An empty name adds no event; the middle HUD panel uses this, as nothing is reported when it
    // is in place.
    if (!endEvent.empty()) slideIn.Event(kSlideSeconds, std::string(endEvent));
    auto c = std::make_shared<Engine::AnimatorController>();
    c->params = {{"Open"}, {"Close"}, {"Reset"}};
    // The transitions below name states by position in this list: 0 Hidden, 1 SlideIn, 2 Shown, 3
    // SlideOut. Inserting or reordering a state means renumbering them. Hidden and Shown have zero
    // length and hold one pose, equal to the last key of the slide that leads to them, so the
    // panel does not jump on arrival.
    c->states = {
        {"Hidden", Engine::ClipBuilder(n + " Hidden", 0).Key("", TrackProperty::Position, 0, hidden).Build()},
        {"SlideIn", slideIn.Build()},
        {"Shown", Engine::ClipBuilder(n + " Shown", 0).Key("", TrackProperty::Position, 0, shown).Build()},
        {"SlideOut", Engine::ClipBuilder(n + " SlideOut", kSlideSeconds)
                         .Key("", TrackProperty::Position, 0, shown)
                         .Key("", TrackProperty::Position, kSlideSeconds, hidden)
                         .Build()},
    };
    for (int s = 0; s < 4; ++s) Transition(*c, s, 0, "Reset");
    Transition(*c, 0, 1, "Open");
    // Opening during a slide-out turns the panel round without waiting for Hidden. SlideIn's first
    // key is the hidden offset, so the clip covers the whole path again.
    Transition(*c, 3, 1, "Open");
    Transition(*c, 1, 2, "", true);
    // Close is taken during the slide-in as well, so a panel can be sent away before it has
    // arrived; the end event sits on SlideIn's last key.
    Transition(*c, 1, 3, "Close");
    Transition(*c, 2, 3, "Close");
    Transition(*c, 3, 0, "", true);
    c->Validate(name);
    return c;
}

// A turn marker: its "Lit" child shows while it is on.
Engine::ControllerPtr MarkerController() {
    auto c = std::make_shared<Engine::AnimatorController>();
    c->params = {{"Open"}, {"Reset"}};
    // State 0 is Off and state 1 is On. "Lit" is a path to a child of the animated node, so
    // BuildMarker must give its bar exactly that name. The empty path is the marker itself, which
    // swells to 1.15 and is back at 1 after 0.3 seconds.
    c->states = {
        {"Off", Engine::ClipBuilder("Marker Off", 0).Key("Lit", TrackProperty::Active, 0, 0.0f).Build()},
        {"On", Engine::ClipBuilder("Marker On", 0.3f)
                   .Key("Lit", TrackProperty::Active, 0, 1.0f)
                   .Key("", TrackProperty::Scale, 0, Vec3{1, 1, 1})
                   .Key("", TrackProperty::Scale, 0.15f, Vec3{1.15f, 1.15f, 1})
                   .Key("", TrackProperty::Scale, 0.3f, Vec3{1, 1, 1})
                   .Build()},
    };
    // Both triggers are accepted in both states. Open while already On enters On again and so
    // repeats the pulse; Reset comes first, so with both set the marker ends On.
    for (int s = 0; s < 2; ++s) {
        Transition(*c, s, 0, "Reset");
        Transition(*c, s, 1, "Open");
    }
    c->Validate("marker");
    return c;
}

// A counter that plays a short clip per trigger and goes back to Idle; every trigger is taken
// from every state, so none waits to fire late.
Engine::ControllerPtr CounterController(
    std::string_view name, std::initializer_list<std::pair<std::string, Engine::ClipPtr>> clips) {
    auto c = std::make_shared<Engine::AnimatorController>();
    // Idle has no clip and so no keys to restore a pose. Clips given to this controller must
    // therefore end at rest themselves: scale 1, rotation 0, or the flying number switched off.
    c->states.push_back({"Idle", nullptr});
    for (auto& [trigger, clip] : clips) {
        c->params.push_back({trigger});
        // The state takes the trigger's name, which lets the loop below use the state name as the
        // trigger.
        c->states.push_back({trigger, clip});
    }
    const int n = static_cast<int>(c->states.size());
    // For the lives counter n is 3: Idle 0, GetBig 1, GetSmall 2. GetBig is reachable from 0, 1
    // and 2, so a second hit during the clip starts it again, and both clips fall back to 0 at
    // their end.
    for (int to = 1; to < n; ++to) {
        for (int from = 0; from < n; ++from) Transition(*c, from, to, c->states[to].name);
        Transition(*c, to, 0, "", true);
    }
    c->Validate(name);
    return c;
}

// A peak above 1 swells the node and one below 1 shrinks it: the lives counter uses 1.5 for GetBig
// and 0.6 for GetSmall.
Engine::ClipPtr Pulse(std::string name, float peak) {
    return Engine::ClipBuilder(std::move(name), 0.4f)
        .Key("", TrackProperty::Scale, 0, Vec3{1, 1, 1})
        .Key("", TrackProperty::Scale, 0.15f, Vec3{peak, peak, 1})
        .Key("", TrackProperty::Scale, 0.4f, Vec3{1, 1, 1})
        .Build();
}

// Swings about z by 12, -12 and then 6 degrees before settling at 0, so the swing fades out
// instead of stopping short.
Engine::ClipPtr Shake() {
    return Engine::ClipBuilder("Cards Shake", 0.4f)
        .Key("", TrackProperty::Rotation, 0, Vec3{0, 0, 0})
        .Key("", TrackProperty::Rotation, 0.1f, Vec3{0, 0, 12})
        .Key("", TrackProperty::Rotation, 0.2f, Vec3{0, 0, -12})
        .Key("", TrackProperty::Rotation, 0.3f, Vec3{0, 0, 6})
        .Key("", TrackProperty::Rotation, 0.4f, Vec3{0, 0, 0})
        .Build();
}

// The flying number rises from its counter and is switched off again when it lands.
Engine::ClipPtr Fly() {
    // The "Flying" path is resolved under the counter that has the animator, and the first
    // position key equals the place where BuildSide puts that child.
    return Engine::ClipBuilder("Points Fly", 0.8f)
        .Key("Flying", TrackProperty::Active, 0, 1.0f)
        .Key("Flying", TrackProperty::Active, 0.8f, 0.0f)
        .Key("Flying", TrackProperty::Position, 0, Vec3{0, -40, 0})
        .Key("Flying", TrackProperty::Position, 0.8f, Vec3{0, -150, 0})
        .Build();
}

struct Side {
    const char* prefix;  // "Left" or "Right"
    float dir;           // -1 left, +1 right: x grows away from the middle
};

// One counter: its icon, the number, an animator; returns the node.
struct CounterLook {
    std::string_view icon;  // the art's name
    Color plain;            // the placeholder's fill
};
constexpr CounterLook kPairs{"hudPairsIcon", {0.95f, 0.92f, 0.8f, 1}};
constexpr CounterLook kAttack{"hudAttackIcon", {0.95f, 0.55f, 0.15f, 1}};
constexpr CounterLook kDefend{"hudDefendIcon", {0.3f, 0.6f, 1, 1}};
constexpr CounterLook kLives{"hudLivesIcon", {0.9f, 0.2f, 0.25f, 1}};

// Hands the number back through the text reference and returns the node holding icon and number,
// so an animator added there moves both together. The icon sits left of the number on both sides;
// it is not mirrored.
Engine::Node& Counter(Engine::Node& parent, std::string name, Vec2 at, SpriteProvider& art,
                      const CounterLook& look, Engine::Text*& text) {
    Engine::Node& n = Child(parent, std::move(name), at);
    AddPicture(Child(n, "Icon", {-40, 0}), {50, 50}, art, look.icon, look.plain);
    Engine::Node& value = Child(n, "Value", {18, 0});
    text = &AddText(value, 44);
    text->text = "0";
    return n;
}

void BuildSide(Engine::Node& top, GUIManager& gui, SpriteProvider& art, Side s,
               const Engine::ControllerPtr& lives, const Engine::ControllerPtr& cards,
               const Engine::ControllerPtr& points) {
    // Picks the left or right member of the GUIManager in the assignments at the end, so one body
    // serves both sides.
    const bool right = s.dir > 0;
    const std::string p = s.prefix;
    // Mirrors a distance from the middle: x(570) is -570 on the left and 570 on the right.
    auto x = [&](float fromMiddle) { return s.dir * fromMiddle; };

    // The 760 wide band centred at 570 spans 190 to 950 from the middle, which takes in the
    // counters at 380, 560, 720 and 880 and stays clear of the middle panel's back, which ends at
    // 170.
    Engine::Node& bgNode = Child(top, p + "TopBG", {x(570), 470});
    Engine::Image& bg = AddImage(bgNode, {760, 140}, {1, 1, 1, 1});
    bg.sprite = gui.topMenuBGnot;

    Engine::Text* cardsText = nullptr;
    Engine::Node& cardsNode = Counter(top, p + "Cards", {x(880), 470}, art, kPairs, cardsText);
    Engine::Animator& cardsAnim = cardsNode.AddComponent<Engine::Animator>(cards);

    // A grouping node at the origin: attack and defend can be switched together while their
    // coordinates stay those of the top panel. The lives get a row of their own for the same
    // reason, and the pairs counter belongs to neither.
    Engine::Node& topHud = Child(top, p + "PlayerTopHUD", {0, 0});
    Engine::Text* attackText = nullptr;
    Engine::Text* defendText = nullptr;
    Engine::Node& attack = Counter(topHud, p + "Attack", {x(720), 470}, art, kAttack, attackText);
    Engine::Node& defend = Counter(topHud, p + "Defend", {x(560), 470}, art, kDefend, defendText);
    Engine::Animator& attackAnim = attack.AddComponent<Engine::Animator>(points);
    Engine::Animator& defendAnim = defend.AddComponent<Engine::Animator>(points);
    Engine::Node& attackFly = Child(attack, "Flying", {0, -40});
    Engine::Node& defendFly = Child(defend, "Flying", {0, -40});
    Engine::Text& attackFlyText = AddText(attackFly, 40, {1, 0.8f, 0.3f, 1});
    Engine::Text& defendFlyText = AddText(defendFly, 40, {0.6f, 0.85f, 1, 1});
    // Off until a Fly clip activates it at its first key; otherwise an empty number would count as
    // shown from the start.
    attackFly.SetActive(false);
    defendFly.SetActive(false);

    Engine::Node& livesRow = Child(top, p + "PlayerLivesRow", {0, 0});
    Engine::Text* livesText = nullptr;
    Engine::Node& livesNode = Counter(livesRow, p + "Lives", {x(380), 470}, art, kLives, livesText);
    Engine::Animator& livesAnim = livesNode.AddComponent<Engine::Animator>(lives);

    (right ? gui.topMenuRightBG : gui.topMenuLeftBG) = &bg;
    (right ? gui.RightCards : gui.LeftCards) = cardsText;
    (right ? gui.RightAttack : gui.LeftAttack) = attackText;
    (right ? gui.RightDefend : gui.LeftDefend) = defendText;
    (right ? gui.RightLives : gui.LeftLives) = livesText;
    (right ? gui.rightPlayerCardsAnimator : gui.leftPlayerCardsAnimator) = &cardsAnim;
    (right ? gui.rightPlayerAttackAnimator : gui.leftPlayerAttackAnimator) = &attackAnim;
    (right ? gui.rightPlayerDefendAnimator : gui.leftPlayerDefendAnimator) = &defendAnim;
    (right ? gui.rightPlayerLivesAnimator : gui.leftPlayerLivesAnimator) = &livesAnim;
    (right ? gui.rightPlayerAttackFlyingNumber : gui.leftPlayerAttackFlyingNumber) = &attackFlyText;
    (right ? gui.rightPlayerDefendFlyingNumber : gui.leftPlayerDefendFlyingNumber) = &defendFlyText;
    (right ? gui.RightPlayerTopHUD : gui.LeftPlayerTopHUD) = &topHud;
    (right ? gui.RightPlayerLivesRow : gui.LeftPlayerLivesRow) = &livesRow;
}

// A name marker above a fighter; its "Lit" bar shows whose turn it is.
void BuildMarker(Engine::Node& hud, GUIManager& gui, Side s, const Engine::ControllerPtr& controller) {
    const bool right = s.dir > 0;
    Engine::Node& marker = Child(hud, std::string(s.prefix) + "NameMarker", {s.dir * 432, -60});
    AddImage(marker, {150, 56}, kPanelColor);
    AddImage(Child(marker, "Lit", {0, -36}), {150, 10}, {1, 0.85f, 0.2f, 1});
    Engine::Text& name = AddText(Child(marker, "Name", {0, 0}), 40);
    Engine::Animator& anim = marker.AddComponent<Engine::Animator>(controller);
    (right ? gui.rightPlayerNameAnimator : gui.leftPlayerNameAnimator) = &anim;
    (right ? gui.RightPlayerNameText : gui.LeftPlayerNameText) = &name;
}

Engine::Node& Panel(Engine::Node& hud, std::string name, const Engine::ControllerPtr& controller) {
    Engine::Node& panel = hud.AddChild(std::move(name));
    // Set at creation so that the panel is already out of place before its animator has run a
    // step.
    panel.localPosition = {MenuPanel::hiddenOffset.x, MenuPanel::hiddenOffset.y, 0};
    panel.AddComponent<Engine::CanvasGroup>();
    panel.AddComponent<Engine::Animator>(controller);
    return panel;
}
}  // namespace

void BuildHudLayer(Engine::Node& hud, GUIManager& gui, SpriteProvider& art) {
    // From here down, positions and sizes are in canvas units; a child at y 470 lies 470 /
    // kPixelsPerUnit above the HUD node in its parent's space.
    hud.localScale = {1 / kPixelsPerUnit, 1 / kPixelsPerUnit, 1};
    // Same 760 by 140 as the background image in BuildSide, converted to world units for the
    // provider.
    const Vec2 band{760 / kPixelsPerUnit, 140 / kPixelsPerUnit};
    gui.topMenuBGnot = &art.Get("topMenuBGnot", kPanelColor, "", band);
    gui.topMenuBGLeftAct = &art.Get("topMenuBGLeftAct", {0.2f, 0.35f, 0.85f, 0.85f}, "", band);
    gui.topMenuBGRightAct = &art.Get("topMenuBGRightAct", {0.8f, 0.2f, 0.2f, 0.85f}, "", band);

    // The play-field panel: no picture of its own, so nothing covers the cards; its clips
    // time the field's slide-in and report its end.
    Engine::Node& play = Panel(hud, "PlayField Panel", PanelController("play field", "MenuInteractable"));
    play.AddComponent<PlayMenu>().guiManager = &gui;
    // Game ties the card field to this animator's node once the menus are built, so the panel's
    // slide carries the cards along.
    gui.playMenuAnimator = play.GetComponent<Engine::Animator>();
    gui.playFieldCanvasGrp = play.GetComponent<Engine::CanvasGroup>();

    // The top HUD: per side the pairs, attack, defend and lives counters over a background
    // that lights for the side picking. Its slide-in end starts play.
    Engine::Node& top = Panel(hud, "TopHUD Panel", PanelController("top HUD", "MenuVisibleFinished"));
    top.AddComponent<MenuTop>().guiManager = &gui;
    // One controller of each kind serves both sides, and the points controller drives four
    // animators: attack and defend, left and right.
    const auto lives = CounterController(
        "lives", {{"GetBig", Pulse("Lives GetBig", 1.5f)}, {"GetSmall", Pulse("Lives GetSmall", 0.6f)}});
    const auto cards = CounterController("cards", {{"Shake", Shake()}});
    const auto points = CounterController("points", {{"Fly", Fly()}});
    BuildSide(top, gui, art, {"Left", -1}, lives, cards, points);
    BuildSide(top, gui, art, {"Right", 1}, lives, cards, points);
    gui.inGameHUDTopMenuAnimator = top.GetComponent<Engine::Animator>();
    // Starts inactive, like the middle panel below; the play-field panel stays active and merely
    // waits at its offset.
    top.SetActive(false);

    // The HUD panel in the middle: round, clock and the turn arrow.
    Engine::Node& mid = Panel(hud, "HUD Panel", PanelController("HUD", ""));
    mid.AddComponent<Menu>();
    AddImage(Child(mid, "Back", {0, 445}), {340, 190}, kPanelColor);
    AddPicture(Child(mid, "Round Icon", {-40, 505}), {34, 34}, art, "hudRoundIcon", {0.85f, 0.85f, 0.9f, 1});
    AddPicture(Child(mid, "Clock Icon", {-130, 450}), {38, 38}, art, "hudClockIcon", {0.85f, 0.85f, 0.9f, 1});
    gui.GameRoundText = &AddText(Child(mid, "Round", {0, 505}), 36);
    gui.GameRoundText->text = "1";
    gui.GameTimeHoursText = &AddText(Child(mid, "Hours", {-70, 450}), 44);
    gui.GameTimeHoursText->text = "0";
    AddText(Child(mid, "Colon1", {-44, 452}), 44).text = ":";
    gui.GameTimeMinutesText = &AddText(Child(mid, "Minutes", {-6, 450}), 44);
    gui.GameTimeMinutesText->text = "00";
    AddText(Child(mid, "Colon2", {32, 452}), 44).text = ":";
    gui.GameTimeSecondsText = &AddText(Child(mid, "Seconds", {70, 450}), 44);
    gui.GameTimeSecondsText->text = "00";
    // The arrow points up at 0 degrees, so 90 points to the left side and 270 to the right.
    Engine::Node& arrow = Child(mid, "TurnArrow", {0, 385});
    // The placeholder's label is an up arrow too, so the turn angles read the same without the
    // art.
    AddPicture(arrow, {36, 60}, art, "wheelSpinArrow", {1, 0.85f, 0.2f, 1}, "\u2191");
    gui.wheelSpinArrowGO = &arrow;
    gui.inGameHUDMenuAnimator = mid.GetComponent<Engine::Animator>();
    mid.SetActive(false);

    // The markers hang directly under the HUD node, not under a panel, so they do not slide with
    // any of them.
    const auto marker = MarkerController();
    BuildMarker(hud, gui, {"Left", -1}, marker);
    BuildMarker(hud, gui, {"Right", 1}, marker);
}

}  // namespace Varnholt
